#pragma once

#include "app/folder_bar.h"
#include "app/main_menus.h"
#include "app/page_switcher.h"
#include "app/query_dialog.h"
#include "app/rename_pages.h"
#include "platform/volumes.h"
#include "settings/main_settings.h"
#include "settings/nrv_ini_file.h"

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QSplitter;
class QToolBar;

namespace tvx {

class ActionRegistry;
class FromToTexts;
class GuiMessageSink;
class NavigationController;
class TNrvFileListViewW;
class TNrvFilterCombo;
class TFileCommands;
class TLanguageController;
class TNrvGradientTitleBar;
class TRenameCommands;
class TTitleBarStyle;
class TvxStatusBar;
class TViewers;
class TWindowShortcuts;

// Where the window keeps its settings: `file` is read and written; `firstRead` is read
// instead while `file` does not exist yet. Without a file nothing is read or written.
struct SettingsPlace {
    QString file;
    QString firstRead;
};

// What the window remembers of the settings dialog for the whole run.
struct SettingsDialogMemory {
    int tab = -1;
    QPoint pos{-1, -1};
};

// The main window: owns the state of a run and hosts every component. The pieces of
// behaviour live in their own classes (pages, From/To texts, menus, dialogs); the window
// creates and wires them.
class TfrmTVX : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 900;
    static constexpr int kDesignHeight = 600;
    static constexpr int kLeftPaneWidth = 434;
    static constexpr int kPageControlWidth = 430;
    static constexpr int kTreeHeight = 220;

    // The folder tree shows the volumes `volumes` gives: the program passes the host's
    // mounted volumes, tests a list of their own.
    explicit TfrmTVX(platform::VolumeLister volumes, QWidget* parent = nullptr,
                     const SettingsPlace& settings = {});
    ~TfrmTVX() override;

    // The settings store; between its uses it is empty (load, use, clear).
    NrvIniFile& SettingsStore() { return settings_; }
    // Loads the file when the store is not loaded; true when it holds entries.
    bool LoadSettingsIfNeeded();
    void ClearSettingsStore();
    // The save at close; also what a test calls to close without closing.
    void SaveSettings();
    // The settings dialog: the tab and place it opens with (the file's the first time in
    // a run; a place of -1 centres it). The store stays loaded until it closes, when the
    // tab and place are remembered and the tab is written to the file.
    SettingsDialogMemory SettingsDialogOpening();
    void SettingsDialogClosed(int tab, QPoint pos);

    QString TitleText() const;
    // The program's name and the title text; a language file may give both.
    const QString& AppName() const { return appName_; }
    void SetAppName(const QString& name);
    void SetTitleText(const QString& text);
    // The mode label's texts for Directory Mode and for files.
    void SetModeLabels(const QString& directories, const QString& files);

    // The Language menu, the current language and the help commands.
    TLanguageController* Language() const { return language_; }
    QString LanguagePath() const;

    // Commands and menus.
    ActionRegistry& Actions() { return *actions_; }
    QAction* action(const QString& name) const;
    const MainMenus& Menus() const { return menus_; }
    QToolBar* tb() const { return tb_; }
    QMenu* mnpFlb() const;
    const CandidatePopup& CandidateMenu() const { return *popup_; }

    // Left panel.
    QWidget* pnlLeft() const { return pnlLeft_; }
    const FolderBar& pnlDir() const { return folderBar_; }
    QComboBox* cbxCharset() const { return folderBar_.cbxCharset; }
    QWidget* dirTreeHost() const { return dirTreeHost_; }
    TNrvFileListViewW* CandidateList() const { return flb_; }
    // The folder tree (Tree()) and the folder bar's commands.
    NavigationController* Navigation() const { return navigation_; }
    TNrvFilterCombo* fcb() const { return fcb_; }
    QSplitter* splRight() const { return splRight_; }

    // Rename pages.
    const RenamePageControls& Pages() const { return pages_; }
    QTabWidget* pcRename() const { return pages_.pc; }
    QComboBox* cbxFrom() const { return pages_.cbxFrom; }
    QComboBox* cbxTo() const { return pages_.cbxTo; }
    QComboBox* cbxScope() const { return pages_.cbxScope; }
    QComboBox* cbxRange() const { return pages_.cbxRange; }
    QCheckBox* chkCase() const { return pages_.chkCase; }
    PageSwitcher& PageControl() { return *switcher_; }
    RenameMode CurrentRenameMode() const { return switcher_->Mode(); }
    bool Initializing() const { return switcher_->Initializing(); }

    TvxStatusBar* sb() const { return sb_; }
    // The text peek and the image view, with their options.
    TViewers& Viewers() const { return *viewers_; }

    // The commands on the chosen candidate: open, reveal, properties, trash, copy, move.
    TFileCommands* FileCommands() const { return fileCommands_; }

    // Command and non-visible shortcuts.
    TWindowShortcuts& Shortcuts() const { return *shortcuts_; }

    // Rename values the settings hold: interposer lists A ("intposstr") and B
    // ("intposnum") with item 0 in use, A's position (this run only), the custom digits.
    QStringList& InterposerListA() { return interposerListA_; }
    QStringList& InterposerListB() { return interposerListB_; }
    int InterposerAPos() const { return interposerAPos_; }
    void SetInterposerAPos(int position) { interposerAPos_ = position; }
    int MinDigits() const { return minDigits_; }
    void SetMinDigits(int digits) { minDigits_ = digits; }
    // "Always Use Custom Digits": "LZ" is checked and disabled while it is on.
    void ApplyCustomDigits();
    // The last Copy To / Move To destination: the file's until one is chosen in this run.
    QString CopyDestination();
    void SetCopyDestination(const QString& folder) { copyDestination_ = folder; }
    // The font colour as the settings keep it.
    int FontColor() const { return fontColor_; }
    // The preview list's stored column widths, read from the file when the list is made
    // (with the page control's width for the Preview page); 0 for none.
    int StoredPreviewColumnWidth(int column);
    // The rename commands (preview list, undo, single rename).
    TRenameCommands* RenameCommands() const { return rename_; }

    // Histories of From and To.
    int MaxHistory() const { return maxHistory_; }
    void SetMaxHistory(int max) { maxHistory_ = max; }
    void AddToHistory(QComboBox* combo);

    // The forbidden-character message for a To text; true when the text holds one.
    bool CheckForbiddenChars(const QString& text, const QString& caption, int captionId);

    // Messages; answers with the platform's button numbers.
    int ShowMsg(const QString& text, const QString& caption, int height, int iconKind, int buttons);
    int ShowMsgLoc(const QString& text, const QString& caption, int captionId, int textId, int iconKind,
                   int buttons);
    bool AskText(const QString& caption, const QString& label, QString& value);
    // The sink that shows the program's messages over this window (the process entry
    // installs it); the language files give it their texts.
    GuiMessageSink& MessageSinkForWindow() { return *messageSink_; }
    TextAsker& QueryDialog() { return asker_; }

    // Directory Mode as the candidate list holds it.
    bool DirectoryMode() const;
    int DoubleClickTag() const { return doubleClickTag_; }
    void SetDoubleClickTag(int tag);
    // The folder input box arrives with folder navigation; View Folder Input Box shows it.
    void SetFolderInputBox(QWidget* box);

    std::array<uint8_t, 3>& Flags() { return flags_; }
    // The left panel's splitter between the folder tree and the candidate list.
    QSplitter* splLeft() const { return splLeft_; }
    // The folder named on the command line, shown at start in place of the stored one;
    // or, when the argument named none that can be opened, why (in the status bar at start).
    void SetStartFolder(const QString& folder, const QString& notice);
    // The saved candidate index the first show selects once the list is filled.
    void SetStartChosenIndex(int index) { startChosenIndex_ = index; }

    // "Use Classic Title Bar": the system caption instead of the program's gradient bar, for
    // this window and the dialogs. Set before the window is first shown, it decides whether
    // the bar is there; afterwards it is only the choice for the next start.
    bool ClassicTitleBar() const;
    void SetClassicTitleBar(bool classic);
    TNrvGradientTitleBar* TitleBar() const { return titleBar_; }

Q_SIGNALS:
    // Directory Mode was switched on or off (after the list followed).
    void directoryModeChanged(bool on);
    // The image view and the text peek are to hide and forget what they show.
    void viewersResetRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateMenusAndBars();
    void CreateLayout();
    void CreateComponents(platform::VolumeLister volumes);
    void ConnectCommands();
    void ConnectCandidateCommands();
    void RunDoubleClickCommand();
    void FirstShow();
    void ListStartFolder();
    void LoadConstructionSettings(const SettingsPlace& place);

    // The settings (main_window_settings.cpp): the load at the first show, false when the
    // stored shortcuts could not be loaded; the values in force as settings.
    bool LoadStartSettings();
    MainSettings CurrentSettings();
    void ApplyWindowRect(const WindowRect& rect);
    void ApplyFlags();
    void ApplyFilters(const MainSettings& s, bool fromFile);
    void ApplyListLook(const MainSettings& s, bool fromFile);
    void ApplyFolders(const MainSettings& s, bool fromFile);
    void ApplyFontAndTexts(const MainSettings& s, bool fromFile);
    void ApplyRenameValues(const MainSettings& s, bool fromFile);
    void ReapplyToggles();
    void UpdateTitle();
    void ApplyTitleBarChoice(bool classic);

    void ApplyToggle(QAction* action, bool checked);
    void ApplyDirMode(bool on);
    void ResetViewers();
    void ApplyStayOnTop(bool on);
    void SetFontExecute();
    void ApplyCharset(int index);

    ActionRegistry* actions_ = nullptr;
    MainMenus menus_;
    QToolBar* tb_ = nullptr;
    std::unique_ptr<CandidatePopup> popup_;
    TvxStatusBar* sb_ = nullptr;
    QSplitter* splRight_ = nullptr;
    QSplitter* splLeft_ = nullptr;
    QWidget* pnlLeft_ = nullptr;
    FolderBar folderBar_;
    QWidget* dirTreeHost_ = nullptr;
    NavigationController* navigation_ = nullptr;
    TViewers* viewers_ = nullptr;
    TFileCommands* fileCommands_ = nullptr;
    TNrvFileListViewW* flb_ = nullptr;
    TNrvFilterCombo* fcb_ = nullptr;
    RenamePageControls pages_;
    PageSwitcher* switcher_ = nullptr;
    FromToTexts* texts_ = nullptr;
    TWindowShortcuts* shortcuts_ = nullptr;
    TextAsker asker_;
    std::unique_ptr<GuiMessageSink> messageSink_;
    TLanguageController* language_ = nullptr;
    TRenameCommands* rename_ = nullptr;
    TTitleBarStyle* titleBarStyle_ = nullptr;
    TNrvGradientTitleBar* titleBar_ = nullptr;

    NrvIniFile settings_{u"v2013"};
    SettingsDialogMemory settingsDialog_;
    std::array<uint8_t, 3> flags_ = kDefaultFlags;
    QStringList interposerListA_;
    QStringList interposerListB_;
    int interposerAPos_ = 0;
    int minDigits_ = 5;
    int fontColor_ = 0;
    QString copyDestination_;
    int startChosenIndex_ = -1;
    QString startFolder_;
    QString startNotice_;
    std::optional<std::vector<int32_t>> previewColumnWidths_;
    int maxHistory_ = 32;
    int doubleClickTag_ = CandidatePopup::kFirstTag + 1; // "Run &Associated..."
    bool firstShowDone_ = false;
    bool startListingPending_ = false;
    int startFillsDone_ = 0;
    QString appName_;
    QString titleText_;
    QString modeLabelDir_;
    QString modeLabelFile_;
    QString baseFontFamily_;
};

} // namespace tvx

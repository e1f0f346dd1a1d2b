#pragma once

#include "app/folder_bar.h"
#include "app/main_menus.h"
#include "app/page_switcher.h"
#include "app/query_dialog.h"
#include "app/rename_pages.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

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
class TTitleBarStyle;
class TvxStatusBar;
class TViewers;
class TWindowShortcuts;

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

    explicit TfrmTVX(QWidget* parent = nullptr);
    ~TfrmTVX() override;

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
    bool event(QEvent* event) override;

private:
    void CreateMenusAndBars();
    void CreateLayout();
    void CreateComponents();
    void ConnectCommands();
    void ConnectCandidateCommands();
    void RunDoubleClickCommand();
    void FirstShow();
    void ListStartFolder();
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
    TTitleBarStyle* titleBarStyle_ = nullptr;
    TNrvGradientTitleBar* titleBar_ = nullptr;

    std::array<uint8_t, 3> flags_{0x40, 0xC6, 0x0B};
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

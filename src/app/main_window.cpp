/*
 * Builds the main window and wires the parts made by other classes. The constructor runs in a
 * fixed order. First it reads the settings file's flag bytes. Then it creates the menus, tool bar,
 * pop-up menu and status bar, then the splitter layout and rename pages, then the components that
 * take the whole window (folder navigation, rename commands, viewers). Last it connects the
 * commands, which sets their checked states from `flags_`. Each step uses widgets made by the one
 * before. The first show applies the stored settings while the candidate list is still suppressed
 * and then lifts the suppression. `event()` sees the first paint and defers `ListStartFolder` with
 * a zero timer, so the window appears before a big folder is listed.
 */
#include "app/main_window.h"

#include "app/action_registry.h"
#include "app/combo_history.h"
#include "app/folder_navigation_setup.h"
#include "app/from_to_texts.h"
#include "app/message_dialog.h"
#include "app/status_panels.h"
#include "app/title_bar/gradient_title_bar.h"
#include "app/title_bar/title_bar_frame.h"
#include "app/window_helpers.h"
#include "app/window_keys.h"
#include "app/window_shortcuts.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "browse/ui/navigation_controller.h"
#include "filecmd/ui/file_commands.h"
#include "lang/ui/language_controller.h"
#include "lang/ui/language_setup.h"
#include "platform/program_info.h"
#include "rename/ui/window_rename_hookup.h"
#include "settings/ui/settings_dialog.h"
#include "viewers/ui/window_viewers_hookup.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tvx {

namespace {

QString VersionText()
{
    auto v = platform::ProgramVersion();
    QString text = QStringLiteral("%1.%2").arg(v[0]).arg(v[1]);
    if (v[3] != 0) text += QStringLiteral(".%1.%2").arg(v[2]).arg(v[3]);
    else if (v[2] != 0) text += QStringLiteral(".%1").arg(v[2]);
    return text;
}

Message MakeMessage(const QString& text, const QString& caption, int iconKind, int buttons)
{
    Message m;
    m.text = text.toStdU16String();
    m.caption = caption.toStdU16String();
    // The caller's number is cast straight to the enum, so callers must pass values that match
    // `MsgIcon`.
    m.icon = static_cast<MsgIcon>(iconKind);
    m.buttons = buttons;
    return m;
}

} // namespace

TfrmTVX::TfrmTVX(platform::VolumeLister volumes, QWidget* parent, const SettingsPlace& settings)
    : QMainWindow(parent), asker_(this), appName_(QStringLiteral("Tavrenix")),
      titleText_(QStringLiteral("File/Directory Rename Utility")),
      modeLabelDir_(QStringLiteral("< Directory Re-naming >")),
      modeLabelFile_(QStringLiteral("< File Re-naming >"))
{
    setObjectName(QStringLiteral("frmTVX"));
    LoadConstructionSettings(settings);
    setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    actions_ = new ActionRegistry(this);
    titleBarStyle_ = new TTitleBarStyle(this);
    // Checked at each call because `language_` is only installed at the end of the constructor;
    // until then the gradient bar gets an empty list.
    titleBarStyle_->captions = [this] { return language_ ? language_->TitleBarTexts() : QStringList(); };
    CreateMenusAndBars();
    CreateLayout();
    CreateComponents(std::move(volumes));
    ConnectCommands();
    // The input dialog's place from the file, the first time it is shown in a run.
    asker_.storedPos = [this] {
        // The store is cleared afterwards only if this call loaded it. A store that was already
        // loaded, such as one waiting for the first show, stays untouched.
        const bool wasLoaded = settings_.IsLoaded();
        LoadSettingsIfNeeded();
        const DialogPlace place = ReadDialogPlace(settings_, kQueryDialogX, kQueryDialogY);
        if (!wasLoaded) ClearSettingsStore();
        const QPoint pos(place.x, place.y);
        // A negative x or a point on no screen gives (-1, -1), so a place saved on a screen that
        // is now gone is not reused.
        return pos.x() >= 0 && QGuiApplication::screenAt(pos) ? pos : QPoint(-1, -1);
    };
    messageSink_ = std::make_unique<GuiMessageSink>(this);
    // Read at every message, so a change to Stay On Top applies to the next message without
    // rewiring.
    messageSink_->stayOnTop = [this] { return action(QStringLiteral("atStayOnTop"))->isChecked(); };
    language_ = InstallLanguage(*this);
    FollowLanguage(*this, viewers_);
    UpdateTitle();
    // The check state was set from bit 0x08 of `flags_[2]` in `ConnectCommands`, so the bar
    // matches what the file stored.
    ApplyTitleBarChoice(ClassicTitleBar());
}

TfrmTVX::~TfrmTVX() = default;

// The store stays loaded until the first show applies it; the flag bytes decide now
// what is built at all (the title bar).
void TfrmTVX::LoadConstructionSettings(const SettingsPlace& place)
{
    const QColor text = palette().color(QPalette::WindowText);
    // Packs the window text colour with red in the low byte, green in the second and blue in the
    // third. For example rgb(45,109,125) gives 45 + 109·256 + 125·65536 = 8219949.
    fontColor_ = text.red() | text.green() << 8 | text.blue() << 16;
    if (place.file.isEmpty()) {
        // Without a file the store is loaded from nothing, and `flags_` keeps `kDefaultFlags`.
        settings_.LoadFromBytes({});
        return;
    }
    if (!QFileInfo(place.file).exists() && !place.firstRead.isEmpty()) {
        // The first-read file is only loaded here. The path is switched to `file` below, so later
        // saves go to `file`, and `IsLoaded` stops a second load.
        settings_.SetFilePath(place.firstRead.toStdU16String());
        settings_.LoadFile();
    }
    settings_.SetFilePath(place.file.toStdU16String());
    if (!settings_.IsLoaded()) settings_.LoadFile();
    // An empty store leaves the default flags in place.
    if (!settings_.IsEmpty()) ReadFlagBytes(settings_, flags_);
}

QString TfrmTVX::TitleText() const
{
    return appName_ + QStringLiteral(" v") + VersionText() + QStringLiteral(" - ") + titleText_;
}

void TfrmTVX::UpdateTitle() { setWindowTitle(TitleText()); }

void TfrmTVX::SetAppName(const QString& name)
{
    appName_ = name;
    UpdateTitle();
}

void TfrmTVX::SetTitleText(const QString& text)
{
    titleText_ = text;
    UpdateTitle();
}

void TfrmTVX::SetModeLabels(const QString& directories, const QString& files)
{
    modeLabelDir_ = directories;
    modeLabelFile_ = files;
    // Refreshed at once for the mode the list is in now; the other text waits for a mode switch.
    pages_.lblMode->setText(DirectoryMode() ? modeLabelDir_ : modeLabelFile_);
}

bool TfrmTVX::ClassicTitleBar() const { return action(QStringLiteral("atClassicTTLB"))->isChecked(); }

void TfrmTVX::SetClassicTitleBar(bool classic)
{
    action(QStringLiteral("atClassicTTLB"))->setChecked(classic);
    // Bit 0x08 of `flags_[2]` is what the settings keep for this choice.
    flags_[2] = classic ? (flags_[2] | 0x08) : (flags_[2] & ~0x08);
    // After the first show only the check state and flag change; the bar itself stays as it is
    // until the next start.
    if (!firstShowDone_ && !isVisible()) ApplyTitleBarChoice(classic);
}

void TfrmTVX::ApplyTitleBarChoice(bool classic)
{
    titleBarStyle_->gradient = !classic;
    if (classic) {
        // Detaches only a bar that exists, so calling this twice with classic is harmless.
        if (titleBar_) DetachGradientTitleBar(this);
        titleBar_ = nullptr;
        return;
    }
    // An existing bar is kept, so switching to the gradient bar repeatedly attaches it only once.
    if (!titleBar_) {
        titleBar_ = AttachGradientTitleBar(this, TNrvGradientTitleBar::kMainWindowButtons);
        titleBar_->SetCaptionSource(titleBarStyle_->captions);
    }
}

QString TfrmTVX::LanguagePath() const { return language_ ? language_->LanguagePath() : QString(); }

QAction* TfrmTVX::action(const QString& name) const { return actions_->Get(name); }

QMenu* TfrmTVX::mnpFlb() const { return popup_->Menu(); }

void TfrmTVX::CreateMenusAndBars()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("tbMenu"));
    setMenuBar(bar);
    menus_ = BuildMainMenu(bar, *actions_);

    tb_ = new QToolBar(QStringLiteral("Tool Bar"), this);
    tb_->setObjectName(QStringLiteral("tb"));
    tb_->setIconSize(QSize(16, 16));
    tb_->setMovable(false);
    BuildToolBar(tb_, *actions_);
    addToolBar(Qt::TopToolBarArea, tb_);

    // The `QMenu` has the window as its Qt parent; `popup_` only holds the entries and their tag
    // numbering.
    popup_ = std::make_unique<CandidatePopup>(new QMenu(this), *actions_);

    sb_ = new TvxStatusBar(this);
    setStatusBar(sb_);
    sb_->SetIconSource([this] {
        // The status bar icon follows the double-click command; a tag that no entry has gives an
        // empty icon.
        QAction* entry = popup_->EntryWithTag(doubleClickTag_);
        return entry ? entry->icon() : QIcon();
    });
}

void TfrmTVX::CreateLayout()
{
    splRight_ = new QSplitter(Qt::Horizontal, this);
    splRight_->setObjectName(QStringLiteral("splRight"));
    splRight_->setChildrenCollapsible(false);
    setCentralWidget(splRight_);

    pnlLeft_ = new QWidget(splRight_);
    pnlLeft_->setObjectName(QStringLiteral("pnlLeft"));
    auto* left = new QVBoxLayout(pnlLeft_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    folderBar_ = BuildFolderBar(pnlLeft_, *actions_);
    left->addWidget(folderBar_.pnlDir);

    // The folder tree above the candidate list; the user sets the tree's height.
    splLeft_ = new QSplitter(Qt::Vertical, pnlLeft_);
    splLeft_->setObjectName(QStringLiteral("splLeft"));
    splLeft_->setChildrenCollapsible(false);
    left->addWidget(splLeft_, 1);
    dirTreeHost_ = new QWidget(splLeft_);
    dirTreeHost_->setObjectName(QStringLiteral("dirTreeHost"));
    auto* treeLayout = new QVBoxLayout(dirTreeHost_);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    splLeft_->addWidget(dirTreeHost_);

    pages_ = BuildRenamePages(splRight_, *actions_);
    // Added in this order, the left pane is splitter index 0 and the pages are index 1. The
    // stretch factors below let only the left pane grow when the window widens.
    splRight_->addWidget(pnlLeft_);
    splRight_->addWidget(pages_.pc);
    splRight_->setStretchFactor(0, 1);
    splRight_->setStretchFactor(1, 0);
    splRight_->setSizes({kLeftPaneWidth, kPageControlWidth});

    // Needs `sb_`, so `CreateMenusAndBars` must have run first; `texts_` in turn needs the
    // switcher.
    switcher_ = new PageSwitcher(pages_, *actions_, sb_, splRight_, this);
    switcher_->SetDesignWidth(kPageControlWidth);
    texts_ = new FromToTexts(pages_, *actions_, *switcher_, this);
}

// ---------------------------------------------------------------------------------------
// Components made by other parts of the program are created here.
void TfrmTVX::CreateComponents(platform::VolumeLister volumes)
{
    // Relies on `CreateLayout` having given `pnlLeft_` a `QVBoxLayout`.
    auto* left = static_cast<QVBoxLayout*>(pnlLeft_->layout());

    // Candidate list and its filter; the list fills at the first show.
    flb_ = new TNrvFileListViewW(splLeft_);
    flb_->setObjectName(QStringLiteral("flb"));
    flb_->setMinimumHeight(10);
    // Stays suppressed until `FirstShow`, so the stored filter and sort column are in place before
    // the first fill.
    flb_->SetFillSuppressed(true);
    flb_->SetPopupMenu(popup_->Menu());
    flb_->SetCountLabel(pages_.lblFiles);
    splLeft_->addWidget(flb_);
    // The tree (index 0) keeps its height when the window resizes, and the list (index 1) takes
    // the change.
    splLeft_->setStretchFactor(0, 0);
    splLeft_->setStretchFactor(1, 1);
    splLeft_->setSizes({kTreeHeight, kDesignHeight});
    fcb_ = new TNrvFilterCombo(pnlLeft_);
    left->addWidget(fcb_);
    // Filter changes go straight to the list, with no step through the window.
    connect(fcb_, &TNrvFilterCombo::patternChanged, flb_, &TNrvFileListViewW::SetFilter);
    // These take the whole window, so the list, filter combo and pages must already exist.
    navigation_ = InstallFolderNavigation(*this, std::move(volumes));
    rename_ = AttachRenameCommands(*this);
    viewers_ = AttachViewers(*this);
    // Shortcuts work wherever the actions are shown, or not shown.
    addActions(actions_->All());
    shortcuts_ = new TWindowShortcuts(*actions_, this);
    new TWindowKeys(*this);
}
// ---------------------------------------------------------------------------------------

void TfrmTVX::ConnectCommands()
{
    // Every command first empties the note of the one before.
    for (QAction* a : actions_->All())
        connect(a, &QAction::triggered, this, [this] { sb_->SetPanelText(1, QString()); });

    // Each of these toggles routes to `ApplyToggle` with its new checked state.
    for (const char* name : {"atStayOnTop", "atViewTB", "atViewSB", "atViewFI", "atFitImgInScreen",
                             "atClassicTTLB", "atDirMode"}) {
        QAction* a = action(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, a](bool checked) { ApplyToggle(a, checked); });
    }
    // `setChecked` does not emit `triggered`, so `ApplyToggle` does not run here; only `toggled`
    // listeners react.
    action(QStringLiteral("atViewTB"))->setChecked(flags_[2] & 0x01);
    action(QStringLiteral("atViewSB"))->setChecked(flags_[2] & 0x02);
    action(QStringLiteral("atViewFI"))->setChecked(flags_[1] & 0x80);
    action(QStringLiteral("atClassicTTLB"))->setChecked(flags_[2] & 0x08);
    action(QStringLiteral("atStayOnTop"))->setChecked(flags_[0] & 0x80);
    action(QStringLiteral("atFitImgInScreen"))->setChecked(flags_[1] & 0x08);
    ApplyStayOnTop(false);
    action(QStringLiteral("atDirMode"))->setIcon(ThemeIcon(QStringLiteral("text-x-generic")));
    pages_.lblMode->setStyleSheet(QStringLiteral("color: rgb(45, 109, 125);"));

    ConnectCandidateCommands();
    // After the note clearing above, so that the notes of these commands stay.
    fileCommands_ = AttachFileCommands(*this);
    connect(action(QStringLiteral("atExit")), &QAction::triggered, this, &QWidget::close);
    connect(action(QStringLiteral("atSetFont")), &QAction::triggered, this, &TfrmTVX::SetFontExecute);
    InstallSettingsDialog(*this);
    connect(folderBar_.cbxCharset, &QComboBox::currentIndexChanged, this, &TfrmTVX::ApplyCharset);
    connect(pages_.cbxCond1, &QComboBox::currentIndexChanged, this,
            [this] { Cond1PositionChanged(pages_); });
    // Called once by hand, because the signal fires only on a later change of position.
    Cond1PositionChanged(pages_);
}

void TfrmTVX::ConnectCandidateCommands()
{
    const std::pair<const char*, ListViewStyle> styles[] = {{"atLVVIcons", ListViewStyle::Icon},
                                                            {"atLVVSmallIcons", ListViewStyle::SmallIcon},
                                                            {"atLVVList", ListViewStyle::List},
                                                            {"atLVVReport", ListViewStyle::Report}};
    for (const auto& [name, style] : styles)
        connect(action(QString::fromLatin1(name)), &QAction::triggered, flb_,
                [this, style = style] { flb_->SetViewStyle(style); });
    const char* const sorts[] = {"atLVSName", "atLVSSize", "atLVSType", "atLVSDate"};
    // Column indices 0 to 3 map to Name, Size, Type and Date in the order of `sorts`.
    for (int column = 0; column < 4; ++column)
        connect(action(QString::fromLatin1(sorts[column])), &QAction::triggered, flb_,
                [this, column] { flb_->SortByColumn(column); });
    connect(flb_, &TNrvFileListViewW::columnClicked, this, [this, sorts](int column) {
        // Clicking a header checks the matching sort command; columns beyond the fourth are
        // ignored.
        if (column >= 0 && column < 4) action(QString::fromLatin1(sorts[column]))->setChecked(true);
    });
    connect(action(QStringLiteral("atDelist2")), &QAction::triggered, flb_, &TNrvFileListViewW::Delist);
    connect(action(QStringLiteral("atUpdateDlbFlb")), &QAction::triggered, flb_,
            &TNrvFileListViewW::RefillKeepSelection);
    connect(flb_, &TNrvFileListViewW::itemActivated, this, &TfrmTVX::RunDoubleClickCommand);
    // A new folder without a chosen entry leaves nothing for the viewers to show.
    connect(flb_, &TNrvFileListViewW::directoryChanged, this, [this] {
        if (!Initializing() && flb_->ChosenIndex() < 0) ResetViewers();
    });
}

void TfrmTVX::RunDoubleClickCommand()
{
    // Enter runs Run Associated; a double click the command chosen for it.
    const bool byKey = QGuiApplication::mouseButtons() == Qt::NoButton;
    QAction* command = byKey ? action(QStringLiteral("atRunAssoc")) : popup_->EntryWithTag(doubleClickTag_);
    // A tag with no entry, or a disabled command, does nothing.
    if (command && command->isEnabled()) command->trigger();
}

bool TfrmTVX::DirectoryMode() const { return flb_->DirMode(); }

void TfrmTVX::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        FirstShow();
    }
}

// The settings are applied before the candidate list is filled, so that it is filled once,
// with the stored filter and sort column.
void TfrmTVX::FirstShow()
{
    UpdateTitle();
    LoadStartSettings();
    AcceptDroppedFiles(this, true);

    // The first filter is picked without a signal. Then `fcbChange` runs exactly once, whatever
    // the index was before.
    if (fcb_->currentIndex() < 0 && fcb_->count() > 0) {
        QSignalBlocker quiet(fcb_);
        fcb_->setCurrentIndex(0);
    }
    fcb_->fcbChange();
    // Without a folder (none stored, or it is gone) the program starts in the current
    // directory; reaching it is no step to go back from.
    if (flb_->Directory().isEmpty()) {
        const QString start = QDir::currentPath();
        // The tree's navigation may already set the list's folder; the direct set below only
        // covers the case where it did not.
        if (navigation_ && navigation_->Tree()) navigation_->Tree()->NavigateTo(start, 0, false);
        if (flb_->Directory().isEmpty()) flb_->SetDirectory(start);
    }
    flb_->SetFillSuppressed(false);
    // The folder may be big: the window paints first (ListStartFolder).
    startFillsDone_ = flb_->FillCount();
    startListingPending_ = true;

    ApplyCustomDigits();
    texts_->FromToChanged(true);
    if (titleBar_) FollowApplicationActivity(titleBar_);
    switcher_->SetInitializing(false);
    switcher_->PcChange();
    // Maximising comes last, after the pages and texts have been laid out at their stored sizes.
    if (TestFlag(flags_, flag::kMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmTVX::SetStartFolder(const QString& folder, const QString& notice)
{
    startFolder_ = folder;
    startNotice_ = notice;
}

// What waits for the window's first paint, so that the window shows at once whatever it
// finds at start. Runs once.
void TfrmTVX::ListStartFolder()
{
    // A folder chosen since (a command, a test) has been listed already.
    if (flb_->FillCount() == startFillsDone_) {
        // Also lists the start folder for the first time, since the fill was suppressed until now.
        flb_->RefillKeepSelection();
        // A saved index beyond the current item count is ignored, because the folder may have
        // fewer entries now.
        if (startChosenIndex_ >= 0 && startChosenIndex_ < flb_->ItemCount()) {
            flb_->SetChosenIndex(startChosenIndex_);
            if (QAbstractItemView* view = flb_->view()) view->scrollTo(view->model()->index(startChosenIndex_, 0));
        }
        // The fill sorted the list by the column the settings chose; only a list without
        // one is sorted here (sorting it again would only lay the views out anew).
        if (flb_->SortColumn() < 0) flb_->SetSortColumn(0);
    }
    // Why the folder named at start was not opened: after the chosen entry has shown its notes.
    if (!startNotice_.isEmpty()) sb_->SetPanelText(3, startNotice_);
}

void TfrmTVX::closeEvent(QCloseEvent* event)
{
    // Everything shown at close is what is saved: nothing is freed before.
    SaveSettings();
    QMainWindow::closeEvent(event);
}

bool TfrmTVX::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && startListingPending_) {
        // The flag is cleared before scheduling, so later paints queue nothing. The zero timer
        // lets the current paint finish before the listing starts.
        startListingPending_ = false;
        QTimer::singleShot(0, this, &TfrmTVX::ListStartFolder);
    }
    // Hints go to panel 1 while "Display Tool Tips" is on.
    if (event->type() == QEvent::StatusTip) {
        if (flags_[1] & 0x40) sb_->SetPanelText(1, static_cast<QStatusTipEvent*>(event)->tip());
        // Status tips are consumed even while the flag is off, so the default handling never shows
        // them.
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmTVX::AddToHistory(QComboBox* combo) { tvx::AddToHistory(combo, maxHistory_); }

bool TfrmTVX::CheckForbiddenChars(const QString& text, const QString& caption, int captionId)
{
    return FromToTexts::CheckForbiddenChars(text, caption, captionId);
}

int TfrmTVX::ShowMsg(const QString& text, const QString& caption, int height, int iconKind, int buttons)
{
    Message m = MakeMessage(text, caption, iconKind, buttons);
    // Only the height is set; the localisation ids stay at their defaults.
    m.height = height;
    return ShowMessage(m);
}

int TfrmTVX::ShowMsgLoc(const QString& text, const QString& caption, int captionId, int textId,
                        int iconKind, int buttons)
{
    Message m = MakeMessage(text, caption, iconKind, buttons);
    // The ids let the message take its texts from the language file in place of `text` and
    // `caption`.
    m.captionId = captionId;
    m.textId = textId;
    return ShowMessage(m);
}

bool TfrmTVX::AskText(const QString& caption, const QString& label, QString& value)
{
    // The dialog is told the current Stay On Top state at each call.
    return asker_.AskText(caption, label, value, action(QStringLiteral("atStayOnTop"))->isChecked());
}

void TfrmTVX::SetDoubleClickTag(int tag)
{
    doubleClickTag_ = tag;
    // Repaints panel 0 so that its icon source is asked again for the new command's icon.
    sb_->Panel(0)->update();
}

void TfrmTVX::SetFolderInputBox(QWidget* box)
{
    // A null box is ignored, and the command is left unconnected.
    if (!box) return;
    // The box follows the command's checked state, also when start-up or the settings
    // set it without running the command.
    QAction* view = action(QStringLiteral("atViewFI"));
    box->setVisible(view->isChecked());
    connect(view, &QAction::toggled, box, &QWidget::setVisible);
}

} // namespace tvx

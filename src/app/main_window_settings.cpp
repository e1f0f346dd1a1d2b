// The main window's settings: the load at the first show, in the order the parts of the
// window depend on, and the save at close before anything is freed.

#include "app/action_registry.h"
#include "app/combo_history.h"
#include "app/main_window.h"
#include "app/window_placement.h"
#include "app/window_shortcuts.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "browse/ui/navigation_controller.h"
#include "lang/ui/language_controller.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/preview_list_view.h"
#include "rename/ui/rename_commands.h"
#include "settings/shortcut_storage.h"
#include "text/text_helpers.h"
#include "viewers/ui/image_view.h"
#include "viewers/ui/viewers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>

namespace tvx {

namespace {

// Q and U convert between the std::u16string values that MainSettings holds and the QString values
// the widgets take; ToQList and ToLines apply them item by item, keeping the order, and turn an
// empty list into an empty list.
QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }
std::u16string U(const QString& text) { return text.toStdU16String(); }

QStringList ToQList(const std::vector<std::u16string>& lines)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::u16string& line : lines) list << Q(line);
    return list;
}

std::vector<std::u16string> ToLines(const QStringList& list)
{
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(list.size()));
    for (const QString& item : list) lines.push_back(U(item));
    return lines;
}

// An index the combo holds, else none of them is chosen.
void ChooseIndex(QComboBox* combo, int index)
{
    // An index outside the combo's range, such as -1, leaves the current choice exactly as it was
    // rather than clearing it.
    if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
}

// Sizes in points the font dialog offers; anything else in a file is damage.
constexpr int kLargestFontSize = 200;

// ApplyListLook indexes these arrays with a view style clamped to 0..3 and a sort column forced
// into 0..3, so each array needs four names in that order; CurrentSettings treats style 3 as the
// report view.
const char* const kViewStyleActions[] = {"atLVVIcons", "atLVVSmallIcons", "atLVVList", "atLVVReport"};
const char* const kSortActions[] = {"atLVSName", "atLVSSize", "atLVSType", "atLVSDate"};

} // namespace

// The file is read only while the store is not marked loaded, so repeated calls reuse one read
// until ClearSettingsStore resets the mark; the result is true when the store holds anything, and
// callers take that to mean a settings file was read.
bool TfrmTVX::LoadSettingsIfNeeded()
{
    if (!settings_.IsLoaded()) settings_.LoadFile();
    return !settings_.IsEmpty();
}

// The sections and the loaded mark are dropped together, so the next LoadSettingsIfNeeded reads
// the file again instead of finding an empty store marked as loaded.
void TfrmTVX::ClearSettingsStore()
{
    settings_.ClearSections();
    settings_.ClearLoaded();
}

// ---------------------------------------------------------------------------------------
// The load at the first show.

bool TfrmTVX::LoadStartSettings()
{
    // The steps run in a set order: flags first, then the filters and the list look, the left pane
    // split, folders, language, font, rename values and shortcuts, and last ReapplyToggles, which
    // acts on the checked states set before it.
    const bool fromFile = LoadSettingsIfNeeded();
    // Without a file the values of a first start; a key the file lacks keeps the value
    // in force.
    MainSettings s;
    if (fromFile) {
        s = CurrentSettings();
        // CurrentSettings has already written some flag bits from the controls' initial states;
        // putting back the raw flags_ makes the stored bits replace the old flags_ and not the
        // controls' defaults.
        s.flags = flags_;
        ReadMainSettings(settings_, s);
    }
    // Without a file, flags_ becomes the default of MainSettings; in both cases ApplyFlags below
    // pushes it into the controls.
    flags_ = s.flags;

    // The rect is optional because CurrentSettings leaves it empty for a maximized window; without
    // one the window keeps its present geometry.
    if (fromFile && s.rect) ApplyWindowRect(*s.rect);
    ApplyFlags();
    ApplyFilters(s, fromFile);
    ApplyListLook(s, fromFile);
    // The stored choice belongs to the stored folder, not to one named at start.
    startChosenIndex_ = fromFile && startFolder_.isEmpty() ? s.chosenIndex : -1;
    if (fromFile) {
        // The two pane sizes keep their sum, and only the split moves; for example, sizes {300,
        // 700} with a left width of 250 become {250, 750}, while a left width at or above the
        // total of 1000 leaves the splitter as it is.
        const QList<int> sizes = splRight_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int left = LeftPaneWidthFor(s.leftPaneWidth, width());
        if (total > left) splRight_->setSizes({left, total - left});
    }
    ApplyFolders(s, fromFile);
    // A stored language is applied only when its name is not empty and at least one language file
    // is listed.
    if (fromFile && s.language && !s.language->empty() && !language_->LanguageFiles().isEmpty())
        language_->ChooseLanguage(Q(*s.language));
    ApplyFontAndTexts(s, fromFile);
    ApplyRenameValues(s, fromFile);

    // Shortcuts: the defaults unless the file holds some.
    bool shortcutsLoaded = true;
    // The defaults are used without a file, or when the file has neither shortcut section;
    // otherwise Load's result becomes the return value, and the defaults always count as loaded.
    if (!fromFile || (!settings_.FindSection(kShortcutSection) && !settings_.FindSection(kNonVisibleShortcutSection)))
        shortcuts_->SetDefaults();
    else shortcutsLoaded = shortcuts_->Load(settings_);

    QComboBox* charset = folderBar_.cbxCharset;
    // A stored index at or past the combo's count falls back to the first entry.
    charset->setCurrentIndex(fromFile && s.charset < charset->count() ? s.charset : 0);
    if (fromFile) viewers_->SetDefaultEncoding(s.defaultEncoding);
    ReapplyToggles();
    // Other uses of the store between the start and the close load it again through
    // LoadSettingsIfNeeded.
    ClearSettingsStore();
    return shortcutsLoaded;
}

void TfrmTVX::ApplyWindowRect(const WindowRect& rect)
{
    QList<QRect> areas;
    // The available geometry of every screen goes to PlaceOnScreens, which decides where the
    // clamped rectangle finally lands.
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    // Far beyond any desktop is damage; the screens decide the rest.
    constexpr int kFar = 1 << 20;
    // The position is limited to ±1048576 (1 << 20) and the size to at least the window's minimum;
    // a stored width of 50 with a minimum width of 400 becomes 400.
    const QRect wanted(std::clamp(rect.left, -kFar, kFar), std::clamp(rect.top, -kFar, kFar),
                       std::clamp(rect.width, minimumWidth(), kFar), std::clamp(rect.height, minimumHeight(), kFar));
    // The client area's place: the window manager's frame is not known before the
    // window is mapped, so the frame's place would not come back the same.
    setGeometry(PlaceOnScreens(wanted, areas));
}

void TfrmTVX::ApplyFlags()
{
    flb_->SetConfirmInplaceEdit(TestFlag(flags_, flag::kConfirmInplaceEdit));
    flb_->SetSortDescending(TestFlag(flags_, flag::kSortDescending));
    pages_.chkCase->setChecked(TestFlag(flags_, flag::kCaseSensitive));
    pages_.chkLeadingZeros->setChecked(TestFlag(flags_, flag::kLeadingZeros));
    // The commands listed here only get their checked state; the effects of five of them follow
    // later, in ReapplyToggles.
    const std::pair<const char*, FlagBit> commands[] = {
        {"atStayOnTop", flag::kStayOnTop}, {"atDirMode", flag::kDirectoryMode},
        {"atFitImgInScreen", flag::kFitImage}, {"atViewFI", flag::kFolderInputBox},
        {"atViewTB", flag::kToolBar}, {"atViewSB", flag::kStatusBar},
        {"atClassicTTLB", flag::kClassicTitleBar}};
    for (const auto& [name, bit] : commands) action(QString::fromLatin1(name))->setChecked(TestFlag(flags_, bit));
}

void TfrmTVX::ApplyFilters(const MainSettings& s, bool fromFile)
{
    // The double-click tag comes only from a file; at a first start it stays as it is.
    if (fromFile) SetDoubleClickTag(s.doubleClickTag);
    // A file without a filter list gets the defaults too: with no filter to choose,
    // no rename could run.
    if (s.filters.empty()) {
        fcb_->FillDefaultFilters();
        return;
    }
    fcb_->SetFilters(ToQList(s.filters));
    // The blocker keeps the restored index from reaching the filter combo's change handlers; it
    // holds until the function returns.
    QSignalBlocker quiet(fcb_);
    ChooseIndex(fcb_, s.filterIndex);
}

void TfrmTVX::ApplyListLook(const MainSettings& s, bool fromFile)
{
    // A stored style outside 0..3 is clamped, so 7 becomes 3, the report view, and -2 becomes 0.
    const int style = std::clamp(s.viewStyle, 0, 3);
    flb_->SetViewStyle(static_cast<ListViewStyle>(style));
    action(QString::fromLatin1(kViewStyleActions[style]))->setChecked(true);
    if (fromFile) {
        QHeaderView* header = flb_->DetailView()->header();
        // Only as many columns as both the header and the file have are set; an auto-size column
        // follows its contents, and a fixed column keeps its present width when the stored width
        // is 0 or less.
        for (int i = 0; i < header->count() && i < static_cast<int>(s.columns.size()); ++i) {
            const ListColumnSetting& column = s.columns[static_cast<size_t>(i)];
            header->setSectionResizeMode(i, column.autoSize ? QHeaderView::ResizeToContents : QHeaderView::Interactive);
            if (!column.autoSize && column.width > 0) header->resizeSection(i, column.width);
        }
    }
    // Unlike the view style, an out-of-range sort column is not clamped but reset: 9 becomes 0 and
    // does not become 3.
    const int sort = s.sortColumn >= 0 && s.sortColumn < 4 ? s.sortColumn : 0;
    action(QString::fromLatin1(kSortActions[sort]))->setChecked(true);
    flb_->SetSortColumn(sort);
}

void TfrmTVX::ApplyFolders(const MainSettings& s, bool fromFile)
{
    // Without a navigation controller or a tree, the folder, history and navigation steps are
    // skipped, but the image position and the page choices are still restored.
    TNrvDirTreeW* tree = navigation_ ? navigation_->Tree() : nullptr;
    if (fromFile) {
        ChooseIndex(pages_.cbxScope, s.scopeIndex);
        if (tree) tree->History().SetMaxFolderHistory(s.maxFolderHistory);
        viewers_->Image().SetFullSizePosition(QPoint(s.imageX, s.imageY));
        switcher_->SetCommonChoice({s.scopeCommon, s.rangeCommon});
        switcher_->SetSeqChoice({s.scopeSeq, s.rangeSeq});
        const QList<int> sizes = splLeft_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        // For example, sizes {200, 400} with a stored tree height of 250 become {250, 350}; a
        // height of 0, or of 600 or more, changes nothing.
        if (s.treeHeight > 0 && total > s.treeHeight) splLeft_->setSizes({s.treeHeight, total - s.treeHeight});
    }
    // The folder named at start, else the one shown at close when it is still there, else
    // the current directory.
    const QString folder = Q(s.folder);
    const bool stored = fromFile && !folder.isEmpty();
    if (tree) {
        // A stored folder that is no longer a directory satisfies none of the three branches, so
        // the tree stays where it already is and does not fall back to the current directory.
        if (!startFolder_.isEmpty()) tree->NavigateTo(startFolder_, 0, false);
        else if (stored && QFileInfo(folder).isDir()) tree->NavigateTo(folder, 0, false);
        else if (!stored) tree->NavigateTo(QDir::currentPath(), 0, false);
        if (fromFile) {
            tree->History().RestoreBackHistory(ToQList(s.backHistory));
            tree->History().RestoreForwardHistory(ToQList(s.forwardHistory));
        }
    }
}

void TfrmTVX::ApplyFontAndTexts(const MainSettings& s, bool fromFile)
{
    // At a first start the font, the font colour and the peek extensions keep their present
    // values.
    if (!fromFile) return;
    QFont f = font();
    if (!s.font.name.empty()) f.setFamily(Q(s.font.name));
    // A size outside 1..200 keeps the present point size, and an empty family name keeps the
    // present family.
    if (s.font.size > 0 && s.font.size <= kLargestFontSize) f.setPointSize(s.font.size);
    // The style bits are 1 for bold, 2 for italic, 4 for underline and 8 for strike-out, the same
    // bits CurrentSettings writes; a stored 5 gives a bold, underlined font.
    f.setBold(s.font.style & 0x01);
    f.setItalic(s.font.style & 0x02);
    f.setUnderline(s.font.style & 0x04);
    f.setStrikeOut(s.font.style & 0x08);
    setFont(f);
    fontColor_ = s.font.color;
    if (!s.peekExtensions.empty()) viewers_->SetPeekExtensions(Q(s.peekExtensions));
}

void TfrmTVX::ApplyRenameValues(const MainSettings& s, bool fromFile)
{
    const RenamePageControls& c = pages_;
    if (fromFile) {
        // These two members change only when a file was read, while the spin boxes and combos
        // below are set in both cases; at a first start the values are MainSettings' defaults.
        maxHistory_ = s.maxComboHistory;
        minDigits_ = s.minDigits;
    }
    c.edtSN->setValue(s.seqStart);
    c.edtBy->setValue(s.seqIncrement);
    c.cbxPreSuf->setCurrentIndex(s.placement);
    c.cbxCond1->setCurrentIndex(s.condPosition);
    c.edtCond1_ix->setValue(s.condIndex);
    c.edtCond1_count->setValue(s.condCount);
    // At a first start these values override what ApplyFlags set from the default flags: leading
    // zeros and the in-place edit check are turned on, and the common page is shown.
    if (!fromFile) {
        c.chkLeadingZeros->setChecked(true);
        flb_->SetConfirmInplaceEdit(true);
        c.pc->setCurrentIndex(kPageCommon);
        return;
    }
    {
        // Loading the texts is no edit: the To check speaks only when the user types.
        QSignalBlocker quietFrom(c.cbxFrom);
        QSignalBlocker quietTo(c.cbxTo);
        // Each history list is replaced only when the file holds one; a stored To text with
        // invalid name characters is not set, so the To box keeps its present text.
        if (!s.fromHistory.empty()) {
            c.cbxFrom->clear();
            c.cbxFrom->addItems(ToQList(s.fromHistory));
        }
        if (!s.toHistory.empty()) {
            c.cbxTo->clear();
            c.cbxTo->addItems(ToQList(s.toHistory));
        }
        c.cbxFrom->setEditText(Q(s.fromText));
        if (!HasInvalidNameChars(s.toText)) c.cbxTo->setEditText(Q(s.toText));
    }
    viewers_->Image().SetShownPathText(Q(s.imagePath));
    interposerListB_ = ToQList(s.interposersB);
    interposerListA_ = ToQList(s.interposersA);
    // The stored page is chosen last, after every control on the pages has its value.
    c.pc->setCurrentIndex(s.page);
}

// Each command's effect follows its restored checked state.
void TfrmTVX::ReapplyToggles()
{
    // atClassicTTLB is left out because ApplyToggle answers it with a restart message, and
    // atFitImgInScreen is left out because its checked state is its whole effect.
    for (const char* name : {"atViewFI", "atViewTB", "atViewSB", "atStayOnTop", "atDirMode"}) {
        QAction* a = action(QString::fromLatin1(name));
        ApplyToggle(a, a->isChecked());
    }
}

void TfrmTVX::ApplyCustomDigits()
{
    // While the flag is set, the leading-zeros box is forced on and disabled; clearing the flag
    // enables the box again but leaves it checked.
    const bool on = TestFlag(flags_, flag::kAlwaysCustomDigits);
    if (on) pages_.chkLeadingZeros->setChecked(true);
    pages_.chkLeadingZeros->setEnabled(!on);
}

// ---------------------------------------------------------------------------------------
// The values in force, for the save and as what a load keeps where the file has nothing.

MainSettings TfrmTVX::CurrentSettings()
{
    MainSettings s;
    // A maximized window stores no rect, so that the next load does not take the maximized size as
    // the normal size; the kMaximized bit records the state.
    if (!isMaximized()) {
        const QRect client = geometry();
        s.rect = WindowRect{client.x(), client.y(), client.width(), client.height()};
    }

    // The bits without a control of their own stay as they are.
    FlagBytes f = flags_;
    SetFlag(f, flag::kMaximized, isMaximized());
    SetFlag(f, flag::kSortDescending, flb_->SortDescending());
    SetFlag(f, flag::kCaseSensitive, pages_.chkCase->isChecked());
    SetFlag(f, flag::kStayOnTop, action(QStringLiteral("atStayOnTop"))->isChecked());
    SetFlag(f, flag::kDirectoryMode, action(QStringLiteral("atDirMode"))->isChecked());
    SetFlag(f, flag::kConfirmInplaceEdit, flb_->ConfirmInplaceEdit());
    SetFlag(f, flag::kLeadingZeros, pages_.chkLeadingZeros->isChecked());
    SetFlag(f, flag::kFitImage, action(QStringLiteral("atFitImgInScreen"))->isChecked());
    SetFlag(f, flag::kFolderInputBox, action(QStringLiteral("atViewFI"))->isChecked());
    SetFlag(f, flag::kToolBar, action(QStringLiteral("atViewTB"))->isChecked());
    SetFlag(f, flag::kStatusBar, action(QStringLiteral("atViewSB"))->isChecked());
    SetFlag(f, flag::kClassicTitleBar, action(QStringLiteral("atClassicTTLB"))->isChecked());
    s.flags = f;

    s.doubleClickTag = doubleClickTag_;
    s.filters = ToLines(ComboItems(fcb_));
    s.filterIndex = fcb_->currentIndex();
    s.leftPaneWidth = splRight_->sizes().value(0);
    s.treeHeight = splLeft_->sizes().value(0);
    s.scopeIndex = pages_.cbxScope->currentIndex();
    // PcChanging gets the current page before the common and sequence choices are read.
    switcher_->PcChanging(pages_.pc->currentIndex());
    s.scopeCommon = switcher_->CommonChoice().scope;
    s.rangeCommon = switcher_->CommonChoice().range;
    s.scopeSeq = switcher_->SeqChoice().scope;
    s.rangeSeq = switcher_->SeqChoice().range;

    if (TNrvDirTreeW* tree = navigation_ ? navigation_->Tree() : nullptr) {
        s.maxFolderHistory = tree->History().MaxFolderHistory();
        s.folder = U(tree->CurrentPath());
        s.backHistory = ToLines(tree->History().BackItems());
        s.forwardHistory = ToLines(tree->History().ForwardItems());
    }
    const QPoint imagePos = viewers_->Image().FullSizePosition();
    s.imageX = imagePos.x();
    s.imageY = imagePos.y();
    // Without a language controller, an empty name is stored, which LoadStartSettings does not
    // apply.
    s.language = language_ ? U(language_->ChosenLanguage()) : std::u16string();
    s.peekExtensions = U(viewers_->PeekExtensions());
    s.maxComboHistory = maxHistory_;
    s.fromHistory = ToLines(ComboItems(pages_.cbxFrom));
    s.toHistory = ToLines(ComboItems(pages_.cbxTo));
    s.fromText = U(pages_.cbxFrom->currentText());
    s.toText = U(pages_.cbxTo->currentText());
    s.page = switcher_->ModePage();
    // A combo with nothing chosen reports -1, which is stored as 0; the sort column, the placement
    // and the condition position are handled the same way.
    s.charset = std::max(0, folderBar_.cbxCharset->currentIndex());
    s.defaultEncoding = viewers_->DefaultEncoding();
    s.copyDestination = U(copyDestination_);

    s.viewStyle = static_cast<int32_t>(flb_->ViewStyle());
    s.sortColumn = std::max(0, flb_->SortColumn());
    // At the next start this index is used only when no folder was named at start.
    s.chosenIndex = flb_->ChosenIndex();
    s.detailView = flb_->ViewStyle() == ListViewStyle::Report;
    const QHeaderView* header = flb_->DetailView()->header();
    // One entry per header section, holding its width and whether it sizes to its contents;
    // ApplyListLook reads them back by position.
    for (int i = 0; i < header->count(); ++i)
        s.columns.push_back({header->sectionSize(i), header->sectionResizeMode(i) == QHeaderView::ResizeToContents});

    const QFont shown = font();
    s.font.name = U(shown.family());
    // QFont::pointSize is -1 for a font sized in pixels; it is stored as 0, which the load's range
    // check then skips.
    s.font.size = std::max(0, shown.pointSize());
    s.font.color = fontColor_;
    s.font.style = static_cast<uint8_t>((shown.bold() ? 1 : 0) | (shown.italic() ? 2 : 0) |
                                        (shown.underline() ? 4 : 0) | (shown.strikeOut() ? 8 : 0));

    s.minDigits = minDigits_;
    s.seqStart = pages_.edtSN->value();
    s.seqIncrement = pages_.edtBy->value();
    s.placement = std::max(0, pages_.cbxPreSuf->currentIndex());
    s.interposersB = ToLines(interposerListB_);
    s.interposersA = ToLines(interposerListA_);
    s.condPosition = std::max(0, pages_.cbxCond1->currentIndex());
    s.condIndex = pages_.edtCond1_ix->value();
    s.condCount = pages_.edtCond1_count->value();

    s.imagePath = U(viewers_->Image().ShownPathText());
    // The preview pane width and column widths are written only when the preview list exists.
    if (TNrvListView* preview = rename_ ? rename_->Preview().ExistingPreviewList() : nullptr) {
        s.previewPaneWidth = switcher_->PreviewWidth();
        for (int i = 0; i < preview->header()->count(); ++i) s.previewColumnWidths.push_back(preview->columnWidth(i));
    }
    s.settingsX = settingsDialog_.pos.x();
    s.settingsY = settingsDialog_.pos.y();
    s.queryX = asker_.LastPos().x();
    s.queryY = asker_.LastPos().y();
    return s;
}

// ---------------------------------------------------------------------------------------
// Uses of the store between the start and the close: load, read, clear.

int TfrmTVX::StoredPreviewColumnWidth(int column)
{
    // The widths are read from the file once and then cached in previewColumnWidths_; the store is
    // cleared only when this call did the load, so a load already under way keeps its sections.
    if (!previewColumnWidths_) {
        const bool wasLoaded = settings_.IsLoaded();
        LoadSettingsIfNeeded();
        switcher_->SetPreviewWidth(ReadPreviewPaneWidth(settings_, kPageControlWidth));
        std::vector<int32_t> widths(2, 0);
        ReadPreviewColumnWidths(settings_, widths);
        previewColumnWidths_ = widths;
        if (!wasLoaded) ClearSettingsStore();
    }
    // A column outside the cached widths gives 0; with the two cached widths, column 5 gives 0.
    return column >= 0 && column < static_cast<int>(previewColumnWidths_->size())
               ? (*previewColumnWidths_)[static_cast<size_t>(column)]
               : 0;
}

SettingsDialogMemory TfrmTVX::SettingsDialogOpening()
{
    const bool fromFile = LoadSettingsIfNeeded();
    // The file is read only while the remembered tab or x position is still negative; after the
    // first read or the first close, the remembered values win.
    if (settingsDialog_.tab < 0 && fromFile) settingsDialog_.tab = ReadSettingsTab(settings_);
    if (settingsDialog_.pos.x() < 0 && fromFile) {
        const DialogPlace place = ReadDialogPlace(settings_, kSettingsDialogX, kSettingsDialogY);
        settingsDialog_.pos = QPoint(place.x, place.y);
    }
    SettingsDialogMemory shown = settingsDialog_;
    shown.tab = std::max(0, shown.tab);
    // QGuiApplication::screenAt returns null for a point on no screen; such a point becomes (-1,
    // -1) in the returned copy, while the remembered position stays as it was.
    if (shown.pos.x() >= 0 && !QGuiApplication::screenAt(shown.pos)) shown.pos = QPoint(-1, -1);
    return shown;
}

void TfrmTVX::SettingsDialogClosed(int tab, QPoint pos)
{
    // Only the tab is written here and saved at once when a file path exists; the position is kept
    // in memory, and SaveSettings writes it at close.
    settingsDialog_ = {tab, pos};
    LoadSettingsIfNeeded();
    WriteSettingsTab(settings_, tab);
    if (!settings_.FilePath().IsEmpty()) settings_.SaveFile();
    ClearSettingsStore();
}

QString TfrmTVX::CopyDestination()
{
    // An empty destination is read from the file again on each call until one is found; the store
    // is cleared only when this call loaded it.
    if (copyDestination_.isEmpty()) {
        const bool wasLoaded = settings_.IsLoaded();
        if (LoadSettingsIfNeeded()) copyDestination_ = Q(ReadCopyDestination(settings_));
        if (!wasLoaded) ClearSettingsStore();
    }
    return copyDestination_;
}

// ---------------------------------------------------------------------------------------
// The save at close.

void TfrmTVX::SaveSettings()
{
    // Without a settings file path nothing is written; the store is still cleared at the end after
    // a save.
    if (settings_.FilePath().IsEmpty()) return;
    // Keys this program does not write survive.
    LoadSettingsIfNeeded();
    MainSettings s = CurrentSettings();
    // A destination not used in this run stays as stored.
    if (copyDestination_.isEmpty()) s.copyDestination = ReadCopyDestination(settings_);
    WriteMainSettings(settings_, s);
    // The shortcuts are written into the same store after the main settings, and then the whole
    // store goes to the file in one save.
    shortcuts_->Save(settings_);
    settings_.SaveFile();
    ClearSettingsStore();
}

} // namespace tvx

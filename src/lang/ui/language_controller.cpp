/*
 * Builds the Language menu from the ".lng" files in the program folder and applies a chosen file's
 * texts to windows. RebuildLanguageMenu relists the files and recreates one item per file after
 * the refresh and innate items, which stay in place. It then re-checks the previous choice by file
 * name. mnuLangClick replaces the file-name captions with each file's own language name the first
 * time the menu opens after a rebuild. LanguageItemClick sends a click to a menu refresh, to the
 * innate language or to ApplyLanguage, which opens the file and translates by FormKind. path_ and
 * strings_ are the state that Lookup and ApplyHints read, and applying any form clears
 * hintsCurrent_ so the hints are set again.
 */
#include "lang/ui/language_controller.h"

#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/status_panels.h"
#include "browse/candidate_texts.h"
#include "browse/ui/file_list_view.h"
#include "lang/language_file.h"
#include "lang/string_ids.h"
#include "lang/text_format.h"
#include "lang/ui/help_window.h"
#include "lang/ui/hint_table.h"
#include "lang/ui/translate_form.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/rename_commands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

namespace tvx {

namespace {

// Character buffer used for language names and for the fixed menu and charset captions.
constexpr int kLanguageNameBuffer = 255;

// "german.lng" becomes "German". completeBaseName cuts only the last extension, so "pt.br.lng"
// becomes "Pt.br".
QString ItemCaption(const QString& fileName)
{
    QString caption = QFileInfo(fileName).completeBaseName();
    if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
    return caption;
}

// A language name shows as it is, without turning '&' into an accelerator.
QString MenuText(const QString& text)
{
    QString escaped = text;
    // "Rock & Roll" becomes "Rock && Roll", which the menu shows as a single '&'.
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool IsLanguageFileName(const QString& name)
{
    // The extension check ignores case, so "FRENCH.LNG" counts and "lng" with no dot does not.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.mid(dot + 1).compare(QLatin1String("lng"), Qt::CaseInsensitive) == 0;
}

// Qt ships its own texts by locale; language files are named after the language.
QString QtLocaleFor(const QString& fileName)
{
    static const QHash<QString, QString> kKnown{
        {QStringLiteral("korean"), QStringLiteral("ko")},       {QStringLiteral("japanese"), QStringLiteral("ja")},
        {QStringLiteral("german"), QStringLiteral("de")},       {QStringLiteral("french"), QStringLiteral("fr")},
        {QStringLiteral("spanish"), QStringLiteral("es")},      {QStringLiteral("italian"), QStringLiteral("it")},
        {QStringLiteral("russian"), QStringLiteral("ru")},      {QStringLiteral("polish"), QStringLiteral("pl")},
        {QStringLiteral("czech"), QStringLiteral("cs")},        {QStringLiteral("dutch"), QStringLiteral("nl")},
        {QStringLiteral("swedish"), QStringLiteral("sv")},      {QStringLiteral("turkish"), QStringLiteral("tr")},
        {QStringLiteral("ukrainian"), QStringLiteral("uk")},    {QStringLiteral("hungarian"), QStringLiteral("hu")},
        {QStringLiteral("danish"), QStringLiteral("da")},       {QStringLiteral("finnish"), QStringLiteral("fi")},
        {QStringLiteral("arabic"), QStringLiteral("ar")},       {QStringLiteral("hebrew"), QStringLiteral("he")},
        {QStringLiteral("portuguese"), QStringLiteral("pt_PT")}, {QStringLiteral("chinese"), QStringLiteral("zh_CN")}};
    // The lower-cased base name is looked up. "Korean.lng" gives "ko", while an unknown "xyz.lng"
    // passes through as "xyz".
    const QString base = QFileInfo(fileName).completeBaseName().toLower();
    return kKnown.value(base, base);
}

// Removes every colon and then trims, so "To:" becomes "To".
QString StripColon(QString text) { return text.remove(QLatin1Char(':')).trimmed(); }

} // namespace

TLanguageController::TLanguageController(TfrmTVX& window)
    : QObject(&window), window_(window), menu_(window.Menus().mnuLang),
      menuSeparator_(window.Menus().mnuLangSeparator)
{
    setObjectName(QStringLiteral("languageController"));
    // The language names are read only when the menu is about to show, not while it is built.
    connect(menu_, &QMenu::aboutToShow, this, &TLanguageController::mnuLangClick);
}

TLanguageController::~TLanguageController() = default;

void TLanguageController::SetProgramFolder(const QString& folder)
{
    folder_ = folder;
    // "C:/app" becomes "C:/app/". An empty folder stays empty, and the rebuild then finds no
    // files.
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/'))) folder_ += QLatin1Char('/');
    RebuildLanguageMenu();
}

std::optional<QString> TLanguageController::Lookup(int id, int bufferChars) const
{
    // The innate language and ids of zero or below give nothing. The file is opened again on every
    // lookup, so no handle is held between calls.
    if (path_.isEmpty() || id <= 0) return std::nullopt;
    const std::optional<LanguageFile> file = LanguageFile::Open(path_);
    return file ? file->Text(id, bufferChars) : std::nullopt;
}

QString TLanguageController::Text(int id, const QString& innate, int bufferChars) const
{
    return Lookup(id, bufferChars).value_or(innate);
}

// ---------------------------------------------------------------------------------------
// The Language menu.

QAction* TLanguageController::AddItem(const QString& caption, int tag)
{
    // The tag property is how clicks map back. File items hold their index in files_, and the
    // fixed items hold the negative tag constants.
    auto* item = new QAction(caption, menu_);
    item->setProperty("tag", tag);
    // Separators and the refresh item cannot be checked. The innate item and file items can, so
    // Check manages only those.
    if (tag == kSeparatorTag) item->setSeparator(true);
    else if (tag != kRefreshTag) item->setCheckable(true);
    if (!item->isSeparator())
        connect(item, &QAction::triggered, this, [this, item] { LanguageItemClick(item); });
    menu_->addAction(item);
    return item;
}

void TLanguageController::ForgetItems(bool fixedToo)
{
    // Deleting an action also removes it from the menu. With fixedToo false, the refresh item, the
    // innate item and their separators stay.
    for (QAction* item : std::as_const(fileItems_)) delete item;
    fileItems_.clear();
    if (!fixedToo) return;
    // The QPointer members turn null, so the next rebuild with files recreates the fixed items.
    delete refreshItem_;
    delete innateItem_;
    for (QAction* item : std::as_const(fixedSeparators_)) delete item;
    fixedSeparators_.clear();
}

QList<QAction*> TLanguageController::FileItems() const { return fileItems_; }

void TLanguageController::Check(QAction* item)
{
    // Unchecks every other item, so at most one of the innate and file items stays checked.
    checked_ = item;
    if (innateItem_) innateItem_->setChecked(item == innateItem_);
    for (QAction* file : std::as_const(fileItems_)) file->setChecked(file == item);
}

bool TLanguageController::RebuildLanguageMenu()
{
    // The choice follows its file: after files come or go, the same place in the list
    // may hold another language.
    const QString chosen = ChosenLanguage();

    files_.clear();
    const QStringList found =
        folder_.isEmpty() ? QStringList()
                          : QDir(folder_).entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : found)
        if (IsLanguageFileName(name)) files_ << name;

    // With no language files, the whole menu and its separator are hidden, and the chosen
    // language, if any, is dropped.
    if (files_.isEmpty()) {
        menuSeparator_->setVisible(false);
        menu_->menuAction()->setVisible(false);
        ForgetItems(true);
        checked_ = nullptr;
        captionsLoaded_ = false;
        ForgetGoneLanguage(chosen);
        return true;
    }
    ForgetItems(false);
    // The fixed items are created only when they are absent. Later rebuilds keep them and add the
    // file items after them.
    if (!innateItem_) {
        refreshItem_ = AddItem(InnateText(2330), kRefreshTag);
        fixedSeparators_ << AddItem(QString(), kSeparatorTag);
        innateItem_ = AddItem(InnateText(2695), kInnateTag);
        fixedSeparators_ << AddItem(QString(), kSeparatorTag);
        // The innate texts set above are replaced by the language in use, when it has them.
        if (!IsInnate()) {
            // A rebuilt menu shows the captions of the language in use.
            if (auto text = Lookup(2330, kLanguageNameBuffer)) refreshItem_->setText(*text);
            if (auto text = Lookup(2695, kLanguageNameBuffer)) innateItem_->setText(*text);
        }
    }
    menuSeparator_->setVisible(true);
    menu_->menuAction()->setVisible(true);
    // Item i takes tag i, the index in files_, which ChosenLanguage and mnuLangClick read back.
    for (int i = 0; i < files_.size(); ++i) fileItems_ << AddItem(MenuText(ItemCaption(files_[i])), i);

    QAction* again = innateItem_;
    // Example: "french.lng" is checked as tag 0 in {french, german}. After "dutch.lng" appears,
    // the list is {dutch, french, german}, indexOf gives 1 and fileItems_[1] is checked. If the
    // file is gone, the innate item is checked instead.
    const qsizetype index = chosen.isEmpty() ? -1 : files_.indexOf(chosen);
    if (index >= 0) again = fileItems_[index];
    else ForgetGoneLanguage(chosen);
    Check(again);
    // The new items show file names until the next opening of the menu loads the language names.
    captionsLoaded_ = false;
    return true;
}

void TLanguageController::ForgetGoneLanguage(const QString& chosen)
{
    // Its file is gone: lookups fall back to the innate texts; what is shown stays.
    if (chosen.isEmpty()) return;
    // Clearing the path makes IsInnate true and points the string container at nothing.
    path_.clear();
    strings_.SetPath(QString());
}

void TLanguageController::mnuLangClick()
{
    // Each file is read once per rebuild, not on every opening of the menu.
    if (captionsLoaded_) return;
    for (QAction* item : std::as_const(fileItems_)) {
        const QString name = files_.value(item->property("tag").toInt());
        // A file that cannot be opened, or that has no language name, keeps its capitalized file
        // name as the caption.
        const std::optional<LanguageFile> file = LanguageFile::Open(folder_ + name);
        const std::optional<QString> caption = file ? file->Text(lang_id::kLanguageName, kLanguageNameBuffer)
                                                    : std::nullopt;
        item->setText(MenuText(caption.value_or(ItemCaption(name))));
    }
    captionsLoaded_ = true;
}

void TLanguageController::LanguageItemClick(QAction* item)
{
    if (!item) return;
    const int tag = item->property("tag").toInt();
    if (tag == kRefreshTag) {
        if (!RebuildLanguageMenu())
            window_.ShowMsgLoc(QStringLiteral("Error reconstructing language menu !"),
                               QStringLiteral("Refresh Language Menu"), 2840, 2835,
                               static_cast<int>(MsgIcon::Warning), kMbOk);
        return;
    }
    // Qt has toggled the item already: the menu's own state is ours to set.
    if (item == checked_) {
        // Checking the item again undoes Qt's toggle without reapplying the file.
        Check(item);
        return;
    }
    if (tag == kInnateTag) {
        ChooseInnate();
        return;
    }
    const QString name = files_.value(tag);
    // If the file cannot be applied, the check returns to the previous item, or to the innate item
    // when none was checked.
    if (!name.isEmpty() && ApplyLanguage(&window_, FormKind::MainWindow, folder_ + name)) {
        Check(item);
        hintsCurrent_ = false;
    } else {
        Check(checked_ ? checked_.data() : innateItem_.data());
    }
}

void TLanguageController::ChooseInnate()
{
    // Except at startup, shows a message. strings_ still points at the language being left, so its
    // text comes first, followed by the innate text, each formatted with the app name.
    if (!startingUp_) {
        strings_.SetPath(path_);
        strings_.SetIds({2845, 2850});
        const QString innateRestart = InnateText(2845);
        const QStringList app{window_.AppName()};
        const QString text = FormatLocalized(strings_.Get(0, innateRestart), innateRestart, app) +
                             QStringLiteral("\n\n") + FormatLocalized(std::nullopt, innateRestart, app);
        window_.ShowMsg(text, strings_.Get(1, InnateText(2850)), 0, static_cast<int>(MsgIcon::Information), kMbOk);
    }
    Check(innateItem_);
    // Only the app name and the title are set back to their innate texts here; the other texts
    // shown are not reverted.
    path_.clear();
    strings_.SetPath(QString());
    window_.SetAppName(InnateText(lang_id::kAppName));
    window_.SetTitleText(InnateText(lang_id::kTitleText));
}

QString TLanguageController::ChosenLanguage() const
{
    // Empty when nothing or the innate item is checked, which is the value the "lang" setting
    // stores.
    if (!checked_ || checked_ == innateItem_) return QString();
    return files_.value(checked_->property("tag").toInt());
}

bool TLanguageController::ChooseLanguage(const QString& name)
{
    if (name.isEmpty()) return false;
    for (QAction* item : std::as_const(fileItems_)) {
        const QString file = files_.value(item->property("tag").toInt());
        // "French.lng" and "french" both match "french.lng".
        if (file.compare(name, Qt::CaseInsensitive) == 0 ||
            QFileInfo(file).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
            LanguageItemClick(item);
            // True only if the click left this item checked. An item that is already checked is
            // re-checked and gives true without being reapplied.
            return checked_ == item;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Applying a language.

bool TLanguageController::ApplyLanguage(QWidget* form, FormKind kind, const QString& path)
{
    if (!form) return false;
    const QString filePath = path.isEmpty() ? path_ : path;
    // A file that cannot be read changes nothing: the language in use stays in use.
    const std::optional<LanguageFile> file = LanguageFile::Open(filePath);
    if (!file) return false;

    // Repaints stay off while many texts change, and are turned back on once the form is
    // translated.
    form->setUpdatesEnabled(false);
    switch (kind) {
    case FormKind::MainWindow: ApplyToMainWindow(*file, filePath); break;
    case FormKind::SettingsDialog:
        TranslateByTags(*file, form);
        // The title is "<settings title> - <app name>". Each part falls back on its own: the
        // innate text, or the current app name.
        form->setWindowTitle(file->Text(2365, kComponentBufferChars).value_or(InnateText(2365)) +
                             QStringLiteral(" - ") +
                             file->Text(lang_id::kAppName, kComponentBufferChars).value_or(window_.AppName()));
        break;
    case FormKind::MessageDialog:
        if (auto* dialog = qobject_cast<TfrmMessage*>(form))
            dialog->TranslateButtons([&file](int id) { return file->Text(id, kComponentBufferChars); });
        break;
    default:
        // The About box, the help window and the input dialog name their texts by tag.
        TranslateByTags(*file, form);
        // A help window that holds a caller's text keeps the caller's caption.
        if (auto* help = qobject_cast<TfrmHelp*>(form); help && !help->HasCallerContent())
            help->setWindowTitle(file->Text(5865, kComponentBufferChars).value_or(InnateText(5865)));
        break;
    }
    form->setUpdatesEnabled(true);
    // Every applied form marks the hints as stale and applies the table again.
    hintsCurrent_ = false;
    ApplyHints();
    return true;
}

void TLanguageController::ApplyToMainWindow(const LanguageFile& file, const QString& path)
{
    // path_ is set first, so Lookup during this call and afterwards reads the new file.
    path_ = path;
    strings_.SetPath(path);
    InstallQtTranslation(path);
    auto text = [&file](int id, int buffer = kComponentBufferChars) { return file.Text(id, buffer); };
    const RenamePageControls& c = window_.Pages();

    // The font is changed only when the family name differs, ignoring case.
    if (auto font = text(lang_id::kFontName, 255);
        font && font->compare(window_.font().family(), Qt::CaseInsensitive) != 0) {
        QFont f = window_.font();
        f.setFamily(*font);
        window_.setFont(f);
    }

    // Components by their tags; Rename Scope and Rename Range keep per-page lists.
    for (const TagRow& row : MainWindowTags()) {
        const QString name = QString::fromLatin1(row.name);
        for (QObject* component : window_.findChildren<QObject*>(name)) {
            // Every component with this name gets its tag. The scope and range combo boxes are not
            // translated here; their items come from the per-page lists below.
            component->setProperty("tag", row.id);
            if (component != c.cbxScope && component != c.cbxRange) TranslateComponent(file, component);
        }
    }
    PageSwitcher& pages = window_.PageControl();
    auto lines = [](const QString& all) { return all.split(QLatin1Char('\n')); };
    // Texts 4662 and 4673 each hold a whole list, one item per line. When a text is missing, the
    // common list is joined and split back unchanged.
    pages.SetScopeRangeItems(lines(text(4662).value_or(pages.ScopeItemsCommon().join(QLatin1Char('\n')))),
                             lines(text(4673).value_or(pages.RangeItemsCommon().join(QLatin1Char('\n')))));
    pages.PcChange();

    // The candidate list: column captions from the Sort By commands, its unit and weekdays.
    QStringList columns;
    // The column captions are the Sort By commands' captions without their accelerators.
    for (const char* name : {"atLVSName", "atLVSSize", "atLVSType", "atLVSDate"})
        columns << CaptionWithoutAccelerator(window_.action(QString::fromLatin1(name))->text());
    TNrvFileListViewW* list = window_.CandidateList();
    list->SetColumnCaptions(columns);
    CandidateWords words;
    // Buffers of 9 and 3 characters cut the unit and the weekday names. Weekday i takes id 26600 +
    // 10 × i.
    words.byteUnit = text(26665, 9).value_or(words.byteUnit);
    const int weekdayIds[] = {26600, 26610, 26620, 26630, 26640, 26650, 26660};
    for (size_t day = 0; day < words.weekdays.size(); ++day)
        words.weekdays[day] = text(weekdayIds[day], 3).value_or(words.weekdays[day]);
    list->SetWords(words);
    // The preview columns are renamed only when the path differs, ignoring case. "To:" and "From:"
    // lose their colons.
    if (path.compare(previewPath_, Qt::CaseInsensitive) != 0) {
        previewPath_ = path;
        if (auto* commands = window_.findChild<TRenameCommands*>())
            commands->Preview().SetColumnCaptions(StripColon(text(3105).value_or(QStringLiteral("To"))),
                                                  StripColon(text(3100).value_or(QStringLiteral("From"))));
    }

    // The title text is applied only when the file also has the app name.
    if (auto name = text(lang_id::kAppName)) {
        window_.SetAppName(*name);
        if (auto title = text(lang_id::kTitleText)) window_.SetTitleText(*title);
    }
    if (innateItem_)
        if (auto caption = text(2695, kLanguageNameBuffer)) innateItem_->setText(*caption);
    if (refreshItem_)
        if (auto caption = text(2330, kLanguageNameBuffer)) refreshItem_->setText(*caption);

    QComboBox* charsets = window_.cbxCharset();
    for (const CharsetRow& row : CharsetRows()) {
        // Charset items are found by their data, not their position. Items the combo box lacks are
        // skipped.
        const int index = charsets->findData(row.value);
        if (index >= 0)
            if (auto caption = text(row.id, kLanguageNameBuffer)) charsets->setItemText(index, *caption);
    }

    c.lblMode->setTextFormat(Qt::PlainText);
    window_.SetModeLabels(text(10520).value_or(InnateText(10520)), text(10525).value_or(InnateText(10525)));
    if (auto caption = text(10530)) c.lblModeFrame->setTitle(*caption);
    if (auto resize = text(10810)) {
        c.lblResize->setTextFormat(Qt::PlainText);
        c.lblResize->setText(*resize);
    }
    if (auto locate = text(6500))
        if (auto* entry = window_.findChild<QAction*>(QStringLiteral("atLocateAmongCandidates")))
            entry->setText(*locate);
    peekMenuTexts_.clear();
    // Five peek menu texts fall back to innate ones. The four title bar texts, cut to 16
    // characters, stay empty when missing.
    for (int id : {10760, 10765, 10770, 10775, 10780}) peekMenuTexts_ << text(id).value_or(InnateText(id));
    titleBarTexts_.clear();
    for (int id : {10590, 10595, 10600, 10605}) titleBarTexts_ << text(id, 16).value_or(QString());

    // Clears status panel 1 and refills the list, keeping its selection, so the rows show the new
    // words.
    window_.sb()->SetPanelText(1, QString());
    list->RefillKeepSelection();
    Q_EMIT languageApplied(path);
}

void TLanguageController::InstallQtTranslation(const QString& path)
{
    // The new translator is loaded before the old one is touched. If neither "qtbase_" nor "qt_"
    // loads, it is deleted and the installed one stays.
    auto* translator = new QTranslator(this);
    const QString locale = QtLocaleFor(path);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_") + locale, folder) &&
        !translator->load(QStringLiteral("qt_") + locale, folder)) {
        delete translator;
        return;
    }
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_);
        delete qtTranslator_;
    }
    qtTranslator_ = translator;
    QCoreApplication::installTranslator(qtTranslator_);
}

void TLanguageController::ApplyHints()
{
    // Skipped when the hints are current or when the window flag bit tested here is clear.
    // strings_ is pointed at path_ again because other calls reuse the container.
    if (hintsCurrent_ || !(window_.Flags()[1] & 0x40)) return;
    strings_.SetPath(path_);
    ApplyHintTable(window_, strings_);
    hintsCurrent_ = true;
}

} // namespace tvx

/*
 * Lists the filter combo's entries for editing and writes them back. Fill copies the window
 * combo's items and enables the buttons. The buttons change only this list, and Apply hands the
 * list to the combo and restores a current index. Add and Edit ask through the ask member, clean
 * the text, check it against the current entries and ask again after each refusal. UpdateUpDown
 * keeps Up and Down in step with the chosen row after every button and row change.
 */
#include "settings/ui/filters_tab.h"

#include "app/main_window.h"
#include "browse/filter_edit.h"
#include "browse/filter_pattern.h"
#include "browse/ui/filter_combo.h"
#include "browse/ui/type_icons.h"
#include "text/message_sink.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tvx {

// The Add and Edit questions: caption and prompt with their ids, and the duplicate message.
struct FilterAsk {
    int captionId;
    const char16_t* caption;
    int promptId;
    const char16_t* prompt;
    const char16_t* duplicate; // both share one id; a language file gives the first
};

namespace {

// The height given to every item's size hint in Fill, Add and SetEntries.
constexpr int kItemHeight = 18;

const FilterAsk kAdd{5714, u"Add Filter", 5716,
                     u"New filter extension(s) in format as -> txt or in case of multiple ones -> txt;htm;html :",
                     u"Duplicate extension filter already exists.\n\nPlease specify different extension(s)."};
const FilterAsk kEdit{5729, u"Edit Filter Extension(s)", 5732,
                      u"Change the chosen extension(s) in format as --> txt;ext;etc",
                      u"Duplicate extension filter already exists.\n\nPlease specify a different one."};

// The empty-entry message shares its id with the rename's blank From text message: a
// language file gives both the same translation.
constexpr const char16_t* kEmptyEntry = u"Nothing to do with an empty string.\n\nPlease specify any extension.";

void Say(int textId, const char16_t* text, int captionId, const char16_t* caption, MsgIcon icon)
{
    Message m;
    m.text = text;
    m.textId = textId;
    m.caption = caption;
    m.captionId = captionId;
    m.icon = icon;
    ShowMessage(m);
}

// The message for an entry that failed its check.
void Refuse(FilterEntryCheck check, const FilterAsk& ask)
{
    switch (check) {
    case FilterEntryCheck::Empty:
        Say(6043, kEmptyEntry, ask.captionId, ask.caption, MsgIcon::Information);
        break;
    case FilterEntryCheck::StarDot:
        Say(6045,
            u"'*.' (asterisk and dot) sequence is not allowed for an extension filter !\n\n"
            u"Please remove all the two character sequences from the new filter string.",
            ask.captionId, ask.caption, MsgIcon::Warning);
        break;
    case FilterEntryCheck::TooLong:
        Say(6118, u"Error applying filters: Too many extensions!", ask.captionId, ask.caption, MsgIcon::Warning);
        break;
    case FilterEntryCheck::Duplicate: Say(5718, ask.duplicate, ask.captionId, ask.caption, MsgIcon::Warning); break;
    // Ok needs no message; the callers come here only after a failed check.
    case FilterEntryCheck::Ok: break;
    }
}

} // namespace

TFiltersTab::TFiltersTab(TfrmTVX& window) : TSettingsTab(window, "tsFilters", 5206)
{
    auto* layout = new QHBoxLayout(this);
    lbxFilters_ = new QListWidget(this);
    lbxFilters_->setObjectName(QStringLiteral("lbxFilters"));
    lbxFilters_->setItemDelegate(new FilterItemDelegate(lbxFilters_));
    lbxFilters_->setIconSize(QSize(16, 16));
    lbxFilters_->setUniformItemSizes(true);
    SetHint(window, lbxFilters_, 10310, QStringLiteral("Candidates List File filters currently set and thus available|"));
    layout->addWidget(lbxFilters_, 1);
    auto* buttons = new QVBoxLayout;
    layout->addLayout(buttons);
    // Creates a button through AddButton and stacks it in the button column. It is used only while
    // the constructor runs, which is why it may capture locals by reference.
    auto add = [&](const char* name, const QString& caption, int tag, int hintId, const QString& hint) {
        QPushButton* button = AddButton(name, caption, tag, hintId, hint);
        buttons->addWidget(button);
        return button;
    };
    btnAdd_ = add("btnAdd", QStringLiteral("&Add..."), 5207, 10320, QStringLiteral("Add a new filter extnsions combination|"));
    btnEdit_ = add("btnEdit", QStringLiteral("Edit..."), 5209, 10330, QStringLiteral("Edit currently selected filter|"));
    btnRemove_ = add("btnRemove", QStringLiteral("&Remove"), 5208, 10340, QStringLiteral("Delete selected filter|"));
    btnDefault_ = add("btnDefault", QStringLiteral("Default"), 2390, 10350,
                      QStringLiteral("Remove all current filters and introduce application's default filter combinations|"));
    buttons->addSpacing(12);
    btnFUp_ = add("btnFUp", QStringLiteral("&Up"), 5210, 10360, QStringLiteral("Move selected filter one step up|"));
    btnFDown_ = add("btnFDown", QStringLiteral("&Down"), 5212, 10370, QStringLiteral("Move selected filter one step down|"));
    buttons->addStretch(1);
    // Questions go through this member, which asks with the window's AskText.
    ask = [&window](const QString& caption, const QString& prompt, QString& value) {
        return window.AskText(caption, prompt, value);
    };
    // Any change of the chosen row, by click or by code, re-checks Up and Down.
    connect(lbxFilters_, &QListWidget::currentRowChanged, this, &TFiltersTab::UpdateUpDown);
}

QPushButton* TFiltersTab::AddButton(const char* name, const QString& caption, int tag, int hintId, const QString& hint)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("tag", tag);
    SetHint(window_, button, hintId, hint);
    button->setEnabled(false); // until the tab is filled
    // Each button passes its own pointer, and ButtonClick tells the buttons apart by it.
    connect(button, &QPushButton::clicked, this, [this, button] { ButtonClick(button); });
    return button;
}

QStringList TFiltersTab::Entries() const
{
    QStringList entries;
    for (int i = 0; i < lbxFilters_->count(); ++i) entries << lbxFilters_->item(i)->text();
    return entries;
}

int TFiltersTab::ChosenIndex() const { return lbxFilters_->currentRow(); }

void TFiltersTab::Fill()
{
    const TNrvFilterCombo* combo = window_.fcb();
    lbxFilters_->clear();
    for (int i = 0; i < combo->count(); ++i) {
        auto* item = new QListWidgetItem(combo->itemIcon(i), combo->itemText(i), lbxFilters_);
        item->setSizeHint(QSize(0, kItemHeight));
    }
    // The list starts on the combo's current entry; -1 leaves no row chosen.
    lbxFilters_->setCurrentRow(combo->currentIndex());
    // Up and Down are left out here, because UpdateUpDown enables them from the chosen row.
    for (QPushButton* b : {btnAdd_, btnEdit_, btnRemove_, btnDefault_}) b->setEnabled(true);
    UpdateUpDown();
}

void TFiltersTab::Apply()
{
    TNrvFilterCombo* combo = window_.fcb();
    const int before = combo->currentIndex();
    combo->SetFilters(Entries());
    // The list's chosen row wins. With none chosen, the old index is kept but clamped to the new
    // count: before 5 with 3 filters gives 2.
    const int chosen = ChosenIndex() >= 0 ? ChosenIndex() : std::min(before, combo->count() - 1);
    // Blocks signals only while the index is set, so this change emits none; SetFilters above runs
    // unblocked.
    QSignalBlocker quiet(combo);
    // A combo that had no current entry is left with none, whatever row the list has chosen.
    combo->setCurrentIndex(before >= 0 ? chosen : -1);
}

void TFiltersTab::ButtonClick(QPushButton* button)
{
    if (button == btnAdd_) Add();
    else if (button == btnEdit_) Edit();
    else if (button == btnRemove_) Remove();
    else if (button == btnDefault_) SetEntries(DefaultFilters());
    else if (button == btnFUp_) Move(-1);
    else if (button == btnFDown_) Move(1);
    // Any button can change the row or the count, so Up and Down are refreshed after each one.
    UpdateUpDown();
}

bool TFiltersTab::Ask(const FilterAsk& question, QString& value) const
{
    return ask(LanguageText(window_, question.captionId, QString::fromUtf16(question.caption)),
               LanguageText(window_, question.promptId, QString::fromUtf16(question.prompt)), value);
}

void TFiltersTab::Add()
{
    for (;;) {
        QString typed;
        // Cancel ends the loop with no change; each new question starts empty.
        if (!Ask(kAdd, typed)) return;
        const QString entry = CleanFilterEntry(typed);
        const FilterEntryCheck check = CheckFilterEntry(entry, Entries());
        if (check != FilterEntryCheck::Ok) {
            Refuse(check, kAdd);
            // After a refusal the question comes again, until a valid entry or a cancel.
            continue;
        }
        auto* item = new QListWidgetItem(entry, lbxFilters_);
        item->setSizeHint(QSize(0, kItemHeight));
        lbxFilters_->setCurrentItem(item);
        // The new item becomes current before SetIcon, which takes its icon from the item's text.
        SetIcon(lbxFilters_->currentRow());
        return;
    }
}

void TFiltersTab::Edit()
{
    const int row = ChosenIndex();
    if (row < 0) {
        Say(5726, u"Please choose a filter to edit beforehand.", kEdit.captionId, kEdit.caption, MsgIcon::Information);
        return;
    }
    for (;;) {
        // Each round starts again from the stored text, so text that was refused is not shown
        // again.
        QString typed = lbxFilters_->item(row)->text();
        if (!Ask(kEdit, typed)) return;
        const QString entry = CleanFilterEntry(typed);
        const FilterEntryCheck check = CheckFilterEntry(entry, Entries());
        if (check != FilterEntryCheck::Ok) {
            Refuse(check, kEdit);
            continue;
        }
        lbxFilters_->item(row)->setText(entry);
        SetIcon(row);
        return;
    }
}

void TFiltersTab::Remove()
{
    const int row = ChosenIndex();
    if (row < 0) {
        Say(5735, u"Please choose an item to be deleted !", 5723, u"Delete Filter", MsgIcon::Information);
        // With nothing chosen, the first row is chosen and the list focused, so a second Remove
        // acts on it.
        if (lbxFilters_->count() > 0) lbxFilters_->setCurrentRow(0);
        if (lbxFilters_->isVisible() && lbxFilters_->isEnabled()) lbxFilters_->setFocus();
        return;
    }
    // Remove cannot empty the list: a single remaining entry stays.
    if (lbxFilters_->count() == 1) {
        Say(5720, u"The one-and-only item should not be deleted !", 5723, u"Delete Filter", MsgIcon::Information);
        return;
    }
    // takeItem hands the item over, so it is deleted here.
    delete lbxFilters_->takeItem(row);
    // The next row takes its place, or else the new last row: removing row 2 of 3 chooses row 1.
    lbxFilters_->setCurrentRow(std::min(row, lbxFilters_->count() - 1));
}

void TFiltersTab::Move(int step)
{
    const int row = ChosenIndex();
    const int to = row + step;
    // A move outside the list does nothing: Up on row 0 gives to = -1 and returns.
    if (row < 0 || to < 0 || to >= lbxFilters_->count()) return;
    QListWidgetItem* item = lbxFilters_->takeItem(row);
    lbxFilters_->insertItem(to, item);
    lbxFilters_->setCurrentRow(to);
}

void TFiltersTab::SetEntries(const QStringList& entries)
{
    // Replaces the whole list, as the Default button does with DefaultFilters.
    lbxFilters_->clear();
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, lbxFilters_);
        item->setSizeHint(QSize(0, kItemHeight));
        SetIcon(lbxFilters_->count() - 1);
    }
}

void TFiltersTab::SetIcon(int row)
{
    // A row outside the list is ignored. The icon is the one for the file name that FilterIconName
    // makes from the entry.
    if (QListWidgetItem* item = lbxFilters_->item(row)) item->setIcon(IconForFileName(FilterIconName(item->text())));
}

void TFiltersTab::UpdateUpDown()
{
    const int row = ChosenIndex();
    const int last = lbxFilters_->count() - 1;
    btnFUp_->setEnabled(row > 0);
    // With 3 rows, row 2 enables only Up and row 0 only Down; with no row chosen both are off.
    btnFDown_->setEnabled(row >= 0 && row < last);
}

} // namespace tvx

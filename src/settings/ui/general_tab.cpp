/*
 * Builds the General settings tab and moves its values between the widgets and the main window.
 * The constructor builds the widgets, sets their tool tips and ties both interposer A combos to
 * their check box. Fill copies the window's history limits, the candidate popup's entries, the
 * flags and the interposer A list into the widgets. Apply writes them back and trims the From and
 * To combos and both interposer lists to the new combo history limit. KeepOneChecked lets only one
 * double-click entry be checked and keeps a checked entry from being unchecked; checking_ guards
 * it against the itemChanged signals it raises itself.
 */
#include "settings/ui/general_tab.h"

#include "app/main_menus.h"
#include "app/main_window.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "settings/main_settings.h"
#include "settings/ui/window_looks.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tvx {

namespace {

// The item data role under which each double-click entry keeps the popup's tag for its command;
// CheckedTag reads the tag back from here.
constexpr int kTagRole = Qt::UserRole;
// Passed to MakeUpDown for the folder history and combo history spin boxes.
constexpr int kFolderHistoryMax = 64;
constexpr int kComboHistoryMax = 100;

// Keeps the first max items; the combo's text stays as it was typed.
void CutCombo(QComboBox* combo, int max)
{
    // Nothing to do for a missing combo or one already within the limit, e.g. 10 items with a max
    // of 100.
    if (!combo || combo->count() <= max) return;
    // Read before removal, since removing the current item could change the shown text.
    const QString text = combo->currentText();
    // Blocks the combo's signals so listeners do not react to each removal.
    QSignalBlocker quiet(combo);
    while (combo->count() > max) combo->removeItem(combo->count() - 1);
    // Puts the typed text back; a non-editable combo shows whichever item stays current.
    if (combo->isEditable()) combo->setEditText(text);
}

} // namespace

// For "&Open" the leading '&' at 0 is removed, giving "Open"; for "Save &As" lastIndexOf gives 5,
// producing "Save As"; with no '&' lastIndexOf returns -1 and the text comes back unchanged.
QString DoubleClickCaption(const QString& caption)
{
    QString text = caption;
    const qsizetype amp = text.startsWith(QLatin1Char('&')) ? 0 : text.lastIndexOf(QLatin1Char('&'));
    if (amp >= 0) text.remove(amp, 1);
    return text;
}

// Build runs before the hints and connections, because both use the member pointers Build sets.
TGeneralTab::TGeneralTab(TfrmTVX& window) : TSettingsTab(window, "tsGeneral", 2970)
{
    Build();
    SetHints();
    connect(cklFlbDbl_, &QListWidget::itemChanged, this, &TGeneralTab::KeepOneChecked);
    // Both interposer A combos are enabled only while the check box is checked.
    auto follow = [this] {
        cbxInterposerStr_->setEnabled(chkInterposerStr_->isChecked());
        cbxInterposerStrPos_->setEnabled(chkInterposerStr_->isChecked());
    };
    connect(chkInterposerStr_, &QCheckBox::toggled, this, follow);
    // Run once now, because toggled only fires on a change.
    follow();
}

// Lays out the double-click list on the left, the check boxes and history limits on the right, and
// the interposer A rows below them.
void TGeneralTab::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, "lblFlbDbl", QStringLiteral("Double click action on [Re-name Candidates List] :"), 5230));
    cklFlbDbl_ = new QListWidget(this);
    cklFlbDbl_->setObjectName(QStringLiteral("cklFlbDbl"));
    // Sorting orders the entries by caption, not by popup order; the tag stored under kTagRole
    // keeps each entry tied to its command.
    cklFlbDbl_->setSortingEnabled(true);
    cklFlbDbl_->setIconSize(QSize(16, 16));
    cklFlbDbl_->setSpacing(0);

    auto* right = new QVBoxLayout;
    chkConfirmInplaceEdit_ = MakeCheck(this, "chkConfirmInplaceEdit", QStringLiteral("Confirm In-place File Name Edit"), 5773);
    chkRenFailList_ = MakeCheck(this, "chkRenFailList", QStringLiteral("Show Re-name Failed Items List"), 5286);
    chkGradientBars_ = MakeCheck(this, "chkGradientBars", QStringLiteral("Gradient Tool Bars"), 5288);
    chkShowHint_ = MakeCheck(this, "chkShowHint", QStringLiteral("Display Tool Tips"), 2595);
    for (QWidget* w : {static_cast<QWidget*>(chkConfirmInplaceEdit_), static_cast<QWidget*>(chkRenFailList_),
                       static_cast<QWidget*>(chkGradientBars_), static_cast<QWidget*>(chkShowHint_)})
        right->addWidget(w);
    auto* limits = new QGridLayout;
    edtMRFI_ = MakeUpDown(this, "edtMRFI", kFolderHistoryMax);
    edtMaxComboHC_ = MakeUpDown(this, "edtMaxComboHC", kComboHistoryMax);
    limits->addWidget(edtMRFI_, 0, 0);
    limits->addWidget(MakeLabel(this, "lblMNRFI", QStringLiteral(": Maximum Directory History Items"), 5262), 0, 1);
    limits->addWidget(edtMaxComboHC_, 1, 0);
    limits->addWidget(MakeLabel(this, "lblMaxComboHC", QStringLiteral(": Maximum Combo Box History Items"), 5775), 1, 1);
    limits->setColumnStretch(1, 1);
    right->addLayout(limits);
    right->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(cklFlbDbl_, 1);
    top->addLayout(right, 1);
    layout->addLayout(top, 1);

    // In a Qt caption "&&" shows a literal '&' instead of marking a mnemonic.
    chkInterposerStr_ = MakeCheck(this, "chkInterposerStr",
                                  QStringLiteral("A - Interposer between whole replacing string && remainders:"), 5265);
    cbxInterposerStr_ = new QComboBox(this);
    cbxInterposerStr_->setObjectName(QStringLiteral("cbxInterposerStr"));
    cbxInterposerStr_->setEditable(true);
    // NoInsert keeps typed text out of the item list; on OK, updateInterposer decides how the text
    // enters the list.
    cbxInterposerStr_->setInsertPolicy(QComboBox::NoInsert);
    auto* interposer = new QHBoxLayout;
    interposer->addWidget(chkInterposerStr_);
    interposer->addWidget(cbxInterposerStr_, 1);
    layout->addLayout(interposer);

    cbxInterposerStrPos_ = new QComboBox(this);
    cbxInterposerStrPos_->setObjectName(QStringLiteral("cbxInterposerStrPos"));
    cbxInterposerStrPos_->setProperty("tag", 5273);
    // The three positions are indexes 0 to 2, which match the clamp in Fill and the index that
    // Apply stores.
    cbxInterposerStrPos_->addItems({QStringLiteral("Both Leading & Trailing"), QStringLiteral("Leading"),
                                    QStringLiteral("Trailing")});
    cbxInterposerStrPos_->setCurrentIndex(0);
    auto* position = new QHBoxLayout;
    position->addWidget(MakeLabel(this, "lblIPA_POS", QStringLiteral("A - Interposer Position :"), 5268));
    position->addWidget(cbxInterposerStrPos_);
    position->addStretch(1);
    layout->addLayout(position);
}

void TGeneralTab::SetHints()
{
    SetHint(window_, cklFlbDbl_, 10220, QStringLiteral("Choose the command for a double-click on Rename Candidate List Box|"));
    SetHint(window_, chkConfirmInplaceEdit_, 10230,
            QStringLiteral("Ask confirmation from the user before applying in-place file name change|"));
    SetHint(window_, chkRenFailList_, 10240,
            QStringLiteral("Display list of file names which have been failed , if any, during renaming|"));
    SetHint(window_, edtMRFI_, 10250, QStringLiteral("Maximum number of available folder paths listed on Folder History|"));
    SetHint(window_, edtMaxComboHC_, 10260,
            QStringLiteral("Maximum number of items that are dropped-down under drop-down list boxes|"));
    SetHint(window_, chkInterposerStr_, 10270,
            QStringLiteral("Attach interposer string(s) on one or both sides of replacer string|"));
    SetHint(window_, cbxInterposerStr_, 10280, QStringLiteral("Specify the interposer string to be attached|"));
    SetHint(window_, cbxInterposerStrPos_, 10290,
            QStringLiteral("The attached position of the interposer string (head, tail or both sides)|"));
}

// Copies the window's current settings into the widgets.
void TGeneralTab::Fill()
{
    TfrmTVX& w = window_;
    // The folder limit is read only when the navigation tree exists; otherwise the spin box keeps
    // its value.
    if (w.Navigation() && w.Navigation()->Tree())
        edtMRFI_->setValue(w.Navigation()->Tree()->History().MaxFolderHistory());
    edtMaxComboHC_->setValue(w.MaxHistory());

    {
        // Blocks itemChanged during the rebuild so KeepOneChecked does not react to the items'
        // initial check states.
        QSignalBlocker quiet(cklFlbDbl_);
        cklFlbDbl_->clear();
        const CandidatePopup& popup = w.CandidateMenu();
        for (QAction* entry : popup.Entries()) {
            auto* item = new QListWidgetItem(entry->icon(), DoubleClickCaption(entry->text()));
            item->setData(kTagRole, popup.TagOf(entry));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Only the entry whose tag equals the window's double-click tag starts checked; if no
            // tag matches, no entry is checked.
            item->setCheckState(popup.TagOf(entry) == w.DoubleClickTag() ? Qt::Checked : Qt::Unchecked);
            cklFlbDbl_->addItem(item);
        }
    }

    const FlagBytes& f = w.Flags();
    cbxInterposerStr_->clear();
    cbxInterposerStr_->addItems(w.InterposerListA());
    // Shows the list's first item in the edit field, which is the text that UpdateInterposer last
    // put in front.
    if (cbxInterposerStr_->count() > 0) cbxInterposerStr_->setCurrentIndex(0);
    chkInterposerStr_->setChecked(TestFlag(f, flag::kInterposerA));
    // Clamped to the three positions, so a stored 5 shows as index 2 and a stored -1 shows as
    // index 0.
    cbxInterposerStrPos_->setCurrentIndex(std::clamp(w.InterposerAPos(), 0, 2));
    chkRenFailList_->setChecked(TestFlag(f, flag::kShowFailedList));
    chkConfirmInplaceEdit_->setChecked(w.CandidateList()->ConfirmInplaceEdit());
    chkGradientBars_->setChecked(TestFlag(f, flag::kGradientBars));
    chkShowHint_->setChecked(TestFlag(f, flag::kToolTips));
}

// Checking an entry unchecks the others; the checked entry cannot be unchecked.
void TGeneralTab::KeepOneChecked(QListWidgetItem* changed)
{
    // Set while this method changes check states, so the itemChanged signals it raises return here
    // at once.
    if (checking_) return;
    checking_ = true;
    // Checking one entry unchecks every other one; unchecking the checked entry checks it again,
    // so a click cannot leave the list empty.
    if (changed->checkState() == Qt::Checked) {
        for (int i = 0; i < cklFlbDbl_->count(); ++i)
            if (cklFlbDbl_->item(i) != changed) cklFlbDbl_->item(i)->setCheckState(Qt::Unchecked);
    } else {
        changed->setCheckState(Qt::Checked);
    }
    checking_ = false;
}

// Returns the tag of the first checked entry, or 0 when none is checked; Apply treats 0 as "keep
// the current tag".
int TGeneralTab::CheckedTag() const
{
    for (int i = 0; i < cklFlbDbl_->count(); ++i)
        if (cklFlbDbl_->item(i)->checkState() == Qt::Checked) return cklFlbDbl_->item(i)->data(kTagRole).toInt();
    return 0;
}

void TGeneralTab::Apply()
{
    TfrmTVX& w = window_;
    // Clamped to 1..100 before it reaches the folder history; skipped, as in Fill, when there is
    // no tree.
    if (w.Navigation() && w.Navigation()->Tree())
        w.Navigation()->Tree()->History().SetMaxFolderHistory(std::clamp(edtMRFI_->value(), 1, 100));
    // The new limit also trims the From and To combos at once; for example, a limit of 5 drops
    // items 6 and on.
    const int comboMax = edtMaxComboHC_->value();
    w.SetMaxHistory(comboMax);
    CutCombo(w.cbxFrom(), comboMax);
    CutCombo(w.cbxTo(), comboMax);
    // Both interposer lists are cut to the same limit, including list B, which this tab does not
    // show.
    for (QStringList* list : {&w.InterposerListA(), &w.InterposerListB()})
        if (list->size() > comboMax) list->resize(comboMax);
    // A tag of 0 means no entry was checked, so the window's tag is left as it was.
    if (const int tag = CheckedTag()) w.SetDoubleClickTag(tag);
    w.SetInterposerAPos(cbxInterposerStrPos_->currentIndex());
    FlagBytes& f = w.Flags();
    SetFlag(f, flag::kInterposerA, chkInterposerStr_->isChecked());
    // Without the callback, interposer A's list stays as it is; a false result is not acted on
    // here, since the callback shows its own messages.
    if (updateInterposer) updateInterposer(cbxInterposerStr_, w.InterposerListA(), true);
    SetFlag(f, flag::kShowFailedList, chkRenFailList_->isChecked());
    // Set both on the candidate list and as a flag, so the setting takes effect now and is kept
    // with the other flags.
    w.CandidateList()->SetConfirmInplaceEdit(chkConfirmInplaceEdit_->isChecked());
    SetFlag(f, flag::kConfirmInplaceEdit, chkConfirmInplaceEdit_->isChecked());
    SetFlag(f, flag::kGradientBars, chkGradientBars_->isChecked());
    // Each look is applied only after its flag is set, because these calls are given only the
    // window.
    ApplyGradientBars(w);
    SetFlag(f, flag::kToolTips, chkShowHint_->isChecked());
    ApplyToolTips(w);
}

} // namespace tvx

/*
 * Builds the Sequential settings tab for interposer B and the custom digit count, and copies them
 * between the widgets and the main window. Fill loads interposer B's list, its flag and the
 * minimum digits. Apply writes the custom-digits flag, calls ApplyCustomDigits and stores the
 * minimum digits. It then sets interposer B's flag and passes the combo to updateInterposer.
 */
#include "settings/ui/sequential_tab.h"

#include "app/main_window.h"
#include "settings/main_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tvx {

namespace {
// Passed to MakeUpDown for the minimum digits spin box.
constexpr int kDigitsMax = 30;
}

TSequentialTab::TSequentialTab(TfrmTVX& window) : TSettingsTab(window, "tsSequential", 4330)
{
    auto* layout = new QVBoxLayout(this);
    chkInterposerSeq_ = MakeCheck(this, "chkInterposerSeq",
                                  QStringLiteral("B - Interposer string between sequential number && replacing string :"), 5276);
    cbxInterposerSeq_ = new QComboBox(this);
    cbxInterposerSeq_->setObjectName(QStringLiteral("cbxInterposerSeq"));
    cbxInterposerSeq_->setEditable(true);
    cbxInterposerSeq_->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(chkInterposerSeq_);
    layout->addWidget(cbxInterposerSeq_);

    auto* group = new QGroupBox(QStringLiteral(" Sequential Digits "), this);
    group->setObjectName(QStringLiteral("gbSeqDigits"));
    group->setProperty("tag", 5294);
    auto* digits = new QGridLayout(group);
    chkACSD_ = MakeCheck(group, "chkACSD", QStringLiteral("Always Use Custom Digits :"), 5280);
    edtMinDigits_ = MakeUpDown(group, "edtMinDigits", kDigitsMax);
    digits->addWidget(chkACSD_, 0, 0, 1, 2);
    digits->addWidget(edtMinDigits_, 1, 0);
    digits->addWidget(MakeLabel(group, "lblMinSeqDigits", QStringLiteral(": Minimum Sequential Digits"), 5290), 1, 1);
    digits->setColumnStretch(1, 1);
    layout->addWidget(group);
    layout->addStretch(1);

    SetHint(window_, chkInterposerSeq_, 10380, QStringLiteral("Attach a interposer string for sequential renaming|"));
    SetHint(window_, cbxInterposerSeq_, 10390, QStringLiteral("The interposer string to be attached|"));
    SetHint(window_, chkACSD_, 10400, QStringLiteral("Set the digit of numbers fixed with that of user value|"));
    SetHint(window_, edtMinDigits_, 10410,
            QStringLiteral("The minimum number of digits (leading zeros for short digits)|"));
    // The combo follows the check box. It starts disabled because toggled fires only on a change,
    // so Fill's setChecked enables it only when the flag is set.
    connect(chkInterposerSeq_, &QCheckBox::toggled, cbxInterposerSeq_, &QWidget::setEnabled);
    cbxInterposerSeq_->setEnabled(false);
}

void TSequentialTab::Fill()
{
    TfrmTVX& w = window_;
    cbxInterposerSeq_->clear();
    cbxInterposerSeq_->addItems(w.InterposerListB());
    if (cbxInterposerSeq_->count() > 0) cbxInterposerSeq_->setCurrentIndex(0);
    chkInterposerSeq_->setChecked(TestFlag(w.Flags(), flag::kInterposerB));
    edtMinDigits_->setValue(w.MinDigits());
    chkACSD_->setChecked(TestFlag(w.Flags(), flag::kAlwaysCustomDigits));
}

void TSequentialTab::Apply()
{
    TfrmTVX& w = window_;
    SetFlag(w.Flags(), flag::kAlwaysCustomDigits, chkACSD_->isChecked());
    // Called once the custom-digits flag holds its new value.
    w.ApplyCustomDigits();
    w.SetMinDigits(edtMinDigits_->value());
    SetFlag(w.Flags(), flag::kInterposerB, chkInterposerSeq_->isChecked());
    // Runs only when the dialog has set the callback; false marks this as the sequential
    // interposer, which picks its refusal message.
    if (updateInterposer) updateInterposer(cbxInterposerSeq_, w.InterposerListB(), false);
}

} // namespace tvx

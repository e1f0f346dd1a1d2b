/*
 * Declares the Sequential settings tab. It exposes its widgets through accessors and takes, in
 * updateInterposer, the function that turns the combo's text into interposer B's list.
 */
#pragma once
// The "Sequential" tab: interposer B and the custom digits of the numbers.

#include "settings/ui/settings_tab.h"

#include <functional>

namespace tvx {

class TSequentialTab : public TSettingsTab {
    Q_OBJECT
public:
    explicit TSequentialTab(TfrmTVX& window);
    void Fill() override;
    void Apply() override;

    // Left empty, Apply leaves interposer B's list as it is.
    std::function<bool(QComboBox*, QStringList&, bool)> updateInterposer;

    QCheckBox* chkInterposerSeq() const { return chkInterposerSeq_; }
    QComboBox* cbxInterposerSeq() const { return cbxInterposerSeq_; }
    QCheckBox* chkACSD() const { return chkACSD_; }
    QSpinBox* edtMinDigits() const { return edtMinDigits_; }

private:
    QCheckBox* chkInterposerSeq_;
    QComboBox* cbxInterposerSeq_;
    QCheckBox* chkACSD_;
    QSpinBox* edtMinDigits_;
};

} // namespace tvx

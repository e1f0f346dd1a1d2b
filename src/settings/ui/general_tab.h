#pragma once
// The "General" tab: the double-click command of the candidate list, the confirmations,
// the bars, the history limits and interposer A.

#include "settings/ui/settings_tab.h"

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace tvx {

class TGeneralTab : public TSettingsTab {
    Q_OBJECT
public:
    explicit TGeneralTab(TfrmTVX& window);
    void Fill() override;
    void Apply() override;

    // Interposer A as OK gives it to the window; false when its text is refused.
    std::function<bool(QComboBox*, QStringList&, bool)> updateInterposer;

    QListWidget* cklFlbDbl() const { return cklFlbDbl_; }
    QCheckBox* chkConfirmInplaceEdit() const { return chkConfirmInplaceEdit_; }
    QCheckBox* chkRenFailList() const { return chkRenFailList_; }
    QCheckBox* chkGradientBars() const { return chkGradientBars_; }
    QCheckBox* chkShowHint() const { return chkShowHint_; }
    QSpinBox* edtMRFI() const { return edtMRFI_; }
    QSpinBox* edtMaxComboHC() const { return edtMaxComboHC_; }
    QCheckBox* chkInterposerStr() const { return chkInterposerStr_; }
    QComboBox* cbxInterposerStr() const { return cbxInterposerStr_; }
    QComboBox* cbxInterposerStrPos() const { return cbxInterposerStrPos_; }

private:
    void Build();
    void SetHints();
    void KeepOneChecked(QListWidgetItem* changed);
    int CheckedTag() const;

    QListWidget* cklFlbDbl_;
    QCheckBox* chkConfirmInplaceEdit_;
    QCheckBox* chkRenFailList_;
    QCheckBox* chkGradientBars_;
    QCheckBox* chkShowHint_;
    QSpinBox* edtMRFI_;
    QSpinBox* edtMaxComboHC_;
    QCheckBox* chkInterposerStr_;
    QComboBox* cbxInterposerStr_;
    QComboBox* cbxInterposerStrPos_;
    bool checking_ = false;
};

// A caption as the double-click list shows it: one "&" removed, the leading one when the
// caption starts with it, else the last one.
QString DoubleClickCaption(const QString& caption);

} // namespace tvx

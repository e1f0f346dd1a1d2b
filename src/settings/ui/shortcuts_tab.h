#pragma once
// The "Shortcuts" tab: every command's shortcut and the non-visible shortcuts, edited on
// copies that OK gives to the window.

#include "settings/shortcuts.h"
#include "settings/ui/settings_tab.h"

class QPushButton;

namespace tvx {

class TShortcutsTab : public TSettingsTab {
    Q_OBJECT
public:
    explicit TShortcutsTab(TfrmTVX& window);
    void Fill() override;
    void Apply() override;

    const ShortcutSet& Copies() const { return copies_; }

    QComboBox* cbxeActShortcuts() const { return cbxeActShortcuts_; }
    QComboBox* cbxeNonVisShortcuts() const { return cbxeNonVisShortcuts_; }
    QComboBox* cbxShiftState() const { return cbxShiftState_; }
    QComboBox* cbxKey() const { return cbxKey_; }
    QPushButton* btnApplySC() const { return btnApplySC_; }
    QPushButton* btnRemoveAllSC() const { return btnRemoveAllSC_; }
    QPushButton* btnDefShortcuts() const { return btnDefShortcuts_; }
    QLabel* lblActShortcuts() const { return lblActShortcuts_; }
    QLabel* lblNonVisShortcuts() const { return lblNonVisShortcuts_; }

    // Makes one of the two lists the one the key combos edit (what entering it does).
    void Activate(QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void FillCombos();
    void FillLists();
    ShortcutPlace Selected() const;
    ShortcutValue Chosen() const;
    void ShowSelected();
    void KeysChanged();
    void ApplyChanged();
    void ResetDefaults();
    void RemoveAll();
    QString EntryName(ShortcutPlace place) const;

    ShortcutSet copies_;
    QComboBox* active_ = nullptr;
    QComboBox* cbxeActShortcuts_;
    QComboBox* cbxeNonVisShortcuts_;
    QComboBox* cbxShiftState_;
    QComboBox* cbxKey_;
    QLabel* lblActShortcuts_;
    QLabel* lblNonVisShortcuts_;
    QLabel* lblShift_;
    QLabel* lblKey_;
    QPushButton* btnApplySC_;
    QPushButton* btnRemoveAllSC_;
    QPushButton* btnDefShortcuts_;
};

} // namespace tvx

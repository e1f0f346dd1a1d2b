#pragma once
// The settings dialog "TfrmSettings": five tabs over the main window's options. A tab is
// filled from the window the first time it is shown; OK writes back only the tabs that
// were shown, Cancel and the close button change nothing.

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace tvx {

class TfrmTVX;
class TSettingsTab;
class TGeneralTab;
class TSequentialTab;
class TPeekTab;
class TFiltersTab;
class TShortcutsTab;

enum SettingsTabIndex : int { kTabGeneral, kTabFilters, kTabSequential, kTabShortcuts, kTabPeek, kSettingsTabs };

class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 544;
    static constexpr int kDesignHeight = 378;

    explicit TfrmSettings(TfrmTVX& window);

    QTabWidget* pcSettings() const { return pcSettings_; }
    QPushButton* btnOk() const { return btnOk_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    TSettingsTab* Tab(int index) const { return tabs_.at(index); }
    TGeneralTab& General() const;
    TSequentialTab& Sequential() const;
    TFiltersTab& Filters() const;
    TShortcutsTab& Shortcuts() const;
    TPeekTab& Peek() const;
    bool TabShown(int index) const { return shown_.at(index); }

    // OK: the shown tabs in order, then the filter and the pages of the window follow.
    void btnOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddTab(TSettingsTab* tab, const QString& caption);
    void EnsureFilled(int index);
    void CheckTypedInterposer(QComboBox* combo);
    bool UpdateInterposer(QComboBox* combo, QStringList& list, bool general);
    void ApplyTexts();

    TfrmTVX& window_;
    QTabWidget* pcSettings_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
    std::array<TSettingsTab*, kSettingsTabs> tabs_{};
    std::array<bool, kSettingsTabs> shown_{};
};

// "&Settings...": the dialog at its remembered tab and place; its tab and place are
// remembered when it closes, either way.
void RunSettingsDialog(TfrmTVX& window);
// Connects the command, and makes the window's look follow the dialog's options.
void InstallSettingsDialog(TfrmTVX& window);

} // namespace tvx

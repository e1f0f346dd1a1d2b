#pragma once
// The "Define Filters" tab: the extension filters of the filter combo, edited on a copy
// that OK puts into the combo.

#include "settings/ui/settings_tab.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace tvx {

struct FilterAsk;

class TFiltersTab : public TSettingsTab {
    Q_OBJECT
public:
    explicit TFiltersTab(TfrmTVX& window);
    void Fill() override;
    void Apply() override;

    // Asks for one line of text: the window's input dialog unless a test answers.
    std::function<bool(const QString& caption, const QString& prompt, QString& value)> ask;

    QListWidget* lbxFilters() const { return lbxFilters_; }
    QPushButton* btnAdd() const { return btnAdd_; }
    QPushButton* btnEdit() const { return btnEdit_; }
    QPushButton* btnRemove() const { return btnRemove_; }
    QPushButton* btnDefault() const { return btnDefault_; }
    QPushButton* btnFUp() const { return btnFUp_; }
    QPushButton* btnFDown() const { return btnFDown_; }
    QStringList Entries() const;
    int ChosenIndex() const;

private:
    QPushButton* AddButton(const char* name, const QString& caption, int tag, int hintId, const QString& hint);
    void ButtonClick(QPushButton* button);
    bool Ask(const FilterAsk& question, QString& value) const;
    void Add();
    void Edit();
    void Remove();
    void Move(int step);
    void SetEntries(const QStringList& entries);
    void SetIcon(int row);
    void UpdateUpDown();

    QListWidget* lbxFilters_;
    QPushButton* btnAdd_;
    QPushButton* btnEdit_;
    QPushButton* btnRemove_;
    QPushButton* btnDefault_;
    QPushButton* btnFUp_;
    QPushButton* btnFDown_;
};

} // namespace tvx

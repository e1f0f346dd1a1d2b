#pragma once
// The preview list: a report-style list with check boxes, whole-row selection,
// column headers, no sorting and no label editing.

#include <QTreeView>

namespace tvx {

class TNrvListView : public QTreeView {
    Q_OBJECT
public:
    explicit TNrvListView(QWidget* parent = nullptr);

    QString LanguageFile() const { return languageFile_; }
    void SetLanguageFile(const QString& path) { languageFile_ = path; }

    // Each column as wide as its stored width, or half the pane when none above 0 is stored.
    void ApplyColumnWidths(int storedTo, int storedFrom, int paneWidth);

private:
    QString languageFile_;
};

} // namespace tvx

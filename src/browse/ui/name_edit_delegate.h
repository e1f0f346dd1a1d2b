#pragma once
// The in-place edit box of a name: at most 127 characters, and the part before the first
// dot is preselected so that typing replaces the name and keeps the extensions.

#include <QStyledItemDelegate>

namespace tvx {

inline constexpr int kMaxInplaceName = 127;

// Length of the text to preselect: up to the first dot after the first character, or
// -1 when there is none (the whole text is selected then).
int PreselectLength(const QString& name);

class NameEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    // The view selects the whole text after setEditorData; the preselection is made
    // again when the box shows.
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace tvx

#pragma once
// The filter combo "fcb": the user's extension filters, each drawn with the icon of its
// first extension; choosing one hands its pattern text to the candidate list.

#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

namespace tvx {

class TNrvFilterCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TNrvFilterCombo(QWidget* parent = nullptr);

    void FillDefaultFilters();
    void SetFilters(const QStringList& entries);  // replaces the list, with icons
    QStringList Filters() const;
    void AssignFilterIcons();

    // Applies the chosen entry: emits patternChanged, or shows the "Too many extensions!"
    // message and keeps the previous filter. Nothing happens in Directory Mode.
    void fcbChange();
    // In Directory Mode the combo is disabled; leaving it applies the chosen filter.
    void SetDirMode(bool on);
    bool DirMode() const { return dirMode_; }

Q_SIGNALS:
    void patternChanged(const QString& pattern);

private:
    bool dirMode_ = false;
    QHash<QString, QIcon> iconByName_;
};

// Draws a filter entry: its picture at (left + 4, top), the text after it.
class FilterItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tvx

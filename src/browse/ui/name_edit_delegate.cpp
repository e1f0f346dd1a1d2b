/*
 * Sets up the in-place name editor. It caps the length of names being typed, fills the box without
 * cutting a longer name already there, and preselects the part before the extensions so that
 * typing replaces it. The preselection is made in setEditorData and again when the box is shown,
 * because the view selects the whole text in between.
 */
#include "browse/ui/name_edit_delegate.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace tvx {

int PreselectLength(const QString& name)
{
    // The search starts at index 1, so a leading dot does not count: "report.tar.gz" gives 6 and
    // selects "report", while ".profile" gives -1 and selects everything.
    qsizetype dot = name.size() > 1 ? name.indexOf(u'.', 1) : -1;
    return static_cast<int>(dot);
}

namespace {

void Preselect(QLineEdit* line)
{
    int length = PreselectLength(line->text());
    if (length > 0) line->setSelection(0, length);
    else line->selectAll();
}

} // namespace

QWidget* NameEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setObjectName(QStringLiteral("edtInplace"));
        line->setMaxLength(kMaxInplaceName);
    }
    return editor;
}

void NameEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return QStyledItemDelegate::setEditorData(editor, index);
    // The limit stops typing; it must never cut a longer name that is already there.
    QString name = index.data(Qt::EditRole).toString();
    line->setMaxLength(std::max<int>(kMaxInplaceName, static_cast<int>(name.size())));
    line->setText(name);
    Preselect(line);
}

bool NameEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* line = qobject_cast<QLineEdit*>(object)) Preselect(line);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tvx

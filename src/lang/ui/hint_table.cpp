/*
 * Gives the main window's components their tool tips and status texts from a hint table.
 * ApplyHintTable hands every row's id to the string container and walks the window's children
 * once, mapping object names to objects. For each row it then joins the component's current short
 * caption, picked by ShortHint, with the long text from the container or the innate text. SetHint
 * splits the joined string at its first bar into tool tip and status text, for actions and widgets
 * alike.
 */
#include "lang/ui/hint_table.h"

#include "app/action_registry.h"
#include "lang/res_string_container.h"
#include "lang/string_ids.h"
#include "lang/ui/translate_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <vector>

namespace tvx {

namespace {

// The row's kind picks the source: an action's caption, a button's text, the window's label named
// lblScope or lblRange, or a combo box's first item. A target of any other type, or a label that
// is not found, gives an empty short part.
QString ShortHint(QWidget& window, QObject* target, HintShort from)
{
    switch (from) {
    case HintShort::ActionCaption:
        if (auto* action = qobject_cast<QAction*>(target)) return action->text();
        return QString();
    case HintShort::OwnText:
        if (auto* button = qobject_cast<QAbstractButton*>(target)) return button->text();
        return QString();
    case HintShort::ScopeLabel:
    case HintShort::RangeLabel: {
        const char* name = from == HintShort::ScopeLabel ? "lblScope" : "lblRange";
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
    case HintShort::FirstItem:
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->count() > 0) return combo->itemText(0);
        return QString();
    case HintShort::None: return QString();
    }
    return QString();
}

} // namespace

void SetHint(QObject* target, const QString& hint)
{
    // Only the first bar splits. "Open|Opens a file|now" gives the tool tip "Open" (passed through
    // PlainTip) and the status text "Opens a file|now". Without a bar, the whole hint is both the
    // tool tip and the status text.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString tip = PlainTip(bar < 0 ? hint : hint.left(bar));
    const QString status = bar < 0 ? hint : hint.mid(bar + 1);
    if (auto* action = qobject_cast<QAction*>(target)) {
        // An action whose tip is empty falls back to its caption without the accelerator, so it
        // always shows some tool tip.
        action->setToolTip(tip.isEmpty() ? CaptionWithoutAccelerator(action->text()) : tip);
        action->setStatusTip(status);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(tip);
        widget->setStatusTip(status);
    }
}

void ApplyHintTable(QWidget& window, TNrvResStringContainer& strings)
{
    const auto rows = HintRows();
    std::vector<int> ids;
    QHash<QString, QList<QObject*>> targets;
    for (const HintRow& row : rows) {
        ids.push_back(row.id);
        // Only names in the table are keys, so the walk below collects just those objects. Rows
        // that share a name share one list.
        targets.insert(QString::fromLatin1(row.target), {});
    }
    strings.SetIds(ids);
    // The window holds hundreds of objects: one walk finds the targets of every row.
    for (QObject* object : window.findChildren<QObject*>()) {
        const auto found = targets.find(object->objectName());
        if (found != targets.end()) found->append(object);
    }
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        const HintRow& row = rows[slot];
        // The slot is the row's position in the ids given to SetIds, so GetOrInnate(slot) returns
        // this row's text, or its innate text.
        const QString longHint = strings.GetOrInnate(static_cast<int>(slot), InnateText(row.id));
        for (QObject* target : targets.value(QString::fromLatin1(row.target))) {
            // A menu's own action shares the name of the menu; the menu carries no hint.
            if (qobject_cast<QAction*>(target) && qobject_cast<QAction*>(target)->menu()) continue;
            // The long text is appended straight after the caption, so where the tool tip ends
            // depends only on a bar inside the long text.
            SetHint(target, CaptionWithoutAccelerator(ShortHint(window, target, row.shortFrom)) + longHint);
        }
    }
}

} // namespace tvx

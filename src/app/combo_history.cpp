#include "app/combo_history.h"

#include "text/text_helpers.h"

#include <QComboBox>

namespace tvx {

namespace {

int FindWithoutCase(const QComboBox* combo, const QString& text)
{
    const std::u16string wanted = text.toStdU16String();
    for (int i = 0; i < combo->count(); ++i)
        if (CompareText(combo->itemText(i).toStdU16String(), wanted, false) == 0) return i;
    return -1;
}

} // namespace

void AddToHistory(QComboBox* combo, int maxItems)
{
    const QString text = combo->currentText();
    if (text.isEmpty()) return;
    const int found = FindWithoutCase(combo, text);
    if (found < 0) {
        // "while", not "if": a list loaded longer than the limit must not grow further.
        while (maxItems > 0 && combo->count() >= maxItems) combo->removeItem(combo->count() - 1);
        combo->insertItem(0, text);
    } else if (found > 0) {
        const QString item = combo->itemText(found);
        combo->removeItem(found);
        combo->insertItem(0, item);
    }
    combo->setCurrentIndex(0);
    // The item found ignoring case may differ in case from what was typed: the typed
    // text stays, so "a" can still be renamed to "A".
    if (combo->isEditable() && combo->currentText() != text) combo->setEditText(text);
}

QStringList ComboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

} // namespace tvx

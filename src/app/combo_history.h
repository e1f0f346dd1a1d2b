#pragma once

#include <QStringList>

class QComboBox;

namespace tvx {

// Puts the combo's current text at the top of its items: a new text is inserted (the
// oldest item makes room when the list is full), a known one (compared without case)
// moves up. An empty text changes nothing. The combo's text stays as it was typed.
// maxItems of 0 or less means no limit.
void AddToHistory(QComboBox* combo, int maxItems);

// The texts of a combo's items, in their order.
QStringList ComboItems(const QComboBox* combo);

} // namespace tvx

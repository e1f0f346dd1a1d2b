#pragma once
// The hints of the main window: a short part (tool tip) and a long part (status bar).

#include <QString>

class QObject;
class QWidget;

namespace tvx {

class TNrvResStringContainer;

// Loads the hint ids into `strings` (from its path) and gives every component of the
// table its hint; the short part is the component's current caption.
void ApplyHintTable(QWidget& window, TNrvResStringContainer& strings);
// Sets a "short|long" hint on an action or a widget: tool tip and status text.
void SetHint(QObject* target, const QString& hint);

} // namespace tvx

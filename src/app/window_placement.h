#pragma once
// Window places restored from the settings: on a screen the user can see, and panes that
// leave room for the rest of the window.

#include <QList>
#include <QRect>

namespace tvx {

// `wanted` cut to the largest screen area and moved onto the area it overlaps most, or
// centred on the first area when it overlaps none. Areas are the screens' available
// geometries; without any, `wanted` is kept.
QRect PlaceOnScreens(const QRect& wanted, const QList<QRect>& areas);

// The left pane's restored width: a stored width of at least the client width is 200.
int LeftPaneWidthFor(int stored, int clientWidth);

} // namespace tvx

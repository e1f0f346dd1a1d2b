#pragma once
// Small helpers on placing windows, controls and the mouse pointer.

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace tvx {

void CenterOnScreen(QWidget* form);
// Centres a form over the client area of another window (the main window).
void CenterOverClient(QWidget* form, const QWidget* owner);
// Centres a control in its parent, horizontally, vertically or both.
void CenterInParent(QWidget* control, Qt::Orientations how);
// Places the visible buttons side by side, 8 pixels apart, centred in their parent's width.
void LayoutButtonRow(const QList<QWidget*>& buttons);

// Where the pointer goes for the centre point of a control: a point on or beyond the edge
// of the work area is pulled back towards the form.
QPoint PointerTarget(QPoint centre, const QRect& workArea, const QRect& formFrame);
// Moves the mouse pointer onto the centre of a control.
void PlacePointerOnControl(QWidget* control);

void SetStayOnTop(QWidget* form, bool on);
void AcceptDroppedFiles(QWidget* form, bool accept);

} // namespace tvx

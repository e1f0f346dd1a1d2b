/*
 * Positions windows, controls and the mouse pointer in pixels. Each placement is plain integer
 * arithmetic on Qt geometry: work areas come from WorkAreaOf, windows are measured by their frame
 * geometry including decoration, and controls by their parent's size. SetStayOnTop and
 * AcceptDroppedFiles set window properties.
 */
#include "app/window_helpers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tvx {

namespace {

QRect WorkAreaOf(const QWidget* widget)
{
    // Without a widget or screen the primary screen is used; with no screen at all the empty
    // rectangle makes the centring start from 0.
    QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void CenterOnScreen(QWidget* form)
{
    const QRect area = WorkAreaOf(form);
    // The frame size includes the window decoration, so the whole window is centred, not only its
    // client area.
    const QSize size = form->frameGeometry().size();
    form->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void CenterOverClient(QWidget* form, const QWidget* owner)
{
    // Without an owner the form goes to the middle of its screen's work area instead.
    if (!owner) return CenterOnScreen(form);
    const QPoint centre = owner->mapToGlobal(owner->rect().center());
    const QSize size = form->frameGeometry().size();
    form->move(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
}

void CenterInParent(QWidget* control, Qt::Orientations how)
{
    const QWidget* parent = control->parentWidget();
    if (!parent) return;
    QPoint at = control->pos();
    // Only the chosen directions change; the other coordinate keeps its current value.
    if (how & Qt::Horizontal) at.setX((parent->width() - control->width()) / 2);
    if (how & Qt::Vertical) at.setY((parent->height() - control->height()) / 2);
    control->move(at);
}

void LayoutButtonRow(const QList<QWidget*>& buttons)
{
    constexpr int kGap = 8;
    QList<QWidget*> shown;
    // isHidden rather than isVisible, so buttons of a dialog that is not shown yet still take
    // part.
    for (QWidget* b : buttons)
        if (b && !b->isHidden()) shown.append(b);
    if (shown.isEmpty() || !shown.first()->parentWidget()) return;
    int total = kGap * (static_cast<int>(shown.size()) - 1);
    for (QWidget* b : shown) total += b->width();
    // Example: three 80-pixel buttons in a 400-pixel parent: total 3 * 80 + 2 * 8 = 256, so they
    // go to x 72, 160 and 248; their y stays as it is.
    int x = (shown.first()->parentWidget()->width() - total) / 2;
    for (QWidget* b : shown) {
        b->move(x, b->y());
        x += b->width() + kGap;
    }
}

QPoint PointerTarget(QPoint centre, const QRect& workArea, const QRect& formFrame)
{
    // Edges as the platform gives them: right and bottom lie just outside the area.
    const int wl = workArea.left(), wt = workArea.top();
    const int wr = workArea.left() + workArea.width(), wb = workArea.top() + workArea.height();
    const int fl = formFrame.left(), ft = formFrame.top(), fw = formFrame.width();
    QPoint p = centre;
    if (p.x() >= wr) p.setX(fl + (wr - wl - fl) / 2);
    else if (p.x() <= wl) p.setX((fl + fw) / 2);
    if (p.y() <= wt || p.y() >= wb) p.setY(ft + (wb - wt - ft) / 2);
    return p;
}

void PlacePointerOnControl(QWidget* control)
{
    if (!control) return;
    const QPoint centre = control->mapToGlobal(QPoint(control->width() / 2, control->height() / 2));
    const QWidget* form = control->window();
    QCursor::setPos(PointerTarget(centre, WorkAreaOf(control), form->frameGeometry()));
}

void SetStayOnTop(QWidget* form, bool on)
{
    // Returning early when nothing changes avoids the hide and show that setting a flag causes.
    if (form->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    const bool shown = form->isVisible();
    form->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides the window; bring it back where it was.
    if (shown) form->show();
}

void AcceptDroppedFiles(QWidget* form, bool accept) { form->setAcceptDrops(accept); }

} // namespace tvx

#pragma once
// Puts the gradient title bar on a form: the form loses its system frame, gets the bar at
// its top and a thin border that still resizes it.

#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class QWidget;

namespace tvx {

class TNrvGradientTitleBar;

inline constexpr int kFormBorderWidth = 4;
// Within this distance of a corner, the border resizes both ways.
inline constexpr int kFormCornerReach = 14;

// Makes form borderless with the bar (buttons: TNrvGradientTitleBar::ButtonFlag) on top, and
// grows it by the bar and the border so that its contents keep their size.
TNrvGradientTitleBar* AttachGradientTitleBar(QWidget* form, int buttons);
// Gives the form its system caption back.
void DetachGradientTitleBar(QWidget* form);
// The form's bar; nullptr when it keeps its system caption.
TNrvGradientTitleBar* GradientTitleBarOf(const QWidget* form);

// Where a form goes when its border at edges is dragged by delta from start, within the
// form's smallest and largest sizes: the opposite edges stay where they are.
QRect ResizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum);
// The edges that a point of a form's border resizes (none inside the border).
Qt::Edges BorderEdges(QPoint at, QSize form);

// The main window's choice for all the program's forms: the gradient bar or the system
// caption, and the system menu's captions in the current language.
class TTitleBarStyle : public QObject {
    Q_OBJECT
public:
    explicit TTitleBarStyle(QWidget* mainWindow);
    bool gradient = false;
    std::function<QStringList()> captions;

    // The style of the window that owns owner (nullptr when it has none).
    static TTitleBarStyle* Of(const QWidget* owner);
};

// A dialog gets the gradient bar with a close button when its owner's main window uses it.
TNrvGradientTitleBar* AttachDialogTitleBar(QWidget* dialog, const QWidget* owner);

// The main window's bar follows the application's activity: inactive when the program loses
// the focus from a form that has such a bar, active again when it comes back.
void FollowApplicationActivity(TNrvGradientTitleBar* bar);
// One change of the application's activity; lastActive is the window that had the focus.
void ApplyApplicationActivity(TNrvGradientTitleBar* bar, bool active, const QWidget* lastActive);

} // namespace tvx

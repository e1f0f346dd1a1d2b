/*
 * Gives a form a drawn title bar and a thin border in place of its system frame.
 * AttachGradientTitleBar grows the form's sizes by the bar and border, sets margins so the
 * contents sit below the bar, and creates a TFormFrame. The TFormFrame watches the form's resizes
 * and shows and places the bar and four TFrameGrip strips along the edges. Each grip uses
 * BorderEdges to choose edges, hands the drag to the window manager when it can, and otherwise
 * moves the form itself through ResizedGeometry. A TTitleBarStyle found through owners decides
 * whether dialogs get a bar, and TActivityFollower switches the bar's active and inactive look.
 */
#include "app/title_bar/title_bar_frame.h"

#include "app/title_bar/gradient_title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace tvx {

// Example: start spans x 100..399 (width 300), left edge dragged with delta.x 50: width becomes
// 250 and left becomes 399 - 250 + 1 = 150, so the right edge stays at 399.
QRect ResizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum)
{
    // The inner max(low, high) makes the minimum win when a maximum is smaller than the minimum,
    // so the range is never empty.
    auto clamp = [](int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); };
    QRect r = start;
    if (edges & Qt::LeftEdge) {
        const int width = clamp(start.width() - delta.x(), minimum.width(), maximum.width());
        r.setLeft(start.right() - width + 1);
    } else if (edges & Qt::RightEdge) {
        r.setWidth(clamp(start.width() + delta.x(), minimum.width(), maximum.width()));
    }
    if (edges & Qt::TopEdge) {
        const int height = clamp(start.height() - delta.y(), minimum.height(), maximum.height());
        r.setTop(start.bottom() - height + 1);
    } else if (edges & Qt::BottomEdge) {
        r.setHeight(clamp(start.height() + delta.y(), minimum.height(), maximum.height()));
    }
    return r;
}

// Example with form 500x300: (200, 2) lies in the top strip and gives only TopEdge; (10, 2) is
// also within 14 of the left side, so it gives TopEdge and LeftEdge, a corner drag.
Qt::Edges BorderEdges(QPoint at, QSize form)
{
    const int b = kFormBorderWidth, c = kFormCornerReach;
    const bool left = at.x() < b, right = at.x() >= form.width() - b;
    const bool top = at.y() < b, bottom = at.y() >= form.height() - b;
    Qt::Edges edges;
    // Points inside the border ring resize nothing, so the form's interior never reports an edge.
    if (!left && !right && !top && !bottom) return edges;
    const bool onTopOrBottom = top || bottom, onSide = left || right;
    if (left || (onTopOrBottom && at.x() < c)) edges |= Qt::LeftEdge;
    else if (right || (onTopOrBottom && at.x() >= form.width() - c)) edges |= Qt::RightEdge;
    if (top || (onSide && at.y() < c)) edges |= Qt::TopEdge;
    else if (bottom || (onSide && at.y() >= form.height() - c)) edges |= Qt::BottomEdge;
    return edges;
}

namespace {

// Top-left and bottom-right corners compare equal on the "left" and "top" tests and get the
// falling diagonal; the other two corners get the rising one.
Qt::CursorShape EdgeCursor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = bool(edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) return Qt::SizeHorCursor;
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

// One side of a borderless form's border: resizes the form through the window manager,
// or by itself where there is none.
class TFrameGrip : public QWidget {
public:
    // Mouse tracking is on so that the cursor shape updates on plain hover, without a button held.
    explicit TFrameGrip(QWidget* form) : QWidget(form), form_(form)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Each grip fills its own strip, then shifts into form coordinates and draws the whole form
    // outline, so the four strips together show one grey rectangle around the form.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), form_->palette().window());
        p.translate(-pos());
        p.setPen(QColor(128, 128, 128));
        p.drawRect(form_->rect().adjusted(0, 0, -1, -1));
    }

    // Global positions are used because the grip moves with the form while it is being dragged;
    // local positions would shift under the pointer.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint global = event->globalPosition().toPoint();
        if (resizing_) {
            form_->setGeometry(ResizedGeometry(start_, edges_, global - pressGlobal_, form_->minimumSize(),
                                               form_->maximumSize()));
            return;
        }
        setCursor(form_->isMaximized() ? Qt::ArrowCursor : EdgeCursor(EdgesAt(event->position().toPoint())));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Maximized forms are not resized from the border.
        if (event->button() != Qt::LeftButton || form_->isMaximized()) return;
        edges_ = EdgesAt(event->position().toPoint());
        if (!edges_) return;
        QWindow* handle = form_->windowHandle();
        // When the window manager accepts the drag it does the resizing itself and this grip gets
        // no further moves to handle; only when it refuses does the manual drag start.
        if (handle && handle->startSystemResize(edges_)) return;
        resizing_ = true;
        // The geometry and pointer at the press are kept so each move recomputes from them instead
        // of adding up small steps.
        start_ = form_->geometry();
        pressGlobal_ = event->globalPosition().toPoint();
    }

    void mouseReleaseEvent(QMouseEvent*) override { resizing_ = false; }

private:
    Qt::Edges EdgesAt(QPoint local) const { return BorderEdges(mapTo(form_, local), form_->size()); }

    QWidget* form_;
    bool resizing_ = false;
    Qt::Edges edges_;
    QRect start_;
    QPoint pressGlobal_;
};

// Keeps the bar and the border in place as the form changes size.
class TFormFrame : public QObject {
public:
    // Parented to the form, so it is deleted with it; the object name is how
    // DetachGradientTitleBar finds it.
    TFormFrame(QWidget* form, TNrvGradientTitleBar* bar) : QObject(form), form_(form), bar_(bar)
    {
        setObjectName(QStringLiteral("formFrame"));
        for (auto*& grip : grips_) grip = new TFrameGrip(form);
        form->installEventFilter(this);
        Place();
    }

    ~TFormFrame() override
    {
        for (TFrameGrip* grip : grips_) delete grip;
    }

    // Returns false so the form still handles its own resize and show events.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Place();
        return false;
    }

private:
    // Grips 0 and 1 span the full top and bottom width; grips 2 and 3 fill only the sides between
    // them. Raising the bar and then the grips keeps them above the form's other children.
    void Place()
    {
        const int b = kFormBorderWidth, w = form_->width(), h = form_->height();
        bar_->setGeometry(b, b, w - 2 * b, TNrvGradientTitleBar::kHeight);
        grips_[0]->setGeometry(0, 0, w, b);
        grips_[1]->setGeometry(0, h - b, w, b);
        grips_[2]->setGeometry(0, b, b, h - 2 * b);
        grips_[3]->setGeometry(w - b, b, b, h - 2 * b);
        bar_->raise();
        for (TFrameGrip* grip : grips_) grip->raise();
    }

    QWidget* form_;
    TNrvGradientTitleBar* bar_;
    TFrameGrip* grips_[4] = {};
};

// A size grown (or shrunk) by the bar and the border; 0 for "no smallest size" and the
// largest possible size stay as they are.
QSize Grown(QSize size, QSize extra, bool keepZero)
{
    // With keepZero, a minimum of 0 (no minimum) stays 0; QWIDGETSIZE_MAX (no maximum) is never
    // changed. Example: minimum 200x100 grown by (8, bar height + 8) becomes 208 x (108 + bar
    // height).
    auto grow = [keepZero](int value, int by) {
        if ((keepZero && value <= 0) || value >= QWIDGETSIZE_MAX) return value;
        return std::clamp(value + by, 0, QWIDGETSIZE_MAX);
    };
    return QSize(grow(size.width(), extra.width()), grow(size.height(), extra.height()));
}

QSize FrameExtra() { return QSize(2 * kFormBorderWidth, TNrvGradientTitleBar::kHeight + 2 * kFormBorderWidth); }

} // namespace

// Calling it again on a form that already has a bar returns that bar without growing the form a
// second time.
TNrvGradientTitleBar* AttachGradientTitleBar(QWidget* form, int buttons)
{
    if (!form) return nullptr;
    if (auto* bar = GradientTitleBarOf(form)) return bar;
    auto* bar = new TNrvGradientTitleBar(form, buttons);
    const int b = kFormBorderWidth;
    const QSize extra = FrameExtra();
    // The size is read before the new minimum is set, since raising the minimum can already resize
    // the form.
    const QSize size = form->size();
    form->setMinimumSize(Grown(form->minimumSize(), extra, true));
    form->setMaximumSize(Grown(form->maximumSize(), extra, false));
    form->setWindowFlag(Qt::FramelessWindowHint, true);
    form->setContentsMargins(b, b + TNrvGradientTitleBar::kHeight, b, b);
    form->resize(Grown(size, extra, false));
    new TFormFrame(form, bar);
    return bar;
}

// The frame goes first, so its grips are deleted and it stops placing the bar before the bar
// itself is deleted; the sizes then shrink by the same extra that attaching added.
void DetachGradientTitleBar(QWidget* form)
{
    TNrvGradientTitleBar* bar = GradientTitleBarOf(form);
    if (!bar) return;
    delete form->findChild<QObject*>(QStringLiteral("formFrame"), Qt::FindDirectChildrenOnly);
    delete bar;
    const QSize less(-FrameExtra().width(), -FrameExtra().height());
    const QSize size = form->size();
    form->setContentsMargins(0, 0, 0, 0);
    form->setWindowFlag(Qt::FramelessWindowHint, false);
    // keepZero keeps a "no minimum" of 0, and the clamp in Grown keeps shrunk sizes from going
    // below 0.
    form->setMinimumSize(Grown(form->minimumSize(), less, true));
    form->setMaximumSize(Grown(form->maximumSize(), less, false));
    form->resize(Grown(size, less, false));
}

TNrvGradientTitleBar* GradientTitleBarOf(const QWidget* form)
{
    // Only direct children count, so a bar belonging to a child form does not make its parent look
    // decorated.
    return form ? form->findChild<TNrvGradientTitleBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// ---------------------------------------------------------------------------------------

TTitleBarStyle::TTitleBarStyle(QWidget* mainWindow) : QObject(mainWindow)
{
    setObjectName(QStringLiteral("titleBarStyle"));
}

// Climbs from owner's window through each parent window until one holds a TTitleBarStyle as a
// direct child; a window without a parent ends the search.
TTitleBarStyle* TTitleBarStyle::Of(const QWidget* owner)
{
    for (const QWidget* w = owner ? owner->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (auto* style = w->findChild<TTitleBarStyle*>(QString(), Qt::FindDirectChildrenOnly)) return style;
    }
    return nullptr;
}

TNrvGradientTitleBar* AttachDialogTitleBar(QWidget* dialog, const QWidget* owner)
{
    TTitleBarStyle* style = TTitleBarStyle::Of(owner);
    // Without a style, or with the system caption chosen, the dialog keeps its system frame and
    // nullptr is returned.
    if (!style || !style->gradient) return nullptr;
    TNrvGradientTitleBar* bar = AttachGradientTitleBar(dialog, TNrvGradientTitleBar::kClose);
    bar->SetCaptionSource(style->captions);
    return bar;
}

// ---------------------------------------------------------------------------------------

void ApplyApplicationActivity(TNrvGradientTitleBar* bar, bool active, const QWidget* lastActive)
{
    if (!bar) return;
    // Only a form of ours with such a bar (or the bar's own form) changes the look.
    const QWidget* window = lastActive ? lastActive->window() : bar->Form();
    if (window != bar->Form() && !GradientTitleBarOf(window)) return;
    if (active) bar->ShowActiveLook();
    else bar->ShowInactiveLook();
}

namespace {

class TActivityFollower : public QObject {
public:
    // Parented to the bar, so it stops following when the bar is deleted.
    explicit TActivityFollower(TNrvGradientTitleBar* bar) : QObject(bar), bar_(bar)
    {
        setObjectName(QStringLiteral("activityFollower"));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // Remembers the window of the last focused widget; the QPointer turns null if that
            // window is destroyed, and a null window makes ApplyApplicationActivity use the bar's
            // form.
            if (now) last_ = now->window();
        });
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            const bool active = state == Qt::ApplicationActive;
            QWidget* window = QApplication::activeWindow();
            // On activation the now active window decides; on deactivation no window is active any
            // more, so the last focused one is used.
            ApplyApplicationActivity(bar_, active, active && window ? window : last_.data());
        });
    }

private:
    TNrvGradientTitleBar* bar_;
    QPointer<QWidget> last_;
};

} // namespace

void FollowApplicationActivity(TNrvGradientTitleBar* bar)
{
    // The object name check keeps a second call from adding a second follower.
    if (bar && !bar->findChild<QObject*>(QStringLiteral("activityFollower"))) new TActivityFollower(bar);
}

} // namespace tvx

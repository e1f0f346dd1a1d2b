#pragma once
// The main window's own keys, seen before its controls get them: Ctrl with plus or minus
// resizes the window (with Shift its height), then the non-visible shortcuts run. Command
// shortcuts are dispatched by Qt before any of this.

#include <QObject>
#include <QRect>

namespace tvx {

class TfrmTVX;

// The window's frame after one resize key: 3 pixels wider (`grow`) or narrower, or
// taller or lower with `height`. Growing stops once the frame is 3 pixels larger than the
// screen, shrinking at the minimum frame. A frame that then passes the screen's right or
// bottom edge is centred on the screen in that direction.
QRect FrameAfterResizeKey(const QRect& frame, const QSize& minimumFrame, const QRect& screen, bool grow,
                          bool height);

class TWindowKeys : public QObject {
    Q_OBJECT
public:
    explicit TWindowKeys(TfrmTVX& window);

    // Performs the command of a non-visible slot; true when it did something. The key is
    // then used up: the control that has the focus afterwards is not the one it was for.
    bool RunNonVisibleShortcut(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleResizeKey(int key, Qt::KeyboardModifiers modifiers);
    bool PreviewFromText();

    TfrmTVX& window_;
};

} // namespace tvx

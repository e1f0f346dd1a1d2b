/*
 * Handles the main window's keys before its controls see them. An application-wide filter catches
 * key presses aimed at the window's platform window. Resize keys are handled first:
 * FrameAfterResizeKey does the arithmetic on frame geometry, and HandleResizeKey turns it back
 * into client size and position. Any other key is matched against the non-visible shortcuts, and
 * RunNonVisibleShortcut focuses a control, starts in-place editing or triggers the preview.
 */
#include "app/window_keys.h"

#include "app/main_window.h"
#include "app/window_shortcuts.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "platform/key_codes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tvx {

namespace {

constexpr int kResizeStep = 3;
// Plus and minus of the keypad and of the main keyboard (where "=" shares the plus key).
constexpr uint8_t kVkAdd = 0x6B, kVkSubtract = 0x6D, kVkOemPlus = 0xBB, kVkOemMinus = 0xBD;

// Growing stops once length reaches screenLength + 3; shrinking never goes below minimum.
int StepLength(int length, int minimum, int screenLength, bool grow)
{
    if (grow) return length >= screenLength + kResizeStep ? length : length + kResizeStep;
    return std::max(minimum, length - kResizeStep);
}

bool FocusIfPossible(QWidget* widget)
{
    // A hidden, disabled or unfocusable widget is refused, so the key is not used up and can still
    // reach the focused control.
    if (!widget || !widget->isVisible() || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus)
        return false;
    widget->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool HoldsFocus(const QWidget* box, const QWidget* focus)
{
    // Focus inside the box counts too, such as the line edit of an editable combo box.
    return focus && (focus == box || box->isAncestorOf(focus));
}

} // namespace

QRect FrameAfterResizeKey(const QRect& frame, const QSize& minimumFrame, const QRect& screen, bool grow,
                          bool height)
{
    QRect next = frame;
    if (height) {
        next.setHeight(StepLength(frame.height(), minimumFrame.height(), screen.height(), grow));
        // Example: screen width 1920 from x 0, frame at x 100 width 1850 grown to 1853 ends at
        // 1952, past 1919, so it moves to x (1920 - 1853) / 2 = 33.
        if (next.bottom() > screen.bottom()) next.moveTop(screen.top() + (screen.height() - next.height()) / 2);
    } else {
        next.setWidth(StepLength(frame.width(), minimumFrame.width(), screen.width(), grow));
        if (next.right() > screen.right()) next.moveLeft(screen.left() + (screen.width() - next.width()) / 2);
    }
    return next;
}

TWindowKeys::TWindowKeys(TfrmTVX& window) : QObject(&window), window_(window)
{
    // Every key of the window reaches its platform window once, before the focused
    // control; watching there (from the application, so a platform window made anew is
    // watched too) sees each key once.
    qApp->installEventFilter(this);

    // The menu entry that lists the non-visible shortcuts is enabled here and opens that list.
    QAction* show = window_.Menus().mnuShowNonVisShortcuts;
    show->setEnabled(true);
    connect(show, &QAction::triggered, this, [this] { ShowNonVisibleShortcuts(window_); });
}

bool TWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses addressed to this window's platform window count; keys to the controls
    // themselves arrive as separate events and are ignored.
    if (event->type() != QEvent::KeyPress || watched != window_.windowHandle()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (HandleResizeKey(key->key(), key->modifiers())) return true;
    const int slot = window_.Shortcuts().NonVisibleSlotOf(*key);
    // Returning true consumes the key; an unmatched key or a slot that did nothing passes on to
    // the focused control.
    return slot >= 0 && RunNonVisibleShortcut(slot);
}

bool TWindowKeys::HandleResizeKey(int key, Qt::KeyboardModifiers modifiers)
{
    const uint8_t code = platform::VirtualKeyOfQtKey(key, modifiers.testFlag(Qt::KeypadModifier));
    const bool grow = code == kVkAdd || code == kVkOemPlus;
    if (!grow && code != kVkSubtract && code != kVkOemMinus) return false;
    // Ctrl is required and Alt excludes, so other combinations with plus and minus stay free;
    // Shift picks height over width.
    if (!modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) return false;
    // Maximized, minimized and full-screen windows keep their size.
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return false;
    const QScreen* screen = window_.screen();
    if (!screen) return false;

    const QRect frame = window_.frameGeometry();
    // The decoration is the difference between frame and client sizes; resizing works on the
    // frame, but resize takes a client size, so it is subtracted again below.
    const QSize decoration = frame.size() - window_.size();
    const QRect next = FrameAfterResizeKey(frame, window_.minimumSize() + decoration, screen->availableGeometry(),
                                           grow, modifiers.testFlag(Qt::ShiftModifier));
    if (next.size() != frame.size()) window_.resize(next.size() - decoration);
    if (next.topLeft() != frame.topLeft()) window_.move(next.topLeft());
    // The key is used up even when the size was already at its limit and nothing changed.
    return true;
}

bool TWindowKeys::RunNonVisibleShortcut(int slot)
{
    TNrvFileListViewW* list = window_.CandidateList();
    NavigationController* navigation = window_.Navigation();
    switch (slot) {
    case kSlotInplaceEdit:
        // Editing needs a visible, enabled list with a chosen item; otherwise the key goes on to
        // the control.
        if (!list->view()->isVisible() || !list->isEnabled() || list->ChosenIndex() < 0) return false;
        list->EditChosen();
        return true;
    case kSlotFocusFolderTree: return navigation && FocusIfPossible(navigation->Tree());
    case kSlotFocusCandidates: return FocusIfPossible(list->view());
    case kSlotFocusFrom: return FocusIfPossible(window_.cbxFrom());
    case kSlotFocusTo: return FocusIfPossible(window_.cbxTo());
    case kSlotPreviewFromText: return PreviewFromText();
    default: return false;
    }
}

bool TWindowKeys::PreviewFromText()
{
    const QWidget* focus = window_.focusWidget();
    // The preview key only acts while the From or To box has the focus.
    if (!HoldsFocus(window_.cbxFrom(), focus) && !HoldsFocus(window_.cbxTo(), focus)) return false;
    QAction* preview = window_.action(QStringLiteral("atPreview"));
    if (!preview->isEnabled()) return false;
    preview->trigger();
    return true;
}

} // namespace tvx

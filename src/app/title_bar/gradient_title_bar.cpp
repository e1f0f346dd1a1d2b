/*
 * Implements a painted title bar for a borderless form, together with its flat caption buttons.
 * The bar paints a two-colour gradient through PaintGradient, then the form's title shortened in
 * the middle, then the program icon; its buttons are placed right to left on each resize and all
 * switch between normal and hot pictures as the pointer enters or leaves any one of them. The
 * active and inactive looks change the colours and pictures together, and the first switch to
 * inactive saves the active title colour. A press on the bar opens a system menu, built on first
 * use, or begins a drag that goes to the window system when it can and otherwise moves the form
 * directly. An event filter on the form repaints the bar when the form's title or state changes.
 */
#include "app/title_bar/gradient_title_bar.h"

#include "app/title_bar/title_bar_paint.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace tvx {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);
// Mid-grey lowered by 32 per channel.
const QColor kInactiveTitle(96, 96, 96);
constexpr int kIconSize = 16;
constexpr int kTitleGap = 4;

// Fallback menu texts, indexed like the caption source: 0 minimize, 1 maximize, 2 close, 3
// restore; each & marks a mnemonic letter.
const char16_t* const kInnateCaptions[] = {u"Mi&nimize", u"Ma&ximize", u"&Close", u"&Restore"};

} // namespace

// ---------------------------------------------------------------------------------------

TNrvSpeedButton::TNrvSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    // With no focus policy, clicking a caption button leaves keyboard focus where it was in the
    // form.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    resize(kCaptionButtonWidth, kCaptionButtonHeight);
}

void TNrvSpeedButton::SetGlyph(const QPixmap& glyph)
{
    glyph_ = glyph;
    update();
}

QSize TNrvSpeedButton::sizeHint() const { return QSize(kCaptionButtonWidth, kCaptionButtonHeight); }

void TNrvSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The pixmap is centred by its device-independent size, so a high-DPI picture is not placed by
    // its raw pixel count.
    const QSize size = glyph_.deviceIndependentSize().toSize();
    const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    // A pressed button draws its picture one pixel down and to the right; this offset is the only
    // pressed feedback.
    p.drawPixmap(isDown() ? at + QPoint(1, 1) : at, glyph_);
}

void TNrvSpeedButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // The bar listens for this signal and switches every button to its hot picture.
    Q_EMIT mouseEntered();
}

void TNrvSpeedButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    Q_EMIT mouseLeft();
}

// ---------------------------------------------------------------------------------------

TNrvGradientTitleBar::TNrvGradientTitleBar(QWidget* form, int buttons)
    : QWidget(form), form_(form), buttons_(buttons), icon_(ProgramIconPicture())
{
    setObjectName(QStringLiteral("gradientTitleBar"));
    setFixedHeight(kHeight);
    // Without tracking, move events arrive only while a mouse button is held, which is all the
    // drag handling needs.
    setMouseTracking(false);
    // The gradient covers the whole bar, so Qt does not have to clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(10);
    setFont(bold);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Only the flagged buttons are created; the others stay null, and every later use checks for
    // that.
    if (buttons & kMinimize) btnMinimize_ = AddButton("btnMinimize");
    if (buttons & kMaximize) btnMaximize_ = AddButton("btnMaximize");
    if (buttons & kClose) btnClose_ = AddButton("btnClose");
    if (btnMinimize_) connect(btnMinimize_, &QAbstractButton::clicked, this, &TNrvGradientTitleBar::MinimizeForm);
    if (btnMaximize_)
        connect(btnMaximize_, &QAbstractButton::clicked, this, &TNrvGradientTitleBar::ToggleMaximized);
    if (btnClose_) connect(btnClose_, &QAbstractButton::clicked, this, &TNrvGradientTitleBar::CloseForm);
    // Gives the new buttons their normal pictures at once, since a button with an empty glyph
    // paints nothing.
    ShowButtonPictures(false);
    // The title and the icon are the form's: repaint when they change.
    if (form_) form_->installEventFilter(this);
}

TNrvSpeedButton* TNrvGradientTitleBar::AddButton(const char* name)
{
    auto* button = new TNrvSpeedButton(this);
    button->setObjectName(QString::fromLatin1(name));
    // Entering any one button makes all of them hot, and leaving any one makes all of them normal.
    connect(button, &TNrvSpeedButton::mouseEntered, this, [this] { ShowButtonPictures(true); });
    connect(button, &TNrvSpeedButton::mouseLeft, this, [this] { ShowButtonPictures(false); });
    return button;
}

TNrvSpeedButton* TNrvGradientTitleBar::Button(CaptionGlyph which) const
{
    switch (which) {
    case CaptionGlyph::Minimize: return btnMinimize_;
    case CaptionGlyph::Close: return btnClose_;
    // Maximize and Restore both map to the single maximize button, which toggles between the two
    // states.
    default: return btnMaximize_;
    }
}

void TNrvGradientTitleBar::PlaceButtons()
{
    const int top = (height() - kCaptionButtonHeight) / 2;
    // In a bar 400 pixels wide, close sits at 400 - 22 - 4 = 374, maximize at 352 and minimize at
    // 330; a missing button leaves no gap.
    int x = width() - kCaptionButtonWidth - kButtonRightGap;
    for (TNrvSpeedButton* button : {btnClose_, btnMaximize_, btnMinimize_}) {
        if (!button) continue;
        button->move(x, top);
        x -= kCaptionButtonWidth;
    }
}

void TNrvGradientTitleBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons are anchored to the right edge, so they have to be moved on every resize.
    PlaceButtons();
}

// ---------------------------------------------------------------------------------------
// Colours and pictures.

void TNrvGradientTitleBar::SetFirstColour(const QColor& colour)
{
    if (colour == first_) return;
    first_ = colour;
    update();
}

void TNrvGradientTitleBar::SetSecondColour(const QColor& colour)
{
    if (colour == second_) return;
    second_ = colour;
    if (second_ != first_) update();
}

void TNrvGradientTitleBar::SetTitleColour(const QColor& colour)
{
    titleColour_ = colour;
    update();
}

void TNrvGradientTitleBar::ShowButtonPictures(bool hot)
{
    update();
    const CaptionLook look = hot ? CaptionLook::Hot : CaptionLook::Normal;
    if (btnMinimize_) btnMinimize_->SetGlyph(CaptionButtonPicture(CaptionGlyph::Minimize, look));
    if (btnMaximize_) btnMaximize_->SetGlyph(CaptionButtonPicture(CaptionGlyph::Maximize, look));
    if (btnClose_) btnClose_->SetGlyph(CaptionButtonPicture(CaptionGlyph::Close, look));
}

void TNrvGradientTitleBar::ShowInactivePictures()
{
    // One inactive picture serves all three buttons because it carries no glyph.
    const QPixmap inactive = CaptionButtonPicture(CaptionGlyph::Close, CaptionLook::Inactive);
    for (TNrvSpeedButton* button : {btnMinimize_, btnMaximize_, btnClose_})
        if (button) button->SetGlyph(inactive);
    update();
}

void TNrvGradientTitleBar::ShowInactiveLook()
{
    SetFirstColour(kSilver);
    // Making the second colour equal to the first gives a flat silver bar with no gradient.
    SetSecondColour(first_);
    // Only the first switch to inactive saves the title colour, so later switches cannot overwrite
    // it with the inactive grey.
    if (!activeTitleColourKnown_) {
        activeTitleColour_ = titleColour_;
        activeTitleColourKnown_ = true;
    }
    SetTitleColour(kInactiveTitle);
    ShowInactivePictures();
}

void TNrvGradientTitleBar::ShowActiveLook()
{
    // Until the bar has been inactive once, the title colour is left as it is.
    if (activeTitleColourKnown_) SetTitleColour(activeTitleColour_);
    SetFirstColour(kWhite);
    SetSecondColour(kSilver);
    ShowButtonPictures(false);
}

// ---------------------------------------------------------------------------------------
// Painting.

QRect TNrvGradientTitleBar::IconRect() const
{
    // A negative iconMargin_ means the margin has not been fixed yet, so the icon is centred
    // vertically: (22 - 16) / 2 = 3 pixels from the top and the left.
    const int margin = iconMargin_ >= 0 ? iconMargin_ : (height() - kIconSize) / 2;
    return QRect(margin, margin, kIconSize, kIconSize);
}

QRect TNrvGradientTitleBar::TitleRect() const
{
    // Centred in the bar, clear of the icon on the left and the buttons on the right.
    int right = 0;
    for (TNrvSpeedButton* button : {btnMinimize_, btnMaximize_, btnClose_})
        if (button) right = std::max(right, width() - button->x());
    const int side = std::max(IconRect().right() + 1, right) + kTitleGap;
    return rect().adjusted(side, 0, -side, 0);
}

QString TNrvGradientTitleBar::ShownTitle() const
{
    // Only the first kTitleChars characters are measured for eliding; a null form gives an empty
    // title, so no text is drawn.
    const QString title = form_ ? form_->windowTitle().left(kTitleChars) : QString();
    const QFontMetrics metrics(font());
    return ElideMiddle(title, TitleRect().width(),
                       [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

void TNrvGradientTitleBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintGradient(p, rect(), first_, second_, MouseOver());
    const QString title = ShownTitle();
    if (!title.isEmpty()) {
        p.setPen(titleColour_);
        p.setFont(font());
        p.drawText(TitleRect(), Qt::AlignCenter | Qt::TextSingleLine, title);
    }
    // The margin is fixed from the height at the first paint, and later paints keep that value.
    if (iconMargin_ < 0) iconMargin_ = (height() - kIconSize) / 2;
    p.drawPixmap(IconRect().topLeft(), icon_);
}

bool TNrvGradientTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // Title and state changes of the form repaint the bar; the event still goes on to the base
    // handler.
    if (watched == form_ && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowStateChange))
        update();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Mouse.

void TNrvGradientTitleBar::SetHover(int state)
{
    // hover_ is 0 while the pointer is over the bar (see MouseOver) and 1 otherwise; repaint
    // redraws the bar and its buttons at once rather than queueing the work.
    hover_ = state;
    repaint();
    for (TNrvSpeedButton* button : {btnMinimize_, btnMaximize_, btnClose_})
        if (button) button->repaint();
}

void TNrvGradientTitleBar::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    SetHover(0);
    Q_EMIT mouseEntered();
}

void TNrvGradientTitleBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetHover(1);
    Q_EMIT mouseLeft();
}

void TNrvGradientTitleBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A right press opens the system menu at the pointer; contextMenuEvent then accepts the event
    // that follows, so no second menu appears.
    if (event->button() == Qt::RightButton) {
        PopupSystemMenu(at);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // A left press on the icon drops the menu below the bar's bottom-left corner and does not
    // start a drag.
    if (IconRect().contains(at)) {
        PopupSystemMenu(rect().bottomLeft() + QPoint(0, 1));
        return;
    }
    leftDown_ = true;
    manualDrag_ = false;
    // The press point in screen coordinates and the form's position at that moment are the base
    // for a manual drag.
    pressGlobal_ = event->globalPosition().toPoint();
    formAtPress_ = form_ ? form_->pos() : QPoint();
}

void TNrvGradientTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // A move counts only while the left button is still held after a left press that began on the
    // bar.
    if (!leftDown_ || !(event->buttons() & Qt::LeftButton)) return;
    StartDrag(event->globalPosition().toPoint());
}

void TNrvGradientTitleBar::StartDrag(QPoint globalPos)
{
    if (!form_ || form_->isMaximized()) return;
    if (manualDrag_) {
        // A manual drag puts the form at its press position plus the pointer's travel: pressed at
        // (500, 10) with the form at (100, 0), a move to (530, 25) places the form at (130, 15).
        form_->move(formAtPress_ + globalPos - pressGlobal_);
        return;
    }
    // The window manager drags the window as by its caption; without one we move it.
    QWindow* handle = form_->windowHandle();
    // Once the window system takes the drag, clearing leftDown_ keeps later move events away from
    // this method.
    if (handle && handle->startSystemMove()) {
        leftDown_ = false;
        return;
    }
    // There is no native window, or the system move failed, so every later move of this press
    // positions the form directly.
    manualDrag_ = true;
    form_->move(formAtPress_ + globalPos - pressGlobal_);
}

void TNrvGradientTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the left button ends any drag, manual or pending.
    if (event->button() == Qt::LeftButton) leftDown_ = manualDrag_ = false;
}

void TNrvGradientTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click toggles maximize only on a bar built with a maximize button.
    if (event->button() == Qt::LeftButton && (buttons_ & kMaximize)) ToggleMaximized();
}

void TNrvGradientTitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The right-button press has shown the system menu already; no other menu comes up.
    event->accept();
}

// ---------------------------------------------------------------------------------------
// Commands and the system menu.

void TNrvGradientTitleBar::MinimizeForm()
{
    if (form_) form_->showMinimized();
}

void TNrvGradientTitleBar::ToggleMaximized()
{
    if (!form_) return;
    if (form_->isMaximized()) form_->showNormal();
    else form_->showMaximized();
}

void TNrvGradientTitleBar::CloseForm()
{
    // Posted: the form closes after the click that asked for it has been handled.
    if (form_) QMetaObject::invokeMethod(form_, &QWidget::close, Qt::QueuedConnection);
}

QString TNrvGradientTitleBar::Caption(int index) const
{
    // Falls back to the built-in text when no source is set, when the list is shorter than index +
    // 1, or when the entry is empty; index must be 0 to 3.
    const QStringList texts = captionSource_ ? captionSource_() : QStringList();
    const QString text = texts.value(index);
    return text.isEmpty() ? QString::fromUtf16(kInnateCaptions[index]) : text;
}

void TNrvGradientTitleBar::BuildSystemMenu()
{
    // Menu items follow the buttons the bar was built with; the separator is added only when a
    // minimize or maximize item exists.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("mnpSystem"));
    if (btnMinimize_) {
        menuMinimize_ = menu_->addAction(MenuPicture(CaptionGlyph::Minimize), Caption(0));
        connect(menuMinimize_, &QAction::triggered, this, &TNrvGradientTitleBar::MinimizeForm);
    }
    if (btnMaximize_) {
        menuMaximize_ = menu_->addAction(MenuPicture(CaptionGlyph::Maximize), Caption(1));
        connect(menuMaximize_, &QAction::triggered, this, &TNrvGradientTitleBar::ToggleMaximized);
    }
    if (btnMinimize_ || btnMaximize_) menu_->addSeparator();
    if (btnClose_) {
        menuClose_ = menu_->addAction(MenuPicture(CaptionGlyph::Close), Caption(2));
        // Shown in the menu; the window manager or the menu itself takes the key.
        menuClose_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
        menuClose_->setShortcutContext(Qt::WidgetShortcut);
        connect(menuClose_, &QAction::triggered, this, &TNrvGradientTitleBar::CloseForm);
    }
}

void TNrvGradientTitleBar::UpdateSystemMenu()
{
    if (menuMaximize_) {
        // While the form is maximized, the maximize item shows the Restore caption and picture.
        const bool zoomed = form_ && form_->isMaximized();
        menuMaximize_->setText(Caption(zoomed ? 3 : 1));
        menuMaximize_->setIcon(MenuPicture(zoomed ? CaptionGlyph::Restore : CaptionGlyph::Maximize));
    }
    // A language switch since the last time gives new captions.
    if (menuMinimize_) menuMinimize_->setText(Caption(0));
    if (menuClose_) menuClose_->setText(Caption(2));
}

void TNrvGradientTitleBar::PopupSystemMenu(QPoint at)
{
    // The menu is built on the first popup and refreshed on every popup, so its captions and the
    // maximize or restore item match the current state.
    if (!menu_) BuildSystemMenu();
    UpdateSystemMenu();
    // at is in bar coordinates and is mapped to the screen here.
    menu_->popup(mapToGlobal(at));
}

} // namespace tvx

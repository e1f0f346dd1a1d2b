/*
 * Shows a picture at its own pixel size in a frameless black dialog, with a margin-free label that
 * ignores the mouse so the dialog receives every click. A left press records where the pointer
 * sits relative to the window corner. Moves with the button held become a drag once they pass the
 * platform drag distance, and the window then follows the pointer. A release without a drag
 * rejects the dialog. moving_ is reset on each press, while dragged_ stays set for the dialog's
 * life so the caller can read WasDragged after exec returns.
 */
#include "viewers/ui/full_size_image.h"

#include "app/window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace tvx {

TFullSizeImage::TFullSizeImage(const QImage& picture, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), picture_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmImage"));
    setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    picture_->setObjectName(QStringLiteral("imgFull"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setPixmap(QPixmap::fromImage(picture));
    // Clicks and drags belong to the window.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    setFixedSize(picture.size());
}

void TFullSizeImage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlacePointerOnControl(picture_);
}

void TFullSizeImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    pressed_ = true;
    moving_ = false;
    // Example: the pointer at (500, 300) with the frame's top-left at (400, 200) gives an offset
    // of (100, 100); a later pointer at (520, 310) then puts the window at (420, 210).
    pressOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TFullSizeImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint target = event->globalPosition().toPoint() - pressOffset_;
    // Until this press has become a drag, a target closer than the drag distance (Manhattan
    // length) is ignored, so a slightly shaky click still closes the window; after that every move
    // is followed.
    if (!moving_ && (target - frameGeometry().topLeft()).manhattanLength() < QApplication::startDragDistance())
        return;
    moving_ = true;
    dragged_ = true;
    move(target);
}

void TFullSizeImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons, and releases with no recorded left press, go to the base handler.
    if (event->button() != Qt::LeftButton || !pressed_) return QDialog::mouseReleaseEvent(event);
    pressed_ = false;
    // A click closes the window; the end of a drag does not.
    if (!moving_) reject();
}

} // namespace tvx

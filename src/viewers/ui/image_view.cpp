/*
 * Shows a picture file, decoded from a byte offset in a format taken from a probe, as a preview no
 * larger than the label's parent area in device pixels. ShowImage probes the file, resets
 * everything through Clear, then decodes the preview and records the picture's upright size. On
 * each label resize the event filter calls ShowPreviewScaled, which scales the preview into the
 * area. When the area could hold more detail than the preview has, it restarts a single-shot timer
 * whose timeout decodes again at the new size. A right press on the label decodes once more for a
 * modal full-size window, whose position is remembered only when the user dragged it. ReadPicture
 * needs path_, offset_ and format_ set, and Clear empties all three.
 */
#include "viewers/ui/image_view.h"

#include "app/window_helpers.h"
#include "platform/file_read.h"
#include "viewers/ui/full_size_image.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace tvx {

namespace {

// Large photographs (40 megapixels and more) must still open; Qt's own limit is lower.
constexpr int kAllocationLimitMb = 512;

// Cur and Unknown give an empty format, which leaves QImageReader to detect the format from the
// content.
QByteArray FormatOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Jpeg: return "jpeg";
    case PictureKind::Gif: return "gif";
    case PictureKind::Png: return "png";
    case PictureKind::Bmp: return "bmp";
    case PictureKind::Ico: return "ico";
    case PictureKind::Cur:
    case PictureKind::Unknown: break;
    }
    return {};
}

// The size of `picture` scaled down (never up) to fit `box`, keeping its proportions.
QSize FitInto(QSize picture, QSize box)
{
    // An invalid box, or a picture that already fits, is returned unchanged. Example: 4000x3000
    // into 800x800 gives 800x600. The 1x1 floor keeps extreme shapes from reaching zero: 10000x1
    // into 100x100 would otherwise give 100x0.
    if (!box.isValid() || (picture.width() <= box.width() && picture.height() <= box.height())) return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QRect WorkArea(const QWidget* near)
{
    // The screen of the given widget, or the primary screen when there is no widget or no screen;
    // an empty rect when neither exists. An empty available area falls back to the full screen
    // geometry.
    QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return area.isEmpty() ? screen->geometry() : area;
}

} // namespace

TImageView::TImageView(Wiring wiring, QObject* parent)
    : QObject(parent), w_(std::move(wiring)), redecode_(new QTimer(this))
{
    // The picture must not make the area (or the window) grow to its size.
    w_.img->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The 1x1 minimum, together with the Ignored policy, lets the area shrink below the pixmap's
    // size.
    w_.img->setMinimumSize(1, 1);
    w_.img->setAlignment(Qt::AlignCenter);
    w_.img->installEventFilter(this);
    // A larger area than the picture was decoded for: decode again once resizing rests.
    redecode_->setSingleShot(true);
    redecode_->setInterval(150);
    // A failed decode keeps the previous preview, but the view is rescaled either way.
    connect(redecode_, &QTimer::timeout, this, [this] {
        QImage larger = ReadPicture(AreaPixels());
        if (!larger.isNull()) preview_ = larger;
        ShowPreviewScaled();
    });
}

bool TImageView::IsShowing() const { return !w_.img->isHidden(); }

void TImageView::SetShownPathText(const QString& text)
{
    shownPathText_ = text;
    UpdatePointer();
}

void TImageView::UpdatePointer()
{
    w_.img->setCursor(shownPathText_.isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TImageView::Clear()
{
    redecode_->stop();
    w_.img->hide();
    w_.img->clear();
    path_.clear();
    format_.clear();
    offset_ = 0;
    natural_ = QSize();
    preview_ = QImage();
    SetShownPathText(QString());
}

bool TImageView::ShowImage(const QString& path)
{
    auto update = [this] {
        if (w_.updateLabel) w_.updateLabel();
    };
    // An empty path skips opening the file. The probe's file is released right away because
    // ReadPicture opens its own.
    auto file = path.isEmpty() ? nullptr : platform::OpenRegularFile(path.toStdU16String());
    const PictureProbe probe = file ? ProbePicture(*file) : PictureProbe{};
    file.reset();
    // Only an unreadable file also clears the text peek; an unrecognised kind leaves the peek
    // alone.
    if (!probe.readable) {
        Clear();
        if (w_.clearTextPeek) w_.clearTextPeek();
        update();
        return false;
    }
    if (probe.kind == PictureKind::Unknown) {
        Clear();
        update();
        return false;
    }

    // Clearing first stops the redecode timer and drops the previous picture, so any failure below
    // leaves nothing of it behind.
    Clear();
    path_ = path;
    offset_ = probe.offset;
    format_ = FormatOf(probe.kind);
    QSize natural;
    preview_ = ReadPicture(AreaPixels(), &natural);
    if (preview_.isNull()) {
        Clear();
        if (w_.showMessage)
            w_.showMessage(QStringLiteral("Cannot open the file!\n\nPlease check if it really is an image file."),
                           QStringLiteral("Display Image"));
        update();
        return false;
    }
    natural_ = natural;
    // For example "[ 4000 x 3000 ]", taken from the upright size.
    if (w_.setStatus) w_.setStatus(QString::asprintf("[ %d x %d ]", natural_.width(), natural_.height()));
    ShowPreviewScaled();
    UpdatePointer();
    w_.img->show();
    update();
    return true;
}

QImage TImageView::ReadPicture(QSize box, QSize* natural) const
{
    auto file = platform::OpenRegularFile(path_.toStdU16String());
    if (!file || !file->seek(offset_)) return {};
    // The allocation limit is static and applies to every QImageReader, so it is set again before
    // each read.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(file.get(), format_);
    reader.setAutoTransform(true); // photographs upright, as their camera says
    // For a 90-degree turn the reader's size is treated as the stored orientation: it is
    // transposed to get the upright size, and the target is transposed back before it is handed to
    // the reader. Example: stored 6000x4000 gives upright 4000x6000, which fits 1000x1000 as
    // 666x1000, so the reader is asked for 1000x666.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QSize upright = reader.size();
    if (turned) upright.transpose();
    // Scaling during decode happens only when both the header size and the box are known. An empty
    // box, as OpenFullSize passes when not fitting, decodes at full size.
    if (upright.isValid() && box.isValid()) {
        const QSize target = FitInto(upright, box);
        if (target != upright) reader.setScaledSize(turned ? target.transposed() : target);
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    // When the header gave no size, the natural size is the decoded size.
    if (natural) *natural = upright.isValid() ? upright : image.size();
    // Formats that tell their size only by decoding are scaled afterwards.
    if (box.isValid() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The parent's contents rect in logical pixels times the device pixel ratio; for example 800x600
// at 1.5 gives 1200x900. The result is never below 1x1.
QSize TImageView::AreaPixels() const
{
    QWidget* area = w_.img->parentWidget();
    const QSize logical = area ? area->contentsRect().size() : w_.img->size();
    return (QSizeF(logical) * w_.img->devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void TImageView::ShowPreviewScaled()
{
    if (preview_.isNull()) return;
    const QSize box = AreaPixels();
    // Scaling here only ever shrinks. The device pixel ratio makes the pixmap occupy its logical
    // size on high-DPI screens.
    QImage shown = preview_;
    if (shown.width() > box.width() || shown.height() > box.height())
        shown = shown.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(w_.img->devicePixelRatioF());
    w_.img->setPixmap(QPixmap::fromImage(shown));
    // The preview was decoded for a smaller area than the picture could fill now.
    const QSize wanted = FitInto(natural_, box);
    // Example: a 4000x3000 picture previewed at 800x600 whose area grows to 1200x900 wants
    // 1200x900, so the timer starts. Every resize restarts the 150 ms interval, so the decode
    // waits until resizing rests.
    if (wanted.width() > preview_.width() && wanted.height() > preview_.height()) redecode_->start();
}

void TImageView::OpenFullSize()
{
    // Does nothing when no picture is shown.
    if (natural_.width() <= 0 || natural_.height() <= 0) return;
    const QRect work = WorkArea(w_.owner);
    // The picture is fitted only when the option is on and the picture exceeds the work area in
    // either dimension.
    const bool fit = w_.fitInScreen && w_.fitInScreen() &&
                     (natural_.width() > work.width() || natural_.height() > work.height());
    // The full picture is decoded only for this window and freed with it.
    QImage full = ReadPicture(fit ? work.size() : QSize());
    if (full.isNull()) full = preview_; // the file went away meanwhile: what the view has
    if (full.isNull()) return;

    // The pointer's position is saved here and restored after the modal window closes.
    const QPoint pointer = QCursor::pos();
    TFullSizeImage form(full, w_.owner);
    if (w_.stayOnTop && w_.stayOnTop()) form.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A fitted window, or one with no remembered position (a negative coordinate), is centred;
    // otherwise it reopens where it was last dragged.
    if (fit || fullSizePosition_.x() < 0 || fullSizePosition_.y() < 0) CenterOnScreen(&form);
    else form.move(fullSizePosition_);
    form.exec();
    // The position is remembered only after a drag.
    if (form.WasDragged()) fullSizePosition_ = form.pos();
    QCursor::setPos(pointer);
}

bool TImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != w_.img) return QObject::eventFilter(watched, event);
    // A right press on the label is consumed after opening the full-size window. Resizes rescale
    // the preview only while the label is shown.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        OpenFullSize();
        return true;
    }
    if (event->type() == QEvent::Resize && !w_.img->isHidden()) ShowPreviewScaled();
    return QObject::eventFilter(watched, event);
}

} // namespace tvx

#pragma once
// The image view: a selected picture scaled down into the image area, its size in the
// status bar, and the full-size window on a right click.

#include "viewers/picture_kind.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QTimer;

namespace tvx {

class TImageView : public QObject {
    Q_OBJECT
public:
    struct Wiring {
        QLabel* img = nullptr;
        QWidget* owner = nullptr; // owns the full-size window
        std::function<void(const QString&)> setStatus;
        std::function<void()> clearTextPeek;
        // The "[Resize Window]" label follows what the image area shows.
        std::function<void()> updateLabel;
        std::function<bool()> fitInScreen;
        std::function<bool()> stayOnTop;
        // ShowMsg with an information icon and OK.
        std::function<void(const QString& text, const QString& caption)> showMessage;
    };

    explicit TImageView(Wiring wiring, QObject* parent = nullptr);

    // Shows the picture at `path` scaled into the image area; false when nothing is shown.
    bool ShowImage(const QString& path);
    // Hides the picture and forgets it.
    void Clear();

    bool IsShowing() const;
    // The picture's own size (upright); empty when none is shown.
    QSize PictureSize() const { return natural_; }
    // What the view holds: the picture decoded no larger than the image area.
    const QImage& Preview() const { return preview_; }

    // Opens the picture at full size (a right click on it).
    void OpenFullSize();
    // The full-size window's last position; (-1, -1) centres it.
    QPoint FullSizePosition() const { return fullSizePosition_; }
    void SetFullSizePosition(QPoint position) { fullSizePosition_ = position; }
    // The text kept under "img_p": while it is empty the picture shows the hand pointer.
    QString ShownPathText() const { return shownPathText_; }
    void SetShownPathText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Decodes the picture no larger than `box` (an empty box: at full size); `natural`
    // receives the picture's own size. A null image when it cannot be decoded.
    QImage ReadPicture(QSize box, QSize* natural = nullptr) const;
    QSize AreaPixels() const;
    void ShowPreviewScaled();
    void UpdatePointer();

    Wiring w_;
    QString path_;
    int64_t offset_ = 0;
    QByteArray format_;
    QSize natural_;
    QImage preview_;
    QTimer* redecode_;
    QPoint fullSizePosition_{-1, -1};
    QString shownPathText_;
};

} // namespace tvx

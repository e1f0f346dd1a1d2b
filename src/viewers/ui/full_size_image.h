#pragma once
// The picture at full size in a borderless black window: dragged with the left
// button, closed by a click or Escape.

#include <QDialog>
#include <QImage>
#include <QPoint>

class QLabel;

namespace tvx {

class TFullSizeImage : public QDialog {
    Q_OBJECT
public:
    TFullSizeImage(const QImage& picture, QWidget* owner);

    QLabel* Picture() const { return picture_; }
    // Whether the user moved the window.
    bool WasDragged() const { return dragged_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture_;
    QPoint pressOffset_;
    bool pressed_ = false;
    bool moving_ = false;  // this press became a drag
    bool dragged_ = false; // some press did
};

} // namespace tvx

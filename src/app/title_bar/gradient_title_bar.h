#pragma once
// The program's own title bar: a 22-pixel gradient strip at the top of a borderless form
// with the form's icon, its title, flat caption buttons and a system menu of its own.

#include "app/title_bar/caption_pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

namespace tvx {

// A flat button showing one picture, telling when the pointer comes and goes.
class TNrvSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TNrvSpeedButton(QWidget* parent);
    void SetGlyph(const QPixmap& glyph);
    const QPixmap& Glyph() const { return glyph_; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap glyph_;
};

class TNrvGradientTitleBar : public QWidget {
    Q_OBJECT
public:
    // Which caption buttons the bar has.
    enum ButtonFlag { kMinimize = 0x1, kMaximize = 0x10, kClose = 0x100 };
    static constexpr int kMainWindowButtons = kMinimize | kMaximize | kClose;
    static constexpr int kHeight = 22;
    static constexpr int kTitleChars = 1024;
    static constexpr int kButtonRightGap = 4;

    // The bar of form (a top-level window); it does not place itself (see AttachGradientTitleBar).
    TNrvGradientTitleBar(QWidget* form, int buttons);

    int Buttons() const { return buttons_; }
    QWidget* Form() const { return form_; }

    const QColor& FirstColour() const { return first_; }
    const QColor& SecondColour() const { return second_; }
    void SetFirstColour(const QColor& colour);
    void SetSecondColour(const QColor& colour);
    const QColor& TitleColour() const { return titleColour_; }
    void SetTitleColour(const QColor& colour);
    bool MouseOver() const { return hover_ == 0; }

    void ShowButtonPictures(bool hot);
    void ShowInactivePictures();
    // The look while the application is inactive, and back.
    void ShowInactiveLook();
    void ShowActiveLook();

    // The system menu at a point of the bar; made on first use.
    void PopupSystemMenu(QPoint at);
    QMenu* SystemMenu() const { return menu_; }
    // The menu's four captions in the current language: minimize, maximize, close, restore;
    // an empty or missing one shows the program's own text.
    void SetCaptionSource(std::function<QStringList()> source) { captionSource_ = std::move(source); }

    TNrvSpeedButton* Button(CaptionGlyph which) const;
    QRect IconRect() const;
    // The title as drawn: the form's title, shortened in the middle to fit.
    QString ShownTitle() const;
    QRect TitleRect() const;

    // What the caption buttons do.
    void MinimizeForm();
    void ToggleMaximized();
    void CloseForm();

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNrvSpeedButton* AddButton(const char* name);
    void PlaceButtons();
    void SetHover(int state);
    void BuildSystemMenu();
    void UpdateSystemMenu();
    QString Caption(int index) const;
    void StartDrag(QPoint globalPos);

    QWidget* form_;
    int buttons_;
    QColor first_{255, 255, 255};
    QColor second_{192, 192, 192};
    QColor titleColour_{0, 0, 0};
    QColor activeTitleColour_;
    bool activeTitleColourKnown_ = false;
    int hover_ = 1;
    int iconMargin_ = -1;
    QPixmap icon_;
    TNrvSpeedButton* btnMinimize_ = nullptr;
    TNrvSpeedButton* btnMaximize_ = nullptr;
    TNrvSpeedButton* btnClose_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* menuMinimize_ = nullptr;
    QAction* menuMaximize_ = nullptr;
    QAction* menuClose_ = nullptr;
    std::function<QStringList()> captionSource_;
    // Dragging: the press point, and where a drag without the window manager started.
    bool leftDown_ = false;
    bool manualDrag_ = false;
    QPoint pressGlobal_;
    QPoint formAtPress_;
};

} // namespace tvx

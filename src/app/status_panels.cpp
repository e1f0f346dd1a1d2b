#include "app/status_panels.h"

#include <QLabel>
#include <QPainter>

namespace tvx {

namespace {

class IconPanel : public QWidget {
public:
    explicit IconPanel(QWidget* parent) : QWidget(parent) {}
    std::function<QIcon()> source;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!source) return;
        const QIcon icon = source();
        if (icon.isNull()) return;
        QPainter painter(this);
        const QSize size(16, 16);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        icon.paint(&painter, target, Qt::AlignCenter);
    }
};

QLabel* FixedPanel(QWidget* parent, int width)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    // An ignored size policy would let the layout squeeze a fixed panel out of sight.
    label->setFixedWidth(width);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// A text panel that grows with the window from its floor and never asks for the width
// of its text, so a long text cannot widen the window.
class StretchPanel : public QLabel {
public:
    StretchPanel(QWidget* parent, int floor) : QLabel(parent)
    {
        setFrameShape(QFrame::StyledPanel);
        setFrameShadow(QFrame::Sunken);
        setTextFormat(Qt::PlainText);
        setMinimumWidth(floor);
    }
    QSize sizeHint() const override { return {minimumWidth(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

TvxStatusBar::TvxStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sb"));
    auto* icon = new IconPanel(this);
    icon->setFixedWidth(20);
    panels_[0] = icon;
    panels_[1] = new StretchPanel(this, 200);
    panels_[2] = FixedPanel(this, 10);
    panels_[3] = new StretchPanel(this, 350);
    panels_[4] = FixedPanel(this, 20);
    // Notes and summaries (panel 1) and the messages of runs (panel 3) share the width
    // the fixed panels leave, each never below its size in the original.
    for (int i = 0; i < kPanelCount; ++i) {
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        addWidget(panels_[i], i == 1 || i == 3 ? 1 : 0);
    }
}

QString TvxStatusBar::PanelText(int panel) const
{
    auto* label = qobject_cast<QLabel*>(panels_[panel]);
    return label ? label->text() : QString();
}

void TvxStatusBar::SetPanelText(int panel, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(panels_[panel])) label->setText(text);
}

void TvxStatusBar::SetIconSource(std::function<QIcon()> source)
{
    static_cast<IconPanel*>(panels_[0])->source = std::move(source);
    panels_[0]->update();
}

} // namespace tvx

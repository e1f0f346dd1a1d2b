#include "app/status_panels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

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

void LookLikePanel(QLabel* label)
{
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
}

QLabel* FixedPanel(QWidget* parent, int width)
{
    auto* label = new QLabel(parent);
    LookLikePanel(label);
    // An ignored size policy would let the layout squeeze a fixed panel out of sight.
    label->setFixedWidth(width);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// A text panel that grows with the window from its floor. It asks for the width of its
// text, so the shared width goes where the longer text is, but never needs more than its
// floor, so a long text cannot widen the window.
class StretchPanel : public QLabel {
public:
    StretchPanel(QWidget* parent, int floor) : QLabel(parent), floor_(floor)
    {
        LookLikePanel(this);
        setMinimumWidth(floor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override
    {
        const QSize text = QLabel::sizeHint();
        return {std::max(floor_, text.width()), text.height()};
    }
    QSize minimumSizeHint() const override { return {floor_, QLabel::sizeHint().height()}; }

private:
    int floor_;
};

} // namespace

TvxStatusBar::TvxStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sb"));
    // The panels sit in a row of their own: the status bar's layout gives a stretched
    // widget only its minimum and then shares out the rest, whatever its text needs.
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* icon = new IconPanel(row);
    icon->setFixedWidth(20);
    panels_[0] = icon;
    panels_[1] = new StretchPanel(row, 200);
    panels_[2] = FixedPanel(row, 10);
    panels_[3] = new StretchPanel(row, 350);
    panels_[4] = FixedPanel(row, 20);
    // Notes and summaries (panel 1) and the messages of runs (panel 3) share the width
    // the fixed panels leave, each never below its size in the original: each first gets
    // the width of its text, and what a window is short of or has to spare is shared.
    for (int i = 0; i < kPanelCount; ++i) {
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        layout->addWidget(panels_[i]);
    }
    addWidget(row, 1);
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

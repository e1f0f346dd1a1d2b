#include "app/status_panels.h"

#include <QEvent>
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

QLabel* TextPanel(QWidget* parent, int width)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    if (width > 0) {
        label->setFixedWidth(width);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        // A long text must not widen the window.
        label->setMinimumWidth(1);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    return label;
}

} // namespace

TvxStatusBar::TvxStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sb"));
    auto* icon = new IconPanel(this);
    icon->setFixedWidth(20);
    panels_[0] = icon;
    panels_[1] = TextPanel(this, kNotePanelWidth);
    panels_[2] = TextPanel(this, 10);
    panels_[3] = TextPanel(this, 0);
    panels_[4] = TextPanel(this, 20);
    // The messages of runs take the width the fixed panels leave.
    for (int i = 0; i < kPanelCount; ++i) {
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        addWidget(panels_[i], i == 3 ? 1 : 0);
    }
    FitNotePanel();
}

void TvxStatusBar::FitNotePanel()
{
    // 200 pixels held about 40 characters of the original's small font: the notes of
    // commands ("No more directory history for retreat!") must fit in any font.
    panels_[1]->setFixedWidth(std::max(kNotePanelWidth, 40 * panels_[1]->fontMetrics().averageCharWidth()));
}

void TvxStatusBar::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitNotePanel();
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

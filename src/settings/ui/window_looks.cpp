#include "settings/ui/window_looks.h"

#include "app/main_window.h"
#include "lang/ui/language_controller.h"
#include "settings/main_settings.h"

#include <QApplication>
#include <QEvent>
#include <QToolBar>

namespace tvx {

namespace {

// Holds back tool tip events of the whole application while the window's option is off.
class ToolTipGate : public QObject {
public:
    explicit ToolTipGate(TfrmTVX& window) : QObject(&window), window_(window)
    {
        setObjectName(QStringLiteral("toolTipGate"));
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && !TestFlag(window_.Flags(), flag::kToolTips)) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    TfrmTVX& window_;
};

} // namespace

void ApplyGradientBars(TfrmTVX& window)
{
    QToolBar* bar = window.tb();
    if (!bar) return;
    if (TestFlag(window.Flags(), flag::kGradientBars))
        bar->setStyleSheet(QStringLiteral("QToolBar { border: none; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                          " stop:0 palette(light), stop:1 palette(mid)); }"));
    else
        bar->setStyleSheet(QStringLiteral("QToolBar { border: none; border-top: 1px solid palette(mid); }"));
}

void ApplyToolTips(TfrmTVX& window)
{
    if (!window.findChild<QObject*>(QStringLiteral("toolTipGate"), Qt::FindDirectChildrenOnly)) new ToolTipGate(window);
    // The hints of the current language are put on when the option comes on.
    if (TestFlag(window.Flags(), flag::kToolTips) && window.Language()) window.Language()->ApplyHints();
}

} // namespace tvx

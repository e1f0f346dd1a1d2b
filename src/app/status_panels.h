#pragma once
// The main window's status bar: five panels. Panel 0 shows the picture of the
// double-click command, panel 1 hints, notes of commands and summaries, panel 3 messages
// of runs; panels 1 and 3 share the width the fixed others leave.

#include <QIcon>
#include <QStatusBar>

#include <array>
#include <functional>

class QLabel;

namespace tvx {

class TvxStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 5;

    explicit TvxStatusBar(QWidget* parent = nullptr);

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    QWidget* Panel(int panel) const { return panels_[panel]; }
    // Panel 0 asks for its picture on every paint.
    void SetIconSource(std::function<QIcon()> source);

private:
    std::array<QWidget*, kPanelCount> panels_{};
};

} // namespace tvx

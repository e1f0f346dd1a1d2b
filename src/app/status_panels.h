#pragma once
// The main window's status bar: five panels. Panel 0 shows the picture of the
// double-click command, panel 1 hints and notes of commands, panel 3 messages of runs;
// panel 3 takes the width the others, of fixed sizes, leave (panel 1 sized to its font).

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
    static constexpr int kNotePanelWidth = 200; // panel 1, in the original's font

    explicit TvxStatusBar(QWidget* parent = nullptr);

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    QWidget* Panel(int panel) const { return panels_[panel]; }
    // Panel 0 asks for its picture on every paint.
    void SetIconSource(std::function<QIcon()> source);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitNotePanel();

    std::array<QWidget*, kPanelCount> panels_{};
};

} // namespace tvx

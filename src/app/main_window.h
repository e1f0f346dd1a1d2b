#pragma once

#include <QMainWindow>

namespace tvx {

// The main window: owns the state of a run and hosts every component.
class TfrmTVX : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmTVX(QWidget* parent = nullptr);

    QString TitleText() const;

private:
    void UpdateTitle();
};

} // namespace tvx

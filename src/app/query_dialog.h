#pragma once
// A small dialog that asks for one line of text.

#include <QDialog>
#include <QPoint>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tvx {

class TfrmMyQuery : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 488;
    static constexpr int kDesignHeight = 142;

    explicit TfrmMyQuery(QWidget* owner);

    QLabel* lblInput() const { return lblInput_; }
    QLineEdit* leInput() const { return leInput_; }
    QPushButton* btnOk() const { return btnOk_; }
    QPushButton* btnCancel() const { return btnCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblInput_;
    QLineEdit* leInput_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

// Asks through one TfrmMyQuery that lives as long as its owner, placed where the user
// left it last time (centred while no place is known).
class TextAsker {
public:
    explicit TextAsker(QWidget* owner) : owner_(owner) {}

    // True for OK, with the edited text in value; Cancel leaves value as it was.
    bool AskText(const QString& caption, const QString& label, QString& value, bool stayOnTop = false);

    QPoint LastPos() const { return lastPos_; }
    void SetLastPos(QPoint pos) { lastPos_ = pos; }
    TfrmMyQuery* Dialog() const { return dialog_; }
    // Runs before every question (the current language translates the dialog).
    std::function<void(TfrmMyQuery*)> prepare;
    // The stored place, asked for while no place is known; (-1, -1) for none.
    std::function<QPoint()> storedPos;

private:
    QWidget* owner_;
    TfrmMyQuery* dialog_ = nullptr;
    QPoint lastPos_{-1, -1};
};

} // namespace tvx

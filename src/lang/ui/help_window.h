#pragma once
// A plain read-only text window: the localization guide, or any text a caller puts in
// (the list of items whose rename failed, the list of shortcuts).

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tvx {

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

    // The caller fills the caption and the text; the text cannot be edited.
    void SetCallerContent(const QString& caption, const QString& text);
    bool HasCallerContent() const { return callerContent_; }
    QString Text() const;
    void SetTextFont(const QFont& font);
    // "&Close" in the current language.
    void SetCloseCaption(const QString& caption);

    static QString LocalizationGuide();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* memLocalize_;
    QPushButton* btnClose_;
    bool callerContent_ = false;
};

// Shows `lines`, one per line, in a modal TfrmHelp titled `caption`.
void ShowTextList(QWidget* parent, const QString& caption, const QStringList& lines);

} // namespace tvx

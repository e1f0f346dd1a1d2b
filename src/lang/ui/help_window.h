#pragma once
// The program's text window: the localization guide, any text a caller puts in (the list
// of items whose rename failed, the list of shortcuts), or a help file with its contents.

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace tvx {

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    // Help files larger than this are not shown.
    static constexpr qint64 kMaxHelpFileBytes = 8 * 1024 * 1024;

    explicit TfrmHelp(QWidget* parent = nullptr);

    // The caller fills the caption and the text; the text cannot be edited.
    void SetCallerContent(const QString& caption, const QString& text);
    bool HasCallerContent() const { return callerContent_; }
    QString Text() const;
    void SetTextFont(const QFont& font);
    // "&Close" in the current language.
    void SetCloseCaption(const QString& caption);

    // Shows a help file (HTML) with the list of its headings beside it; false when the
    // file cannot be read. Links lead only to places in the same page.
    bool ShowHelpFile(const QString& path);
    QTextBrowser* Browser() const { return brwHelp_; }
    QListWidget* Contents() const { return lstContents_; }

    static QString LocalizationGuide();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillContents();
    void ShowHeading(int row);

    QPlainTextEdit* memLocalize_;
    QSplitter* helpPane_;
    QListWidget* lstContents_;
    QTextBrowser* brwHelp_;
    QPushButton* btnClose_;
    bool callerContent_ = false;
};

// Shows `lines`, one per line, in a modal TfrmHelp titled `caption`.
void ShowTextList(QWidget* parent, const QString& caption, const QStringList& lines);

} // namespace tvx

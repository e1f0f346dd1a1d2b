#pragma once
// Messages to the user: the system message box, or the program's own TfrmMessage when the
// interface is translated or the main window stays on top.

#include "text/message_sink.h"

#include <QDialog>
#include <QPoint>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tvx {

// A text by its id in the current language file; nothing when it has none.
using StringLookup = std::function<std::optional<QString>(int id)>;

struct MessageRequest {
    QString text;
    QString caption;
    int height = 0; // of the own dialog; 0 keeps its design height
    bool translate = false;
    bool stayOnTop = false;
    int iconKind = static_cast<int>(MsgIcon::Information);
    int buttons = kMbOk;
};

// What message dialogs remember between messages of one run of the program.
struct MessageDialogState {
    QPoint lastPos{-1, -1};
    StringLookup lookup; // button captions when translating
};

// Returns the button pressed with the platform's numbers (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7).
int MessageDialog(QWidget* owner, const MessageRequest& request, MessageDialogState& state);
// Looks the caption and text up by id first (ids of 0 or less mean none).
int MessageDialogLoc(QWidget* owner, MessageRequest request, int captionId, int textId,
                     MessageDialogState& state);

// A caption without the periods and commas (also the CJK ones) at its end; the first
// character always stays.
QString TrimCaptionEnd(const QString& caption);
// Long texts (more than 8 line feeds, or 451 characters and more) go into the scrolling memo.
bool ShowsInMemo(const QString& text);

class TfrmMessage : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 544;
    static constexpr int kDesignHeight = 151;

    explicit TfrmMessage(QWidget* owner);

    void Setup(const QString& text, const QString& caption, int buttons, int iconKind, int height,
               bool stayOnTop);
    void TranslateButtons(const StringLookup& lookup);

    QLabel* lblMessage() const { return lblMessage_; }
    QPlainTextEdit* memMessage() const { return memMessage_; }
    QPushButton* btnYesOk() const { return btnYesOk_; }
    QPushButton* btnNo() const { return btnNo_; }
    QPushButton* btnCancel() const { return btnCancel_; }

public Q_SLOTS:
    // Escape and the close box answer Cancel, never Yes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* Button(const char* name, int tag);
    void SetupButtons(int buttons);

    QLabel* img_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QPlainTextEdit* memMessage_ = nullptr;
    QWidget* shpTop_ = nullptr;
    QWidget* pnlBottom_ = nullptr;
    QPushButton* btnYesOk_ = nullptr;
    QPushButton* btnNo_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPushButton* btnYesToAll_ = nullptr;
    QPushButton* btnNoToAll_ = nullptr;
    QString yesCaption_ = QStringLiteral("&Yes");
    QString okCaption_ = QStringLiteral("&OK");
    int firstResult_ = kIdOk;
};

// The GUI's road for messages of the logic: every tvx::ShowMessage lands here.
class GuiMessageSink : public MessageSink {
public:
    explicit GuiMessageSink(QWidget* owner) : owner_(owner) {}
    int Show(const Message& message) override;

    std::function<bool()> stayOnTop;  // the main window's Stay On Top
    std::function<bool()> translate;  // a language other than the innate one is in use
    MessageDialogState state;

private:
    QWidget* owner_;
};

} // namespace tvx

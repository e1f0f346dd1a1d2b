#pragma once
// The From and To texts: Clear Text, the exchange button and the immediate check of the
// To text for characters no file name may hold.

#include "text/message_sink.h"

#include <QObject>
#include <QPointer>

#include <string>

class QWidget;

namespace tvx {

class ActionRegistry;
class PageSwitcher;
struct RenamePageControls;

// The message shown when a To text holds a character no name may hold.
Message ForbiddenCharsMessage(const std::u16string& caption, int captionId);

class FromToTexts : public QObject {
    Q_OBJECT
public:
    FromToTexts(RenamePageControls& controls, ActionRegistry& actions, const PageSwitcher& pages,
                QObject* parent = nullptr);

    // Shows the forbidden-character message when the text holds one; true when it did.
    static bool CheckForbiddenChars(const QString& text, const QString& caption, int captionId);

    void FromToChanged(bool fromEdited);
    void ClearText();
    void Exchange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RenamePageControls& c_;
    ActionRegistry& actions_;
    const PageSwitcher& pages_;
    QPointer<QWidget> focusBeforeClear_;
};

} // namespace tvx

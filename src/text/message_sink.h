#pragma once
// The one road by which logic talks to the user. The GUI installs a sink that shows
// MessageDialog; tests install one that records and answers. Logic never opens a window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvx {

enum class MsgIcon { Error = 0, Information = 1, Question = 2, Warning = 3 };

// Button sets and answers keep the platform's numbers (they are also stored values).
enum MsgButtons : int {
    kMbOk = 0,
    kMbOkCancel = 1,
    kMbAbortRetryIgnore = 2,
    kMbYesNoCancel = 3,
    kMbYesNo = 4,
    kMbRetryCancel = 5
};
enum MsgAnswer : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7
};

struct Message {
    std::u16string text; // innate (English) text
    std::u16string caption;
    int captionId = 0; // 0: not translatable
    int textId = 0;
    MsgIcon icon = MsgIcon::Information;
    int buttons = kMbOk;
    int height = 0;          // of the program's own dialog; 0 keeps its design height
    // The values of the %s/%d places: `text` comes filled in, a translation is filled in
    // with the same values (and refused when its places do not fit them).
    std::vector<std::u16string> textArgs;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int Show(const Message& message) = 0;
};

// Shows a message through the installed sink. Without a sink (a tool, a test that
// did not install one) the message is dropped and the safe answer is returned:
// Cancel where offered, else No, else OK.
int ShowMessage(const Message& message);
int SafeAnswer(int buttons);

// Installs a sink for the lifetime of this object and restores the previous one.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink* sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

} // namespace tvx

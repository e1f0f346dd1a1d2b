/*
 * Routes every message through one global sink, or answers with SafeAnswer when none is set.
 * Scoped installs nest and restore the previous sink on destruction.
 */
#include "text/message_sink.h"

namespace tvx {

namespace {
MessageSink* g_sink = nullptr;
}

int SafeAnswer(int buttons) {
    switch (buttons) {
    case kMbOkCancel:
    case kMbYesNoCancel:
    case kMbRetryCancel:
        return kIdCancel;
    case kMbYesNo:
        return kIdNo;
    case kMbAbortRetryIgnore:
        return kIdAbort;
    default:
        return kIdOk;
    }
}

int ShowMessage(const Message& message) {
    return g_sink ? g_sink->Show(message) : SafeAnswer(message.buttons);
}

// Guards must be destroyed in reverse order of construction, or an older sink comes back.
ScopedMessageSink::ScopedMessageSink(MessageSink* sink) : previous_(g_sink) {
    g_sink = sink;
}
ScopedMessageSink::~ScopedMessageSink() {
    g_sink = previous_;
}

} // namespace tvx

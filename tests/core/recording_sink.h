#pragma once
// A message sink for tests: records every message and gives a chosen answer.

#include "text/message_sink.h"

#include <vector>

namespace tvx::test {

class RecordingSink : public MessageSink {
public:
    explicit RecordingSink(int answer = kIdOk) : answer_(answer), scope_(this) {}
    int Show(const Message& message) override {
        messages.push_back(message);
        return answer_;
    }
    std::vector<Message> messages;

private:
    int answer_;
    ScopedMessageSink scope_;
};

} // namespace tvx::test

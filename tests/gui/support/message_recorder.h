#pragma once
// Records every message the program shows and answers each with a fixed button.

#include "text/message_sink.h"

#include <vector>

class MessageRecorder : public tvx::MessageSink {
public:
    explicit MessageRecorder(int answer = tvx::kIdOk) : answer_(answer), scope_(this) {}
    int Show(const tvx::Message& message) override
    {
        shown.push_back(message);
        return answer_;
    }
    std::vector<tvx::Message> shown;

private:
    int answer_;
    tvx::ScopedMessageSink scope_;
};

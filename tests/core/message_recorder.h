#pragma once
// Records every message logic shows and answers with a queue of answers (OK when empty).

#include "text/message_sink.h"

#include <deque>
#include <vector>

class MessageRecorder : public tvx::MessageSink {
public:
    MessageRecorder() : scope_(this) {}
    int Show(const tvx::Message& message) override
    {
        shown.push_back(message);
        if (answers.empty()) return tvx::kIdOk;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<tvx::Message> shown;
    std::deque<int> answers;

private:
    tvx::ScopedMessageSink scope_;
};

#pragma once
// The checks made before a preview or a rename run touches anything. A failed check
// shows its message and tells where the keyboard focus goes.

#include "rename/rename_texts.h"

#include <optional>
#include <string_view>

namespace tvx {

enum class RunKind { Preview, Rename };
enum class FocusTarget { From, To };

struct RunCheckInput {
    RunKind kind = RunKind::Preview;
    bool commonMode = true;
    std::u16string_view fromText;
    std::u16string_view toText;
    bool caseSensitive = false;
    bool previewPageActive = false;
};

// Empty when every check passes; otherwise the message has been shown.
std::optional<FocusTarget> CheckRunInput(const RunCheckInput& input, const TextLookup& lookup);

} // namespace tvx

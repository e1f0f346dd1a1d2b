#pragma once
// The desktop's trash (the freedesktop Trash: the home trash, or the trash folder at
// the top of the volume).

#include <string>
#include <string_view>

namespace tvx::platform {

enum class TrashStatus { Trashed, NoTrash, Failed };

struct TrashResult {
    TrashStatus status = TrashStatus::Failed;
    int error = 0;         // the host's error number where there is one
    std::u16string reason; // the system's wording of a failure
};

// Moves the entry, a folder with all it holds too, to the trash of its volume.
// NoTrash: the volume has none; the entry is untouched.
TrashResult MoveToTrash(std::u16string_view path);

} // namespace tvx::platform

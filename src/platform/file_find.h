#pragma once
// Finding the first entry that a path names; its last part may hold the wildcards
// '*' and '?'.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvx::platform {

struct FoundEntry {
    std::u16string name; // the entry's own name, without its folder
    uint64_t size = 0;   // 0 for folders
    int64_t modifiedMs = 0;
    bool isDirectory = false;
};

// nullopt when nothing matches or the folder cannot be read.
std::optional<FoundEntry> FindFirstEntry(std::u16string_view path);

} // namespace tvx::platform

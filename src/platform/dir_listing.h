#pragma once
// Reading a folder's entries and the process's current directory.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tvx::platform {

struct DirEntryInfo {
    std::string_view name;   // raw bytes as the system gives them; valid only during the call
    uint64_t size = 0;       // 0 for folders
    int64_t modifiedMs = 0;  // last write, UTC, milliseconds since 1970
    bool isDirectory = false;
};

using DirEntryVisitor = std::function<void(const DirEntryInfo&)>;

// Calls the visitor for every entry of the folder except "." and "..", in the order the
// system gives them. Links are followed; a broken link is reported as itself. False
// when the folder cannot be opened (nothing is reported then).
bool ForEachDirEntry(std::u16string_view folder, const DirEntryVisitor& visit);

// Makes the folder the process's current directory; false when it cannot be entered.
bool ChangeCurrentDirectory(std::u16string_view folder);
// The process's current directory as an absolute path; empty when it cannot be read.
std::u16string CurrentDirectory();
bool DirectoryExists(std::u16string_view path);

} // namespace tvx::platform

#pragma once
// Renaming an entry inside one folder without ever replacing what is already there:
// an existing file, an empty or a full folder under the new name makes the move fail.

#include <string>
#include <string_view>

namespace tvx::platform {

enum class MoveFailure {
    None,
    TargetExists,  // the new name is taken
    SourceMissing, // the entry is gone (renamed or deleted by someone else)
    AccessDenied,
    ReadOnly,
    Busy,
    BadName,       // empty, "." or "..", a separator, NUL, or no byte form on this host
    NameTooLong,
    FolderMissing, // the folder cannot be opened
    Other
};

struct MoveResult {
    MoveFailure failure = MoveFailure::None;
    int errorNumber = 0; // the host's error code where there is one
    bool Ok() const { return failure == MoveFailure::None; }
};

// A short English reason for a failed move, for lists and tool tips.
std::u16string DescribeMoveFailure(const MoveResult& result);

// True when `name` can be a single entry name on this host and comes back unchanged
// from the system.
bool IsUsableEntryName(std::u16string_view name);

char16_t PathSeparator();
// folder + separator (unless the folder ends with one) + name.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);
// Splits at the last separator: ("/a/b", "c") for "/a/b/c"; the root keeps its separator.
std::pair<std::u16string, std::u16string> SplitPath(std::u16string_view path);

// Holds one folder open for a batch of moves, so a long run does not resolve the
// folder path again for every name.
class FolderMover {
public:
    explicit FolderMover(std::u16string_view folder);
    ~FolderMover();
    FolderMover(const FolderMover&) = delete;
    FolderMover& operator=(const FolderMover&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    MoveResult Move(std::u16string_view oldName, std::u16string_view newName);

private:
    int fd_ = -1;
};

// One move of oldName to newName inside folder.
MoveResult MoveInFolder(std::u16string_view folder, std::u16string_view oldName,
                        std::u16string_view newName);

// The fallback for file systems without an atomic no-replace rename: a hard link under
// the new name (which fails when the name is taken), then the old name removed. Files
// only. Exposed so that it can be tested on any file system.
MoveResult MoveByLink(int folderFd, const std::string& oldName, const std::string& newName);

} // namespace tvx::platform

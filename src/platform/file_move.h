#pragma once
// Renaming an entry inside one folder without ever replacing what is already there:
// an existing file, an empty or a full folder under the new name makes the move fail.

#include "platform/entry_identity.h"

#include <functional>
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
    SourceChanged, // another program changed the entry during the move; both names were kept
    Other
};

struct MoveResult {
    MoveFailure failure = MoveFailure::None;
    int errorNumber = 0; // the host's error code where there is one
    // Set when a failed move could not put the entry back: the name it is left under.
    std::u16string leftAs;
    bool Ok() const { return failure == MoveFailure::None; }
};

// A short English reason for a failed move, for lists and tool tips.
std::u16string DescribeMoveFailure(const MoveResult& result);

// True when `name` can be a single entry name on this host and comes back unchanged
// from the system.
bool IsUsableEntryName(std::u16string_view name);

// The longest entry name, in bytes, that the file system holding `folder` takes (255
// on most Linux file systems, and when the folder cannot be asked).
size_t NameLimit(std::u16string_view folder);
// Why `name` cannot become an entry name where names take at most `limit` bytes:
// BadName, NameTooLong, or None when it can. The move makes the same check first.
MoveFailure CheckNewName(std::u16string_view name, size_t limit);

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
    // The identity of the entry under `name` (not following a link); unknown when there
    // is none.
    EntryIdentity Identify(std::u16string_view name) const;
    // The identity of the folder itself, and its stamp now.
    EntryIdentity FolderIdentity() const;
    FolderStamp Stamp() const;

private:
    int fd_ = -1;
    size_t nameLimit_ = 0;
};

// One move of oldName to newName inside folder.
MoveResult MoveInFolder(std::u16string_view folder, std::u16string_view oldName,
                        std::u16string_view newName);

// The fallbacks below are exposed so that they can be tested on any file system; the
// hook runs between their two steps, where another program could change the folder.
using BetweenStepsHook = std::function<void()>;

// For files on a file system without an atomic no-replace rename: a hard link under the
// new name (which fails when the name is taken), then the old name removed, but only
// while it still holds the linked file.
MoveResult MoveByLink(int folderFd, const std::string& oldName, const std::string& newName,
                      const BetweenStepsHook& between = {});

// For folders there, and files where hard links are refused: the new name is made ours
// first as an empty placeholder of the same kind (which fails when the name is taken),
// and the entry is renamed over it while it is still that placeholder.
MoveResult MoveOverPlaceholder(int folderFd, const std::string& oldName, const std::string& newName,
                               const BetweenStepsHook& between = {});

// A case-only rename on a case-insensitive file system, through a free temporary name.
// When neither the new name nor the way back works, the result names where the entry is.
MoveResult MoveThroughTemporary(int folderFd, const std::string& oldName, const std::string& newName,
                                const BetweenStepsHook& between = {});

} // namespace tvx::platform

#pragma once
// What tells one file from another whatever its name: the device its file system is on
// and its inode there.

#include <cstdint>

struct stat;

namespace tvx::platform {

struct EntryIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    // Inode 0 stands for "not known" (no entry, or not looked at).
    bool Known() const { return inode != 0; }
    bool operator==(const EntryIdentity&) const = default;
};

// What tells whether a folder's entries changed since a moment: an entry added, removed
// or renamed changes the folder's modification and change times.
struct FolderStamp {
    EntryIdentity folder;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    int64_t takenNs = 0; // the system time when the stamp was taken
    bool Known() const { return folder.Known(); }
};

// True when the folder shows the same times now as when it was listed, and the listing
// came two seconds or more after its last change: a file system keeps its times in
// ticks (two seconds on FAT), so a change made soon after another could leave them as
// they were.
inline bool UnchangedSinceListed(const FolderStamp& listed, const FolderStamp& now)
{
    constexpr int64_t kSettledNs = 2000000000;
    return listed.Known() && listed.folder == now.folder && listed.modifiedNs == now.modifiedNs &&
           listed.changedNs == now.changedNs && listed.changedNs + kSettledNs <= listed.takenNs &&
           listed.modifiedNs + kSettledNs <= listed.takenNs;
}

// The stamp of a folder the host has looked at, taken now.
FolderStamp StampOf(const struct stat& st);

} // namespace tvx::platform

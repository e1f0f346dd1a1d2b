#pragma once
// What tells one file from another whatever its name: the device its file system is on
// and its inode there.

#include <cstdint>

namespace tvx::platform {

struct EntryIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    // Inode 0 stands for "not known" (no entry, or not looked at).
    bool Known() const { return inode != 0; }
    bool operator==(const EntryIdentity&) const = default;
};

} // namespace tvx::platform

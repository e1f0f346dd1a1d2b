#pragma once
// The file system steps that copying, moving and deleting whole entries are made of.
// Paths are the program's names (see file_names.h); results are the host's error
// numbers, 0 for success.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

enum class EntryKind { Missing, File, Folder, Link, Other };

struct EntryFacts {
    EntryKind kind = EntryKind::Missing;
    uint64_t size = 0;
    uint32_t mode = 0;   // permission bits
    uint32_t owner = 0;  // user id
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t accessNs = 0;
    int64_t modifiedNs = 0;
    int error = 0;       // why the entry could not be looked at (ENOENT when missing)
};

// Looks at the entry itself, or where a link leads with `followLinks`.
EntryFacts LookAtEntry(std::u16string_view path, bool followLinks = false);

// Gives the entry a new path, in another folder too, and fails with EEXIST when the new
// path is taken (a file, or a folder, empty or not). EXDEV: the paths lie on two volumes.
int RenameNoReplace(std::u16string_view from, std::u16string_view to);
// The same, but a file at `to` is replaced: only for a replace the user asked for.
int RenameReplacing(std::u16string_view from, std::u16string_view to);

// Called after each chunk with the bytes of that chunk; false stops the copy.
using ChunkCallback = std::function<bool(uint64_t bytes)>;
// Copies a regular file to `to`, which must not exist yet: its bytes, its permission
// bits and its times. `durable` flushes the copy to the disk before it returns. On any
// failure, or when the callback stops it (ECANCELED), nothing is left at `to`.
int CopyFileTo(std::u16string_view from, std::u16string_view to, const ChunkCallback& onChunk,
               bool durable);
// Makes a symbolic link at `to` that points where the one at `from` points.
int CopyLinkTo(std::u16string_view from, std::u16string_view to);
// A new folder only its owner can enter, for filling before its real permissions.
int MakePrivateFolder(std::u16string_view path);
// Gives an entry the permission bits and the times of `facts`.
int ApplyEntryFacts(std::u16string_view path, const EntryFacts& facts);
int RemoveFileEntry(std::u16string_view path);   // a file or a link
int RemoveEmptyFolder(std::u16string_view path);
// The names in a folder, without "." and "..".
std::vector<std::u16string> ListEntryNames(std::u16string_view folder, int* error);
// Whether the user may make and remove entries in the folder.
bool CanWriteInto(std::u16string_view folder);
// The absolute path with every link resolved; empty when it does not exist.
std::u16string ResolvedPath(std::u16string_view path);

} // namespace tvx::platform

#pragma once
// The names of every entry of a folder (files, folders, links; not "." and ".."),
// read without looking at each entry, for checks that need only the names.

#include "platform/entry_identity.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

// False when the folder cannot be read; `names` then stays empty.
bool ReadEntryNames(std::u16string_view folder, std::vector<std::u16string>& names);
// The same names handed one by one to `visit`, none of them kept, each with the inode
// number the listing gives it (0 where it gives none). With `stamp`: the folder's
// stamp, taken before its names are read.
using EntryNameVisitor = std::function<void(std::u16string_view name, uint64_t inode)>;
bool ForEachEntryName(std::u16string_view folder, const EntryNameVisitor& visit, FolderStamp* stamp = nullptr);

} // namespace tvx::platform

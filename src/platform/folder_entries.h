#pragma once
// The names of every entry of a folder (files, folders, links; not "." and ".."),
// read without looking at each entry, for checks that need only the names.

#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

// False when the folder cannot be read; `names` then stays empty.
bool ReadEntryNames(std::u16string_view folder, std::vector<std::u16string>& names);

} // namespace tvx::platform

#pragma once
// The names of every entry of a folder (files, folders, links; not "." and ".."),
// read without looking at each entry, for checks that need only the names.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

// False when the folder cannot be read; `names` then stays empty.
bool ReadEntryNames(std::u16string_view folder, std::vector<std::u16string>& names);
// The same names handed one by one to `visit`, none of them kept.
bool ForEachEntryName(std::u16string_view folder, const std::function<void(std::u16string_view)>& visit);

} // namespace tvx::platform

#include "platform/folder_entries.h"

#include "platform/file_names.h"

#include <cstring>
#include <dirent.h>

namespace tvx::platform {

bool ReadEntryNames(std::u16string_view folder, std::vector<std::u16string>& names)
{
    names.clear();
    return ForEachEntryName(folder, [&](std::u16string_view name) { names.emplace_back(name); });
}

bool ForEachEntryName(std::u16string_view folder, const std::function<void(std::u16string_view)>& visit)
{
    std::string path = EncodeFileName(folder);
    DIR* dir = path.empty() ? nullptr : opendir(path.c_str());
    if (!dir) return false;
    std::u16string decoded;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        decoded = DecodeFileName(name);
        visit(decoded);
    }
    closedir(dir);
    return true;
}

} // namespace tvx::platform

#include "browse/subfolders.h"

#include "platform/dir_listing.h"
#include "platform/file_names.h"

namespace tvx {

namespace {

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

} // namespace

bool ListSubfolders(const QString& folder, std::vector<SubfolderEntry>& out)
{
    if (folder.isEmpty()) return false;
    return platform::ForEachDirEntry(View(folder), [&out](const platform::DirEntryInfo& entry) {
        if (!entry.isDirectory) return;
        out.push_back({QString::fromStdU16String(platform::DecodeFileName(entry.name)),
                       entry.name.front() == '.'});
    });
}

bool IsExistingFolder(const QString& path) { return platform::DirectoryExists(View(path)); }

bool ChangeCurrentFolder(const QString& path) { return platform::ChangeCurrentDirectory(View(path)); }

QString CurrentFolder() { return QString::fromStdU16String(platform::CurrentDirectory()); }

} // namespace tvx

#include "browse/subfolders.h"

#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "platform/locale_compare.h"

#include <algorithm>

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
    platform::FolderReader reader(View(folder));
    if (!reader.IsOpen()) return false;
    while (reader.Next()) {
        if (!reader.IsDirectory()) continue;
        out.push_back({QString::fromStdU16String(platform::DecodeFileName(reader.Name())), reader.Name().front() == '.'});
    }
    return true;
}

bool HasSubfolders(const QString& folder)
{
    if (folder.isEmpty()) return false;
    platform::FolderReader reader(View(folder));
    while (reader.Next()) {
        if (reader.IsDirectory()) return true;
    }
    return false;
}

void SortSubfolders(std::vector<SubfolderEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const SubfolderEntry& a, const SubfolderEntry& b) {
        const int order = platform::LocaleCompare(View(a.name), View(b.name), false);
        return order != 0 ? order < 0 : a.name < b.name;
    });
}

bool IsExistingFolder(const QString& path) { return platform::DirectoryExists(View(path)); }

bool ChangeCurrentFolder(const QString& path) { return platform::ChangeCurrentDirectory(View(path)); }

QString CurrentFolder() { return QString::fromStdU16String(platform::CurrentDirectory()); }

} // namespace tvx

/*
 * Lists and orders a folder's subfolders and wraps the platform directory calls, passing QStrings
 * to them as UTF-16 views made by View.
 */
#include "browse/subfolders.h"

#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "platform/locale_compare.h"

#include <algorithm>

namespace tvx {

namespace {

std::u16string_view View(const QString& text)
{
    // The view borrows the QString's buffer, so it is valid only while that string lives
    // unchanged.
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

void SortSubfolders(std::vector<SubfolderEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const SubfolderEntry& a, const SubfolderEntry& b) {
        const int order = platform::LocaleCompare(View(a.name), View(b.name), false);
        // Names the locale ranks equal fall back to code-unit order, so "Docs" comes before "docs"
        // whatever order they arrived in.
        return order != 0 ? order < 0 : a.name < b.name;
    });
}

bool IsExistingFolder(const QString& path) { return platform::DirectoryExists(View(path)); }

bool ChangeCurrentFolder(const QString& path) { return platform::ChangeCurrentDirectory(View(path)); }

QString CurrentFolder() { return QString::fromStdU16String(platform::CurrentDirectory()); }

} // namespace tvx

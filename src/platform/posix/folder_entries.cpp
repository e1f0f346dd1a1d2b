/*
 * Lists a folder's entry names, decoded to UTF-16, through a visitor. It can also record a
 * FolderStamp of the folder's identity and times, taken from the same open handle.
 */
#include "platform/folder_entries.h"

#include "platform/file_names.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

namespace tvx::platform {

// Device and inode identify the folder. Its modification and change times, plus the current
// wall-clock time, let a later stamp be compared with this one.
FolderStamp StampOf(const struct stat& st)
{
    FolderStamp stamp;
    stamp.folder = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    stamp.takenNs = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    return stamp;
}

bool ReadEntryNames(std::u16string_view folder, std::vector<std::u16string>& names)
{
    names.clear();
    return ForEachEntryName(folder, [&](std::u16string_view name, uint64_t) { names.emplace_back(name); });
}

bool ForEachEntryName(std::u16string_view folder, const EntryNameVisitor& visit, FolderStamp* stamp)
{
    // The stamp is cleared first, so a failed open or fstat leaves it empty.
    if (stamp) *stamp = {};
    std::string path = EncodeFileName(folder);
    DIR* dir = path.empty() ? nullptr : opendir(path.c_str());
    if (!dir) return false;
    struct stat st {};
    if (stamp && fstat(dirfd(dir), &st) == 0) *stamp = StampOf(st);
    // One buffer is reused for every name, so the view passed to the visitor is valid only during
    // that call; ReadEntryNames therefore copies it.
    std::u16string decoded;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        DecodeFileNameInto(name, decoded);
        visit(decoded, static_cast<uint64_t>(entry->d_ino));
    }
    closedir(dir);
    return true;
}

} // namespace tvx::platform

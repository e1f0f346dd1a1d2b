/*
 * Answers folder queries for QString paths: listing subfolders, testing whether a path is a
 * folder, and getting or changing the current folder. Each path goes through EncodeFileName and
 * each name read back goes through DecodeFileName, so names that are not valid UTF-8 survive the
 * round trip.
 */
#include "platform/folders.h"

#include "platform/file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <string>

namespace tvx::platform {

namespace {

std::string Encoded(const QString& path)
{
    return EncodeFileName(std::u16string_view(reinterpret_cast<const char16_t*>(path.utf16()),
                                              static_cast<size_t>(path.size())));
}

QString Decoded(std::string_view bytes)
{
    return QString::fromStdU16String(DecodeFileName(bytes));
}

bool IsDirectoryEntry(int dirFd, const dirent* entry)
{
    // d_type answers without a system call. A link, or a file system that leaves the type unknown,
    // needs fstatat, which follows links, so a link to a folder counts as a folder.
    if (entry->d_type == DT_DIR) return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
    struct stat st;
    return fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool ListSubfolders(const QString& folder, std::vector<SubfolderEntry>& out)
{
    DIR* dir = opendir(Encoded(folder).c_str());
    if (!dir) return false;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        if (!IsDirectoryEntry(fd, entry)) continue;
        // Results are appended to out rather than replacing it; the flag is true for names that
        // start with a dot.
        out.push_back({Decoded(name), name.front() == '.'});
    }
    closedir(dir);
    return true;
}

bool IsFolder(const QString& path)
{
    // An empty path is refused rather than passed to stat.
    if (path.isEmpty()) return false;
    struct stat st;
    return stat(Encoded(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ChangeCurrentFolder(const QString& path)
{
    return !path.isEmpty() && chdir(Encoded(path).c_str()) == 0;
}

QString CurrentFolder()
{
    std::string buffer(4096, '\0');
    // getcwd fails with ERANGE when the buffer is too short, so the buffer doubles, 4096 then 8192
    // and so on, until the path fits.
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    // c_str stops the name at the terminator that getcwd wrote.
    return Decoded(buffer.c_str());
}

} // namespace tvx::platform

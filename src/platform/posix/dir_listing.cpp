#include "platform/dir_listing.h"

#include "platform/file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace tvx::platform {

namespace {

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

int64_t MillisecondsOf(const struct timespec& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

bool ForEachDirEntry(std::u16string_view folder, const DirEntryVisitor& visit)
{
    std::string path = EncodeFileName(folder);
    if (path.empty()) return false;
    std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
    if (!dir) return false;
    int fd = dirfd(dir.get());
    DirEntryInfo info;
    while (struct dirent* entry = readdir(dir.get())) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        struct stat st;
        if (fstatat(fd, entry->d_name, &st, 0) != 0
            && fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            continue; // vanished between readdir and stat
        }
        info.name = std::string_view(entry->d_name, std::strlen(entry->d_name));
        info.isDirectory = S_ISDIR(st.st_mode);
        info.size = info.isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        info.modifiedMs = MillisecondsOf(st.st_mtim);
        visit(info);
    }
    return true;
}

bool ChangeCurrentDirectory(std::u16string_view folder)
{
    std::string path = EncodeFileName(folder);
    return !path.empty() && chdir(path.c_str()) == 0;
}

std::u16string CurrentDirectory()
{
    std::string buffer(4096, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::strlen(buffer.c_str()));
    return DecodeFileName(buffer);
}

bool DirectoryExists(std::u16string_view path)
{
    std::string bytes = EncodeFileName(path);
    struct stat st;
    return !bytes.empty() && stat(bytes.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace tvx::platform

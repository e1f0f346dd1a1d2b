/*
 * Lists a folder's entries and answers questions about the current entry; also provides
 * current-directory and folder-existence helpers. FolderReader opens the folder once. Each Next
 * moves to the next entry other than "." and "..", keeping its name and the type readdir reports.
 * IsDirectory and Facts then stat that name relative to the open folder. The name points into
 * readdir's buffer, so it stays valid only until the next Next, and these queries need a Next that
 * returned true.
 */
#include "platform/dir_listing.h"

#include "platform/file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tvx::platform {

namespace {

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

int64_t MillisecondsOf(const struct timespec& t)
{
    // Gives whole milliseconds: 2 s and 500000000 ns make 2500.
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

EntryType TypeOf(unsigned char type)
{
    switch (type) {
    case DT_REG: return EntryType::File;
    case DT_DIR: return EntryType::Directory;
    case DT_LNK: return EntryType::Link;
    // File systems that do not fill in the entry type report DT_UNKNOWN.
    case DT_UNKNOWN: return EntryType::Unknown;
    default: return EntryType::Other;
    }
}

DIR* Dir(void* handle) { return static_cast<DIR*>(handle); }

} // namespace

FolderReader::FolderReader(std::u16string_view folder)
{
    std::string path = EncodeFileName(folder);
    if (!path.empty()) handle_ = opendir(path.c_str());
}

FolderReader::~FolderReader()
{
    if (handle_) closedir(Dir(handle_));
}

bool FolderReader::Next()
{
    if (!handle_) return false;
    while (struct dirent* entry = readdir(Dir(handle_))) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        name_ = std::string_view(entry->d_name, std::strlen(entry->d_name));
        type_ = TypeOf(entry->d_type);
        return true;
    }
    name_ = {};
    return false;
}

bool FolderReader::IsDirectory() const
{
    if (type_ == EntryType::Directory) return true;
    // Unknown types and links are settled by a stat that follows links, so a link to a folder
    // counts as a folder.
    if (type_ != EntryType::Unknown && type_ != EntryType::Link) return false;
    struct stat st;
    return fstatat(dirfd(Dir(handle_)), name_.data(), &st, 0) == 0 && S_ISDIR(st.st_mode);
}

bool FolderReader::Facts(EntryFacts& facts) const
{
    const int fd = dirfd(Dir(handle_));
    struct stat st;
    // A link whose target is gone falls back to the link's own facts.
    if (fstatat(fd, name_.data(), &st, 0) != 0 && fstatat(fd, name_.data(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    facts.isDirectory = S_ISDIR(st.st_mode);
    facts.size = facts.isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
    facts.modifiedMs = MillisecondsOf(st.st_mtim);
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
    // Doubles the buffer while the path does not fit. Any other error gives an empty path.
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

#include "platform/file_move.h"

#include "platform/file_names.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tvx::platform {

namespace {

MoveResult Failed(MoveFailure failure, int errorNumber = 0) { return {failure, errorNumber}; }

MoveResult FromErrno(int e)
{
    switch (e) {
    case 0: return {};
    case EEXIST:
    case ENOTEMPTY: return Failed(MoveFailure::TargetExists, e);
    case ENOENT: return Failed(MoveFailure::SourceMissing, e);
    case EACCES:
    case EPERM: return Failed(MoveFailure::AccessDenied, e);
    case EROFS: return Failed(MoveFailure::ReadOnly, e);
    case EBUSY:
    case ETXTBSY: return Failed(MoveFailure::Busy, e);
    case ENAMETOOLONG: return Failed(MoveFailure::NameTooLong, e);
    default: return Failed(MoveFailure::Other, e);
    }
}

int RenameNoReplace(int fd, const char* from, const char* to)
{
    // Called through syscall() so that older C libraries without the wrapper work too.
    return static_cast<int>(syscall(SYS_renameat2, fd, from, fd, to, RENAME_NOREPLACE));
}

bool SameEntry(int fd, const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    if (fstatat(fd, a.c_str(), &sa, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (fstatat(fd, b.c_str(), &sb, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Where the new name only differs in case on a case-insensitive file system, the
// system reports the name as taken by the entry itself: go through a free temporary
// name, and come back to the old name when the second step fails.
MoveResult MoveThroughTemporary(int fd, const std::string& from, const std::string& to)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string temp = ".tvx-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        if (RenameNoReplace(fd, from.c_str(), temp.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return FromErrno(errno);
        }
        if (RenameNoReplace(fd, temp.c_str(), to.c_str()) == 0) return {};
        int e = errno;
        RenameNoReplace(fd, temp.c_str(), from.c_str());
        return FromErrno(e);
    }
    return Failed(MoveFailure::Other, EEXIST);
}

// Last resort for folders on a file system that has neither the no-replace rename nor
// hard links: look first, then rename. Only another program racing us could slip in.
MoveResult MoveAfterCheck(int fd, const std::string& from, const std::string& to)
{
    struct stat st {};
    if (fstatat(fd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return Failed(MoveFailure::TargetExists, EEXIST);
    if (errno != ENOENT) return FromErrno(errno);
    if (renameat(fd, from.c_str(), fd, to.c_str()) != 0) return FromErrno(errno);
    return {};
}

MoveResult MoveEncoded(int fd, const std::string& from, const std::string& to)
{
    if (from == to) {
        struct stat st {};
        if (fstatat(fd, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return FromErrno(errno);
        return {}; // the entry already carries the name
    }
    if (RenameNoReplace(fd, from.c_str(), to.c_str()) == 0) return {};
    int e = errno;
    if (e == EEXIST && SameEntry(fd, from, to)) return MoveThroughTemporary(fd, from, to);
    if (e != EINVAL && e != ENOSYS) return FromErrno(e);

    // The file system does not know the no-replace flag.
    struct stat st {};
    if (fstatat(fd, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return FromErrno(errno);
    if (!S_ISDIR(st.st_mode)) {
        MoveResult linked = MoveByLink(fd, from, to);
        if (linked.Ok() || (linked.errorNumber != EPERM && linked.errorNumber != EOPNOTSUPP))
            return linked;
    }
    return MoveAfterCheck(fd, from, to);
}

} // namespace

std::u16string DescribeMoveFailure(const MoveResult& result)
{
    switch (result.failure) {
    case MoveFailure::None: return u"";
    case MoveFailure::TargetExists: return u"an entry with the new name already exists";
    case MoveFailure::SourceMissing: return u"the entry is no longer there";
    case MoveFailure::AccessDenied: return u"permission denied";
    case MoveFailure::ReadOnly: return u"the file system is read-only";
    case MoveFailure::Busy: return u"the entry is in use";
    case MoveFailure::BadName: return u"the new name cannot be used on this system";
    case MoveFailure::NameTooLong: return u"the name is too long";
    case MoveFailure::FolderMissing: return u"the folder cannot be opened";
    case MoveFailure::Other: break;
    }
    return DecodeFileName(std::strerror(result.errorNumber));
}

bool IsUsableEntryName(std::u16string_view name)
{
    if (name.empty() || name == u"." || name == u"..") return false;
    if (name.find_first_of(std::u16string_view(u"/\0", 2)) != std::u16string_view::npos) return false;
    // A unit without a byte form would reach the disk as another name.
    return DecodeFileName(EncodeFileName(name)) == name;
}

char16_t PathSeparator() { return u'/'; }

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name)
{
    std::u16string path(folder);
    if (path.empty() || path.back() != PathSeparator()) path += PathSeparator();
    path += name;
    return path;
}

std::pair<std::u16string, std::u16string> SplitPath(std::u16string_view path)
{
    auto at = path.rfind(PathSeparator());
    if (at == std::u16string_view::npos) return {u"", std::u16string(path)};
    std::u16string folder(path.substr(0, at == 0 ? 1 : at));
    return {folder, std::u16string(path.substr(at + 1))};
}

FolderMover::FolderMover(std::u16string_view folder)
{
    std::string path = EncodeFileName(folder);
    if (!path.empty()) fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderMover::~FolderMover()
{
    if (fd_ >= 0) close(fd_);
}

MoveResult FolderMover::Move(std::u16string_view oldName, std::u16string_view newName)
{
    if (fd_ < 0) return Failed(MoveFailure::FolderMissing, ENOENT);
    if (!IsUsableEntryName(oldName) || !IsUsableEntryName(newName)) return Failed(MoveFailure::BadName);
    return MoveEncoded(fd_, EncodeFileName(oldName), EncodeFileName(newName));
}

MoveResult MoveInFolder(std::u16string_view folder, std::u16string_view oldName,
                        std::u16string_view newName)
{
    FolderMover mover(folder);
    return mover.Move(oldName, newName);
}

MoveResult MoveByLink(int folderFd, const std::string& oldName, const std::string& newName)
{
    if (linkat(folderFd, oldName.c_str(), folderFd, newName.c_str(), 0) != 0) return FromErrno(errno);
    if (unlinkat(folderFd, oldName.c_str(), 0) != 0) {
        int e = errno;
        unlinkat(folderFd, newName.c_str(), 0); // keep exactly one name
        return FromErrno(e);
    }
    return {};
}

} // namespace tvx::platform

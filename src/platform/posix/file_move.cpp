#include "platform/file_move.h"

#include "platform/file_names.h"

#include <algorithm>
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

constexpr size_t kUsualNameLimit = 255;

MoveResult Failed(MoveFailure failure, int errorNumber = 0) { return {failure, errorNumber, {}}; }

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

size_t LimitOrUsual(long limit) { return limit > 0 ? static_cast<size_t>(limit) : kUsualNameLimit; }

int RenameNoReplace(int fd, const char* from, const char* to)
{
    // Called through syscall() so that older C libraries without the wrapper work too.
    return static_cast<int>(syscall(SYS_renameat2, fd, from, fd, to, RENAME_NOREPLACE));
}

bool StatEntry(int fd, const std::string& name, struct stat& st)
{
    return fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool SameIdentity(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool SameEntry(int fd, const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return StatEntry(fd, a, sa) && StatEntry(fd, b, sb) && SameIdentity(sa, sb);
}

// An empty file or folder under `name`, made only when the name is free; its identity
// goes to `made`. Returns 0 or the error.
int MakePlaceholder(int fd, const std::string& name, bool folder, struct stat& made)
{
    int entry = -1;
    if (folder) {
        if (mkdirat(fd, name.c_str(), 0700) != 0) return errno;
        entry = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } else {
        entry = openat(fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (entry < 0) return errno;
    int e = fstat(entry, &made) == 0 ? 0 : errno;
    close(entry);
    return e;
}

// Removes a placeholder we made, unless someone else's entry has taken its place.
void RemovePlaceholder(int fd, const std::string& name, const struct stat& ours)
{
    struct stat now {};
    if (!StatEntry(fd, name, now) || !SameIdentity(now, ours)) return;
    unlinkat(fd, name.c_str(), S_ISDIR(ours.st_mode) ? AT_REMOVEDIR : 0);
}

MoveResult MoveEncoded(int fd, const std::string& from, const std::string& to)
{
    if (from == to) {
        struct stat st {};
        if (!StatEntry(fd, from, st)) return FromErrno(errno);
        return {}; // the entry already carries the name
    }
    if (RenameNoReplace(fd, from.c_str(), to.c_str()) == 0) return {};
    int e = errno;
    // Where the new name only differs in case on a case-insensitive file system, the
    // system reports the name as taken by the entry itself.
    if (e == EEXIST && SameEntry(fd, from, to)) return MoveThroughTemporary(fd, from, to);
    if (e != EINVAL && e != ENOSYS) return FromErrno(e);

    // The file system does not know the no-replace flag.
    struct stat st {};
    if (!StatEntry(fd, from, st)) return FromErrno(errno);
    if (!S_ISDIR(st.st_mode)) {
        MoveResult linked = MoveByLink(fd, from, to);
        if (linked.Ok() || (linked.errorNumber != EPERM && linked.errorNumber != EOPNOTSUPP))
            return linked;
    }
    return MoveOverPlaceholder(fd, from, to);
}

} // namespace

std::u16string DescribeMoveFailure(const MoveResult& result)
{
    std::u16string text;
    switch (result.failure) {
    case MoveFailure::None: return u"";
    case MoveFailure::TargetExists: text = u"an entry with the new name already exists"; break;
    case MoveFailure::SourceMissing: text = u"the entry is no longer there"; break;
    case MoveFailure::AccessDenied: text = u"permission denied"; break;
    case MoveFailure::ReadOnly: text = u"the file system is read-only"; break;
    case MoveFailure::Busy: text = u"the entry is in use"; break;
    case MoveFailure::BadName: text = u"the new name cannot be used on this system"; break;
    case MoveFailure::NameTooLong: text = u"the name is too long"; break;
    case MoveFailure::FolderMissing: text = u"the folder cannot be opened"; break;
    case MoveFailure::SourceChanged:
        text = u"another program changed the entry during the move; both names were kept";
        break;
    case MoveFailure::Other: text = DecodeFileName(std::strerror(result.errorNumber)); break;
    }
    if (!result.leftAs.empty()) text += u"; it is now named \"" + result.leftAs + u"\"";
    return text;
}

namespace {
// ASCII names are their own byte form: the common case needs no conversion.
bool IsAscii(std::u16string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char16_t unit) { return unit < 0x80; });
}
} // namespace

bool IsUsableEntryName(std::u16string_view name)
{
    if (name.empty() || name == u"." || name == u"..") return false;
    // One pass: the forecast asks this of two names per row.
    bool ascii = true;
    for (char16_t unit : name) {
        if (unit == u'/' || unit == 0) return false;
        ascii = ascii && unit < 0x80;
    }
    // A unit without a byte form would reach the disk as another name.
    return ascii || DecodeFileName(EncodeFileName(name)) == name;
}

size_t NameLimit(std::u16string_view folder)
{
    std::string path = EncodeFileName(folder);
    return LimitOrUsual(path.empty() ? -1 : pathconf(path.c_str(), _PC_NAME_MAX));
}

MoveFailure CheckNewName(std::u16string_view name, size_t limit)
{
    if (!IsUsableEntryName(name)) return MoveFailure::BadName;
    if ((IsAscii(name) ? name.size() : EncodeFileName(name).size()) > limit) return MoveFailure::NameTooLong;
    return MoveFailure::None;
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
    if (fd_ >= 0) nameLimit_ = LimitOrUsual(fpathconf(fd_, _PC_NAME_MAX));
}

FolderMover::~FolderMover()
{
    if (fd_ >= 0) close(fd_);
}

MoveResult FolderMover::Move(std::u16string_view oldName, std::u16string_view newName)
{
    if (fd_ < 0) return Failed(MoveFailure::FolderMissing, ENOENT);
    if (!IsUsableEntryName(oldName)) return Failed(MoveFailure::BadName);
    if (MoveFailure refused = CheckNewName(newName, nameLimit_); refused != MoveFailure::None)
        return Failed(refused, refused == MoveFailure::NameTooLong ? ENAMETOOLONG : 0);
    return MoveEncoded(fd_, EncodeFileName(oldName), EncodeFileName(newName));
}

EntryIdentity FolderMover::Identify(std::u16string_view name) const
{
    if (fd_ < 0) return {};
    // Only an entry of this folder: no path, no "." or "..".
    std::string bytes = EncodeFileName(name);
    if (bytes.empty() || bytes == "." || bytes == ".." ||
        bytes.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return {};
    struct stat st {};
    if (!StatEntry(fd_, bytes, st)) return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

FolderStamp FolderMover::Stamp() const
{
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return {};
    return StampOf(st);
}

EntryIdentity FolderMover::FolderIdentity() const
{
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

MoveResult MoveInFolder(std::u16string_view folder, std::u16string_view oldName,
                        std::u16string_view newName)
{
    FolderMover mover(folder);
    return mover.Move(oldName, newName);
}

MoveResult MoveByLink(int folderFd, const std::string& oldName, const std::string& newName,
                      const BetweenStepsHook& between)
{
    if (linkat(folderFd, oldName.c_str(), folderFd, newName.c_str(), 0) != 0) return FromErrno(errno);
    if (between) between();
    // Another program may have put its own file at the old name since the link: that
    // file is never removed, and the row fails with both names left as they are.
    if (!SameEntry(folderFd, oldName, newName)) return Failed(MoveFailure::SourceChanged);
    if (unlinkat(folderFd, oldName.c_str(), 0) != 0) {
        int e = errno;
        if (SameEntry(folderFd, oldName, newName)) unlinkat(folderFd, newName.c_str(), 0); // keep one name
        return FromErrno(e);
    }
    return {};
}

MoveResult MoveOverPlaceholder(int folderFd, const std::string& oldName, const std::string& newName,
                               const BetweenStepsHook& between)
{
    struct stat source {};
    if (!StatEntry(folderFd, oldName, source)) return FromErrno(errno);
    struct stat placeholder {};
    if (int e = MakePlaceholder(folderFd, newName, S_ISDIR(source.st_mode), placeholder); e != 0)
        return FromErrno(e);
    if (between) between();
    struct stat now {};
    if (!StatEntry(folderFd, newName, now) || !SameIdentity(now, placeholder))
        return Failed(MoveFailure::TargetExists, EEXIST); // another program's entry took the name
    if (renameat(folderFd, oldName.c_str(), folderFd, newName.c_str()) != 0) {
        int e = errno;
        RemovePlaceholder(folderFd, newName, placeholder);
        return FromErrno(e); // ENOTEMPTY: something was put into the placeholder folder
    }
    return {};
}

MoveResult MoveThroughTemporary(int folderFd, const std::string& oldName, const std::string& newName,
                                const BetweenStepsHook& between)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Not hidden: should the entry ever stay under it, the user sees it in the folder.
        std::string temp = "tavrenix-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        if (RenameNoReplace(folderFd, oldName.c_str(), temp.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return FromErrno(errno);
        }
        if (between) between();
        if (RenameNoReplace(folderFd, temp.c_str(), newName.c_str()) == 0) return {};
        MoveResult failed = FromErrno(errno);
        if (RenameNoReplace(folderFd, temp.c_str(), oldName.c_str()) != 0) failed.leftAs = DecodeFileName(temp);
        return failed;
    }
    return Failed(MoveFailure::Other, EEXIST);
}

} // namespace tvx::platform

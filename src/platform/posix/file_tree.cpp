/*
 * Carries out file-tree operations on POSIX paths given as UTF-16. Each path is encoded to bytes
 * with EncodeFileName, and each call returns 0 or an errno value instead of throwing. LookAtEntry
 * reads an entry's kind, size, permissions, owner, identity and times into EntryFacts, which
 * ApplyEntryFacts can later put back on a copy. Copies go through CopyBytes in 1 MiB chunks with a
 * callback that can cancel, and CopyFileTo removes a partly written target on failure. Renames
 * either refuse to replace an existing name, with fallbacks for file systems lacking that flag, or
 * replace it.
 */
#include "platform/file_tree.h"

#include "platform/file_move.h"
#include "platform/file_names.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tvx::platform {

namespace {

constexpr size_t kChunk = 1 << 20;

std::string Bytes(std::u16string_view path) { return EncodeFileName(path); }

// Nanoseconds since the epoch; Time splits them back, so 1500000000 gives 1 s and 500000000 ns.
int64_t Ns(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

timespec Time(int64_t ns)
{
    timespec t{};
    t.tv_sec = static_cast<time_t>(ns / 1000000000);
    t.tv_nsec = static_cast<long>(ns % 1000000000);
    return t;
}

// Anything but a file, folder or link, such as a device or a pipe, counts as Other.
EntryKind KindOf(mode_t mode)
{
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    if (S_ISLNK(mode)) return EntryKind::Link;
    return EntryKind::Other;
}

// Closes the descriptor when it goes out of scope, so early error returns do not leak it; -1 means
// there is nothing to close.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) close(fd);
    }
};

// write may take fewer bytes than asked, so the rest is written in a loop; a call interrupted by a
// signal is retried.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies the bytes from one open file to the other; 0 or the error.
int CopyBytes(int in, int out, const ChunkCallback& onChunk)
{
    // One heap buffer of kChunk bytes is reused for every read.
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (;;) {
        ssize_t n = read(in, buffer.get(), kChunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A read of 0 marks the end of the file and the end of the copy.
        if (n == 0) return 0;
        if (!WriteAll(out, buffer.get(), static_cast<size_t>(n))) return errno;
        // The callback gets the byte count of each chunk after it has been written; returning
        // false stops the copy with ECANCELED.
        if (onChunk && !onChunk(static_cast<uint64_t>(n))) return ECANCELED;
    }
}

} // namespace

EntryFacts LookAtEntry(std::u16string_view path, bool followLinks)
{
    EntryFacts facts;
    struct stat st {};
    const std::string bytes = Bytes(path);
    // lstat describes a link itself, while stat describes what the link points to.
    if ((followLinks ? stat(bytes.c_str(), &st) : lstat(bytes.c_str(), &st)) != 0) {
        facts.error = errno;
        return facts;
    }
    facts.kind = KindOf(st.st_mode);
    facts.size = static_cast<uint64_t>(st.st_size);
    // Keeps the permission bits plus setuid, setgid and sticky, and drops the file-type bits.
    facts.mode = st.st_mode & 07777;
    facts.owner = st.st_uid;
    facts.device = st.st_dev;
    facts.inode = st.st_ino;
    facts.accessNs = Ns(st.st_atim);
    facts.modifiedNs = Ns(st.st_mtim);
    return facts;
}

int RenameNoReplace(std::u16string_view from, std::u16string_view to)
{
    const std::string a = Bytes(from), b = Bytes(to);
    // RENAME_NOREPLACE makes the kernel fail with EEXIST instead of replacing an existing target.
    if (syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int e = errno;
    // EINVAL or ENOSYS means the kernel or file system lacks renameat2 or the flag; any other
    // error is final.
    if (e != EINVAL && e != ENOSYS) return e;
    // A file system without the no-replace flag.
    struct stat st {};
    if (lstat(a.c_str(), &st) != 0) return errno;
    // Folders skip MoveByLink. Files fall through to MoveOverPlaceholder only when MoveByLink
    // reports EPERM or EOPNOTSUPP, and an error number of 0 is reported as EIO.
    if (!S_ISDIR(st.st_mode)) {
        MoveResult linked = MoveByLink(AT_FDCWD, a, b);
        if (linked.Ok()) return 0;
        if (linked.errorNumber != EPERM && linked.errorNumber != EOPNOTSUPP)
            return linked.errorNumber ? linked.errorNumber : EIO;
    }
    MoveResult placed = MoveOverPlaceholder(AT_FDCWD, a, b);
    return placed.Ok() ? 0 : (placed.errorNumber ? placed.errorNumber : EIO);
}

int RenameReplacing(std::u16string_view from, std::u16string_view to)
{
    // A plain rename replaces an existing target.
    return rename(Bytes(from).c_str(), Bytes(to).c_str()) == 0 ? 0 : errno;
}

int CopyFileTo(std::u16string_view from, std::u16string_view to, const ChunkCallback& onChunk, bool durable)
{
    const std::string target = Bytes(to);
    Fd in;
    // O_NOFOLLOW makes a link at the source fail, so a link's target is never copied in its place.
    in.fd = open(Bytes(from).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in.fd < 0) return errno;
    struct stat st {};
    if (fstat(in.fd, &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    Fd out;
    // O_EXCL fails with EEXIST if the target exists, so nothing is overwritten. Mode 0600 keeps
    // the partial copy private until the source mode is applied after the content.
    out.fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out.fd < 0) return errno;

    int e = CopyBytes(in.fd, out.fd, onChunk);
    if (e == 0 && fchmod(out.fd, st.st_mode & 07777) != 0) e = errno;
    if (e == 0) {
        const timespec times[2] = {st.st_atim, st.st_mtim};
        // The access and modification times are copied from the source.
        if (futimens(out.fd, times) != 0) e = errno;
    }
    if (e == 0 && durable && fsync(out.fd) != 0) e = errno;
    if (e == 0 && close(out.fd) != 0) e = errno; // a network file system may report a failed write here
    out.fd = -1;
    // A failed or cancelled copy leaves no partial target behind.
    if (e != 0) unlink(target.c_str());
    return e;
}

int CopyLinkTo(std::u16string_view from, std::u16string_view to)
{
    // readlink adds no terminator, so one byte is kept free for it.
    std::vector<char> target(PATH_MAX + 1);
    ssize_t n = readlink(Bytes(from).c_str(), target.data(), target.size() - 1);
    if (n < 0) return errno;
    target[static_cast<size_t>(n)] = '\0';
    return symlink(target.data(), Bytes(to).c_str()) == 0 ? 0 : errno;
}

int MakePrivateFolder(std::u16string_view path) { return mkdir(Bytes(path).c_str(), 0700) == 0 ? 0 : errno; }

int ApplyEntryFacts(std::u16string_view path, const EntryFacts& facts)
{
    const std::string bytes = Bytes(path);
    // Permissions are applied first, then the times; the times are set on the entry itself, not on
    // a link's target.
    if (chmod(bytes.c_str(), facts.mode) != 0) return errno;
    const timespec times[2] = {Time(facts.accessNs), Time(facts.modifiedNs)};
    return utimensat(AT_FDCWD, bytes.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int RemoveFileEntry(std::u16string_view path) { return unlink(Bytes(path).c_str()) == 0 ? 0 : errno; }

int RemoveEmptyFolder(std::u16string_view path) { return rmdir(Bytes(path).c_str()) == 0 ? 0 : errno; }

std::vector<std::u16string> ListEntryNames(std::u16string_view folder, int* error)
{
    std::vector<std::u16string> names;
    DIR* dir = opendir(Bytes(folder).c_str());
    if (!dir) {
        if (error) *error = errno;
        return names;
    }
    // readdir returns null both at the end and on error; errno is reset first, so reaching the end
    // leaves 0 in *error.
    errno = 0;
    while (dirent* entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        // The . and .. entries are left out; other names are decoded without loss.
        if (name != "." && name != "..") names.push_back(DecodeFileName(name));
    }
    if (error) *error = errno;
    closedir(dir);
    return names;
}

bool CanWriteInto(std::u16string_view folder) { return access(Bytes(folder).c_str(), W_OK | X_OK) == 0; }

std::u16string ResolvedPath(std::u16string_view path)
{
    // Given a null buffer, realpath allocates the result, which is freed below; a path that cannot
    // be resolved gives an empty string.
    char* resolved = realpath(Bytes(path).c_str(), nullptr);
    if (!resolved) return {};
    std::u16string result = DecodeFileName(resolved);
    free(resolved);
    return result;
}

} // namespace tvx::platform

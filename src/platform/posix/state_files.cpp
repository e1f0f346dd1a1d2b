/*
 * Reads and writes the program's state files under the XDG state folder with care for crashes.
 * Appends are flushed with fdatasync, and after a rename or removal the parent folder is synced so
 * the change to its entries is stored too. Paths are UTF-16 text encoded to bytes by
 * EncodeFileName. SetAside moves a file out of the way under a name not yet taken, without
 * replacing anything.
 */
#include "platform/state_files.h"

#include "platform/file_names.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tvx::platform {

namespace {

// Every descriptor gets O_CLOEXEC, and an open cut short by a signal is tried again.
int OpenNoInterrupt(const std::string& path, int flags)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void SyncFolderOf(const std::string& path)
{
    // Finds the parent folder: a bare name gives ., /x gives / and /s/t/f gives /s/t.
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = OpenNoInterrupt(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool RenameNoReplace(const std::string& from, const std::string& to)
{
    // On failure errno is left from the last call made, so SetAside can tell a taken name (EEXIST)
    // from other errors.
    if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Without the flag: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

} // namespace

std::u16string StateFolder()
{
    // The base directory rules ignore a relative XDG_STATE_HOME.
    const char* state = std::getenv("XDG_STATE_HOME");
    // Uses XDG_STATE_HOME/tavrenix when that variable is absolute, else ~/.local/state/tavrenix,
    // else an empty string.
    if (state && state[0] == '/') return DecodeFileName(std::string(state) + "/tavrenix");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return DecodeFileName(std::string(home) + "/.local/state/tavrenix");
    return {};
}

bool MakeFolders(std::u16string_view path)
{
    std::string bytes = EncodeFileName(path);
    if (bytes.empty() || bytes[0] != '/') return false;
    // Makes each prefix that ends before a slash, then the whole path, so /a/b makes /a and then
    // /a/b.
    for (size_t at = 1; at <= bytes.size(); ++at) {
        if (at < bytes.size() && bytes[at] != '/') continue;
        std::string part = bytes.substr(0, at);
        // EEXIST is accepted for every part, so folders that already exist are fine.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    // An existing part that is a file also passes mkdir with EEXIST, so the final result is
    // checked with stat.
    return ::stat(bytes.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(std::u16string_view path)
{
    struct stat st {};
    // lstat is used, so a dangling link still counts as existing.
    return ::lstat(EncodeFileName(path).c_str(), &st) == 0;
}

ReadOutcome ReadFileAtMost(std::u16string_view path, size_t maxBytes, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    // Not following a link: a state file is always a file of our own.
    int fd = OpenNoInterrupt(EncodeFileName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    // Only a missing file gives Missing; a link, which O_NOFOLLOW refuses, and every other error
    // give Failed.
    if (fd < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    struct stat info {};
    ReadOutcome outcome = ReadOutcome::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        outcome = ReadOutcome::Failed;
    } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        outcome = ReadOutcome::TooLarge;
    } else {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                outcome = ReadOutcome::Failed;
                break;
            }
            if (got == 0) break; // the file shrank meanwhile
            done += static_cast<size_t>(got);
        }
        // On failure nothing partial is returned; a file that shrank gives just the bytes read.
        bytes.resize(outcome == ReadOutcome::Read ? done : 0);
    }
    ::close(fd);
    return outcome;
}

bool AppendSynced(std::u16string_view path, std::span<const uint8_t> bytes)
{
    // There is no O_CREAT, so the file must already exist.
    int fd = OpenNoInterrupt(EncodeFileName(path), O_WRONLY | O_APPEND | O_NOFOLLOW);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        // A write of 0 would loop forever, so it counts as a failure.
        if (put <= 0) ok = false;
        else done += static_cast<size_t>(put);
    }
    // The data is forced to disk before success is reported, and a failed close also counts as
    // failure.
    ok = ok && ::fdatasync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

bool RemoveFile(std::u16string_view path)
{
    std::string bytes = EncodeFileName(path);
    // A file that is already gone counts as removed.
    if (::unlink(bytes.c_str()) != 0) return errno == ENOENT;
    SyncFolderOf(bytes);
    return true;
}

bool ReplaceWith(std::u16string_view from, std::u16string_view to)
{
    std::string target = EncodeFileName(to);
    // rename replaces an existing target in one step.
    if (::rename(EncodeFileName(from).c_str(), target.c_str()) != 0) return false;
    SyncFolderOf(target);
    return true;
}

std::u16string SetAside(std::u16string_view path, std::u16string_view suffix)
{
    std::string from = EncodeFileName(path);
    std::string base = from + EncodeFileName(suffix);
    // Tries path plus suffix, then adds .2 up to .100 after it, so state.db with .old gives
    // state.db.old, then state.db.old.2.
    for (int n = 1; n <= 100; ++n) {
        std::string to = n == 1 ? base : base + "." + std::to_string(n);
        if (RenameNoReplace(from, to)) {
            SyncFolderOf(to);
            return DecodeFileName(to);
        }
        // Any failure other than a taken name ends the search with an empty result.
        if (errno != EEXIST) return {};
    }
    return {};
}

} // namespace tvx::platform

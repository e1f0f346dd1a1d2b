/*
 * Reads whole files and replaces files in one step through a temporary file beside the target.
 * AtomicFileWriter::Begin removes stale temporaries of earlier saves and creates a fresh
 * "<target>.tmp<digits>" with the target's permissions. Write appends to it and marks the writer
 * failed on any error. Commit flushes the file to disk, renames it over the target and syncs the
 * folder. The calls must come in that order; after a failed step, Discard or the destructor
 * unlinks the temporary, so the target keeps either its old content or the whole new one.
 */
#include "platform/atomic_file.h"

#include "platform/file_names.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tvx::platform {

namespace {

// Retries the open while a signal interrupts it. O_CLOEXEC keeps the descriptor from being
// inherited by programs started with exec.
int OpenNoInterrupt(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// "a/b.ini" gives "a", "/b.ini" gives "/" and "b.ini" gives ".".
std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Flushes the folder itself, so a rename inside it survives a crash.
bool SyncFolder(const std::string& folder)
{
    int fd = OpenNoInterrupt(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

std::string NameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* kTemporaryMark = ".tmp";
constexpr size_t kTemporaryDigits = 6;
constexpr unsigned kTemporaryNumbers = 1000000; // six digits at most
// A temporary file this old was left by a save that never ended (killed, or the
// machine went down): no save takes this long.
constexpr time_t kStaleSeconds = 60;

// "<name>.tmp" and one to six digits: the names Begin gives.
bool IsTemporaryNameOf(const std::string& candidate, const std::string& name)
{
    // With name "s.ini" the prefix is "s.ini.tmp". "s.ini.tmp42" matches; "s.ini.tmp" (no digits)
    // and "s.ini.tmp1234567" (seven digits) do not.
    const std::string prefix = name + kTemporaryMark;
    if (candidate.size() <= prefix.size() || candidate.size() > prefix.size() + kTemporaryDigits ||
        candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < candidate.size(); ++i)
        if (candidate[i] < '0' || candidate[i] > '9') return false;
    return true;
}

// Removes the temporary files of earlier saves of `target` that were never committed:
// regular files of ours, of our naming, last written well before now.
void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const time_t staleBefore = ::time(nullptr) - kStaleSeconds;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryNameOf(entry->d_name, name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        // lstat keeps symbolic links from being followed. Entries that fail lstat, are not regular
        // files, belong to another user or are younger than kStaleSeconds are kept.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            info.st_mtime >= staleBefore)
            continue;
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

} // namespace

// Sizes the buffer from fstat, then reads until it is full or the file ends. An empty file gives
// true with no bytes; a non-regular file or a read error gives false with bytes empty.
bool ReadWholeFile(std::u16string_view path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    int fd = OpenNoInterrupt(EncodeFileName(path).c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) { ok = false; break; }
        if (got == 0) break; // the file shrank meanwhile
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
        return false;
    }
    bytes.resize(done);
    return true;
}

AtomicFileWriter::AtomicFileWriter(std::u16string_view path) : target_(EncodeFileName(path)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Begin()
{
    if (fd_ >= 0 || target_.empty() || target_.back() == '/') return false;
    // The file's own permissions carry over, so a private settings file stays private.
    mode_t mode = 0644;
    struct stat old {};
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    if (::stat(target_.c_str(), &old) == 0) mode = old.st_mode & 07777;
    RemoveStaleTemporaries(target_);

    std::random_device random;
    // O_EXCL makes the open fail with EEXIST when the name is taken, so a new number is drawn, at
    // most 16 times. Any other error ends the attempts.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary_ = target_ + kTemporaryMark + std::to_string(random() % kTemporaryNumbers);
        fd_ = OpenNoInterrupt(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd_ >= 0) {
            failed_ = false;
            return true;
        }
        if (errno != EEXIST) break;
    }
    temporary_.clear();
    return false;
}

bool AtomicFileWriter::Write(std::span<const uint8_t> bytes)
{
    // Refuses before Begin and after any failed write, so Commit never renames a partly written
    // file.
    if (fd_ < 0 || failed_) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failed_ = true;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (fd_ < 0 || failed_) return false;
    // The data must be on disk before the rename makes it the target. A close error counts as
    // failure too.
    bool ok = ::fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (!ok || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    // Cleared because the temporary name no longer exists, so Discard must not unlink anything
    // under it.
    temporary_.clear();
    // The rename is done; a failed folder sync only weakens durability after a crash.
    SyncFolder(FolderOf(target_));
    return true;
}

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool ReplaceFileContents(std::u16string_view path, std::span<const uint8_t> bytes)
{
    AtomicFileWriter writer(path);
    // Stops at the first failing step. The writer's destructor then removes the temporary file.
    return writer.Begin() && writer.Write(bytes) && writer.Commit();
}

} // namespace tvx::platform

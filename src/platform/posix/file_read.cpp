/*
 * Opens a path for reading only if it names a regular file, then hands the open descriptor to a
 * QFile.
 */
#include "platform/file_read.h"

#include "platform/file_names.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvx::platform {

std::unique_ptr<QFile> OpenRegularFile(std::u16string_view path, bool unbuffered)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    int fd;
    do {
        fd = ::open(EncodeFileName(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return nullptr;
    struct stat info {};
    // Folders, devices and pipes are refused by checking the opened descriptor, not the path, so
    // the path cannot change between the check and the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    const QIODevice::OpenMode mode = unbuffered ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly;
    // With AutoCloseHandle the QFile closes the descriptor itself; it is closed here only when
    // that open fails.
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace tvx::platform

/*
 * Checks the folder named on the command line before it is opened, giving either its absolute path
 * or the reason it was refused.
 */
#include "platform/command_line.h"
#include "platform/file_names.h"

#include <QDir>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace tvx::platform {

StartFolder CheckStartFolder(std::string_view argument, std::u16string_view currentFolder)
{
    StartFolder result;
    // A NUL byte would cut the path short at the system call, so it is refused along with invalid
    // UTF-8.
    if (!IsValidUtf8(argument) || argument.find('\0') != std::string_view::npos) {
        result.reason = u"The folder name given at start is not valid UTF-8; it was not opened.";
        return result;
    }
    const QString text = QString::fromStdU16String(DecodeFileName(argument));
    const QString base = QString::fromStdU16String(std::u16string(currentFolder));
    // A relative name is resolved against the given current folder and then cleaned; an empty name
    // stays empty and is reported as missing below.
    const QString path = QDir::cleanPath(text.isEmpty() ? text : QDir(base).absoluteFilePath(text));
    const std::string bytes = EncodeFileName(path.toStdU16String());
    // Each reason ends with the name as given, not the resolved path.
    const auto because = [&](const char16_t* what) { return std::u16string(what) + text.toStdU16String(); };

    struct stat info {};
    if (text.isEmpty() || ::stat(bytes.c_str(), &info) != 0) {
        result.reason = because(u"The folder given at start does not exist: ");
    } else if (!S_ISDIR(info.st_mode)) {
        result.reason = because(u"What was given at start is not a folder: ");
    } else if (::access(bytes.c_str(), R_OK | X_OK) != 0) {
        result.reason = because(u"The folder given at start cannot be opened: ");
    } else {
        result.path = path.toStdU16String();
    }
    return result;
}

} // namespace tvx::platform

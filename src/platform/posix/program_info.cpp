/*
 * Finds the running program's file, its data folder and its version.
 */
#include "platform/program_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where the install puts the data files, from the program's folder.
#ifndef TVX_DATA_FROM_BIN
#define TVX_DATA_FROM_BIN "../share/tavrenix"
#endif

namespace tvx::platform {

std::u16string ProgramFilePath()
{
    return QCoreApplication::applicationFilePath().toStdU16String();
}

std::u16string DataFolderOf(std::u16string_view programFolder)
{
    const QString folder = QString::fromStdU16String(std::u16string(programFolder));
    // From /usr/bin this gives /usr/share/tavrenix; when that is not a folder, the program's own
    // folder is used instead.
    const QString installed = QDir::cleanPath(folder + QStringLiteral("/" TVX_DATA_FROM_BIN));
    return (QFileInfo(installed).isDir() ? installed : folder).toStdU16String();
}

std::u16string ProgramDataFolder()
{
    return DataFolderOf(QCoreApplication::applicationDirPath().toStdU16String());
}

std::array<uint16_t, 4> ProgramVersion()
{
    return {TVX_VERSION_MAJOR, TVX_VERSION_MINOR, TVX_VERSION_PATCH, TVX_VERSION_TWEAK};
}

} // namespace tvx::platform

namespace tvx::platform {

// Only the running program's own path has a known version; any other path, or an empty one, gives
// none.
std::optional<std::array<uint16_t, 4>> FileVersion(std::u16string_view path)
{
    if (path.empty() || path != ProgramFilePath()) return std::nullopt;
    return ProgramVersion();
}

} // namespace tvx::platform

#include "platform/program_info.h"

#include <QCoreApplication>

namespace tvx::platform {

std::u16string ProgramFilePath()
{
    return QCoreApplication::applicationFilePath().toStdU16String();
}

std::array<uint16_t, 4> ProgramVersion()
{
    return {TVX_VERSION_MAJOR, TVX_VERSION_MINOR, TVX_VERSION_PATCH, TVX_VERSION_TWEAK};
}

} // namespace tvx::platform

namespace tvx::platform {

std::optional<std::array<uint16_t, 4>> FileVersion(std::u16string_view path)
{
    if (path.empty() || path != ProgramFilePath()) return std::nullopt;
    return ProgramVersion();
}

} // namespace tvx::platform

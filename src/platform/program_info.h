#pragma once
// The program's own file and the version number it was built with.

#include <array>
#include <cstdint>
#include <string>

namespace tvx::platform {

std::u16string ProgramFilePath();
// Version as the four 16-bit fields of a fixed file version (major, minor, patch, build).
std::array<uint16_t, 4> ProgramVersion();

} // namespace tvx::platform

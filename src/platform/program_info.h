#pragma once
// The program's own file and the version number it was built with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvx::platform {

std::u16string ProgramFilePath();
// The folder of the program's language and help files: the program's own folder, where a
// build puts them, or, for a program installed as <prefix>/bin/tavrenix, the folder
// <prefix>/share/tavrenix.
std::u16string ProgramDataFolder();
// The same rule for a program in `programFolder`.
std::u16string DataFolderOf(std::u16string_view programFolder);
// Version as the four 16-bit fields of a fixed file version (major, minor, patch, build).
std::array<uint16_t, 4> ProgramVersion();
// The version a file carries. Files here have no version resources: only the program's
// own file answers, with the version it was built with.
std::optional<std::array<uint16_t, 4>> FileVersion(std::u16string_view path);

} // namespace tvx::platform

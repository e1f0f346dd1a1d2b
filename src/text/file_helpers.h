#pragma once
// Helpers that ask the file system: directory test, current directory, exact find.

#include "platform/file_find.h"

#include <optional>
#include <string>
#include <string_view>

namespace tvx {

class StrW;

bool IsDirectory(std::u16string_view path);

// The folder that ChangeDir would enter, or nullopt when the path is refused. With
// drive letters the path must hold a colon or a double backslash, and a bare drive
// (C:) means its root; without them it must be rooted (begin with '/').
std::optional<std::u16string> DirChangeTarget(std::u16string_view path, bool driveLetters);
// Makes the path the process's current directory by the host's rules above.
bool ChangeDir(std::u16string_view path);

// The full current directory into `out`. On failure shows "Error getting current
// directory!" and returns false. The drive is ignored on hosts without drive letters
// (the program only asks for 0, the current drive).
bool GetFullDirC(int drive, StrW& out);

// Whether a found name may stand for the given path: a short-name or pattern match of a
// different name is refused when the extensions differ in kind or length.
bool ExtensionsAgree(std::u16string_view path, std::u16string_view foundName);
// The first entry that the path names, when its extension agrees (see above).
bool FindExact(std::u16string_view path, platform::FoundEntry& found);

} // namespace tvx

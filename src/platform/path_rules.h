#pragma once
// The host's rules for path texts that running code needs: which paths name a place
// on their own (not relative to the current directory), and whether drive letters exist.

#include <string_view>

namespace tvx::platform {

// True on hosts whose paths begin with a drive letter and a colon.
bool UsesDriveLetters();
// True when the path does not depend on the current directory ("/..." here).
bool IsRootedPath(std::u16string_view path);

} // namespace tvx::platform

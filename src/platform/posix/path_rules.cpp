/*
 * POSIX paths have no drive letters, and a path is rooted when it starts with a slash.
 */
#include "platform/path_rules.h"

namespace tvx::platform {

bool UsesDriveLetters() {
    return false;
}

bool IsRootedPath(std::u16string_view path) {
    return !path.empty() && path.front() == u'/';
}

} // namespace tvx::platform

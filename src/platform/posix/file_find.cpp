/*
 * Finds the first entry a path names, where the last part may hold '*' or '?'. Without wildcards,
 * the path itself is stat'ed. With them, the folder is read in readdir's order and the first
 * matching entry that can be stat'ed, following links, is returned.
 */
#include "platform/file_find.h"

#include "platform/file_names.h"

#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>

namespace tvx::platform {

namespace {

FoundEntry EntryOf(const std::string& name, const struct stat& st) {
    FoundEntry entry;
    entry.name = DecodeFileName(name);
    entry.isDirectory = S_ISDIR(st.st_mode);
    entry.size = entry.isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
    entry.modifiedMs =
        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return entry;
}

// A '[' is an ordinary character in a name pattern here, as it is on Windows.
std::string PatternOf(const std::string& name) {
    std::string pattern;
    for (char c : name) {
        // "a[1].txt" becomes "a[[]1].txt", where the bracket expression matches a literal '['.
        if (c == '[')
            pattern += "[[]";
        else
            pattern += c;
    }
    return pattern;
}

} // namespace

std::optional<FoundEntry> FindFirstEntry(std::u16string_view path) {
    std::string bytes = EncodeFileName(path);
    if (bytes.empty()) return std::nullopt;
    size_t slash = bytes.rfind('/');
    std::string folder = slash == std::string::npos ? "."
                         : slash == 0               ? "/"
                                                    : bytes.substr(0, slash);
    std::string name = slash == std::string::npos ? bytes : bytes.substr(slash + 1);
    struct stat st;
    if (name.find_first_of("*?") == std::string::npos) {
        // A path ending in '/' leaves an empty name and finds nothing.
        if (name.empty() || stat(bytes.c_str(), &st) != 0) return std::nullopt;
        return EntryOf(name, st);
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::string pattern = PatternOf(name);
    std::optional<FoundEntry> found;
    while (dirent* entry = readdir(dir)) {
        std::string entryName = entry->d_name;
        if (entryName == "." || entryName == "..") continue;
        // FNM_NOESCAPE keeps a backslash an ordinary character.
        if (fnmatch(pattern.c_str(), entryName.c_str(), FNM_NOESCAPE) != 0) continue;
        if (fstatat(dirfd(dir), entry->d_name, &st, 0) != 0) continue;
        found = EntryOf(entryName, st);
        break;
    }
    closedir(dir);
    return found;
}

} // namespace tvx::platform

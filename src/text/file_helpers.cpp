/*
 * Wraps platform calls that test for directories, change and read the current directory, and find
 * a file by exact name. ChangeDir decides its target through DirChangeTarget, and FindExact
 * accepts a found entry only when ExtensionsAgree holds.
 */
#include "text/file_helpers.h"

#include "platform/dir_listing.h"
#include "platform/path_rules.h"
#include "text/message_sink.h"
#include "text/str_w.h"

namespace tvx {

bool IsDirectory(std::u16string_view path) {
    // An empty path is never a directory, and the platform is not asked.
    return !path.empty() && platform::DirectoryExists(path);
}

std::optional<std::u16string> DirChangeTarget(std::u16string_view path, bool driveLetters) {
    if (!driveLetters) {
        if (!platform::IsRootedPath(path)) return std::nullopt;
        return std::u16string(path);
    }
    // Example: "C:" passes and becomes "C:\", a path that holds two backslashes in a row passes as
    // given, and "folder" is refused.
    if (path.find(u':') == std::u16string_view::npos &&
        path.find(u"\\\\") == std::u16string_view::npos)
        return std::nullopt;
    std::u16string target(path);
    if (target.size() == 2 && target[1] == u':') target += u'\\';
    return target;
}

bool ChangeDir(std::u16string_view path) {
    auto target = DirChangeTarget(path, platform::UsesDriveLetters());
    return target && platform::ChangeCurrentDirectory(*target);
}

bool GetFullDirC(int, StrW& out) {
    std::u16string current = platform::CurrentDirectory();
    if (current.empty()) {
        ShowMessage(
            {u"Error getting current directory!", u"GetFullDirC", 0, 0, MsgIcon::Warning, kMbOk});
        return false;
    }
    out.Assign(current);
    return true;
}

namespace {

// The text after the last period; for the given path only when that period lies in
// its last name.
std::optional<std::u16string_view> ExtensionOf(std::u16string_view text, bool isPath) {
    size_t dot = text.rfind(u'.');
    if (dot == std::u16string_view::npos) return std::nullopt;
    if (isPath) {
        size_t separator = text.find_last_of(u"\\/");
        // A separator after the dot means the dot belongs to a folder name, as in "a.b/file", so
        // there is no extension.
        if (separator != std::u16string_view::npos && separator > dot) return std::nullopt;
    }
    return text.substr(dot + 1);
}

} // namespace

bool ExtensionsAgree(std::u16string_view path, std::u16string_view foundName) {
    auto given = ExtensionOf(path, true);
    auto found = ExtensionOf(foundName, false);
    if (!given && !found) return true;
    if (!given || !found) return false;
    // Only the lengths are compared, so "htm" and "txt" agree while "htm" and "html" do not.
    return given->size() == found->size();
}

bool FindExact(std::u16string_view path, platform::FoundEntry& found) {
    auto entry = platform::FindFirstEntry(path);
    if (!entry) return false;
    // found is filled even when the extensions disagree and false is returned.
    found = *entry;
    return ExtensionsAgree(path, entry->name);
}

} // namespace tvx

/*
 * Helpers for the selection summary. They match a name against a separated list without regard to
 * case, take the part after the last period, format a size in bytes or kilobytes, and choose the
 * name for the status bar.
 */
#include "viewers/selection_summary.h"

#include "platform/file_move.h"
#include "platform/path_rules.h"
#include "platform/text_case.h"

#include <cstdio>

namespace tvx {

namespace {

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (platform::UpperUnit(a[i]) != platform::UpperUnit(b[i])) return false;
    return true;
}

bool IsDriveLetterPath(std::u16string_view path)
{
    return path.size() >= 2 && path[1] == u':' &&
           ((path[0] >= u'a' && path[0] <= u'z') || (path[0] >= u'A' && path[0] <= u'Z'));
}

} // namespace

bool ListContains(std::u16string_view list, std::u16string_view entry, char16_t separator)
{
    if (list.empty() || entry.empty()) return false;
    size_t start = 0;
    // Using <= means an empty last item after a trailing separator is still visited; start passes
    // the end only after the last item.
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::u16string_view::npos) end = list.size();
        // The entry is never empty here, so empty items never match.
        if (EqualIgnoringCase(list.substr(start, end - start), entry)) return true;
        start = end + 1;
    }
    return false;
}

std::u16string_view FileExtension(std::u16string_view name)
{
    const size_t dot = name.rfind(u'.');
    // Only the last period counts: archive.tar.gz gives gz, and a name ending with a period gives
    // an empty extension.
    return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot + 1);
}

std::u16string SummarySizeText(uint64_t size, std::u16string_view unitWord,
                               std::u16string_view listSizeText)
{
    char buffer[32];
    if (size < 1024) {
        std::snprintf(buffer, sizeof buffer, "%llu ", static_cast<unsigned long long>(size));
        return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer)) +
               std::u16string(unitWord);
    }
    if (size < 10240) {
        // Hundredths of a kilobyte rounded as "%.2f" rounds (ties to even), without the
        // locale's decimal comma.
        uint64_t hundredths = size * 100 / 1024;
        const uint64_t rest = size * 100 % 1024;
        if (rest > 512 || (rest == 512 && hundredths % 2 == 1)) ++hundredths;
        std::snprintf(buffer, sizeof buffer, "%llu.%02llu", static_cast<unsigned long long>(hundredths / 100),
                      static_cast<unsigned long long>(hundredths % 100));
        std::string number(buffer);
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
        return std::u16string(number.begin(), number.end()) + u" KB";
    }
    return std::u16string(listSizeText);
}

std::u16string_view StatusFileName(std::u16string_view path)
{
    // A UNC path, a drive-letter path or one the platform calls rooted counts as full. A relative
    // path is shown as it is.
    const bool full = path.starts_with(u"\\\\") || IsDriveLetterPath(path) || platform::IsRootedPath(path);
    if (!full) return path;
    const size_t last = path.find_last_of(platform::PathSeparator());
    return last == std::u16string_view::npos ? path : path.substr(last + 1);
}

} // namespace tvx

#pragma once
// Texts of the rename commands: ids with their innate English form, a lookup for the
// current language, and the formatting of the texts that carry a number or a path.

#include "text/message_sink.h"

#include <functional>
#include <string>
#include <string_view>

namespace tvx {

// The current language's text for an id, or an empty text when it has none.
using TextLookup = std::function<std::u16string(int id)>;

std::u16string Localized(const TextLookup& lookup, int id, std::u16string_view innate);
std::u16string FormatNumber(std::u16string_view format, int64_t n);
std::u16string FormatTwoNumbers(std::u16string_view format, int64_t a, int64_t b);
std::u16string FormatTwoTexts(std::u16string_view format, std::u16string_view a, std::u16string_view b);

namespace rename_text {
inline constexpr int kCaptionRename = 6046;
inline constexpr std::u16string_view kCaptionRenameText = u"Rename Now";
inline constexpr int kCaptionPreview = 6048;
inline constexpr std::u16string_view kCaptionPreviewText = u"Preview Re-named Result";
inline constexpr std::u16string_view kForbiddenIntro =
    u"The following chararacters are not allowed for a file path or a directory name:\n\n";
inline constexpr std::u16string_view kForbiddenIntroEdit =
    u"The following chararacters are not allowed for a directory or file name:\n\n";
inline constexpr int kForbiddenId = 2730;
inline constexpr int kWillBeRenamed = 6058;
inline constexpr std::u16string_view kWillBeRenamedText = u"%d item(s) will be renamed.";
inline constexpr int kRenamed = 6056;
inline constexpr std::u16string_view kRenamedText = u"Renamed %d item(s).";
inline constexpr int kNoMatch = 6066;
inline constexpr std::u16string_view kNoMatchText = u"No match found for renaming.";
inline constexpr int kNoItemSelected = 2600;
inline constexpr std::u16string_view kNoItemSelectedText = u"No item selected.";
inline constexpr int kFailedList = 6069;
inline constexpr std::u16string_view kFailedListText = u"Re-name Failed Items List";
inline constexpr int kAppName = 2635;
inline constexpr std::u16string_view kAppNameText = u"Tavrenix";
} // namespace rename_text

// "The following chararacters ..." with the nine characters behind it.
std::u16string ForbiddenCharsText(const TextLookup& lookup, std::u16string_view innateIntro);

} // namespace tvx

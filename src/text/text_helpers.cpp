#include "text/text_helpers.h"

#include "platform/locale_compare.h"

#include <algorithm>

namespace tvx {

bool IsEmptyText(const char16_t* text) {
    return !text || !text[0];
}

int CompareText(std::u16string_view a, std::u16string_view b, bool caseSensitive, bool) {
    int r = platform::LocaleCompare(a, b, caseSensitive);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CompareTextN(std::u16string_view a, std::u16string_view b, int64_t length, bool caseSensitive,
                 bool kanaSensitive) {
    if (length < 0) return CompareText(a, b, caseSensitive, kanaSensitive);
    auto n = static_cast<size_t>(length);
    return CompareText(a.substr(0, std::min(n, a.size())), b.substr(0, std::min(n, b.size())),
                       caseSensitive, kanaSensitive);
}

bool HasInvalidNameChars(std::u16string_view text) {
    return text.find_first_of(kForbiddenNameChars) != std::u16string_view::npos;
}

} // namespace tvx

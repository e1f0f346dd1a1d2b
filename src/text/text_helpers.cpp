/*
 * Helpers on texts and paths. Comparisons go to platform::LocaleCompare, optionally after folding
 * katakana to hiragana, and the result is reduced to its sign. Path helpers treat backslash and
 * slash alike.
 */
#include "text/text_helpers.h"

#include "platform/locale_compare.h"
#include "text/str_w.h"

#include <algorithm>
#include <string>

namespace tvx {

namespace {

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

// Katakana letters as their hiragana twins (the two blocks lie 0x60 apart).
std::u16string FoldKana(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded)
        if (c >= 0x30A1 && c <= 0x30F6) c = static_cast<char16_t>(c - 0x60);
    return folded;
}

} // namespace

bool IsEmptyText(const char16_t* text) {
    return !text || !text[0];
}

int CompareText(std::u16string_view a, std::u16string_view b, bool caseSensitive,
                bool kanaSensitive) {
    int r = kanaSensitive ? platform::LocaleCompare(a, b, caseSensitive)
                          : platform::LocaleCompare(FoldKana(a), FoldKana(b), caseSensitive);
    // Only the sign of the platform result is kept.
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CompareTextN(std::u16string_view a, std::u16string_view b, int64_t length, bool caseSensitive,
                 bool kanaSensitive) {
    if (length < 0) return CompareText(a, b, caseSensitive, kanaSensitive);
    // Example: "abcd" and "abxy" with length 2 compare "ab" with "ab", giving 0; a length past
    // both texts compares them whole.
    auto n = static_cast<size_t>(length);
    return CompareText(a.substr(0, std::min(n, a.size())), b.substr(0, std::min(n, b.size())),
                       caseSensitive, kanaSensitive);
}

bool HasInvalidNameChars(std::u16string_view text) {
    return text.find_first_of(kForbiddenNameChars) != std::u16string_view::npos;
}

char16_t* SlashesForBackslashes(char16_t* text, int64_t count) {
    if (!text) return text;
    // A positive count walks exactly that many units, past any NUL; otherwise the walk stops at
    // the terminator.
    for (int64_t i = 0; count > 0 ? i < count : text[i] != 0; ++i)
        if (text[i] == u'\\') text[i] = u'/';
    return text;
}

bool IsUncPath(std::u16string_view path) {
    // Example: "\\\\server" is true. Three leading backslashes are false, and "\\\\" alone is too
    // short.
    return path.size() > 2 && path[0] == u'\\' && path[1] == u'\\' && path[2] != u'\\';
}

bool ParentPath(std::u16string_view path, StrW& out) {
    // Example: "C:\\dir\\file\\" loses its last separator, the search finds the one before "file",
    // and out becomes "C:\\dir".
    if (!path.empty() && IsSeparator(path.back())) path.remove_suffix(1);
    size_t at = path.find_last_of(u"\\/");
    if (at == std::u16string_view::npos) return false;
    if (at == 0) { // the root of a path that starts with its separator
        out.Assign(path.substr(0, 1));
        return true;
    }
    // Example: "a\\\\b" finds the second separator at index 2; the one before it makes out empty
    // and the result false.
    if (IsSeparator(path[at - 1])) {
        out.Assign(u"");
        return false;
    }
    out.Assign(path.substr(0, at));
    return true;
}

} // namespace tvx

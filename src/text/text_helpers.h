#pragma once
// Small helpers on names, paths and texts shared by many parts of the program.

#include <cstdint>
#include <string_view>

namespace tvx {

class StrW;

bool IsEmptyText(const char16_t* text);

// Compares with the system locale: -1 (first sorts before), 0 (equal), 1 (after),
// -2 when the comparison fails. Without case sensitivity case differences are ignored;
// without kana sensitivity katakana and hiragana compare equal.
int CompareText(std::u16string_view a, std::u16string_view b, bool caseSensitive,
                bool kanaSensitive = true);
// The first `length` units of both texts (fewer where a text is shorter); a negative
// length compares the whole texts.
int CompareTextN(std::u16string_view a, std::u16string_view b, int64_t length, bool caseSensitive,
                 bool kanaSensitive = true);

// The nine characters no file name may hold: \ / : * ? " < > |
inline constexpr std::u16string_view kForbiddenNameChars = u"\\/:*?\"<>|";
bool HasInvalidNameChars(std::u16string_view text);

// Replaces backslashes by slashes in place in the first `count` units, or up to the
// terminator when count is 0 or less. Returns the text (null stays null).
char16_t* SlashesForBackslashes(char16_t* text, int64_t count = 0);

// Two backslashes followed by something other than a backslash.
bool IsUncPath(std::u16string_view path);

// The folder that holds the last name of the path; one trailing separator (\ or /) is
// ignored. False, with `out` unchanged, when there is no separator before the last
// name (C:\ or a bare name); false with an empty `out` when that separator is doubled.
// A name right under a leading separator ("/home") has that separator as its parent.
bool ParentPath(std::u16string_view path, StrW& out);

} // namespace tvx

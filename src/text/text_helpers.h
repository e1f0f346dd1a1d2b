#pragma once
// Small helpers on names, paths and texts shared by many parts of the program.

#include <cstdint>
#include <string_view>

namespace tvx {

bool IsEmptyText(const char16_t* text);

// Compares with the system locale: -1 (first sorts before), 0 (equal), 1 (after),
// -2 when the comparison fails. Without case sensitivity case differences are ignored.
int CompareText(std::u16string_view a, std::u16string_view b, bool caseSensitive,
                bool kanaSensitive = true);
// The first `length` units of both texts (fewer where a text is shorter).
int CompareTextN(std::u16string_view a, std::u16string_view b, int64_t length, bool caseSensitive,
                 bool kanaSensitive = true);

// The nine characters no file name may hold: \ / : * ? " < > |
inline constexpr std::u16string_view kForbiddenNameChars = u"\\/:*?\"<>|";
bool HasInvalidNameChars(std::u16string_view text);

} // namespace tvx

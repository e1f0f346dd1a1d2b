#pragma once
// Case mapping that keeps lengths: one UTF-16 unit always maps to one unit, so
// positions found in an upper-cased copy are positions in the original.

#include <string>
#include <string_view>

namespace tvx::platform {

char16_t UpperUnit(char16_t unit);
void UpperInPlace(char16_t* text, size_t count);
std::u16string UpperCopy(std::u16string_view text);

} // namespace tvx::platform

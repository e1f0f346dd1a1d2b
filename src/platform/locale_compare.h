#pragma once
// Text comparison in the system locale's order (what the user expects in lists).

#include <string_view>

namespace tvx::platform {

// Returns <0, 0, >0. Without case sensitivity, case differences are ignored.
int LocaleCompare(std::u16string_view a, std::u16string_view b, bool caseSensitive);

} // namespace tvx::platform

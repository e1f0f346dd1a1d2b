#pragma once
// The text of a byte count: "1 Byte", "1023 Bytes", "1.5 KB", "5.00 MB".

#include <cstdint>
#include <string>
#include <string_view>

namespace tvx {

// A unit starting with 'B' becomes "Byte" or "Bytes" by the count; other units are
// kept as they are (a translated word, for example).
std::u16string FormatSize(uint64_t size, std::u16string_view unit);

} // namespace tvx

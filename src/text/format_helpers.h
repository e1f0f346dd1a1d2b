#pragma once
// Texts of sizes and versions, and the colour adjustment for painted title areas.

#include <array>
#include <cstdint>
#include <string_view>

namespace tvx {

class NrvStrW;

// The text of a byte count: "0 <unit>", "<n> Bytes" (a unit starting with B becomes
// "Byte" or "Bytes"), then "1.5 KB", "5.00 MB", "1.00 GB", "1.00 TB".
bool FormatSize(int64_t size, NrvStrW& out, std::u16string_view unit);

// "a.b", then ".c" when only c is set, or ".c.d" when d is set.
void VersionText(const std::array<uint16_t, 4>& version, NrvStrW& out);
// The version of a file; false when it carries none. The product and file versions
// are the same value here.
bool FileVersionText(std::u16string_view path, bool product, NrvStrW& out);
// The version of the program itself.
bool ModuleVersionText(bool product, NrvStrW& out);

// A Windows colour value (red in the low byte, then green, then blue) with delta added
// to each channel, clamped to 0..255. With contrast: black (0) or white (0xFFFFFF),
// whichever stands out on the adjusted colour.
uint32_t AdjustColor(uint32_t colour, int delta, bool contrast);

} // namespace tvx

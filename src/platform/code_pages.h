#pragma once
// Conversion of narrow text in a Windows code page number to UTF-16.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvx::platform {

// Code pages known by number: 437, 932, 949, 65000 (UTF-7), 65001 (UTF-8), the
// Windows ANSI code pages (874, 936, 950, 1250 to 1258, 1361), 850, 10000 (Mac Roman),
// and 0 for the system's own code page. Like the Windows conversion without flags, a byte
// sequence that is not valid in the code page (also one cut off at the end of a
// sample) becomes U+FFFD and the conversion goes on. nullopt for an unknown code page.
std::optional<std::u16string> DecodeCodePage(std::string_view bytes, uint32_t codePage);

// The code page number of a character set name as the C library names it ("UTF-8",
// "CP1252", "EUC-KR", ...): what the Windows system code page would be for it. 0 when
// no known code page decodes the same way (then code page 0 stands for it).
uint32_t CodePageOfCharset(std::string_view charset);
// The code page of the system's own character set (the current locale's).
uint32_t SystemCodePage();

} // namespace tvx::platform

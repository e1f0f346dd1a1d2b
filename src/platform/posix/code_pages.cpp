/*
 * Decodes bytes in Windows code pages to UTF-16 through iconv, and maps a locale's character-set
 * name to such a code page number. IconvName serves both directions: it gives iconv's name for a
 * page, or the locale's own character set for page 0. A number read from a name counts only when
 * IconvName knows it.
 */
#include "platform/code_pages.h"

#include <cerrno>
#include <string>
#include <iconv.h>
#include <utility>
#include <langinfo.h>

namespace tvx::platform {

namespace {

const char* IconvName(uint32_t codePage) {
    // The Windows code pages that text files and Rich Text documents name.
    static constexpr std::pair<uint32_t, const char*> kNames[] = {
        {437, "CP437"},     {850, "CP850"},     {874, "CP874"},     {932, "CP932"},
        {936, "CP936"},     {949, "CP949"},     {950, "CP950"},     {1250, "CP1250"},
        {1251, "CP1251"},   {1252, "CP1252"},   {1253, "CP1253"},   {1254, "CP1254"},
        {1255, "CP1255"},   {1256, "CP1256"},   {1257, "CP1257"},   {1258, "CP1258"},
        {1361, "CP1361"},   {10000, "MACINTOSH"}, {65000, "UTF-7"}, {65001, "UTF-8"},
    };
    if (codePage == 0) return nl_langinfo(CODESET);
    for (const auto& [page, name] : kNames)
        if (page == codePage) return name;
    return nullptr;
}

// Joins byte pairs, low byte first, into units. An odd last byte is skipped.
void AppendUtf16Le(std::u16string& units, const char* bytes, size_t count) {
    for (size_t i = 0; i + 1 < count; i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       (static_cast<unsigned char>(bytes[i + 1]) << 8));
}

} // namespace

std::optional<std::u16string> DecodeCodePage(std::string_view bytes, uint32_t codePage) {
    const char* name = IconvName(codePage);
    if (!name) return std::nullopt;
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::u16string units;
    // Reserves one unit per input byte, which is exact for single-byte pages.
    units.reserve(bytes.size());
    char chunk[4096];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        // errno is saved at once, before the appending below can change it.
        size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        int error = errno;
        AppendUtf16Le(units, chunk, sizeof chunk - outLeft);
        // On success, or on E2BIG when the chunk filled up, the loop simply runs again with a
        // fresh chunk. For UTF-8 bytes "A\xFFB", the result is "A", U+FFFD, "B".
        if (rc != static_cast<size_t>(-1) || error == E2BIG) continue;
        // An invalid or cut-off sequence: one replacement character, then the next byte.
        units += u'\uFFFD';
        ++in;
        --inLeft;
        // Resets the conversion state so decoding restarts cleanly at the next byte.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // What a stateful encoding (UTF-7) still holds.
    char* out = chunk;
    size_t outLeft = sizeof chunk;
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    AppendUtf16Le(units, chunk, sizeof chunk - outLeft);
    iconv_close(cd);
    return units;
}

uint32_t CodePageOfCharset(std::string_view charset) {
    std::string name;
    // Upper-cases the name and drops '-' and '_'. "utf-8" becomes "UTF8" and "windows-1252"
    // becomes "WINDOWS1252".
    for (char c : charset)
        if (c != '-' && c != '_') name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // Names glibc gives for locales whose character set a Windows code page decodes alike.
    static constexpr std::pair<const char*, uint32_t> kAliases[] = {
        {"UTF8", 65001}, {"EUCKR", 949}, {"UHC", 949}, {"SJIS", 932}, {"SHIFTJIS", 932},
        {"GBK", 936}, {"GB2312", 936}, {"BIG5", 950}, {"IBM437", 437}, {"IBM850", 850},
        {"TIS620", 874}, {"JOHAB", 1361},
    };
    for (const auto& [alias, page] : kAliases)
        if (name == alias) return page;
    // Reads the digits after the prefix as a number: "CP850" gives 850 and "WINDOWS1252" gives
    // 1252. A non-digit or an overlong number gives 0.
    for (std::string_view prefix : {"CP", "WINDOWS"}) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        uint32_t number = 0;
        for (size_t i = prefix.size(); i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9' || number > 100000) return 0;
            number = number * 10 + static_cast<uint32_t>(name[i] - '0');
        }
        // A number the iconv table lacks, such as the one in "CP1", gives 0.
        return IconvName(number) ? number : 0;
    }
    return 0;
}

// Returns 0 when the locale's character set has no code page here.
uint32_t SystemCodePage() { return CodePageOfCharset(nl_langinfo(CODESET)); }

} // namespace tvx::platform

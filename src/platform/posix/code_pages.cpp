#include "platform/code_pages.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

namespace tvx::platform {

namespace {

const char* IconvName(uint32_t codePage) {
    switch (codePage) {
    case 437:
        return "CP437";
    case 932:
        return "CP932";
    case 949:
        return "CP949";
    case 65000:
        return "UTF-7";
    case 65001:
        return "UTF-8";
    case 0:
        return nl_langinfo(CODESET);
    default:
        return nullptr;
    }
}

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
    units.reserve(bytes.size());
    char chunk[4096];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        int error = errno;
        AppendUtf16Le(units, chunk, sizeof chunk - outLeft);
        if (rc != static_cast<size_t>(-1) || error == E2BIG) continue;
        // An invalid or cut-off sequence: one replacement character, then the next byte.
        units += u'\uFFFD';
        ++in;
        --inLeft;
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

} // namespace tvx::platform

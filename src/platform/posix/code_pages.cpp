#include "platform/code_pages.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

namespace tvx::platform {

namespace {

const char* IconvName(uint32_t codePage)
{
    switch (codePage) {
    case 437: return "CP437";
    case 932: return "CP932";
    case 949: return "CP949";
    case 65000: return "UTF-7";
    case 65001: return "UTF-8";
    case 0: return nl_langinfo(CODESET);
    default: return nullptr;
    }
}

} // namespace

std::optional<std::u16string> DecodeCodePage(std::string_view bytes, uint32_t codePage)
{
    const char* name = IconvName(codePage);
    if (!name) return std::nullopt;
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::string out(bytes.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
    if (rc != static_cast<size_t>(-1)) rc = iconv(cd, nullptr, nullptr, &dst, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1)) return std::nullopt;

    size_t produced = (out.size() - outLeft) / 2;
    std::u16string units(produced, u'\0');
    for (size_t i = 0; i < produced; ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(out[2 * i]) |
                                         (static_cast<unsigned char>(out[2 * i + 1]) << 8));
    return units;
}

} // namespace tvx::platform

/*
 * Turns byte counts, four-part version numbers and colours into display forms; text is written
 * through NrvStrW's FormatString.
 */
#include "text/format_helpers.h"

#include "platform/program_info.h"
#include "text/nrv_str_w.h"

#include <algorithm>
#include <string>

namespace tvx {

bool FormatSize(int64_t size, NrvStrW& out, std::u16string_view unit) {
    std::u16string unitText(unit);
    // Zero keeps the unit as given, with no singular or plural change.
    if (size == 0) {
        out.FormatString(u"0 %s", {unitText.c_str()});
        return true;
    }
    // A unit starting with B becomes "Bytes" above one and "Byte" at one. A negative count keeps
    // the unit as given.
    if (!unitText.empty() && unitText[0] == u'B') {
        if (size > 1)
            unitText = u"Bytes";
        else if (size == 1)
            unitText = u"Byte";
    }
    // Example: 1536 is at least 1024 and below 1048576, so it prints "1.5 KB"; three times kGiga
    // prints "3.00 GB".
    constexpr int64_t kKilo = 1024;
    constexpr int64_t kMega = 1048576;
    constexpr int64_t kGiga = 1073741824;
    constexpr int64_t kTera = kGiga * 1024;
    auto size_ = static_cast<double>(size);
    // 64 bits even below 1024, so that a negative count prints whole.
    if (size < kKilo)
        out.FormatString(u"%Ld %s", {static_cast<long long>(size), unitText.c_str()});
    else if (size < kMega)
        out.FormatString(u"%.1lf %s", {size_ / kKilo, u"KB"});
    else if (size < kGiga)
        out.FormatString(u"%.2lf %s", {size_ / kMega, u"MB"});
    else if (size < kTera)
        out.FormatString(u"%.2lf %s", {size_ / kGiga, u"GB"});
    else
        out.FormatString(u"%.2lf %s", {size_ / kTera, u"TB"});
    return true;
}

void VersionText(const std::array<uint16_t, 4>& version, NrvStrW& out) {
    auto [a, b, c, d] = version;
    out.FormatString(u"%u.%u", {a, b});
    NrvStrW tail;
    if (d != 0)
        tail.FormatString(u".%u.%u", {c, d});
    else if (c != 0)
        tail.FormatString(u".%u", {c});
    out.Append(tail);
}

bool FileVersionText(std::u16string_view path, bool, NrvStrW& out) {
    auto version = platform::FileVersion(path);
    if (!version) return false;
    VersionText(*version, out);
    return true;
}

bool ModuleVersionText(bool, NrvStrW& out) {
    VersionText(platform::ProgramVersion(), out);
    return true;
}

uint32_t AdjustColor(uint32_t colour, int delta, bool contrast) {
    delta = std::clamp(delta, -255, 255);
    auto channel = [&](int shift) {
        int value = static_cast<int>((colour >> shift) & 0xFF) + delta;
        return static_cast<uint32_t>(std::clamp(value, 0, 255));
    };
    // Red is the lowest byte, then green, then blue. Each channel moves by delta and stops at 0 or
    // 255.
    uint32_t r = channel(0), g = channel(8), b = channel(16);
    // With contrast, the result is black or white by brightness. Example: 128 in each channel
    // gives 1000 times 128, which is 128000 and above 127000, so black (0) is returned.
    if (!contrast) return r | (g << 8) | (b << 16);
    // Luma 0.299 R + 0.587 G + 0.114 B above 127, in whole numbers.
    return 299 * r + 587 * g + 114 * b > 127000 ? 0u : 0xFFFFFFu;
}

} // namespace tvx

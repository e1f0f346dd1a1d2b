/*
 * Guesses a text encoding from a byte sample by running tests in a fixed order, where the first
 * match wins. The order is: fixed signatures and byte order marks, then one Korean double-byte
 * pair anywhere, then zero-byte patterns for UTF-16, then a scan of UTF-8 sequences. EncodingName
 * gives the display name for a detected value.
 */
#include "viewers/encoding.h"

#include <algorithm>

namespace tvx {

namespace {

bool StartsWith(const uint8_t* bytes, size_t count, std::initializer_list<uint8_t> prefix)
{
    // The size check comes first so std::equal never reads past a short sample.
    return count >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes);
}

bool In(uint8_t b, uint8_t low, uint8_t high) { return b >= low && b <= high; }

bool HasKoreanPair(const uint8_t* b, size_t count)
{
    for (size_t i = 0; i + 1 < count; ++i) {
        const bool lead = In(b[i], 0xB0, 0xC8) || In(b[i], 0xCA, 0xFD);
        // One such pair anywhere in the sample is enough; the scan stops at the first.
        if (lead && b[i + 1] > 0xA0 && b[i + 1] < 0xFF) return true;
    }
    return false;
}

int Utf16Test(const uint8_t* b, size_t count)
{
    // DetectEncoding returns early for counts below 2, so count - 1 is at least 1 here. At most
    // 4096 starting offsets are tried.
    const size_t end = std::min<size_t>(count - 1, 4096);
    for (size_t i = 0; i < end; ++i) {
        // Example: 41 00 gives little-endian, and 00 41 gives big-endian. The first offset that
        // matches either decides, so any zero byte next to a byte below 0x80 triggers it.
        if (b[i] < 0x80 && b[i + 1] == 0) return encoding::kUtf16Le;
        if (b[i] == 0 && b[i + 1] < 0x80) return encoding::kUtf16Be;
    }
    return encoding::kNone;
}

// 0 when a high byte near the end of the range cannot be told apart.
int Utf8Test(const uint8_t* b, size_t count)
{
    const size_t end = std::min<size_t>(count - 1, 8192);
    // Bytes past the sample read as 0: they never continue a sequence.
    auto at = [&](size_t i) -> uint8_t { return i < count ? b[i] : 0; };
    auto cont = [](uint8_t c) { return In(c, 0x80, 0xBF); };
    bool highSeen = false;
    size_t i = 0;
    while (i < end) {
        const uint8_t b0 = b[i];
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        highSeen = true;
        const uint8_t b1 = at(i + 1), b2 = at(i + 2), b3 = at(i + 3);
        // A valid two-byte sequence is skipped over but decides nothing.
        if (In(b0, 0xC2, 0xDF) && cont(b1)) {
            i += 2;
            continue;
        }
        // The first valid three-byte sequence settles on UTF-8.
        if ((b0 == 0xE0 && In(b1, 0xA0, 0xBF) && cont(b2)) || (In(b0, 0xE1, 0xEF) && cont(b1) && cont(b2)))
            return encoding::kUtf8;
        // Near the end of the scanned range, a high byte that is no two- or three-byte form is
        // left undecided; DetectEncoding reports it as unknown ANSI.
        if (i + 3 >= end) return encoding::kUnknown;
        if ((b0 == 0xF0 && In(b1, 0x90, 0xBF) && cont(b2) && cont(b3)) ||
            (In(b0, 0xF1, 0xF3) && cont(b1) && cont(b2) && cont(b3)) ||
            (b0 == 0xF4 && In(b1, 0x80, 0x8F) && cont(b2) && cont(b3)))
            return encoding::kUtf8;
        // A high byte that starts no valid form is skipped one byte at a time.
        ++i;
    }
    // Example: the sample C3 A9 is one two-byte sequence; the loop ends with a high byte seen, so
    // the result is unknown ANSI rather than UTF-8.
    return highSeen ? encoding::kAnsiUnknown : encoding::kAscii437;
}

} // namespace

int DetectEncoding(const uint8_t* b, size_t count)
{
    // An empty sample counts as plain ASCII; a single byte can't be judged and counts as unknown
    // ANSI.
    if (count == 0) return encoding::kAscii437;
    if (count == 1) return encoding::kAnsiUnknown;
    if (count >= 6 && StartsWith(b, count, {0x7B, 0x5C, 0x72, 0x74, 0x66})) return encoding::kRichText;
    if (StartsWith(b, count, {0xFF, 0xFE})) return encoding::kUtf16LeBom;
    if (StartsWith(b, count, {0xFE, 0xFF})) return encoding::kUtf16BeBom;
    if (StartsWith(b, count, {0xEF, 0xBB, 0xBF})) return encoding::kUtf8Bom;
    if (StartsWith(b, count, {0x2B, 0x2F, 0x76}) && count >= 4 &&
        (b[3] == 0x38 || b[3] == 0x39 || b[3] == 0x2B || b[3] == 0x2F))
        return encoding::kUtf7Signature;
    if (HasKoreanPair(b, count)) return encoding::kAnsi949;
    if (int utf16 = Utf16Test(b, count); utf16 != encoding::kNone) return utf16;
    const int utf8 = Utf8Test(b, count);
    // The UTF-8 test's undecided case is reported as unknown ANSI.
    return utf8 == encoding::kUnknown ? encoding::kAnsiUnknown : utf8;
}

std::u16string_view EncodingName(int value)
{
    switch (value) {
    case encoding::kUnknown: return u"Unknown Encoding";
    case encoding::kAnsiUnknown: return u"ANSI [Unknown]";
    case encoding::kRichText: return u"RTF";
    case encoding::kAscii437: return u"ASCII (ANSI 437)";
    case encoding::kAnsi932: return u"ANSI [932]";
    case encoding::kAnsi949: return u"ANSI [949]";
    case encoding::kUtf7: return u"UTF-7";
    case encoding::kUtf8: return u"UTF-8";
    case encoding::kUtf16Le: return u"UTF-16 LE";
    case encoding::kUtf16Be: return u"UTF-16 BE";
    case encoding::kUtf8Bom: return u"UTF-8 (BOM)";
    case encoding::kUtf16LeBom: return u"UTF-16 LE (BOM)";
    case encoding::kUtf16BeBom: return u"UTF-16 BE (BOM)";
    // Any value without a case gives an empty view.
    default: return {};
    }
}

} // namespace tvx

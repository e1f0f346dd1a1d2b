/*
 * Converts file names between the raw bytes POSIX uses and UTF-16 text. Valid UTF-8 sequences
 * become their code points, stored as one unit or as a surrogate pair. Each byte that does not
 * start a valid sequence becomes a lone low surrogate in U+DC80..U+DCFF, so any byte name can be
 * held as text. EncodeFileName reverses this: pairs become four-byte UTF-8, escape units become
 * their original byte again, and other lone surrogates become U+FFFD. ValidSequence is the one
 * check shared by IsValidUtf8 and the decoder.
 */
#include "platform/file_names.h"

#include <cstdint>

namespace tvx::platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC80; // lone low surrogates U+DC80..U+DCFF carry raw bytes

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
size_t ValidSequence(std::string_view s, size_t i, uint32_t& codePoint)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    size_t need;
    uint32_t min;
    if (b0 < 0x80) { codePoint = b0; return 1; }
    // The lead byte fixes the sequence length and its own payload bits. For 0xC3 0xA9, need is 2
    // and codePoint starts at 0x03; the loop then gives (0x03 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) { need = 2; codePoint = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { need = 3; codePoint = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { need = 4; codePoint = b0 & 0x07; min = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the input counts as invalid, so no byte past the end is
    // read.
    if (i + need > s.size()) return 0;
    for (size_t k = 1; k < need; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return need;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    // Standard UTF-8 layout chosen by range; 0xE9 is written as 0xC3 (0xC0 | 0xE9 >> 6) followed
    // by 0xA9 (0x80 | 0x29).
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    uint32_t cp = 0;
    // n is the length just accepted, so i always steps over whole sequences; an empty input is
    // valid.
    for (size_t i = 0, n = 0; i < bytes.size(); i += n) {
        n = ValidSequence(bytes, i, cp);
        if (n == 0) return false;
    }
    return true;
}

std::u16string DecodeFileName(std::string_view bytes)
{
    std::u16string out;
    DecodeFileNameInto(bytes, out);
    return out;
}

void DecodeFileNameInto(std::string_view bytes, std::u16string& out)
{
    // Never more units than bytes: a sequence of up to four bytes gives at most two.
    out.resize(bytes.size());
    char16_t* at = out.data();
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) { // ASCII, most names whole, stands for itself
            *at++ = byte;
            ++i;
            continue;
        }
        uint32_t cp = 0;
        size_t n = ValidSequence(bytes, i, cp);
        // Each byte that does not start a valid sequence is escaped on its own, so 0xFF becomes
        // U+DCFF and decoding resumes at the very next byte.
        if (n == 0) {
            *at++ = static_cast<char16_t>(kEscapeBase + byte - 0x80);
            ++i;
            continue;
        }
        // Supplementary code points need a surrogate pair: U+1F600 leaves 0xF600 after the
        // subtraction, giving 0xD83D and then 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *at++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *at++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *at++ = static_cast<char16_t>(cp);
        }
        i += n;
    }
    // Shrinks the buffer to the units actually written, since multi-byte sequences and pairs give
    // fewer units than bytes.
    out.resize(static_cast<size_t>(at - out.data()));
}

std::string EncodeFileName(std::u16string_view name)
{
    std::string out;
    // One byte per unit is enough for ASCII names; longer output just grows the string.
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        char16_t u = name[i];
        bool high = u >= 0xD800 && u <= 0xDBFF;
        // A high surrogate is joined only with an immediately following low one; otherwise each
        // unit is handled alone below.
        bool nextLow = i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF;
        if (high && nextLow) {
            AppendUtf8(out, 0x10000 + ((uint32_t(u) - 0xD800) << 10) + (uint32_t(name[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= kEscapeBase && u <= 0xDCFF) {
            out += static_cast<char>(u - kEscapeBase + 0x80); // a raw byte kept from decoding
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD); // any other lone surrogate has no byte form
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

} // namespace tvx::platform

/*
 * Turns a byte count into display text: counts below 1024 keep the caller's unit word, larger ones
 * are scaled by powers of 1024 with fixed unit names.
 */
#include "text/size_text.h"

#include <QString>

namespace tvx {

namespace {

// QString::number ignores the C locale, so the decimal point stays a point.
std::u16string Scaled(uint64_t size, double divisor, int decimals, std::u16string_view unit)
{
    // Fixed-point output: 1536 with divisor 1024 and one decimal gives "1.5", so the result is
    // "1.5 KB".
    auto number = QString::number(static_cast<double>(size) / divisor, 'f', decimals).toStdU16String();
    return number + u' ' + std::u16string(unit);
}

} // namespace

std::u16string FormatSize(uint64_t size, std::u16string_view unit)
{
    std::u16string word(unit);
    // Zero keeps the unit exactly as given, so "B" stays "B" here rather than becoming "Bytes".
    if (size == 0) return u"0 " + word;
    if (!word.empty() && word[0] == u'B') word = size > 1 ? u"Bytes" : u"Byte";
    // Each step is exclusive at its upper bound: 1048575 is still KB ("1024.0 KB"), and 1048576 is
    // "1.00 MB".
    constexpr uint64_t kKB = 1024, kMB = kKB * 1024, kGB = kMB * 1024, kTB = kGB * 1024;
    if (size < kKB) return QString::number(size).toStdU16String() + u' ' + word;
    if (size < kMB) return Scaled(size, kKB, 1, u"KB");
    if (size < kGB) return Scaled(size, kMB, 2, u"MB");
    if (size < kTB) return Scaled(size, kGB, 2, u"GB");
    return Scaled(size, kTB, 2, u"TB");
}

} // namespace tvx

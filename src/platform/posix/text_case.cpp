#include "platform/text_case.h"

#include <QChar>

namespace tvx::platform {

char16_t UpperUnit(char16_t unit)
{
    // ASCII, the bulk of file names, without the call into the Unicode tables.
    if (unit < 0x80) return unit >= u'a' && unit <= u'z' ? char16_t(unit - 0x20) : unit;
    // Surrogates have no case of their own; QChar maps a unit to a unit.
    return static_cast<char16_t>(QChar(unit).toUpper().unicode());
}

void UpperInPlace(char16_t* text, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const char16_t unit = text[i];
        // The ASCII test here too: a call per unit costs more than the mapping.
        if (unit >= u'a' && unit <= u'z') text[i] = char16_t(unit - 0x20);
        else if (unit >= 0x80) text[i] = UpperUnit(unit);
    }
}

std::u16string UpperCopy(std::u16string_view text)
{
    std::u16string copy(text);
    UpperInPlace(copy.data(), copy.size());
    return copy;
}

} // namespace tvx::platform

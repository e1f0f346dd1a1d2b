/*
 * Builds the texts of the rename commands. A localized text falls back to its innate English form,
 * and the Format helpers feed numbers or texts into an NrvStrW format string.
 */
#include "rename/rename_texts.h"

#include "text/nrv_str_w.h"
#include "text/text_helpers.h"

namespace tvx {

std::u16string Localized(const TextLookup& lookup, int id, std::u16string_view innate)
{
    if (lookup) {
        std::u16string text = lookup(id);
        // An empty translation counts as missing, so the innate text is used instead.
        if (!text.empty()) return text;
    }
    return std::u16string(innate);
}

std::u16string FormatNumber(std::u16string_view format, int64_t n)
{
    std::u16string f(format);
    NrvStrW s;
    // The number is passed as int, the type the %d of these texts is formatted from.
    s.FormatString(f.c_str(), {static_cast<int>(n)});
    return s.ToU16();
}

std::u16string FormatTwoNumbers(std::u16string_view format, int64_t a, int64_t b)
{
    std::u16string f(format);
    NrvStrW s;
    s.FormatString(f.c_str(), {static_cast<int>(a), static_cast<int>(b)});
    return s.ToU16();
}

std::u16string FormatTwoTexts(std::u16string_view format, std::u16string_view a, std::u16string_view b)
{
    // Copied into owned strings because FormatString is given c_str() pointers, which a
    // string_view cannot supply.
    std::u16string f(format), sa(a), sb(b);
    NrvStrW s;
    s.FormatString(f.c_str(), {sa.c_str(), sb.c_str()});
    return s.ToU16();
}

std::u16string ForbiddenCharsText(const TextLookup& lookup, std::u16string_view innateIntro)
{
    std::u16string text = Localized(lookup, rename_text::kForbiddenId, innateIntro);
    // A blank line is added only when the text does not already end in a newline. The innate
    // intros end in two newlines; a translation may not.
    if (text.empty() || text.back() != u'\n') text += u"\n\n";
    text += kForbiddenNameChars;
    return text;
}

} // namespace tvx

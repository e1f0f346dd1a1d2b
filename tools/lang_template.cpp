// Writes the translation template made from the program's id table:
//   tvx_lang_template > data/lang/tvx_template.txt
#include "lang/string_ids.h"

#include <cstdio>

int main()
{
    const QByteArray text = tvx::LanguageTemplate().toUtf8();
    return std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout) == static_cast<size_t>(text.size())
               ? 0
               : 1;
}

// Parses arbitrary bytes as a language file and reads every id it could hold through
// buffers of several sizes. Nothing may crash; a cut text never exceeds its buffer.
#include "lang/language_file.h"
#include "lang/res_string_container.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tvx::LanguageFile file = tvx::LanguageFile::Parse(bytes);
    for (int id : {1, 2, 5, 9, 2635, 2865, 4662, 10810, 2147483647}) {
        for (int buffer : {0, 1, 2, 3, 16, 80, 4096}) {
            if (auto text = file.Text(id, buffer)) {
                if (text->isEmpty() || text->size() >= buffer) std::abort();
            }
        }
    }
    // Escaping and unescaping give the text back.
    const QString raw = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (tvx::UnescapeLanguageText(tvx::EscapeLanguageText(raw)) != raw) std::abort();
    return 0;
}

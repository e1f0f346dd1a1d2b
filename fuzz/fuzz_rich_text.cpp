// Rich Text from a peeked file is outside input: the reader must end in one pass
// whatever the nesting, and never make more text than it was given.

#include "viewers/rich_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tvx::RichTextDocument doc = tvx::ReadRichText(bytes);
    size_t units = 0;
    for (const auto& paragraph : doc.paragraphs)
        for (const auto& run : paragraph.runs) {
            units += run.text.size();
            if (run.format.halfPoints < 0 || run.format.color > 0xFFFFFF) std::abort();
        }
    if (units > size || doc.paragraphs.size() > size) std::abort();
    return 0;
}

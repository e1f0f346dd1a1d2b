#pragma once
// What the text peek shows of a file: its first bytes read with a limit, and those
// bytes decoded in a given or detected encoding.

#include "viewers/encoding.h"
#include "viewers/rich_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace tvx {

struct PeekContent {
    int encoding = encoding::kNone; // the view's current encoding: what was used
    std::u16string text;            // every encoding but Rich Text
    std::optional<RichTextDocument> richText;
};

// Decodes with `encoding`; 0 or -1 detect it from the first 2048 bytes. Text of
// unknown kind (0, 1) is decoded in `defaultEncoding` (0: the system's code page),
// which becomes the current encoding. A text with the UTF-7 signature is shown as
// UTF-7 without the mark. A conversion that fails gives an empty text.
PeekContent DecodePeek(std::string_view bytes, int encoding, int defaultEncoding);

// Reads exactly min(limit, kPeekMaximum) bytes from the start of the regular file at
// `path`; nullopt when it cannot be opened or gives fewer bytes.
std::optional<std::string> ReadPeekBytes(std::u16string_view path, int64_t limit);

} // namespace tvx

#pragma once
// Encodings of the text peek: the values the view keeps as its current encoding, their
// names, and the detection of a text's encoding from its first bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tvx {

// Encoding values. 437, 932, 949, 65000 and 65001 are also code page numbers and are
// converted as such; they are stored as numbers (the default encoding), so plain ints.
namespace encoding {
inline constexpr int kNone = -1;        // nothing shown
inline constexpr int kUnknown = 0;      // also "detect" when asked for
inline constexpr int kAnsiUnknown = 1;  // high bytes of no known kind: the default encoding
inline constexpr int kRichText = 2;
inline constexpr int kAscii437 = 437;
inline constexpr int kAnsi932 = 932;
inline constexpr int kAnsi949 = 949;
inline constexpr int kUtf7 = 65000;
inline constexpr int kUtf8 = 65001;
inline constexpr int kUtf16Le = 65002;
inline constexpr int kUtf16Be = 65003;
inline constexpr int kUtf7Signature = 65004; // detected only; has no name of its own
inline constexpr int kUtf8Bom = 65005;
inline constexpr int kUtf16LeBom = 65006;
inline constexpr int kUtf16BeBom = 65007;
} // namespace encoding

// Sizes of a peek.
inline constexpr int64_t kPeekFirstLook = 2048;   // the most a selection reads
inline constexpr int64_t kPeekMaximum = 262144;   // the most read in any case
inline constexpr int64_t kPeekWaitCursor = 32768; // larger reads show the wait cursor
inline constexpr size_t kDetectionSample = 2048;

// The encoding of a text from its first bytes; the first test that matches decides:
// Rich Text, byte order marks, the UTF-7 signature, Korean double-byte pairs, UTF-16
// without a mark, and UTF-8 (two-byte sequences alone do not decide; a text with high
// bytes of no known kind gives kAnsiUnknown, pure ASCII 437). Never returns 932.
int DetectEncoding(const uint8_t* bytes, size_t count);
inline int DetectEncoding(std::string_view bytes)
{
    return DetectEncoding(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The name shown in the status bar; empty for values without a name.
std::u16string_view EncodingName(int value);

} // namespace tvx

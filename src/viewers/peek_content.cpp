/*
 * Turns a file's first bytes into what the text peek shows. ReadPeekBytes fills a buffer of
 * exactly the wanted size from an unbuffered regular file. DecodePeek takes the requested
 * encoding, or one detected from at most kDetectionSample bytes, and hands the bytes to a code
 * page conversion, a byte-pair UTF-16 decoder or the Rich Text reader. The encoding actually used
 * is returned with the content so that the view can keep it as its current one.
 */
#include "viewers/peek_content.h"

#include "platform/code_pages.h"
#include "platform/file_read.h"

#include <algorithm>

namespace tvx {

namespace {

std::u16string CodePageText(std::string_view bytes, int codePage)
{
    auto text = platform::DecodeCodePage(bytes, static_cast<uint32_t>(codePage));
    return text ? std::move(*text) : std::u16string();
}

std::u16string Utf16Text(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = static_cast<uint8_t>(bytes[i + 1]);
        // Bytes are taken in pairs, and an odd last byte is dropped. Little-endian puts the second
        // byte high, so 0x41 0x00 gives U+0041, while big-endian reads the same pair as U+4100.
        units += static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    }
    return units;
}

// A default that names no conversion of its own means the system's code page.
int UsableDefault(int value)
{
    using namespace encoding;
    const bool none = value < 0 || value == kAnsiUnknown || value == kRichText ||
                      (value >= kUtf7Signature && value <= kUtf16BeBom);
    return none ? kUnknown : value;
}

} // namespace

PeekContent DecodePeek(std::string_view bytes, int requested, int defaultEncoding)
{
    using namespace encoding;
    PeekContent content;
    int used = requested;
    if (used == kUnknown || used == kNone)
        used = DetectEncoding(bytes.substr(0, std::min(bytes.size(), kDetectionSample)));
    if (used == kUtf7Signature) {
        content.encoding = kUtf7;
        content.text = CodePageText(bytes, kUtf7);
        // The UTF-7 signature decodes to a leading U+FEFF, which is removed so that the mark
        // itself is not shown.
        if (!content.text.empty() && content.text.front() == u'\uFEFF') content.text.erase(0, 1);
        return content;
    }
    // The default is consulted only here, after the UTF-7 case has returned. A default of 1, 2 or
    // a detection-only value becomes 0.
    if (used == kUnknown || used == kAnsiUnknown) used = UsableDefault(defaultEncoding);
    content.encoding = used;
    switch (used) {
    // Rich Text stops at the first NUL byte. With no NUL, find gives npos and substr keeps the
    // whole buffer.
    case kRichText: content.richText = ReadRichText(bytes.substr(0, bytes.find('\0'))); break;
    case kUtf16Le: content.text = Utf16Text(bytes, false); break;
    case kUtf16Be: content.text = Utf16Text(bytes, true); break;
    // The min keeps substr in range when the buffer is shorter than its mark.
    case kUtf16LeBom: content.text = Utf16Text(bytes.substr(std::min<size_t>(2, bytes.size())), false); break;
    case kUtf16BeBom: content.text = Utf16Text(bytes.substr(std::min<size_t>(2, bytes.size())), true); break;
    case kUtf8Bom: content.text = CodePageText(bytes.substr(std::min<size_t>(3, bytes.size())), kUtf8); break;
    default: content.text = CodePageText(bytes, used); break;
    }
    return content;
}

std::optional<std::string> ReadPeekBytes(std::u16string_view path, int64_t limit)
{
    if (path.empty()) return std::nullopt;
    // Unbuffered: a buffer would read ahead past the limit.
    auto file = platform::OpenRegularFile(path, true);
    if (!file) return std::nullopt;
    // A negative limit reads nothing, and no request exceeds kPeekMaximum. A limit of 0 returns an
    // empty string without any read.
    const int64_t wanted = std::clamp<int64_t>(limit, 0, kPeekMaximum);
    std::string bytes(static_cast<size_t>(wanted), '\0');
    int64_t done = 0;
    while (done < wanted) {
        const qint64 got = file->read(bytes.data() + done, wanted - done);
        if (got <= 0) return std::nullopt; // the file is shorter than the limit, or failed
        done += got;
    }
    return bytes;
}

} // namespace tvx

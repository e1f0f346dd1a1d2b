#pragma once
// A reader for the Rich Text that people meet in text files: groups, paragraphs and
// line breaks, tabs, bold, italic, underline, strike-through, font sizes, colours from
// the colour table, alignment, \'hh bytes in the document's (or the font's) code page
// and \uN characters with their fallback. Tables, pictures, fields' instructions and
// the document's information are left out. The result is plain data that a view turns
// into formatted text. Hostile input is read in one pass with bounded nesting.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct RichTextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 0;    // font size in half points; 0: the view's own size
    bool hasColor = false; // else the view's own text colour
    uint32_t color = 0;    // 0xRRGGBB
    bool operator==(const RichTextFormat&) const = default;
};

struct RichTextRun {
    std::u16string text; // tabs as '\t', line breaks (not paragraphs) as U+2028
    RichTextFormat format;
};

enum class RichTextAlign { Left, Center, Right, Justify };

struct RichTextParagraph {
    RichTextAlign align = RichTextAlign::Left;
    std::vector<RichTextRun> runs;
};

struct RichTextDocument {
    std::vector<RichTextParagraph> paragraphs;
    // All text of the document, paragraphs joined by '\n' (for tests and searching).
    std::u16string PlainText() const;
};

// Groups nested deeper than this share the state of the deepest one kept.
inline constexpr size_t kRichTextMaxDepth = 256;

RichTextDocument ReadRichText(std::string_view bytes);

} // namespace tvx

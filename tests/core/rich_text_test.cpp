#include "viewers/rich_text.h"

#include <gtest/gtest.h>


using namespace tvx;

namespace {

// The runs of all paragraphs, in order.
std::vector<RichTextRun> Runs(const RichTextDocument& doc)
{
    std::vector<RichTextRun> runs;
    for (const RichTextParagraph& p : doc.paragraphs)
        runs.insert(runs.end(), p.runs.begin(), p.runs.end());
    return runs;
}

// Returns the first run whose text contains the given text, or null. The runs live in a static
// vector so the pointer outlives the call, but every call refills that vector, so a pointer from
// an earlier call must not be used after the next call; the colour test copies the red format
// before its next lookup for that reason.
const RichTextRun* RunWith(const RichTextDocument& doc, std::u16string_view text)
{
    static std::vector<RichTextRun> runs;
    runs = Runs(doc);
    for (const RichTextRun& run : runs)
        if (run.text.find(text) != std::u16string::npos) return &run;
    return nullptr;
}

} // namespace

TEST(RichText, CharacterFormatsAndColours) {
    const RichTextDocument doc = ReadRichText(
        "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
        "plain \\b bold\\b0  {\\i italic} \\ul under\\ulnone  \\strike struck\\strike0  "
        "\\fs40 big\\fs24  {\\cf1 red} {\\cf2 blue} {\\cf0 auto} {\\b\\i\\plain reset}}");
    EXPECT_EQ(doc.PlainText(), u"plain bold italic under struck big red blue auto reset");
    EXPECT_EQ(RunWith(doc, u"plain")->format, RichTextFormat{});
    EXPECT_TRUE(RunWith(doc, u"bold")->format.bold);
    EXPECT_TRUE(RunWith(doc, u"italic")->format.italic);
    EXPECT_FALSE(RunWith(doc, u"italic")->format.bold);
    EXPECT_TRUE(RunWith(doc, u"under")->format.underline);
    EXPECT_TRUE(RunWith(doc, u"struck")->format.strike);
    // \fs counts half points, so \fs40 is kept as 40 with no conversion.
    EXPECT_EQ(RunWith(doc, u"big")->format.halfPoints, 40);
    // The colour table's first entry is empty, so \cf1 is red 255, green 0, blue 0 = 0xFF0000 and
    // \cf2 is 0, 128, 255 = 0x0080FF.
    const RichTextFormat red = RunWith(doc, u"red")->format;
    EXPECT_TRUE(red.hasColor);
    EXPECT_EQ(red.color, 0xFF0000u);
    EXPECT_EQ(RunWith(doc, u"blue")->format.color, 0x0080FFu);
    EXPECT_FALSE(RunWith(doc, u"auto")->format.hasColor); // entry 0 is the automatic colour
    EXPECT_EQ(RunWith(doc, u"reset")->format.halfPoints, 0); // back to the view's own size
    EXPECT_FALSE(RunWith(doc, u"reset")->format.bold);
}

TEST(RichText, ParagraphsLinesTabsAndAlignment) {
    const RichTextDocument doc =
        ReadRichText("{\\rtf1 one\\line two\\tab three\\par\\pard\\qc centred\\par\\pard last\\par}");
    // The final \par closes the third paragraph without opening an empty fourth, \line becomes
    // U+2028 inside its paragraph, and \pard drops the centring of the second paragraph.
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.PlainText(), u"one\u2028two\tthree\ncentred\nlast");
    EXPECT_EQ(doc.paragraphs[0].align, RichTextAlign::Left);
    EXPECT_EQ(doc.paragraphs[1].align, RichTextAlign::Center);
    EXPECT_EQ(doc.paragraphs[2].align, RichTextAlign::Left);
    // The last paragraph without a mark keeps its alignment when the groups close.
    EXPECT_EQ(ReadRichText("{\\rtf1 a\\par{\\qr right}}").paragraphs.back().align, RichTextAlign::Right);
}

TEST(RichText, LeftOutDestinations) {
    const RichTextDocument doc = ReadRichText(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\stylesheet{\\s0 Normal;}}"
        "{\\info{\\title T}{\\author A}}{\\*\\generator Gen 1.0;}{\\*\\unknownthing x}"
        "{\\pict\\pngblip 89504e47}{\\pict\\bin4 }{}a}"
        "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}"
        "{\\header head}text \\{braces\\} \\\\ done}");
    // Font table, stylesheet, info, \* destinations, pictures and the header give no text, and of
    // the field only the \fldrslt result shows. After \bin4 and its delimiting space the four
    // bytes '}{}a' are binary data, so that 'a' never appears and the next brace closes the
    // picture.
    EXPECT_EQ(doc.PlainText(), u"linktext {braces} \\ done");
}

TEST(RichText, BytesInTheDocumentOrFontCodePage) {
    // Under \ansi alone, the byte \'e9 reads as é.
    EXPECT_EQ(ReadRichText("{\\rtf1\\ansi caf\\'e9}").PlainText(), u"caf\u00E9");
    // In code page 949 two escaped bytes form one character, so four bytes give two characters.
    EXPECT_EQ(ReadRichText("{\\rtf1\\ansi\\ansicpg949 \\'c7\\'d1\\'b1\\'db}").PlainText(), u"\uD55C\uAE00");
    EXPECT_EQ(ReadRichText("{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}").PlainText(), u"\u0414\u0430");
    // A font's character set beats the document's code page.
    EXPECT_EQ(ReadRichText("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset129 Gulim;}}"
                           "\\f0 a\\f1\\'c7\\'d1\\f0\\'e9}")
                  .PlainText(),
              u"a\uD55C\u00E9");
}

TEST(RichText, UnicodeCharactersSkipTheirFallback) {
    EXPECT_EQ(ReadRichText("{\\rtf1 caf\\u233?s}").PlainText(), u"caf\u00E9s");
    EXPECT_EQ(ReadRichText("{\\rtf1\\uc2\\u54620\\'c7\\'d1!}").PlainText(), u"\uD55C!");
    EXPECT_EQ(ReadRichText("{\\rtf1\\uc0\\u233 x}").PlainText(), u"\u00E9x");
    // Negative values are 16-bit code units: -10179 + 65536 = 0xD83D and -8704 + 65536 = 0xDE00, a
    // surrogate pair for U+1F600.
    EXPECT_EQ(ReadRichText("{\\rtf1 \\u-10179?\\u-8704?}").PlainText(), u"\U0001F600");
    // A group ends the fallback; \ucN belongs to its group.
    EXPECT_EQ(ReadRichText("{\\rtf1 {\\uc3\\u233}abc {\\u233?}d}").PlainText(), u"\u00E9abc \u00E9d");
}

TEST(RichText, DamagedOrHostileInputEnds) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string text;
    } const cases[] = {
        {"cut inside a picture keeps the text before", "{\\rtf1 hello {\\pict 0102", u"hello "},
        {"cut after a backslash", "{\\rtf1 a\\", u"a"},
        {"cut inside a byte escape", "{\\rtf1 a\\'4", u"a"},
        {"bad byte escape", "{\\rtf1 a\\'zz", u"azz"},
        {"binary data longer than the file", "{\\rtf1 a\\bin999999999 b}", u"a"},
        {"negative binary length", "{\\rtf1 a\\bin-5 b}", u"ab"},
        {"huge parameter", "{\\rtf1 \\fs99999999999999999999 a\\uc99999999999\\u1?bc}", u"a\u0001"},
        {"stray closing braces before", "}}}{\\rtf1 a}", u"a"},
        {"text after the document's group", "{\\rtf1 a}b{c}", u"a"},
        {"unbalanced opening braces", "{\\rtf1 {{{a", u"a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadRichText(c.bytes).PlainText(), c.text) << c.name;
}

TEST(RichText, DeepNestingKeepsStateAndEnds) {
    std::string deep = "{\\rtf1 \\b ";
    // All 100000 nested groups inherit bold, and closing them must give the outer group its bold
    // back for ' after'.
    deep += std::string(100000, '{') + "x" + std::string(100000, '}') + " after}";
    const RichTextDocument doc = ReadRichText(deep);
    EXPECT_EQ(doc.PlainText(), u"x after");
    EXPECT_TRUE(RunWith(doc, u"after")->format.bold);

    // A 256 KB file of opening braces: one pass, nothing shown.
    EXPECT_TRUE(ReadRichText(std::string(262144, '{')).paragraphs.empty());
    // 6 + 262138 = 262144 bytes, the same size behind an \rtf1 header, also yields no paragraph.
    EXPECT_TRUE(ReadRichText("{\\rtf1" + std::string(262138, '{')).paragraphs.empty());
}

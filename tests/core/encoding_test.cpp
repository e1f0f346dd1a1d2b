/*
 * Tests reading and decoding the text peek: which encoding DetectEncoding picks, what EncodingName
 * calls each value, and how DecodePeek turns bytes into text. DecodePeek detects, takes a chosen
 * encoding, or falls back to the default code page, and reads rich text. Further tests check how
 * many bytes ReadPeekBytes takes from a file and which paths it refuses. The read counter of
 * /proc/self/io checks that no more than the asked bytes are read.
 */
#include "temp_folder.h"
#include "viewers/encoding.h"
#include "viewers/peek_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace tvx;
using namespace std::string_literals;

namespace {

// Bytes this process has read from files so far; -1 when the system does not tell.
long long BytesReadByProcess()
{
    // The file holds "key: value" lines, so the key token keeps its colon.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

struct DetectCase {
    const char* name;
    std::string bytes;
    int expected;
};

} // namespace

TEST(DetectEncoding, FirstMatchingTestDecides) {
    // The checks run in a fixed order and the first match wins, so a sample fitting two of them
    // gets the earlier result, as the case caught by the Korean test shows. A signature shorter
    // than its full length falls through to the later checks.
    const DetectCase cases[] = {
        {"one byte", "a", encoding::kAnsiUnknown},
        {"rich text", "{\\rtf1 x", encoding::kRichText},
        {"rich text signature needs six bytes", "{\\rtf", encoding::kAscii437},
        {"utf-16 le mark", "\xFF\xFE" "A\0"s, encoding::kUtf16LeBom},
        {"utf-16 be mark", "\xFE\xFF\0A"s, encoding::kUtf16BeBom},
        {"utf-8 signature", "\xEF\xBB\xBFhi", encoding::kUtf8Bom},
        {"utf-7 signature", "+/v8-Hi", encoding::kUtf7Signature},
        {"utf-7 signature needs its fourth byte", "+/v-", encoding::kAscii437},
        {"korean pair", "\xC7\xD1\xB1\xDB", encoding::kAnsi949},
        {"utf-8 two-byte sequence caught by the korean test", "caf\xC3\xA9 au lait", encoding::kAnsi949},
        {"utf-16 le without mark", "H\0i\0"s, encoding::kUtf16Le},
        {"utf-16 be without mark", "\0H\0i"s, encoding::kUtf16Be},
        {"utf-8 three-byte sequence", "\xE6\x97\xA5 day", encoding::kUtf8},
        {"utf-8 four-byte sequence", "ab\xF0\x9F\x98\x80 smile", encoding::kUtf8},
        {"two-byte sequences alone do not decide", "\xD0\x96\xD0\x96 text", encoding::kAnsiUnknown},
        {"latin-1 high byte", "caf\xE9 au lait", encoding::kAnsiUnknown},
        {"unclear high byte near the end", "abc\xE9x", encoding::kAnsiUnknown},
        {"the last byte is not looked at", "abc\xE9", encoding::kAscii437},
        {"pure ascii", "plain text\r\n", encoding::kAscii437},
    };
    for (const DetectCase& c : cases)
        EXPECT_EQ(DetectEncoding(c.bytes), c.expected) << c.name;
}

TEST(DetectEncoding, ThreeByteSequenceCutAtTheSampleEndReadsNothingBeyond) {
    // E6 97 with its third byte outside the sample: not UTF-8, and nothing is read past it.
    const std::string text = "abcdefgh\xE6\x97\xA5";
    // Passing one byte less than the string holds puts the sequence's third byte outside the
    // sample. The result must then be unknown, while the full string gives UTF-8.
    EXPECT_EQ(DetectEncoding(reinterpret_cast<const uint8_t*>(text.data()), text.size() - 1),
              encoding::kAnsiUnknown);
    EXPECT_EQ(DetectEncoding(text), encoding::kUtf8);
}

TEST(EncodingName, NamesAndValuesWithout) {
    EXPECT_EQ(EncodingName(437), u"ASCII (ANSI 437)");
    EXPECT_EQ(EncodingName(65006), u"UTF-16 LE (BOM)");
    EXPECT_EQ(EncodingName(0), u"Unknown Encoding");
    // Values without a name give an empty string, while 0 is named "Unknown Encoding".
    EXPECT_EQ(EncodingName(encoding::kUtf7Signature), u"");
    EXPECT_EQ(EncodingName(-1), u"");
    EXPECT_EQ(EncodingName(1252), u"");
}

TEST(DecodePeek, DetectedEncodingsAndTheirText) {
    struct Case {
        const char* name;
        std::string bytes;
        int encoding;
        std::u16string text;
    } const cases[] = {
        {"utf-16 le mark is not shown", "\xFF\xFE" "H\0i\0"s, encoding::kUtf16LeBom, u"Hi"},
        {"utf-16 be ends at the last pair", "\xFE\xFF\0H\0i\0"s, encoding::kUtf16BeBom, u"Hi"},
        {"utf-16 le without mark", "H\0\x42\x30"s, encoding::kUtf16Le, u"H\u3042"},
        {"utf-8 signature is not shown", "\xEF\xBB\xBFhi", encoding::kUtf8Bom, u"hi"},
        {"utf-8", "\xE6\x97\xA5 day", encoding::kUtf8, u"\u65E5 day"},
        {"korean", "\xC7\xD1\xB1\xDB", encoding::kAnsi949, u"\uD55C\uAE00"},
        {"utf-8 two-byte text shown as korean", "caf\xC3\xA9", encoding::kAnsi949, u"caf\uCC55"},
        {"ascii", "plain", encoding::kAscii437, u"plain"},
        {"utf-7 signature shown as utf-7", "+/v8-Hi", encoding::kUtf7, u"Hi"},
    };
    for (const Case& c : cases) {
        // kUnknown as the chosen encoding makes DecodePeek detect it. The table shows that byte
        // order marks and signatures are left out of the text and that UTF-16 drops a trailing odd
        // byte.
        PeekContent content = DecodePeek(c.bytes, encoding::kUnknown, 0);
        EXPECT_EQ(content.encoding, c.encoding) << c.name;
        EXPECT_EQ(content.text, c.text) << c.name;
        EXPECT_FALSE(content.richText) << c.name;
    }
}

TEST(DecodePeek, UnknownTextTakesTheDefaultEncodingAndItsName) {
    // When the text is left unknown, the default code page decodes it and becomes the content's
    // encoding.
    PeekContent in437 = DecodePeek("caf\xE9 au lait", encoding::kNone, 437);
    EXPECT_EQ(in437.encoding, 437);
    EXPECT_EQ(in437.text, u"caf\u0398 au lait");

    PeekContent in932 = DecodePeek("\x82\xA0 \x82\xA2", encoding::kNone, 932);
    EXPECT_EQ(in932.encoding, 932);
    EXPECT_EQ(EncodingName(in932.encoding), u"ANSI [932]");
    EXPECT_EQ(in932.text, u"\u3042 \u3044");

    // A default of kUtf16Le decodes the bytes as UTF-16 too, not only single-byte code pages.
    PeekContent utf16 = DecodePeek("\xE9\x00\xE8\x00"s, encoding::kAnsiUnknown, encoding::kUtf16Le);
    EXPECT_EQ(utf16.text, u"\u00E9\u00E8");

    // None chosen: the system's code page, shown as "Unknown Encoding".
    PeekContent none = DecodePeek("caf\xE9 au lait", encoding::kNone, 0);
    EXPECT_EQ(none.encoding, encoding::kUnknown);
    EXPECT_TRUE(none.text.starts_with(u"caf"));
    // A default that is no conversion of its own counts as none.
    EXPECT_EQ(DecodePeek("caf\xE9 au lait", encoding::kNone, encoding::kRichText).encoding, encoding::kUnknown);
    // A code page this host cannot convert gives an empty text.
    PeekContent unknownPage = DecodePeek("caf\xE9 au lait", encoding::kNone, 12345);
    EXPECT_EQ(unknownPage.encoding, 12345);
    EXPECT_TRUE(unknownPage.text.empty());
}

TEST(DecodePeek, ReloadAsUsesTheChosenEncoding) {
    // A chosen encoding replaces detection, so these bytes decode as that encoding.
    EXPECT_EQ(DecodePeek("\xC3\xA9t\xC3\xA9", encoding::kUtf8, 0).text, u"\u00E9t\u00E9");
    EXPECT_EQ(DecodePeek("\x82\xA0", encoding::kAnsi932, 0).text, u"\u3042");
    EXPECT_EQ(DecodePeek("\0H\0i"s, encoding::kUtf16Be, 0).text, u"Hi");
    EXPECT_EQ(DecodePeek("a+AOk-", encoding::kUtf7, 0).text, u"a\u00E9");
    EXPECT_EQ(DecodePeek("\xE9", encoding::kAscii437, 0).text, u"\u0398");
}

TEST(DecodePeek, RichTextStopsAtTheFirstNul) {
    // Only the part before the NUL is parsed, so the second rich text block never shows.
    PeekContent content = DecodePeek("{\\rtf1 shown}\0{\\rtf1 not}"s, encoding::kUnknown, 0);
    EXPECT_EQ(content.encoding, encoding::kRichText);
    ASSERT_TRUE(content.richText);
    EXPECT_EQ(content.richText->PlainText(), u"shown");
}

TEST(ReadPeekBytes, ReadsTheLimitAndNeverMoreThanTheMaximum) {
    TempFolder folder;
    folder.Write("big.txt", std::string(300000, 'x'));
    folder.Write("small.txt", std::string(2049, 'y'));
    const std::u16string big = folder.Path() + u"/big.txt";
    const std::u16string small = folder.Path() + u"/small.txt";

    // The read is capped at kPeekMaximum however large a size is asked for.
    EXPECT_EQ(ReadPeekBytes(big, 300000)->size(), size_t(kPeekMaximum));
    EXPECT_EQ(ReadPeekBytes(small, kPeekFirstLook)->size(), 2048u);
    // Asking for more than the file holds gives nothing, but asking for exactly its size gives all
    // of it.
    EXPECT_EQ(ReadPeekBytes(small, 2049)->size(), 2049u);
    // A file shorter than the size the list knows (it shrank) gives nothing.
    EXPECT_FALSE(ReadPeekBytes(small, 4000));
}

TEST(ReadPeekBytes, TakesNothingFromTheFileBeyondTheLimit) {
    TempFolder folder;
    folder.Write("big.txt", std::string(300000, 'x'));
    if (BytesReadByProcess() < 0) GTEST_SKIP() << "no read counter on this system";
    // Reading the counter is a read too: measure that first.
    const long long first = BytesReadByProcess();
    // The counter grows by its own read, so that amount is subtracted from the measured read.
    const long long counterRead = BytesReadByProcess() - first;
    const long long before = BytesReadByProcess();
    ASSERT_TRUE(ReadPeekBytes(folder.Path() + u"/big.txt", kPeekFirstLook));
    // The 4-byte margin covers the counter file growing when its numbers gain digits.
    EXPECT_NEAR(BytesReadByProcess() - before - counterRead, kPeekFirstLook, 4); // the counter's digits
}

TEST(ReadPeekBytes, RefusesWhatIsNoReadableRegularFile) {
    TempFolder folder;
    folder.MakeFolder("folder.txt");
    ASSERT_EQ(::mkfifo(folder.Full("pipe.txt").c_str(), 0600), 0);
    EXPECT_FALSE(ReadPeekBytes(u"", 10));
    EXPECT_FALSE(ReadPeekBytes(folder.Path() + u"/missing.txt", 10));
    EXPECT_FALSE(ReadPeekBytes(folder.Path() + u"/folder.txt", 10));
    // Opening a FIFO for reading normally blocks until a writer opens it, so refusing it must come
    // before any open that would block.
    EXPECT_FALSE(ReadPeekBytes(folder.Path() + u"/pipe.txt", 10)); // and does not wait for a writer
}

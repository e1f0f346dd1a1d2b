/*
 * Checks the platform text helpers: lossless decoding of file-name bytes, code-page decoding,
 * mapping locale charset names to code pages, upper-casing that keeps the length, and locale
 * comparison.
 */
#include "platform/code_pages.h"
#include "platform/file_names.h"
#include "platform/locale_compare.h"
#include "platform/text_case.h"

#include <gtest/gtest.h>

#include <string>

using namespace tvx::platform;

TEST(FileNames, InvalidUtf8BytesSurviveDecodeAndEncode) {
    const std::string names[] = {
        "plain.txt",
        "caf\xC3\xA9.txt",        // valid UTF-8
        "\xE9t\xE9.txt",          // Latin-1 bytes
        "\xFF\xFE\x80",           // no UTF-8 at all
        "\xC0\xAF",               // overlong slash
        "\xED\xA0\x80",           // an encoded surrogate
        "cut \xE2\x82",           // a sequence cut off at the end
        "\xF0\x9F\x98\x80 smile", // outside the BMP
    };
    // Every byte string, valid UTF-8 or not, must encode back to exactly the same bytes.
    for (const std::string& bytes : names) {
        std::u16string decoded = DecodeFileName(bytes);
        EXPECT_EQ(EncodeFileName(decoded), bytes);
    }
    // A byte outside valid UTF-8 decodes to U+DC00 plus the byte, so \xE9 becomes \xDCE9, which
    // lets encoding restore it.
    EXPECT_EQ(DecodeFileName("\xE9t\xE9"), u"\xDCE9t\xDCE9");
    EXPECT_EQ(DecodeFileName("caf\xC3\xA9"), u"caf\u00E9");
    EXPECT_NE(DecodeFileName("\xE9"), DecodeFileName("\xC3\xA9")); // no two names meet
    std::u16string reused = u"a longer name decoded before";
    // DecodeFileNameInto replaces whatever the target held, even a longer earlier string.
    DecodeFileNameInto("\xF0\x9F\x98\x80\xE9x", reused);
    EXPECT_EQ(reused, u"\U0001F600\xDCE9x");
}

TEST(CodePages, InvalidOrCutSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeCodePage("\x82\xA0\x82", 932), u"\u3042\uFFFD"); // a sample cut mid-character
    EXPECT_EQ(DecodeCodePage("a\xFF"
                             "b",
                             65001),
              u"a\uFFFDb");
    // A code page the decoder does not know gives nullopt, not an empty string.
    EXPECT_EQ(DecodeCodePage("abc", 1234), std::nullopt);
    std::string many(10000, '\x82');
    for (size_t i = 1; i < many.size(); i += 2)
        many[i] = '\xA0';
    // The 10000 bytes form 5000 two-byte pairs that decode to 5000 characters, so no pair may be
    // lost or split where one chunk ends.
    EXPECT_EQ(DecodeCodePage(many, 932)->size(), 5000u); // longer than one conversion chunk
}

TEST(CodePages, LocaleCharsetsGiveTheCodePageThatDecodesAlike) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"UTF-8", 65001},  {"utf8", 65001},    {"CP1252", 1252},     {"windows-1251", 1251},
        {"EUC-KR", 949},   {"SHIFT_JIS", 932}, {"CP932", 932},       {"ANSI_X3.4-1968", 0},
        {"ISO-8859-1", 0}, {"EUC-JP", 0},      {"CP99999999999", 0}, {"CP", 0},
        {"CP12a", 0},      {"", 0},
    };
    // Charsets with no matching code page, and malformed or overflowing CP names, give 0.
    for (const auto& [charset, page] : cases) EXPECT_EQ(CodePageOfCharset(charset), page) << charset;
}

TEST(TextCase, UpperCaseKeepsTheLength) {
    // ß has no single-character upper form, so it stays as it is and the length is unchanged.
    EXPECT_EQ(UpperCopy(u"stra\u00DFe \u00E9t\u00E9"), u"STRA\u00DFE \u00C9T\u00C9");
    EXPECT_EQ(UpperCopy(u"\U0001F600x"), u"\U0001F600X");
    EXPECT_EQ(UpperCopy(u"`az{@AZ["), u"`AZ{@AZ["); // the edges of the ASCII letters
}

TEST(LocaleCompare, CaseRules) {
    // The third argument turns case sensitivity on; with it off, letters compare as letters, so a
    // sorts before B.
    EXPECT_EQ(LocaleCompare(u"abc", u"ABC", false), 0);
    EXPECT_NE(LocaleCompare(u"abc", u"ABC", true), 0);
    EXPECT_LT(LocaleCompare(u"a", u"B", false), 0);
    EXPECT_GT(LocaleCompare(u"b", u"A", false), 0);
    EXPECT_EQ(LocaleCompare(u"\u00E9", u"\u00C9", false), 0);
}

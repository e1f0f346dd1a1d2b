/*
 * Table tests for the text, path and formatting helpers: comparison with and without case, name
 * checks, separator rewriting, UNC and parent paths, size and version text, and colour adjustment.
 * Helpers that write into an NrvStrW get a marker value first, so a case can also show that a call
 * which fails left the output alone.
 */
#include "text/format_helpers.h"
#include "text/nrv_str_w.h"
#include "text/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

using tvx::NrvStrW;

TEST(TextHelpers, CompareTextWithAndWithoutCase) {
    EXPECT_EQ(tvx::CompareText(u"Photo.JPG", u"photo.jpg", false), 0);
    EXPECT_NE(tvx::CompareText(u"Photo.JPG", u"photo.jpg", true), 0);
    // CompareText returns exactly -1, 0 or 1 in these cases, and true as the third argument makes
    // case count, as the two lines above show.
    EXPECT_EQ(tvx::CompareText(u"apple", u"banana", true), -1);
    EXPECT_EQ(tvx::CompareText(u"banana", u"apple", false), 1);
    EXPECT_EQ(tvx::CompareText(u"same", u"same", true), 0);
    // An empty string sorts before any non-empty one.
    EXPECT_EQ(tvx::CompareText(u"", u"a", true), -1);
    // Katakana and hiragana of the same sound are equal when kana type is ignored.
    EXPECT_NE(tvx::CompareText(u"\u30AB", u"\u304B", true, true), 0);
    EXPECT_EQ(tvx::CompareText(u"\u30AB", u"\u304B", true, false), 0);
}

TEST(TextHelpers, CompareTextNLooksAtTheFirstUnits) {
    EXPECT_EQ(tvx::CompareTextN(u"abcX", u"abcY", 3, true), 0);
    EXPECT_EQ(tvx::CompareTextN(u"ABCx", u"abcy", 3, false), 0);
    EXPECT_NE(tvx::CompareTextN(u"abcX", u"abcY", 4, true), 0);
    // With a limit of 3, "ab" runs out before the limit and sorts lower.
    EXPECT_EQ(tvx::CompareTextN(u"ab", u"abc", 3, true), -1);
    // A count of -1 sets no limit, so X against Y at index 3 decides the order.
    EXPECT_EQ(tvx::CompareTextN(u"abcX", u"abcY", -1, true), -1);
}

TEST(TextHelpers, InvalidNameChars) {
    // Each reserved character sits between two letters, so it has to be found in the middle of a
    // name and not only at an edge.
    for (char16_t c : std::u16string_view(u"\\/:*?\"<>|")) {
        std::u16string name = u"a" + std::u16string(1, c) + u"b";
        EXPECT_TRUE(tvx::HasInvalidNameChars(name)) << static_cast<int>(c);
    }
    EXPECT_FALSE(tvx::HasInvalidNameChars(u""));
    EXPECT_FALSE(tvx::HasInvalidNameChars(u"report (final) #2.txt"));
}

TEST(TextHelpers, SlashesForBackslashes) {
    char16_t all[] = u"C:\\a\\b";
    // The rewrite happens in place, and the same buffer pointer comes back.
    EXPECT_EQ(tvx::SlashesForBackslashes(all), all);
    EXPECT_EQ(std::u16string_view(all), u"C:/a/b");
    char16_t part[] = u"a\\b\\c";
    // A count of 2 covers indices 0 and 1, so only the first backslash becomes a slash and the one
    // at index 3 stays.
    tvx::SlashesForBackslashes(part, 2);
    EXPECT_EQ(std::u16string_view(part), u"a/b\\c");
    // A null buffer comes back as null.
    EXPECT_EQ(tvx::SlashesForBackslashes(nullptr), nullptr);
}

TEST(TextHelpers, IsUncPath) {
    EXPECT_TRUE(tvx::IsUncPath(u"\\\\server\\share"));
    // The two backslashes must be followed by a server name that does not itself begin with a
    // backslash; forward slashes do not start a UNC path.
    EXPECT_FALSE(tvx::IsUncPath(u"\\\\"));
    EXPECT_FALSE(tvx::IsUncPath(u"\\\\\\x"));
    EXPECT_FALSE(tvx::IsUncPath(u"C:\\x"));
    EXPECT_FALSE(tvx::IsUncPath(u"//server/share"));
}

TEST(TextHelpers, ParentPath) {
    struct Case {
        const char* name;
        std::u16string_view path;
        bool result;
        std::u16string_view out; // "<kept>" when out must stay as it was
    };
    // A drive root, a bare name and "/" leave out as it was, while a doubled separator or a lone
    // UNC server clears it to empty. A trailing separator is dropped before the last part is cut
    // off, and a drive child yields the drive with no backslash.
    const Case cases[] = {
        {"folder", u"C:\\a\\b", true, u"C:\\a"},
        {"trailing backslash", u"C:\\a\\b\\", true, u"C:\\a"},
        {"drive child gives bare drive", u"C:\\a", true, u"C:"},
        {"drive root", u"C:\\", false, u"<kept>"},
        {"bare name", u"name", false, u"<kept>"},
        {"doubled separator", u"C:\\a\\\\b", false, u""},
        {"UNC server", u"\\\\server", false, u""},
        {"UNC share", u"\\\\server\\share", true, u"\\\\server"},
        {"slashes", u"/home/user/photos/", true, u"/home/user"},
        {"under the root", u"/home", true, u"/"},
        {"the root", u"/", false, u"<kept>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker lets each case tell whether ParentPath wrote to out at all.
        NrvStrW out(u"<kept>");
        EXPECT_EQ(tvx::ParentPath(c.path, out), c.result);
        EXPECT_EQ(out.View(), c.out);
    }
}

TEST(FormatHelpers, FormatSize) {
    struct Case {
        int64_t size;
        std::u16string_view unit;
        std::u16string_view expected;
    };
    // Sizes under 1024 print whole, with Byte or Bytes, except at 0 and below, where the bare unit
    // stays. Above that, KB gets one decimal and MB, GB and TB get two. 1048575 is 1023.999 KB, so
    // it rounds to 1024.0 KB instead of moving up to MB. Other units are not scaled here.
    const Case cases[] = {
        {0, u"B", u"0 B"},
        {1, u"B", u"1 Byte"},
        {2, u"B", u"2 Bytes"},
        {1023, u"B", u"1023 Bytes"},
        {1024, u"B", u"1.0 KB"},
        {1536, u"B", u"1.5 KB"},
        {1048575, u"B", u"1024.0 KB"},
        {5242880, u"B", u"5.00 MB"},
        {1073741824, u"B", u"1.00 GB"},
        {1099511627775, u"B", u"1024.00 GB"},
        {1099511627776, u"B", u"1.00 TB"},
        {5, u"items", u"5 items"},
        {0, u"items", u"0 items"},
        {-3, u"B", u"-3 B"},
    };
    for (const Case& c : cases) {
        NrvStrW out;
        EXPECT_TRUE(tvx::FormatSize(c.size, out, c.unit));
        EXPECT_EQ(out.View(), c.expected) << c.size;
    }
}

TEST(FormatHelpers, VersionText) {
    struct Case {
        std::array<uint16_t, 4> version;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {{1, 2, 0, 0}, u"1.2"}, {{1, 2, 3, 0}, u"1.2.3"},           {{1, 2, 0, 4}, u"1.2.0.4"},
        {{2, 0, 0, 0}, u"2.0"}, {{65535, 1, 2, 3}, u"65535.1.2.3"},
    };
    // Trailing zero parts are dropped down to major.minor, but a zero before a non-zero part
    // stays, as in 1.2.0.4.
    for (const Case& c : cases) {
        NrvStrW out(u"old");
        tvx::VersionText(c.version, out);
        EXPECT_EQ(out.View(), c.expected);
    }
    NrvStrW none(u"kept");
    // An empty file name gives false and leaves out untouched.
    EXPECT_FALSE(tvx::FileVersionText(u"", false, none));
    EXPECT_EQ(none.View(), u"kept");
}

TEST(FormatHelpers, AdjustColor) {
    struct Case {
        const char* name;
        uint32_t colour;
        int delta;
        bool contrast;
        uint32_t expected;
    };
    // Delta is added to each channel and clamped to 0..255, even at INT_MAX. Contrast then picks
    // black for a light result and white otherwise, and the greys 127 and 128 fall on either side
    // of that line. Navy being 0x800000 puts blue in the high byte.
    const Case cases[] = {
        {"white, contrast: black", 0xFFFFFF, 0, true, 0x000000},
        {"navy, contrast: white", 0x800000, 0, true, 0xFFFFFF},
        {"grey 127 is not light", 0x7F7F7F, 0, true, 0xFFFFFF},
        {"grey 128 is light", 0x808080, 0, true, 0x000000},
        {"contrast on the adjusted colour", 0x707070, 16, true, 0x000000},
        {"channels clamp at 255", 0x10F0F0, 32, false, 0x30FFFF},
        {"channels clamp at 0", 0x302010, -0x20, false, 0x100000},
        {"channel order", 0x030201, 1, false, 0x040302},
        {"huge delta", 0x123456, 2147483647, false, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tvx::AdjustColor(c.colour, c.delta, c.contrast), c.expected);
    }
}

/*
 * Tests StrW, a UTF-16 string that keeps a NUL-terminated buffer, a length and a code page, and
 * NrvStrW, which also joins several pieces, reserves text with Set and formats printf-style text.
 * Many tests compare the Text() pointer before and after a call to see whether the buffer was
 * reused or reallocated. Self-referencing calls, which read from the string's own buffer, check
 * that the source is read before the buffer is replaced. Failures such as impossible sizes or
 * unknown code pages leave the string empty instead of throwing. FormatString tests use the
 * Formatted helper and a MessageRecorder that captures any message shown.
 */
#include "text/nrv_str_w.h"
#include "text/str_w.h"

#include "message_recorder.h"

#include <gtest/gtest.h>

#include <string>

using tvx::NrvStrW;
using tvx::StrW;

// A default string is not null: it holds a buffer with just the terminator, so Text()[0] can
// always be read.
TEST(StrW, EmptyStringOwnsTerminatedBuffer) {
    StrW s;
    EXPECT_EQ(s.Length(), 0);
    EXPECT_TRUE(s.HasBuffer());
    EXPECT_EQ(s.Text()[0], u'\0');
}

// A length of zero or below means up to the terminator. A positive length copies that many units
// and terminates after them. A null source gives length 0.
TEST(StrW, ConstructionCopiesUpToLengthOrTerminator) {
    EXPECT_EQ(StrW(u"abcdef", 3).View(), u"abc");
    EXPECT_EQ(StrW(u"abcdef", 0).View(), u"abcdef");
    EXPECT_EQ(StrW(u"abcdef", -4).View(), u"abcdef");
    EXPECT_EQ(StrW(static_cast<const char16_t*>(nullptr), 5).Length(), 0);
    StrW cut(u"abcdef", 3);
    EXPECT_EQ(cut.Text()[3], u'\0');
}

// The code page survives a non-empty assignment, but an empty or null source resets it to 0.
TEST(StrW, AssignEmptyResetsCodePageNonEmptyKeepsIt) {
    StrW s(932);
    s.Assign(u"abc");
    EXPECT_EQ(s.CodePage(), 932u);
    s.Assign(u"");
    EXPECT_EQ(s.CodePage(), 0u);
    StrW t(437);
    t.Assign(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(t.CodePage(), 0u);
    EXPECT_EQ(t.Length(), 0);
}

// The same-length self copy keeps the pointer. The tail six units in overlaps the destination, so
// the copy must read before it writes.
TEST(StrW, AssignOwnBufferLeavesTextUnchanged) {
    StrW s(u"photo.jpg");
    const char16_t* before = s.Text();
    s.Assign(s.Text());
    EXPECT_EQ(s.View(), u"photo.jpg");
    EXPECT_EQ(s.Text(), before);
    s.Assign(s.Text() + 6); // a tail of its own text
    EXPECT_EQ(s.View(), u"jpg");
}

// Assigning another StrW copies by its stored length, so the NUL at index 1 does not cut the text
// to "a".
TEST(StrW, AssignOtherKeepsEmbeddedNulsAndCodePage) {
    StrW other(u"a\0b", 3, 949);
    StrW s;
    s.Assign(other);
    EXPECT_EQ(s.Length(), 3);
    EXPECT_EQ(s.View(), std::u16string_view(u"a\0b", 3));
    EXPECT_EQ(s.CodePage(), 949u);
}

// The rule in the table is this. Any growth reallocates. Shrinking keeps the buffer unless old/new
// in integer division exceeds 4 and the new length exceeds 1024. So 9999/2000 = 4 keeps,
// 10000/2000 = 5 reallocates, and 5125/1025 = 5 with 1025 > 1024 reallocates.
TEST(StrW, BufferReuseRule) {
    struct Case {
        const char* name;
        int64_t oldLength;
        int64_t newLength;
        bool keepsBuffer;
    };
    const Case cases[] = {
        {"3000 to 2000 keeps", 3000, 2000, true},
        {"9999 to 2000 keeps (9999/2000 is 4)", 9999, 2000, true},
        {"10000 to 2000 reallocates", 10000, 2000, false},
        {"100000 to 1000 keeps (never shrinks at 1024 or less)", 100000, 1000, true},
        {"5000 to 1024 keeps", 5000, 1024, true},
        {"5125 to 1025 reallocates", 5125, 1025, false},
        {"equal keeps", 40, 40, true},
        {"growing reallocates", 10, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrW s(std::u16string(static_cast<size_t>(c.oldLength), u'x'));
        const char16_t* before = s.Text();
        std::u16string wanted(static_cast<size_t>(c.newLength), u'y');
        s.SetBuffer(wanted.data(), c.newLength);
        // Pointer equality is the only way the test sees reuse. The terminator at newLength must
        // be written on both paths.
        EXPECT_EQ(s.Text() == before, c.keepsBuffer);
        EXPECT_EQ(s.View(), wanted);
        EXPECT_EQ(s.Text()[c.newLength], u'\0');
    }
}

// A null text keeps the buffer and only sets length and terminator, so the first three units of
// "abcdef" stay visible. A zero length empties the string whatever the text.
TEST(StrW, SetBufferWithNullTextSetsLengthOnly) {
    StrW s(u"abcdef");
    s.SetBuffer(nullptr, 3);
    EXPECT_EQ(s.Length(), 3);
    EXPECT_EQ(s.View(), u"abc"); // kept buffer: the caller fills it
    s.SetBuffer(u"xyz", 0);
    EXPECT_EQ(s.Length(), 0);
}

// Both sources point into the string's own buffer. For t the 1100 units must be copied out before
// the old 6000-unit buffer is released.
TEST(StrW, SetBufferFromOwnTextSurvivesReallocation) {
    StrW s(std::u16string(6000, u'a'));
    s.SetBuffer(s.Text() + 10, 1000); // 6000/1000 > 4 but 1000 <= 1024: kept
    EXPECT_EQ(s.Length(), 1000);
    StrW t(std::u16string(6000, u'b'));
    t.SetBuffer(t.Text() + 1, 1100); // 6000/1100 > 4 and 1100 > 1024: reallocated
    EXPECT_EQ(t.View(), std::u16string(1100, u'b'));
}

// A string built from text has one spare unit after its terminator. The first append therefore
// writes in place with an unchanged pointer, and the second must reallocate.
TEST(StrW, AppendCharUsesSpareUnitThenGrows) {
    StrW s(u"C:");
    const char16_t* before = s.Text();
    s.AppendChar(u'\\');
    EXPECT_EQ(s.Text(), before);
    EXPECT_EQ(s.View(), u"C:\\");
    s.AppendChar(u'x'); // the spare unit is used up
    EXPECT_EQ(s.View(), u"C:\\x");
    EXPECT_EQ(s.Text()[4], u'\0');
}

TEST(StrW, ReuseAfterSpareUnitWasUsedStaysInsideBuffer) {
    // After an in-place append the buffer holds length + 1 units; a same-length
    // SetBuffer must not write its second NUL past it (the sanitizer build checks).
    StrW s(u"abc");
    s.AppendChar(u'd');
    s.SetBuffer(u"wxyz", 4);
    EXPECT_EQ(s.View(), u"wxyz");
    // No spare unit is left after the reused 5-unit buffer, so this append has to grow.
    s.AppendChar(u'!');
    EXPECT_EQ(s.View(), u"wxyz!");
}

TEST(StrW, SeparatorsAndCuts) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::u16string_view expected;
        bool result;
        int op; // 0 AppendSeparator(\), 1 AppendSeparator(/), 2 RemoveLast(\), 3 TruncateAt(\,
                // last), 4 TruncateAt(\, first)
    };
    // AppendSeparator(false) adds a backslash only if the text does not already end with one, and
    // gives "\" on empty. AppendSeparator(true) adds a slash even after a backslash. RemoveLast
    // drops only a trailing match. TruncateAt cuts before the last match, or before the first when
    // its second argument is true.
    const Case cases[] = {
        {"backslash appended", u"C:\\a", u"C:\\a\\", true, 0},
        {"backslash already there", u"C:\\a\\", u"C:\\a\\", false, 0},
        {"separator on empty", u"", u"\\", true, 0},
        {"slash after backslash", u"a\\", u"a\\/", true, 1},
        {"drive root loses backslash", u"C:\\", u"C:", true, 2},
        {"remove from empty", u"", u"", false, 2},
        {"remove absent", u"abc", u"abc", false, 2},
        {"truncate at last", u"a\\b\\c", u"a\\b", true, 3},
        {"truncate at first", u"a\\b\\c", u"a", true, 4},
        {"truncate absent", u"abc", u"abc", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrW s(c.text);
        bool r = c.op == 0   ? s.AppendSeparator(false)
                 : c.op == 1 ? s.AppendSeparator(true)
                 : c.op == 2 ? s.RemoveLast(u'\\')
                             : s.TruncateAt(u'\\', c.op == 4);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(s.View(), c.expected);
        // The stored length must follow the cut, not just the terminator.
        EXPECT_EQ(s.Length(), static_cast<int64_t>(c.expected.size()));
    }
    StrW s(u"abc");
    // The terminator is not treated as an occurrence, so nothing is cut.
    EXPECT_FALSE(s.TruncateAt(u'\0', true));
}

// StrW refuses an empty list and more than one piece, and keeps its text. A single piece of length
// 2 takes "xy" from "xyz".
TEST(StrW, SetPiecesRefusalsKeepText) {
    StrW plain(u"keep");
    EXPECT_FALSE(plain.SetPieces({}));
    EXPECT_FALSE(plain.SetPieces({{0, u"a"}, {0, u"b"}})); // only NrvStrW joins pieces
    EXPECT_EQ(plain.View(), u"keep");
    EXPECT_TRUE(plain.SetPieces({{2, u"xyz"}}));
    EXPECT_EQ(plain.View(), u"xy");
}

// A length of 0 copies to the terminator, 3 cuts "abcdef" to "abc", and a null piece adds nothing
// whatever its length. Pieces pointing into the string's own text are read before replacement, so
// "abc-" twice becomes "abc-abc-".
TEST(NrvStrW, SetPiecesJoinsLengthsNullsAndOwnText) {
    NrvStrW s;
    EXPECT_TRUE(s.SetPieces({{0, u"Segment index out of bounds : "}, {0, u"4096"}, {0, u"."}}));
    EXPECT_EQ(s.View(), u"Segment index out of bounds : 4096.");
    EXPECT_TRUE(s.SetPieces({{3, u"abcdef"}, {5, nullptr}, {0, u"-"}}));
    EXPECT_EQ(s.View(), u"abc-");
    EXPECT_TRUE(s.SetPieces({{0, s.Text()}, {0, s.Text()}}));
    EXPECT_EQ(s.View(), u"abc-abc-");
}

// With null text the third argument becomes the length, filled with zeros. With text, the second
// argument limits the copy and the third does not widen it: 2 with 100 gives "he". Empty or null
// text with zero sizes gives length 0.
TEST(NrvStrW, SetReservesOrCopies) {
    NrvStrW s(u"old text");
    s.Set(nullptr, 0, 5);
    EXPECT_EQ(s.Length(), 5);
    EXPECT_EQ(s.View(), std::u16string(5, u'\0')); // reserved, cleared
    s.Set(u"hello", 0, 0);
    EXPECT_EQ(s.View(), u"hello");
    s.Set(u"hello", 2, 100);
    EXPECT_EQ(s.View(), u"he");
    s.Set(u"", 0, 10);
    EXPECT_EQ(s.Length(), 0);
    s.Set(nullptr, 0, 0);
    EXPECT_EQ(s.Length(), 0);
}

// Shrinking cuts. Growing with true keeps the old units and zero-fills the new ones, so "abc"
// becomes "abc\0\0". Growing with false clears everything.
TEST(StrW, ResizeGrowsKeepingOrClearingAndShrinks) {
    StrW s(u"abcdef");
    s.Resize(3, true);
    EXPECT_EQ(s.View(), u"abc");
    s.Resize(5, true);
    EXPECT_EQ(s.View(), std::u16string_view(u"abc\0\0", 5));
    s.Resize(8, false);
    EXPECT_EQ(s.View(), std::u16string(8, u'\0'));
}

TEST(StrW, ImpossibleSizesLeaveTheStringEmpty) {
    // A failed allocation empties the string; it must not throw or abort.
    StrW s(u"abc");
    // INT64_MAX units cannot be allocated, so each of these calls must end with length 0.
    s.Resize(INT64_MAX, true);
    EXPECT_EQ(s.Length(), 0);
    s.Assign(u"abc");
    s.SetBuffer(nullptr, INT64_MAX);
    EXPECT_EQ(s.Length(), 0);
    NrvStrW n(u"abc");
    n.Set(nullptr, 0, INT64_MAX);
    EXPECT_EQ(n.Length(), 0);
    EXPECT_EQ(n.View(), u"");
}

// With false, the old buffer goes back through the pointer ("mine"), and the caller frees it with
// delete[]. With true, it is not handed back and the pointer becomes null. Length 0 measures to
// the terminator, and 2 takes "ab" from "abc".
TEST(StrW, ExchangeSwapsBuffersAndOwnership) {
    StrW s(u"mine");
    char16_t* theirs = new char16_t[6]{u't', u'h', u'e', u'i', u'r', 0};
    char16_t* holder = theirs;
    s.Exchange(&holder, 0, false);
    EXPECT_EQ(s.View(), u"their");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(std::u16string_view(holder), u"mine");
    delete[] holder;

    char16_t* other = new char16_t[4]{u'a', u'b', u'c', 0};
    s.Exchange(&other, 2, true);
    EXPECT_EQ(s.View(), u"ab");
    EXPECT_EQ(other, nullptr);
    s.AppendChar(u'!'); // the handed-in buffer's size is unknown: must grow, not write past it
    EXPECT_EQ(s.View(), u"ab!");

    // Handing in a null buffer empties the string. A null pointer-to-pointer leaves it alone.
    char16_t* none = nullptr;
    s.Exchange(&none, 0, true);
    EXPECT_EQ(s.Length(), 0);
    s.Exchange(nullptr, 0, true); // nothing happens
    EXPECT_EQ(s.Length(), 0);
}

// Duplicate returns a new[] copy that the caller must delete[]; an empty string gives null. Append
// ignores null and empty sources. Appending itself must copy its 8 units before growing, which
// gives 16.
TEST(StrW, DuplicateAndAppend) {
    StrW s(u"name");
    char16_t* copy = s.Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::u16string_view(copy), u"name");
    delete[] copy;
    EXPECT_EQ(StrW().Duplicate(), nullptr);

    s.Append(u".txt");
    s.Append(static_cast<const char16_t*>(nullptr));
    s.Append(StrW());
    EXPECT_EQ(s.View(), u"name.txt");
    s.Append(s);
    EXPECT_EQ(s.View(), u"name.txtname.txt");
}

// A count of -1 converts up to the terminating byte. On success the given code page is stored,
// including 0, which uses the system code page.
TEST(StrW, AssignNarrowConvertsCodePages) {
    struct Case {
        const char* name;
        const char* bytes;
        uint32_t codePage;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"437 e-acute", "caf\x82", 437, u"caf\u00E9"},
        {"932 hiragana a", "\x82\xA0", 932, u"\u3042"},
        {"949 ga", "\xB0\xA1", 949, u"\uAC00"},
        {"949 extension", "\x81\x41", 949, u"\uAC02"},
        {"UTF-7", "Hi Mom -+Jjo--!", 65000, u"Hi Mom -\u263A-!"},
        {"UTF-8", "\xC3\xA9", 65001, u"\u00E9"},
        {"system code page, ASCII", "plain", 0, u"plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrW s;
        EXPECT_TRUE(s.AssignNarrow(c.bytes, c.codePage, -1));
        EXPECT_EQ(s.View(), c.expected);
        EXPECT_EQ(s.CodePage(), c.codePage);
    }
}

// An unknown code page returns false and drops the buffer itself, so HasBuffer is false, not just
// the text.
TEST(StrW, AssignNarrowFailureLeavesNoText) {
    StrW s(u"before");
    EXPECT_FALSE(s.AssignNarrow("abc", 12345, 3)); // unknown code page
    EXPECT_FALSE(s.HasBuffer());
    EXPECT_EQ(s.Length(), 0);
    EXPECT_EQ(s.View(), u"");
    // Like the Windows conversion without flags, a cut-off character is replaced.
    EXPECT_TRUE(s.AssignNarrow("\x82\xA0\x82", 932, 3));
    EXPECT_EQ(s.View(), u"\u3042\uFFFD");

    // Null bytes succeed with an allocated empty string and reset the code page to 0, like an
    // empty Assign.
    EXPECT_TRUE(s.AssignNarrow(nullptr, 932, 4));
    EXPECT_TRUE(s.HasBuffer());
    EXPECT_EQ(s.CodePage(), 0u);
    EXPECT_TRUE(s.AssignNarrow("abc", 437, 2)); // byte count limits the source
    EXPECT_EQ(s.View(), u"ab");
}

// ---- FormatString ----

namespace {

// Starts from a known text, so a refused format shows up as "<unchanged>".
std::u16string Formatted(const char16_t* format, std::initializer_list<tvx::FormatArg> args) {
    NrvStrW s(u"<unchanged>");
    s.FormatString(format, args);
    return s.ToU16();
}

} // namespace

// If the format holds no valid specifier and there are no arguments, it is stored as it is, %%
// included. Otherwise an invalid % is dropped and %% becomes %. A % counts as a specifier only
// when its conversion comes before the next %, so "%q%d" keeps q and formats 7. In "50% off", "%
// o" formats 8 in octal as "10".
TEST(FormatString, ClassifiesSpecifiers) {
    MessageRecorder sink;
    EXPECT_EQ(Formatted(u"%u.%u", {3, 7}), u"3.7");
    EXPECT_EQ(Formatted(u"Reached the root [%s].", {u"C:\\Work"}), u"Reached the root [C:\\Work].");
    EXPECT_EQ(Formatted(u"100%%", {}), u"100%%"); // no valid specifier: stored as it is
    EXPECT_EQ(Formatted(u"%d%%", {5}), u"5%");
    EXPECT_EQ(Formatted(u"%q%d", {7}), u"q7"); // first % has no conversion before the next %
    EXPECT_EQ(Formatted(u"%qd", {}), u"%qd");
    EXPECT_EQ(Formatted(u"%qd and %d", {4}), u"qd and 4"); // invalid % dropped, the rest kept
    EXPECT_EQ(Formatted(u"50% off %s", {8, u"now"}), u"5010ff now"); // "% o" is a specifier
    EXPECT_EQ(Formatted(u"end %", {}), u"end %");
    // None of these mismatch their arguments, so no message may be shown.
    EXPECT_TRUE(sink.shown.empty());
}

// Each case has a different count of valid specifiers and arguments: 0 against 1, 1 against 2, 2
// against 1. Each shows a warning with only an OK button and leaves the text as it was.
TEST(FormatString, MismatchShowsMessageAndKeepsText) {
    MessageRecorder sink;
    EXPECT_EQ(Formatted(u"%qd", {1}), u"<unchanged>");
    EXPECT_EQ(Formatted(u"%d", {1, 2}), u"<unchanged>");
    EXPECT_EQ(Formatted(u"%d %d", {1}), u"<unchanged>");
    ASSERT_EQ(sink.shown.size(), 3u);
    EXPECT_EQ(sink.shown[0].text,
              u"Error!\n\nThe number of format specifiers and that of the arguments do not match!");
    EXPECT_EQ(sink.shown[0].caption, u"NrvStrW::FormatString");
    EXPECT_EQ(sink.shown[0].icon, tvx::MsgIcon::Warning);
    EXPECT_EQ(sink.shown[0].buttons, tvx::kMbOk);
}

// A null or empty format returns before counting, so even an extra argument shows no message.
TEST(FormatString, NullOrEmptyFormatChangesNothing) {
    MessageRecorder sink;
    EXPECT_EQ(Formatted(nullptr, {1}), u"<unchanged>");
    EXPECT_EQ(Formatted(u"", {}), u"<unchanged>");
    EXPECT_TRUE(sink.shown.empty());
}

// L takes 64 bits, and none or l takes 32: -1 as %u gives 4294967295, and 0x100000001 gives 1. h
// takes 16 bits, sign-extended for d, so 0xFFFF gives -1. The flags - 0 + space and # act as in
// printf.
TEST(FormatString, ConvertsByConversionAndSizeLetter) {
    EXPECT_EQ(Formatted(u"%5d|", {42}), u"   42|");
    EXPECT_EQ(Formatted(u"%-5d|", {42}), u"42   |");
    EXPECT_EQ(Formatted(u"%05d", {-42}), u"-0042");
    EXPECT_EQ(Formatted(u"%Lu", {0xFFFFFFFFFFFFFFFFull}), u"18446744073709551615");
    EXPECT_EQ(Formatted(u"%Ld", {-5000000000LL}), u"-5000000000");
    EXPECT_EQ(Formatted(u"%u", {-1}), u"4294967295"); // 32 bits taken
    EXPECT_EQ(Formatted(u"%d", {0x100000001LL}), u"1");
    EXPECT_EQ(Formatted(u"%ld", {7}), u"7");
    EXPECT_EQ(Formatted(u"%hd", {0xFFFF}), u"-1"); // 16 bits, sign-extended
    EXPECT_EQ(Formatted(u"%hu", {-1}), u"65535");
    EXPECT_EQ(Formatted(u"%X %x %o %#x", {255, 255, 8, 255}), u"FF ff 10 0xff");
    EXPECT_EQ(Formatted(u"%.1lf %.2f", {1.5, 5.0}), u"1.5 5.00");
    EXPECT_EQ(Formatted(u"%.1Lf", {2.25L}), u"2.2");
    EXPECT_EQ(Formatted(u"%e %G", {12345.0, 0.0001}), u"1.234500e+04 0.0001");
    EXPECT_EQ(Formatted(u"%+d % d", {3, 3}), u"+3  3");
    EXPECT_EQ(Formatted(u"%5-d|", {1}), u"    1|"); // marks out of order are ignored
}

// Width and precision are ignored for %s and %c, so "[%-20s]" adds no padding.
TEST(FormatString, CharactersAndTextsIgnoreWidth) {
    EXPECT_EQ(Formatted(u"[%-20s]", {u"ab"}), u"[ab]");
    EXPECT_EQ(Formatted(u"[%.1s]", {u"abc"}), u"[abc]");
    EXPECT_EQ(Formatted(u"%c%5c", {u'x', u'\u00E9'}), u"x\u00E9");
    EXPECT_EQ(Formatted(u"%hc", {0x1E9}), u"\u00E9"); // the byte, no code page conversion
    NrvStrW name(u"file.txt");
    // An NrvStrW argument is formatted as its text.
    EXPECT_EQ(Formatted(u"<%s>", {name}), u"<file.txt>");
}

// A text for a number, or a number for a text, produces an empty field instead of reading the
// wrong argument. A floating value for %d is truncated, so 2.9 gives 2.
TEST(FormatString, OddArgumentsStayInsideBuffers) {
    MessageRecorder sink;
    EXPECT_EQ(Formatted(u"[%s]", {static_cast<const char16_t*>(nullptr)}), u"[]");
    EXPECT_EQ(Formatted(u"%*d", {42}), u"42");          // '*' takes no argument: no width
    EXPECT_EQ(Formatted(u"%.*f", {1.25}), u"1.250000"); // nor precision
    EXPECT_EQ(Formatted(u"[%d]", {u"text"}), u"[]");    // a text for a number
    EXPECT_EQ(Formatted(u"[%s]", {12}), u"[]");         // a number for a text
    EXPECT_EQ(Formatted(u"%d", {2.9}), u"2");           // a floating value for an integer
    // At most 33 units of a number; a wider field fills only that much.
    EXPECT_EQ(Formatted(u"%f", {1e300}), u"100000000000000005250476025520442");
    // A width of 99999999999 is capped, so the field is 32 spaces plus "1", which is 33 units.
    EXPECT_EQ(Formatted(u"%99999999999d", {1}), std::u16string(32, u' ') + u"1");
    EXPECT_EQ(Formatted(u"%.99999f", {1.0}).size(), 33u);
    // A specifier longer than 31 units produces nothing but still takes its argument.
    EXPECT_EQ(Formatted(u"x%000000000000000000000000000000005dy", {5}), u"xy");
    EXPECT_EQ(Formatted(u"%00000000000000000000000000005d", {5}), u"00005"); // 31 units: fine
    EXPECT_TRUE(sink.shown.empty());
}

// The format is the string's own buffer, and the second argument is the string itself. Both must
// be read before the result replaces the buffer, and the code page and tag must survive.
TEST(FormatString, KeepsCodePageAndTagAndMayUseOwnText) {
    int marker = 0;
    NrvStrW s(u"%d-%s", 0, 932, &marker);
    s.FormatString(s.Text(), {1, s});
    EXPECT_EQ(s.View(), u"1-%d-%s");
    EXPECT_EQ(s.CodePage(), 932u);
    EXPECT_EQ(s.Tag(), &marker);
}

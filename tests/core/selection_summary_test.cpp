/*
 * Checks the small text helpers of the selection summary: whole-item lookup in separated lists
 * ignoring case, the extension and status name of a path, and a size text that gives way to the
 * list's own text from 10 KB on.
 */
#include "viewers/selection_summary.h"

#include <gtest/gtest.h>

using namespace tvx;

TEST(ListContains, WholeItemsIgnoringCase) {
    EXPECT_TRUE(ListContains(kDefaultPeekExtensions, u"TXT", u';'));
    EXPECT_TRUE(ListContains(kDefaultPeekExtensions, u"url", u';')); // the last item
    EXPECT_TRUE(ListContains(kImageExtensions, u"Jpeg", u'|'));
    EXPECT_TRUE(ListContains(u"\u00E9t\u00E9", u"\u00C9T\u00C9", u';'));
    EXPECT_FALSE(ListContains(kDefaultPeekExtensions, u"tx", u';'));
    // An item holding the separator never matches, and neither does an empty item, even in a list
    // with an empty entry.
    EXPECT_FALSE(ListContains(kDefaultPeekExtensions, u"txt;nfo", u';'));
    EXPECT_FALSE(ListContains(u"", u"txt", u';'));
    EXPECT_FALSE(ListContains(u"txt;;nfo", u"", u';'));
    EXPECT_FALSE(ListContains(u"txt|nfo", u"nfo", u';')); // another separator
}

TEST(FileExtension, AfterTheLastPeriod) {
    EXPECT_EQ(FileExtension(u"notes.old.TXT"), u"TXT");
    EXPECT_EQ(FileExtension(u"README"), u"");
    EXPECT_EQ(FileExtension(u"name."), u"");
}

TEST(SummarySizeText, BytesKilobytesAndTheListsText) {
    struct Case {
        uint64_t size;
        const char16_t* text;
    } const cases[] = {
        {0, u"0 bytes"},      {1023, u"1023 bytes"}, {1024, u"1 KB"},       {1536, u"1.5 KB"},
        {1152, u"1.12 KB"},   {1100, u"1.07 KB"},    {10239, u"10 KB"},     {10240, u"list text"},
    };
    // Under 1024 bytes the count goes with the given word; from there it is KB with at most two
    // decimals and no trailing zeros, so 1100 bytes (1.0742 KB) shows 1.07, 1152 bytes (1.125 KB)
    // shows 1.12 and 10239 bytes (9.999 KB) shows 10; 10240 bytes gives the third argument.
    for (const Case& c : cases)
        EXPECT_EQ(SummarySizeText(c.size, u"bytes", u"list text"), c.text) << c.size;
}

TEST(StatusFileName, FullPathsShowTheirName) {
    EXPECT_EQ(StatusFileName(u"/home/me/notes.txt"), u"notes.txt");
    // A path that does not start at the root is shown whole.
    EXPECT_EQ(StatusFileName(u"relative/notes.txt"), u"relative/notes.txt");
}

#include "text/str_w.h"
#include "text/nrv_str_w.h"

#include <gtest/gtest.h>

using tvx::NrvStrW;
using tvx::StrW;

TEST(StrW, EmptyStringOwnsTerminatedBuffer)
{
    StrW s;
    EXPECT_EQ(s.Length(), 0);
    EXPECT_TRUE(s.HasBuffer());
    EXPECT_EQ(s.Text()[0], u'\0');
}

TEST(StrW, AssignEmptyResetsCodePageNonEmptyKeepsIt)
{
    StrW s(932);
    s.Assign(u"abc");
    EXPECT_EQ(s.CodePage(), 932u);
    s.Assign(u"");
    EXPECT_EQ(s.CodePage(), 0u);
}

TEST(StrW, AssignOwnBufferLeavesTextUnchanged)
{
    StrW s(u"photo.jpg");
    s.Assign(s.Text());
    EXPECT_EQ(s.View(), u"photo.jpg");
}

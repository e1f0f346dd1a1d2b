#include "platform/text_case.h"

#include <gtest/gtest.h>

using tvx::platform::UpperUnit;

TEST(TextCase, UpperUnitMapsOneUnitToOne)
{
    struct Case {
        char16_t unit, upper;
    };
    const Case cases[] = {
        {u'a', u'A'}, {u'z', u'Z'}, {u'`', u'`'}, {u'{', u'{'}, {u'A', u'A'}, {u'0', u'0'},
        {u'\u00e9', u'\u00c9'}, // e acute
        {u'\u00df', u'\u00df'}, // sharp s: its upper case is two letters, so it stays
        {u'\u0434', u'\u0414'}, // Cyrillic de
        {char16_t(0xD801), char16_t(0xD801)}, {char16_t(0xDC28), char16_t(0xDC28)},
    };
    for (const Case& c : cases) EXPECT_EQ(int(UpperUnit(c.unit)), int(c.upper)) << int(c.unit);
}

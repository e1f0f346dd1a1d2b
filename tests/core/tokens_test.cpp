/*
 * Checks that Tokens splits a UTF-16 string at semicolons into indexed items that can be read by
 * pointer and by length. A trailing semicolon adds no empty item, an empty string or null gives no
 * items, and each Split replaces the items of the one before. An index outside the range gives
 * null and -1.
 */
#include "settings/tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tvx::Tokens;

namespace {

std::vector<std::u16string> Items(const Tokens& tokens)
{
    std::vector<std::u16string> items;
    for (int32_t i = 0; i < tokens.TokenCount(); ++i) {
        // Building a string from the bare pointer works only because each token ends where its ";"
        // stood; the size check then ties TokenAt to TokenLength.
        std::u16string item(tokens.TokenAt(i)); // terminated where the ";" was
        EXPECT_EQ(static_cast<int32_t>(item.size()), tokens.TokenLength(i));
        items.push_back(item);
    }
    return items;
}

} // namespace

TEST(Tokens, SplitsAtSemicolons)
{
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> items;
    };
    const Case cases[] = {
        {u"txt;htm;html", {u"txt", u"htm", u"html"}},
        {u"txt;", {u"txt"}},
        {u"a;;b", {u"a", u"", u"b"}},
        {u";", {u""}},
        {u";;", {u"", u""}},
        {u";a", {u"", u"a"}},
        {u"*", {u"*"}},
        {u"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        Tokens tokens;
        tokens.Split(c.text);
        EXPECT_EQ(Items(tokens), c.items) << (c.text ? std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) : "null");
    }
}

TEST(Tokens, IndexOutsideRangeGivesNullAndMinusOne)
{
    Tokens tokens;
    tokens.Split(u"a;b");
    EXPECT_EQ(tokens.TokenAt(-1), nullptr);
    EXPECT_EQ(tokens.TokenAt(2), nullptr);
    EXPECT_EQ(tokens.TokenLength(-1), -1);
    EXPECT_EQ(tokens.TokenLength(2), -1);
}

TEST(Tokens, NewSplitReplacesOldItems)
{
    Tokens tokens;
    tokens.Split(u"one;two;three");
    tokens.Split(u"x");
    EXPECT_EQ(Items(tokens), std::vector<std::u16string>{u"x"});
    tokens.Split(nullptr);
    EXPECT_EQ(tokens.TokenCount(), 0);
    EXPECT_EQ(tokens.TokenAt(0), nullptr);
}

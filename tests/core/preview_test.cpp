#include "rename/preview.h"

#include <gtest/gtest.h>

using namespace tvx;

namespace {

std::vector<PreviewCandidate> Candidates(std::initializer_list<const char16_t*> names)
{
    std::vector<PreviewCandidate> list;
    int icon = 0;
    for (auto n : names) list.push_back({n, icon++});
    return list;
}

std::vector<PreviewRow> Rows(std::initializer_list<std::pair<const char16_t*, const char16_t*>> moves)
{
    std::vector<PreviewRow> rows;
    for (auto [from, to] : moves) rows.push_back({to, from});
    return rows;
}

} // namespace

TEST(Preview, ListsChangedNamesSkipsOwnFileAndEmptyNames)
{
    RenameOptions o;
    o.Mode = RenameMode::Common;
    o.Scope = RenameScope::NameAndExtension;
    o.Range = RenameRange::AllMatches;
    o.FromText = u"a";
    o.ToText = u"";
    auto result = BuildPreview(Candidates({u"cat", u"Tavrenix", u"dog", u"a", u"tavrenix"}), u"TAVRENIX", o);
    ASSERT_EQ(result.rows.size(), 2u); // "a" would become empty; only the first own-name match is left out
    EXPECT_EQ(result.rows[0].oldName, u"cat");
    EXPECT_EQ(result.rows[0].newName, u"ct");
    EXPECT_EQ(result.rows[0].imageIndex, 0);
    EXPECT_TRUE(result.rows[0].checked);
    EXPECT_EQ(result.rows[1].oldName, u"tavrenix");
    EXPECT_EQ(result.rows[1].newName, u"tvrenix");
    EXPECT_EQ(result.ownFileIndex, 1);
    EXPECT_TRUE(result.anyChanged);
}

TEST(Preview, EmptyNewNameAloneChangesSomethingButListsNothing)
{
    RenameOptions o;
    o.Scope = RenameScope::NameAndExtension;
    o.FromText = u"only";
    auto result = BuildPreview(Candidates({u"only"}), u"tavrenix", o);
    EXPECT_TRUE(result.anyChanged);
    EXPECT_TRUE(result.rows.empty());
}

TEST(Preview, SequentialNumbersFollowListOrderAndSkipTheOwnFile)
{
    RenameOptions o;
    o.Mode = RenameMode::Sequential;
    o.ToText = u"img";
    o.LeadingZeros = true;
    auto result = BuildPreview(Candidates({u"p.jpg", u"tavrenix", u"q.jpg"}), u"tavrenix", o);
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[0].newName, u"img1.jpg"); // three candidates: one digit
    EXPECT_EQ(result.rows[1].newName, u"img2.jpg");
}

TEST(Preview, CollisionsFollowThePreviewOrder)
{
    struct Case {
        const char* what;
        std::vector<std::u16string> folder;
        std::vector<PreviewRow> rows;
        std::vector<ClashKind> expected;
    };
    const ClashKind N = ClashKind::None, E = ClashKind::ExistingEntry, R = ClashKind::EarlierRow;
    std::vector<Case> cases = {
        {"a->b before b->c", {u"a", u"b"}, Rows({{u"a", u"b"}, {u"b", u"c"}}), {E, N}},
        {"b->c before a->b", {u"a", u"b"}, Rows({{u"b", u"c"}, {u"a", u"b"}}), {N, N}},
        {"same new name twice", {u"a", u"b"}, Rows({{u"a", u"x"}, {u"b", u"x"}}), {N, R}},
        {"name taken by an entry that is not a candidate", {u"a", u"keep"}, Rows({{u"a", u"keep"}}), {E}},
        {"swap", {u"a", u"b"}, Rows({{u"a", u"b"}, {u"b", u"a"}}), {E, E}},
        {"chain after a failed row", {u"a", u"b", u"c"}, Rows({{u"b", u"c"}, {u"a", u"b"}}), {E, E}},
        {"unchanged name", {u"a"}, Rows({{u"a", u"a"}}), {N}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        int marked = MarkCollisions(c.rows, c.folder);
        std::vector<ClashKind> got;
        int expectedMarks = 0;
        for (auto& r : c.rows) got.push_back(r.clash);
        for (auto k : c.expected) expectedMarks += k != N;
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(marked, expectedMarks);
    }
}

TEST(Preview, UncheckedRowsKeepTheirNamesAndAreNotMarked)
{
    std::vector<std::u16string> folder = {u"a", u"b"};
    auto rows = Rows({{u"b", u"c"}, {u"a", u"b"}});
    rows[0].checked = false; // b stays, so a->b will fail
    EXPECT_EQ(MarkCollisions(rows, folder), 1);
    EXPECT_EQ(rows[0].clash, ClashKind::None);
    EXPECT_EQ(rows[1].clash, ClashKind::ExistingEntry);

    rows[1].checked = false;
    EXPECT_EQ(MarkCollisions(rows, folder), 0);
    EXPECT_EQ(rows[1].clash, ClashKind::None);
}

TEST(Preview, ClashTipNamesTheClash)
{
    std::vector<std::u16string> folder = {u"a", u"b", u"keep"};
    auto rows = Rows({{u"a", u"x"}, {u"b", u"x"}, {u"x2", u"keep"}});
    MarkCollisions(rows, folder);
    EXPECT_EQ(DescribeClash(rows, 0), u"");
    EXPECT_EQ(DescribeClash(rows, 1), u"\"x\" is also the new name of \"a\", renamed before: this row will fail.");
    EXPECT_EQ(DescribeClash(rows, 2), u"\"keep\" already exists in the folder: this row will fail.");
}

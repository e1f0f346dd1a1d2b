/*
 * Tests the rename preview and the run forecast. BuildPreview turns candidates and options into
 * rows of old and new names, leaving out the program's own file and any name that is unchanged or
 * would become empty. ForecastRun and RunForecast replay the checked rows in order against a
 * folder listing and mark each row that would fail, with the reason. RunForecast also updates the
 * marks after a single check-box change and can rerun. NamePool hands out views that stay valid
 * while the pool grows or moves.
 */
#include "rename/preview.h"
#include "rename/run_forecast.h"

#include <gtest/gtest.h>

#include <random>

using namespace tvx;

namespace {

// Icon indexes follow list order, so a row's imageIndex shows which candidate it came from.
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
    // PreviewRow takes the new name first and then the old one, so each from, to pair is swapped
    // here.
    for (auto [from, to] : moves) rows.push_back({to, from});
    return rows;
}

} // namespace

TEST(Preview, ListsChangedNamesSkipsEveryOwnFileAndEmptyNames)
{
    RenameOptions o;
    o.Mode = RenameMode::Common;
    o.Scope = RenameScope::NameAndExtension;
    o.Range = RenameRange::AllMatches;
    o.FromText = u"a";
    o.ToText = u"";
    // Two files named like the program, differing in case, can both exist here.
    auto result = BuildPreview(Candidates({u"cat", u"Tavrenix", u"dog", u"a", u"tavrenix"}), u"TAVRENIX", o);
    // cat loses its a; dog has no a and is unchanged; a would become empty; both program-named
    // files are left out.
    ASSERT_EQ(result.rows.size(), 1u); // "a" would become empty
    EXPECT_EQ(result.rows[0].oldName, u"cat");
    EXPECT_EQ(result.rows[0].newName, u"ct");
    EXPECT_EQ(result.rows[0].imageIndex, 0);
    EXPECT_TRUE(result.rows[0].checked);
    // Both own-file spellings are counted, since the own name is matched ignoring case.
    EXPECT_EQ(result.ownFilesLeftOut, 2);
    EXPECT_TRUE(result.anyChanged);
}

TEST(Preview, EmptyNewNameAloneChangesSomethingButListsNothing)
{
    RenameOptions o;
    o.Scope = RenameScope::NameAndExtension;
    o.FromText = u"only";
    // The only name would become empty, which sets anyChanged yet adds no row.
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

TEST(Forecast, ReplaysTheRunRowByRow)
{
    struct Case {
        const char* what;
        std::vector<std::u16string> folder;
        std::vector<PreviewRow> rows;
        std::vector<RowFault> expected;
    };
    const RowFault N = RowFault::None, E = RowFault::ExistingEntry, R = RowFault::EarlierRow,
                   G = RowFault::SourceGone, B = RowFault::BadName, L = RowFault::NameTooLong, O = RowFault::OwnFile;
    // 255 is the byte limit passed to ForecastRun, so limit is just allowed and tooLong is one
    // byte over.
    const std::u16string limit(255, u'x'), tooLong(256, u'x');
    const std::u16string twoByteTooLong(128, u'\u00E9'); // 256 bytes in UTF-8
    // Rows are replayed in order. A row fails when its new name is still taken at its turn, and it
    // frees its old name only if it succeeds; that is why b->c before a->b lets both pass, while
    // the reverse order fails.
    std::vector<Case> cases = {
        {"a->b before b->c", {u"a", u"b"}, Rows({{u"a", u"b"}, {u"b", u"c"}}), {E, N}},
        {"b->c before a->b", {u"a", u"b"}, Rows({{u"b", u"c"}, {u"a", u"b"}}), {N, N}},
        {"same new name twice", {u"a", u"b"}, Rows({{u"a", u"x"}, {u"b", u"x"}}), {N, R}},
        {"name taken by an entry that is not a candidate", {u"a", u"keep"}, Rows({{u"a", u"keep"}}), {E}},
        {"swap", {u"a", u"b"}, Rows({{u"a", u"b"}, {u"b", u"a"}}), {E, E}},
        {"chain after a failed row", {u"a", u"b", u"c"}, Rows({{u"b", u"c"}, {u"a", u"b"}}), {E, E}},
        {"unchanged name", {u"a"}, Rows({{u"a", u"a"}}), {N}},
        {"longest name the file system takes", {u"a"}, {{limit, u"a"}}, {N}},
        {"one byte too long", {u"a"}, {{tooLong, u"a"}}, {L}},
        {"limit counts bytes, not characters", {u"a"}, {{twoByteTooLong, u"a"}}, {L}},
        {"empty, dot, dot-dot and a separator", {u"a", u"b", u"c", u"d"},
         Rows({{u"a", u""}, {u"b", u"."}, {u"c", u".."}, {u"d", u"d/e"}}), {B, B, B, B}},
        {"row after a refused name keeps its clash", {u"a", u"b"}, {{tooLong, u"a"}, {u"a", u"b"}}, {L, E}},
        {"own file name refused, every time, any case", {u"a", u"b", u"c"},
         Rows({{u"a", u"Tavrenix"}, {u"b", u"TAVRENIX"}, {u"c", u"a"}}), {O, O, E}},
        {"listed twice by two filter patterns", {u"a"}, Rows({{u"a", u"x"}, {u"a", u"x"}}), {N, G}},
        {"file gone since the listing", {}, Rows({{u"a", u"b"}}), {G}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is given as its entries, the own file name and the byte limit. ForecastRun
        // writes each row's fault and returns how many rows it marked.
        int marked = ForecastRun(c.rows, {c.folder, u"tavrenix", 255});
        std::vector<RowFault> got;
        int expectedMarks = 0;
        for (auto& r : c.rows) got.push_back(r.fault);
        // Every fault other than None counts as a mark.
        for (auto k : c.expected) expectedMarks += k != N;
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(marked, expectedMarks);
    }
}

TEST(Forecast, UncheckedRowsKeepTheirNamesAndAreNotMarked)
{
    ForecastFolder folder{{u"a", u"b"}, u"tavrenix", 255};
    auto rows = Rows({{u"b", u"c"}, {u"a", u"b"}});
    rows[0].checked = false; // b stays, so a->b will fail
    // Only a->b is marked: the unchecked b->c is never replayed, so b keeps its name.
    EXPECT_EQ(ForecastRun(rows, folder), 1);
    EXPECT_EQ(rows[0].fault, RowFault::None);
    EXPECT_EQ(rows[1].fault, RowFault::ExistingEntry);

    rows[1].checked = false;
    // With both rows unchecked nothing is replayed, and the earlier mark is cleared.
    EXPECT_EQ(ForecastRun(rows, folder), 0);
    EXPECT_EQ(rows[1].fault, RowFault::None);
}

TEST(Forecast, TipSaysWhyTheRowWillNotBeRenamed)
{
    // A name limit of 8 makes the 9-byte name 123456789 too long.
    ForecastFolder folder{{u"a", u"b", u"d", u"e", u"f", u"x2", u"keep"}, u"tavrenix", 8};
    auto rows = Rows({{u"a", u"x"},
                      {u"b", u"x"},
                      {u"x2", u"keep"},
                      {u"a", u"y"},
                      {u"gone", u"z"},
                      {u"d", u".."},
                      {u"e", u"123456789"},
                      {u"f", u"Tavrenix"}});
    // Each row carries one fault: row 1 clashes with row 0's new name x, row 3's source a was
    // already moved by row 0, and gone is not listed.
    ForecastRun(rows, folder);
    const char16_t* expected[] = {
        u"",
        u"\"x\" is also the new name of \"a\", renamed before: this row will fail.",
        u"\"keep\" already exists in the folder: this row will fail.",
        u"\"a\" is renamed to \"x\" by an earlier row: this row will fail.",
        u"\"gone\" is no longer in the folder: this row will fail.",
        u"\"..\" cannot be used as a name on this system: this row will fail.",
        u"The new name is longer than the file system allows: this row will fail.",
        u"\"Tavrenix\" is the name of this program's own file: this row will be skipped.",
    };
    // DescribeFault reads the marks left by ForecastRun and names the earlier row when one is to
    // blame; an unmarked row gives an empty text.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) EXPECT_EQ(DescribeFault(rows, i), expected[i]) << i;
}

TEST(Forecast, CheckBoxChangesReMarkAsTheWholeForecastWould)
{
    // Few names, so rows keep taking and freeing each other's names; some rows fail on
    // their names alone or go to the program's own file.
    const std::u16string names[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"Tavrenix", u"", u"toolong"};
    // A fixed seed makes every run draw the same folders, rows and clicks.
    std::mt19937 random(12);
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ForecastFolder folder{{}, u"tavrenix", 6};
        for (int i = 0; i < 6; ++i)
            if (pick(2)) folder.entries.push_back(names[i]);
        std::vector<PreviewRow> rows(static_cast<size_t>(3 + pick(14)));
        for (auto& row : rows) {
            // One time in eight a name is drawn from all nine, which adds the own file name, the
            // empty name and toolong (7 units, over the limit of 6); otherwise it comes from a to
            // f.
            row.oldName = names[pick(pick(8) == 0 ? 9 : 6)];
            row.newName = names[pick(pick(8) == 0 ? 9 : 6)];
            row.checked = pick(3) != 0;
        }
        // Each entry listed with its own inode number.
        auto listing = [&](const EntryVisitor& visit) {
            for (size_t k = 0; k < folder.entries.size(); ++k) visit(folder.entries[k], 100 + k);
        };
        RunForecast forecast;
        forecast.Start(rows, listing, folder.ownFileName, folder.nameLimit);
        for (int click = 0; click < 30; ++click) {
            const int row = pick(static_cast<int>(rows.size()));
            std::vector<PreviewRow> before = rows;
            rows[static_cast<size_t>(row)].checked = !rows[static_cast<size_t>(row)].checked;
            // Toggled applies the one change and returns the first and last rows whose marks it
            // may have touched.
            auto [first, last] = forecast.Toggled(rows, row);

            std::vector<PreviewRow> whole = rows;
            RunForecast fresh;
            // A fresh forecast over a copy of the same rows is the reference: marks, blamed rows
            // and moved inodes must all match it.
            const int marked = fresh.Start(whole, listing, folder.ownFileName, folder.nameLimit);
            EXPECT_EQ(forecast.Marked(), marked);
            EXPECT_EQ(forecast.MovedInodes(rows), fresh.MovedInodes(whole));
            for (size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "click " << click << " on row " << row << ", row " << i);
                EXPECT_EQ(rows[i].fault, whole[i].fault);
                EXPECT_EQ(rows[i].faultRow, whole[i].faultRow);
                const bool changed = rows[i].fault != before[i].fault || rows[i].faultRow != before[i].faultRow;
                if (changed) {
                    EXPECT_TRUE(static_cast<int>(i) >= first && static_cast<int>(i) <= last);
                }
            }
        }
    }
}

TEST(Forecast, EveryEntryOfALargeFolderIsFoundWithItsInode)
{
    // More entries than are looked up at once, given in an order of their own.
    constexpr int kEntries = 150;
    // Two letters taken from k give distinct names for k below 676; for example, k = 27 gives eBb.
    auto entry = [](int k) { return u"e" + std::u16string(1, static_cast<char16_t>(u'A' + k / 26)) +
                                    std::u16string(1, static_cast<char16_t>(u'a' + k % 26)); };
    std::vector<std::u16string> names; // kept while the rows view them
    // Reserving room for all 300 names before any emplace_back keeps the references taken below
    // valid, because the vector never reallocates.
    names.reserve(2 * kEntries);
    std::vector<PreviewRow> rows;
    for (int k = 0; k < kEntries; ++k) {
        // Every third row takes the name of the next entry, which is still there; the
        // next row moves its entry to a free name; the one after has no entry.
        const std::u16string& oldName = names.emplace_back(k % 3 == 2 ? u"gone" + entry(k) : entry(k));
        const std::u16string& newName = names.emplace_back(k % 3 == 0 ? entry(k + 1) : u"new" + entry(k));
        rows.push_back({newName, oldName});
    }
    RunForecast forecast;
    forecast.Start(
        rows, [&](const EntryVisitor& visit) {
            // Entries are given from last to first, so finding them cannot depend on listing
            // order.
            for (int k = kEntries; k-- > 0;) visit(entry(k), 1000 + static_cast<uint64_t>(k));
        },
        u"tavrenix", 255);
    const std::vector<uint64_t> moved = forecast.MovedInodes(rows);
    for (int k = 0; k < kEntries; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<size_t>(k);
        const RowFault expected = k % 3 == 0 ? RowFault::ExistingEntry : k % 3 == 1 ? RowFault::None : RowFault::SourceGone;
        EXPECT_EQ(rows[i].fault, expected);
        // Only rows that succeed report the inode their source had, 1000 + k; the others report 0.
        EXPECT_EQ(moved[i], expected == RowFault::None ? 1000u + i : 0u);
    }
}

TEST(Forecast, RerunAfterManyChangesMatchesAFreshForecast)
{
    ForecastFolder folder{{u"a", u"b", u"c"}, u"tavrenix", 255};
    auto rows = Rows({{u"a", u"b"}, {u"b", u"c"}, {u"c", u"d"}, {u"a", u"x"}});
    RunForecast forecast;
    forecast.Start(
        rows, [&](const EntryVisitor& visit) {
            for (const auto& name : folder.entries) visit(name, 0);
        },
        folder.ownFileName, folder.nameLimit);
    EXPECT_EQ(forecast.Marked(), 2); // a->b (b is there) and b->c (c is there)
    for (auto& row : rows) row.checked = false;
    // Rerun takes the new check states; with nothing checked there are no marks.
    EXPECT_EQ(forecast.Rerun(rows), 0);
    rows[3].checked = true;
    rows[2].checked = true;
    // c->d and a->x both succeed on their own.
    EXPECT_EQ(forecast.Rerun(rows), 0);
    EXPECT_EQ(rows[3].fault, RowFault::None);
    rows[0].checked = true; // b is there again: a->b fails, so a stays for a->x
    auto whole = rows;
    // Rerun must agree with a whole ForecastRun over the same rows.
    EXPECT_EQ(forecast.Rerun(rows), ForecastRun(whole, folder));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].fault, whole[i].fault) << i;
}

TEST(Preview, PooledNamesStayPutAcrossBlocksAndMoves)
{
    NamePool pool;
    std::vector<std::u16string> added;
    std::vector<std::u16string_view> views;
    // Enough names to fill a few blocks, one longer than a block, and an empty one.
    for (int i = 0; i < 6000; ++i) added.push_back(u"name_" + std::u16string(static_cast<size_t>(i % 40), u'x'));
    // The long name goes in after 3000 ordinary names and the empty one near the front, so both
    // meet a pool that is already in use.
    added.insert(added.begin() + 3000, std::u16string(40000, u'L'));
    added.insert(added.begin() + 10, std::u16string());
    for (const auto& name : added) views.push_back(pool.Add(name));
    // Moving the pool must not move the text: the views taken from the original pool still match.
    NamePool moved = std::move(pool);
    for (size_t i = 0; i < added.size(); ++i) ASSERT_EQ(views[i], added[i]) << i;
}

TEST(Preview, OldNamesAreViewedInPlaceOnlyWhileTheirOwnerIsHeld)
{
    RenameOptions o;
    o.Mode = RenameMode::Common;
    o.FromText = u"a";
    o.ToText = u"b";
    auto owner = std::make_shared<std::u16string>(u"a1a2");
    std::weak_ptr<std::u16string> watch = owner;
    std::vector<PreviewCandidate> list = {{std::u16string_view(*owner).substr(0, 2), 0},
                                          {std::u16string_view(*owner).substr(2, 2), 1}};

    // Without an owner the preview copies the old names; with one it views them in place and holds
    // the owner.
    PreviewResult copied = BuildPreview(list, u"", o);
    PreviewResult viewed = BuildPreview(list, u"", o, owner);
    // Releasing the test's reference leaves the previews as the only holders.
    owner.reset();
    ASSERT_EQ(viewed.rows.size(), 2u);
    EXPECT_EQ(viewed.rows[1].oldName.data(), list[1].name.data()); // no copy
    EXPECT_NE(copied.rows[1].oldName.data(), list[1].name.data());
    EXPECT_FALSE(watch.expired()); // the preview keeps its old names alive
    EXPECT_EQ(viewed.rows[1].oldName, u"a2");
    EXPECT_EQ(viewed.rows[1].newName, u"b2");
    PreviewResult moved = std::move(viewed);
    viewed = {};
    EXPECT_FALSE(watch.expired());
    // Only when the moved result is emptied does the last hold go, freeing the string.
    moved = {};
    EXPECT_TRUE(watch.expired());
}

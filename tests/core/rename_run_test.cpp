/*
 * Tests RunRename against a real temporary folder: it applies preview rows one at a time, in
 * order, and returns a status for each row with renamed and failed counts. Bad names are refused
 * before the disk is touched, and a row fails without overwriting an existing target, leaving the
 * other rows unaffected. FailedPaths and AnyLeftUnderAnotherName read the result after a run;
 * RecordRun copies only the successful moves into an UndoMultipleRecord.
 */
#include "core/temp_folder.h"
#include "platform/file_names.h"
#include "rename/rename_run.h"
#include "rename/undo.h"

#include <gtest/gtest.h>

using namespace tvx;

namespace {

// Pairs are written as (old, new), but PreviewRow takes the new name first, hence the swap.
std::vector<PreviewRow> Rows(std::initializer_list<std::pair<const char16_t*, const char16_t*>> moves)
{
    std::vector<PreviewRow> rows;
    for (auto [from, to] : moves) rows.push_back({to, from});
    return rows;
}

std::vector<RowStatus> Statuses(const RenameRunResult& r)
{
    std::vector<RowStatus> s;
    for (auto& row : r.rows) s.push_back(row.status);
    return s;
}

// Short names for the row statuses used in expected vectors.
const RowStatus kRenamed = RowStatus::Renamed, kFailed = RowStatus::Failed, kSkipped = RowStatus::Skipped,
                kRefused = RowStatus::Refused, kNotRun = RowStatus::NotRun;

} // namespace

TEST(RenameRun, RowsRunStrictlyInPreviewOrder)
{
    TempFolder dir;
    dir.Touch("a");
    dir.Touch("b");
    // a->b finds b still there; b->c then succeeds. Nothing is reordered.
    auto rows = Rows({{u"a", u"b"}, {u"b", u"c"}});
    // The third argument is the program's own name, which no row may rename to.
    auto result = RunRename(dir.Path(), rows, u"tavrenix");
    // a to b fails because b still exists, since rows run in order; b to c then succeeds.
    EXPECT_EQ(Statuses(result), (std::vector<RowStatus>{kFailed, kRenamed}));
    EXPECT_EQ(result.rows[0].move.failure, platform::MoveFailure::TargetExists);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dir.Read("a"), "a");
    EXPECT_EQ(dir.Read("c"), "b");
    // Failed rows are listed by their old name as a full path.
    EXPECT_EQ(FailedPaths(dir.Path(), rows, result), (std::vector<std::u16string>{dir.Path() + u"/a"}));
}

TEST(RenameRun, SecondRowWithTheSameNewNameFails)
{
    TempFolder dir;
    dir.Touch("a");
    dir.Touch("b");
    auto rows = Rows({{u"a", u"x"}, {u"b", u"x"}});
    auto result = RunRename(dir.Path(), rows, u"tavrenix");
    // The second row finds "x" already made by the first, so it fails and leaves "b" untouched.
    EXPECT_EQ(Statuses(result), (std::vector<RowStatus>{kRenamed, kFailed}));
    EXPECT_EQ(result.renamed, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(dir.Read("x"), "a");
    EXPECT_EQ(dir.Read("b"), "b");
}

TEST(RenameRun, UncheckedRowsAndEveryRowToTheOwnFileNameAreLeftAlone)
{
    TempFolder dir;
    for (auto n : {"a", "b", "c", "d"}) dir.Touch(n);
    auto rows = Rows({{u"a", u"a1"}, {u"b", u"b1"}, {u"c", u"Tavrenix"}, {u"d", u"TAVRENIX"}});
    rows[1].checked = false;
    auto result = RunRename(dir.Path(), rows, u"tavrenix");
    // An unchecked row is Skipped. A new name equal to the program's own name, in any letter case,
    // is Refused, and neither counts as failed.
    EXPECT_EQ(Statuses(result), (std::vector<RowStatus>{kRenamed, kSkipped, kRefused, kRefused}));
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a1", "b", "c", "d"}));
}

TEST(RenameRun, NamesTooLongOrUnusableAreRefusedBeforeTheDisk)
{
    TempFolder dir;
    for (auto n : {"a", "b"}) dir.Touch(n);
    const std::u16string tooLong(256, u'x');
    auto rows = Rows({{u"a", tooLong.c_str()}, {u"b", u".."}});
    auto result = RunRename(dir.Path(), rows, u"tavrenix");
    // 256 units is too long, and ".." cannot be a name; both fail with no change on disk.
    EXPECT_EQ(Statuses(result), (std::vector<RowStatus>{kFailed, kFailed}));
    EXPECT_EQ(result.rows[0].move.failure, platform::MoveFailure::NameTooLong);
    EXPECT_EQ(result.rows[1].move.failure, platform::MoveFailure::BadName);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
}

TEST(RenameRun, FileRemovedOrReplacedSincePreviewFailsOnlyItsRow)
{
    TempFolder dir;
    for (auto n : {"a", "b", "c"}) dir.Touch(n);
    auto rows = Rows({{u"a", u"a1"}, {u"b", u"b1"}, {u"c", u"c1"}});
    ::remove(dir.Full("b").c_str());
    dir.Write("c1", "someone else's"); // another program took a new name
    auto result = RunRename(dir.Path(), rows, u"tavrenix");
    // Each row checks the disk afresh: the missing "b" fails as SourceMissing, and c1, now taken
    // by another file, blocks c without overwriting it.
    EXPECT_EQ(Statuses(result), (std::vector<RowStatus>{kRenamed, kFailed, kFailed}));
    EXPECT_EQ(result.rows[1].move.failure, platform::MoveFailure::SourceMissing);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a1", "c", "c1"}));
    EXPECT_EQ(dir.Read("c1"), "someone else's");
    EXPECT_EQ(dir.Read("c"), "c");
}

TEST(RenameRun, ThousandFilesWithOneTargetInTheWay)
{
    TempFolder dir;
    std::vector<std::u16string> names;
    for (int i = 0; i < 1000; ++i) {
        std::string name = "f" + std::to_string(i) + ".txt";
        dir.Touch(name);
        names.emplace_back(name.begin(), name.end());
        names.push_back(u"new_" + names.back());
    }
    std::vector<PreviewRow> rows;
    // names holds each old name at an even index and its new name right after it, so row i renames
    // f<i>.txt.
    for (size_t i = 0; i < names.size(); i += 2) rows.push_back({names[i + 1], names[i]});
    dir.Write("new_f500.txt", "in the way");
    auto result = RunRename(dir.Path(), rows, u"tavrenix");
    EXPECT_EQ(result.renamed, 999);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.rows[500].status, kFailed);
    // 999 renamed files, the unmoved f500.txt and the blocking file make 1001.
    EXPECT_EQ(dir.Names().size(), 1001u);
    EXPECT_EQ(dir.Read("new_f500.txt"), "in the way");
    EXPECT_EQ(dir.Read("f500.txt"), "f500.txt");
    for (int i = 0; i < 1000; ++i) {
        if (i == 500) continue;
        std::string name = "f" + std::to_string(i) + ".txt";
        ASSERT_EQ(dir.Read("new_" + name), name) << name;
    }
}

TEST(RenameRun, CancelStopsAfterTheCurrentRow)
{
    TempFolder dir;
    for (auto n : {"a", "b", "c", "d"}) dir.Touch(n);
    auto rows = Rows({{u"a", u"a1"}, {u"b", u"b1"}, {u"c", u"c1"}, {u"d", u"d1"}});
    std::vector<int> seen;
    auto result = RunRename(dir.Path(), rows, u"tavrenix", [&](int done, int total) {
        // done*10 + total packs each callback call into one number: 14 means after row 1 of 4.
        seen.push_back(done * 10 + total);
        // Returning false asks to stop: the call after row 2 returns false, so rows 3 and 4 are
        // NotRun.
        return done < 2;
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(seen, (std::vector<int>{14, 24}));
    EXPECT_EQ(Statuses(result), (std::vector<RowStatus>{kRenamed, kRenamed, kNotRun, kNotRun}));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a1", "b1", "c", "d"}));

    UndoMultipleRecord record;
    RecordRun(record, dir.Path(), false, rows, result);
    // Only the rows that were renamed go into the undo record.
    EXPECT_EQ(record.UndoOldNames, (_stUndo{u"a", u"b"}));
}

TEST(RenameRun, NamesThatAreNotUtf8AreRenamedWithTheirBytes)
{
    TempFolder dir;
    dir.Write("\xFF\xFEold.txt", "raw");
    std::u16string oldName = platform::DecodeFileName("\xFF\xFEold.txt");
    std::u16string newName = oldName;
    newName.replace(newName.find(u"old"), 3, u"new");
    // DecodeFileName maps the raw bytes to UTF-16 in a way that RunRename turns back into the same
    // bytes on disk.
    auto result = RunRename(dir.Path(), {{newName, oldName}}, u"tavrenix");
    EXPECT_EQ(result.renamed, 1);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"\xFF\xFEnew.txt"}));
    EXPECT_EQ(dir.Read("\xFF\xFEnew.txt"), "raw");
}

TEST(RenameRun, RecordKeepsEverySuccessAndSurvivesARunWithoutOne)
{
    TempFolder dir;
    for (auto n : {"a", "b", "taken"}) dir.Touch(n);
    UndoMultipleRecord record;
    auto first = Rows({{u"a", u"a1"}, {u"b", u"taken"}});
    RecordRun(record, dir.Path(), true, first, RunRename(dir.Path(), first, u"tavrenix"));
    EXPECT_EQ(record.UndoFolder, dir.Path());
    // The flag passed to RecordRun was true for the first run and is kept.
    EXPECT_TRUE(record.UndoTreeNode);
    EXPECT_EQ(record.UndoOldNames, (_stUndo{u"a"}));
    EXPECT_EQ(record.UndoNewNames, (_stUndo{u"a1"}));

    auto failing = Rows({{u"b", u"taken"}});
    // A run with no successful rows leaves the earlier record, folder flag included, as it was.
    RecordRun(record, dir.Path(), false, failing, RunRename(dir.Path(), failing, u"tavrenix"));
    EXPECT_EQ(record.UndoOldNames, (_stUndo{u"a"}));
    EXPECT_TRUE(record.UndoTreeNode);
}

TEST(RenameRun, FailedListSaysWhereAnEntryLeftUnderATemporaryNameIs)
{
    auto rows = Rows({{u"a", u"A"}, {u"b", u"c"}});
    RenameRunResult result;
    result.rows.resize(2);
    result.rows[0].status = kFailed;
    // The move triple is failure kind, errno value, and the temporary name the entry was left
    // under.
    result.rows[0].move = {platform::MoveFailure::TargetExists, EEXIST, u"tavrenix-1-0.tmp"};
    result.rows[1].status = kFailed;
    result.rows[1].move = {platform::MoveFailure::TargetExists, EEXIST, {}};
    EXPECT_EQ(FailedPaths(u"/d", rows, result),
              (std::vector<std::u16string>{u"/d/a (left under the temporary name \"/d/tavrenix-1-0.tmp\")", u"/d/b"}));
    EXPECT_TRUE(AnyLeftUnderAnotherName(result));
    result.rows[0].move.leftAs.clear();
    EXPECT_FALSE(AnyLeftUnderAnotherName(result));
}

/*
 * Tests undoing multi-name and single-name renames. Each test lays out renamed files in a
 * temporary folder, builds an undo record and answers the confirmation through a MessageRecorder
 * with queued answers. It then checks the shown messages, the files on disk and what is left in
 * the record. For multi-name undo, the record must keep only the pairs that could not be moved
 * back, so a later call retries just those. ReplayUndo and ApplyReplay are also called directly,
 * to show that cancelling through the progress callback keeps the pairs not yet reached.
 */
#include "core/message_recorder.h"
#include "core/temp_folder.h"
#include <cstring>
#include "rename/undo.h"

#include <gtest/gtest.h>

using namespace tvx;

namespace {

// A record of a run that renamed each name to name + "_n", made on disk.
UndoMultipleRecord RenamedFiles(const TempFolder& dir, std::initializer_list<const char*> names)
{
    // Names in the record are bare, and UndoFolder gives the folder they resolve in.
    UndoMultipleRecord record;
    record.UndoFolder = dir.Path();
    for (const char* n : names) {
        // Each file is written under its renamed name with its old name as content, so a correct
        // undo of "n12" leaves a file "n12" that reads "n12".
        std::string renamed = std::string(n) + "_n";
        dir.Write(renamed, n);
        // Widening each byte to char16_t is enough for the plain ASCII names these tests pass.
        record.UndoOldNames.emplace_back(std::u16string(n, n + std::strlen(n)));
        record.UndoNewNames.emplace_back(std::u16string(renamed.begin(), renamed.end()));
    }
    return record;
}

} // namespace

// Twelve pairs are more than the question lists: it shows nine pairs and then one "..." line for
// each of the remaining three.
TEST(UndoMultiple, TwelveNamesAskWithNinePairsAndAllComeBackInOrder)
{
    TempFolder dir;
    auto record = RenamedFiles(dir, {"n01", "n02", "n03", "n04", "n05", "n06", "n07", "n08", "n09", "n10", "n11", "n12"});
    MessageRecorder messages;
    // One Yes answers the confirmation question; the second message shown is the report.
    messages.answers = {kIdYes};
    std::vector<int> progress;
    // The callback logs the running count and returns true to keep going; twelve calls are
    // expected, one per pair.
    auto outcome = UndoMultiple(record, {}, [&](int done, int) { progress.push_back(done); return true; });

    ASSERT_EQ(messages.shown.size(), 2u);
    const Message& q = messages.shown[0];
    EXPECT_EQ(q.caption, u"Undo Multiple");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, kMbYesNo);
    // Each pair reads as new name, tab, arrow, tab, old name, joined by CRLF; 12 - 9 = 3 pairs
    // appear only as "...".
    EXPECT_EQ(q.text, u"12 names will be returned to their original ones as shown below :\r\n\r\n"
                      u"n01_n\t->\tn01\r\nn02_n\t->\tn02\r\nn03_n\t->\tn03\r\nn04_n\t->\tn04\r\n"
                      u"n05_n\t->\tn05\r\nn06_n\t->\tn06\r\nn07_n\t->\tn07\r\nn08_n\t->\tn08\r\n"
                      u"n09_n\t->\tn09\r\n...\r\n...\r\n...\r\n\r\nProceed?");
    EXPECT_EQ(messages.shown[1].text, u"Undo successfully done for 12 of 12 name(s).");
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(outcome.replay.moved, 12);
    EXPECT_EQ(progress.size(), 12u);
    // After a full success the record is emptied, folder included, so nothing is left to undo.
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_TRUE(record.UndoFolder.empty());
    EXPECT_EQ(dir.Names().front(), "n01");
    EXPECT_EQ(dir.Read("n12"), "n12");
}

TEST(UndoMultiple, PartialAndNoneBackKeepTheFailedPairs)
{
    struct Case {
        const char* what;
        // Counted from the last name down: with 2, "e" and "d" are taken, so 3 of 5 move back.
        int blocked; // how many old names are taken again
        const char16_t* report;
        size_t pairsKept; // the pairs that failed stay for another try
    };
    // When nothing moves back, the report wording changes and all 5 pairs stay.
    const Case cases[] = {
        {"3 of 5", 2, u"Undo successfully done for 3 of 5 name(s).", 2},
        {"none of 5", 5, u"None of total 5 items from the undo list have been renamed.", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auto record = RenamedFiles(dir, {"a", "b", "c", "d", "e"});
        const char* names[] = {"a", "b", "c", "d", "e"};
        // Blocking from names[4] downward means "e" is blocked in every case, which is why the
        // kept pairs end with e / e_n.
        for (int i = 0; i < c.blocked; ++i) dir.Write(names[4 - i], "blocker");
        MessageRecorder messages;
        messages.answers = {kIdYes};
        UndoMultiple(record, {});
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].text, c.report);
        EXPECT_EQ(record.UndoOldNames.size(), c.pairsKept);
        EXPECT_EQ(record.UndoNewNames.size(), c.pairsKept);
        // On failure the folder stays with the kept pairs, so a retry resolves them in the same
        // place.
        EXPECT_EQ(record.UndoFolder, dir.Path());
        EXPECT_EQ(record.UndoOldNames.back(), u"e");
        EXPECT_EQ(record.UndoNewNames.back(), u"e_n");
        // The blocker is not overwritten and the renamed file keeps its content.
        EXPECT_EQ(dir.Read(names[4]), "blocker");
        EXPECT_EQ(dir.Read(std::string(names[4]) + "_n"), names[4]);
    }
}

// Replaying last-recorded first frees "b" before "c" needs it; in recording order "c" -> "b" would
// find "b" still taken.
TEST(UndoMultiple, ChainIsUndoneInReverseRecordingOrder)
{
    // The run renamed b->c and then a->b: b must go back to a before c can go back to b.
    TempFolder dir;
    dir.Write("c", "was b");
    dir.Write("b", "was a");
    UndoMultipleRecord record;
    record.UndoFolder = dir.Path();
    record.UndoOldNames = {u"b", u"a"};
    record.UndoNewNames = {u"c", u"b"};
    MessageRecorder messages;
    messages.answers = {kIdYes};
    auto outcome = UndoMultiple(record, {});
    // movedBack holds one flag per pair, in record order.
    EXPECT_EQ(outcome.replay.movedBack, (std::vector<bool>{true, true}));
    EXPECT_EQ(messages.shown.back().text, u"Undo successfully done for 2 of 2 name(s).");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dir.Read("a"), "was a");
    EXPECT_EQ(dir.Read("b"), "was b");
    EXPECT_TRUE(record.IsEmpty());
}

TEST(UndoMultiple, FailedPairsCanBeRetriedOnceTheWayIsFree)
{
    TempFolder dir;
    auto record = RenamedFiles(dir, {"a", "b", "c"});
    dir.Write("b", "blocker");
    MessageRecorder messages;
    // Yes to the first question, OK to the partial-failure report, Yes to the retry question.
    messages.answers = {kIdYes, kIdOk, kIdYes};
    UndoMultiple(record, {});
    // Only the blocked pair survives the first run.
    EXPECT_EQ(record.UndoOldNames, (_stUndo{u"b"}));
    ::remove(dir.Full("b").c_str());
    UndoMultiple(record, {});
    EXPECT_EQ(messages.shown.back().text, u"Undo successfully done for 1 of 1 name(s).");
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dir.Read("b"), "b");
}

// Answering No must touch nothing: only the question is shown, the pair stays and the file keeps
// its new name.
TEST(UndoMultiple, NoAnswerLeavesRecordAndDisk)
{
    TempFolder dir;
    auto record = RenamedFiles(dir, {"a"});
    MessageRecorder messages;
    messages.answers = {kIdNo};
    auto outcome = UndoMultiple(record, {});
    EXPECT_EQ(outcome.answer, UndoAnswer::Declined);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(record.UndoOldNames.size(), 1u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a_n"}));
}

TEST(UndoMultiple, CancelKeepsThePairsNotReached)
{
    TempFolder dir;
    auto record = RenamedFiles(dir, {"b", "c", "d"});
    // Pairs are replayed last to first, so "d" and "c" move back and the callback's false at done
    // == 2 stops before "b". ApplyReplay then keeps only the unreached pair.
    auto replay = ReplayUndo(record, [](int done, int) { return done < 2; });
    EXPECT_TRUE(replay.cancelled);
    ApplyReplay(record, replay);
    EXPECT_EQ(record.UndoOldNames, (_stUndo{u"b"}));
    EXPECT_EQ(record.UndoNewNames, (_stUndo{u"b_n"}));
    EXPECT_EQ(record.UndoFolder, dir.Path());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"b_n", "c", "d"}));
}

// Nine pairs of 250-character old names and 203-to-211-character new names would far exceed the
// 2048 limit if shown whole.
TEST(UndoMultiple, VeryLongNamesAreShortenedInTheQuestion)
{
    UndoMultipleRecord record;
    record.UndoFolder = u"/x";
    for (int i = 0; i < 9; ++i) {
        record.UndoOldNames.push_back(std::u16string(250, u'o'));
        record.UndoNewNames.push_back(std::u16string(200, u'a') + u"END" + std::u16string(i, u'z'));
    }
    std::u16string q = UndoMultipleQuestion(record, {});
    EXPECT_LT(q.size(), 2048u);
    // Start and end of each name stay, so the pairs can still be told apart.
    EXPECT_NE(q.find(u"a...a"), std::u16string::npos);
    EXPECT_NE(q.find(u"o...o"), std::u16string::npos);
    // The longest new name, with eight 'z', still shows its tail right before the arrow, so names
    // that differ only at the end stay distinct.
    EXPECT_NE(q.find(u"aENDzzzzzzzz\t->\to"), std::u16string::npos);
}

// Both cases answer Yes; the record must be cleared whether the move succeeds or the target is
// missing.
TEST(UndoSingle, AsksWithBothPathsAndEmptiesTheRecordEitherWay)
{
    struct Case {
        const char* what;
        bool targetPresent;
        const char16_t* report;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"moved back", true, u"Successfully returned the name to its original!", MsgIcon::Information},
        {"target missing", false,
         u"Failed undoing the rename task.\r\n\r\nOne of the most probable reasons is that the target "
         u"file/directory might be missing for now.",
         MsgIcon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        if (c.targetPresent) dir.Write("new.txt", "content");
        UndoSingleRecord record;
        // The record holds full paths, old first and new second.
        record.SetUndoSingle(dir.Path() + u"/old.txt", dir.Path() + u"/new.txt");
        MessageRecorder messages;
        messages.answers = {kIdYes};
        auto outcome = UndoSingle(record, {});
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].caption, u"Undo Single");
        // The question lists the current (new) path first and the path it returns to second.
        EXPECT_EQ(messages.shown[0].text, u"This undo operation is changing the name\r\n\r\n" + dir.Path() +
                                              u"/new.txt\r\n\r\n\tto\r\n\r\n" + dir.Path() +
                                              u"/old.txt.\r\n\r\nProceed?");
        EXPECT_EQ(messages.shown[1].text, c.report);
        EXPECT_EQ(messages.shown[1].icon, c.icon);
        EXPECT_EQ(outcome.moved, c.targetPresent);
        // oldName is the bare file name, without the folder.
        EXPECT_EQ(outcome.oldName, u"old.txt");
        EXPECT_FALSE(record.IsSet());
        if (c.targetPresent) {
            EXPECT_EQ(dir.Read("old.txt"), "content");
        }
    }
}

// A declined undo keeps the record; setting an empty new path clears it, old path included.
TEST(UndoSingle, NoKeepsTheRecordAndEmptyPathsClearIt)
{
    UndoSingleRecord record;
    record.SetUndoSingle(u"/x/old", u"/x/new");
    MessageRecorder messages;
    messages.answers = {kIdNo};
    EXPECT_EQ(UndoSingle(record, {}).answer, UndoAnswer::Declined);
    EXPECT_TRUE(record.IsSet());
    record.SetUndoSingle(u"/x/old", u"");
    EXPECT_FALSE(record.IsSet());
    EXPECT_TRUE(record.UndoSingleOld.empty());
}

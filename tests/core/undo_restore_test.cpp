/*
 * Tests the undo state kept on disk across starts of the program. UndoJournalStore writes a
 * journal when a rename run begins and turns it into a saved record when the run ends, and
 * RestoreUndoRecords reads that back at the next start. A run or undo cut off midway is settled by
 * a question, whose canned answers and shown messages a MessageRecorder holds. A journal that is
 * unreadable or no longer matches the folder is set aside under a suffix, with a warning. Batch
 * builds the files and rows and either runs them whole or stops after a given number of moves.
 */
#include "core/message_recorder.h"
#include "core/temp_folder.h"
#include "platform/file_move.h"
#include "platform/folder_entries.h"
#include "platform/state_files.h"
#include "rename/run_forecast.h"
#include "rename/undo_restore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

using namespace tvx;

namespace {

std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// A folder of files n0..n<count-1> (each holding its own name), a state folder, and the
// preview rows n<k> -> m<k>.
struct Batch {
    // A PreviewRow lists the new name first, so row k renames n<k> to m<k>.
    explicit Batch(int count)
    {
        for (int k = 0; k < count; ++k) {
            dir.Touch("n" + std::to_string(k));
            rows.push_back({names.Add(U("m" + std::to_string(k))), names.Add(U("n" + std::to_string(k)))});
        }
    }
    // Starts the run with its journal and moves the first `moved` rows, as a run that
    // is cut off there would have.
    void RunCutOffAfter(int moved)
    {
        std::vector<platform::EntryIdentity> ids;
        // BeginRun writes the journal and fills ids. The moves that follow through FolderMover
        // never reach EndRun, so the journal stays without an end.
        ASSERT_TRUE(store.BeginRun(dir.Path(), rows, u"tavrenix", ids));
        platform::FolderMover mover(dir.Path());
        for (int k = 0; k < moved; ++k) ASSERT_TRUE(mover.Move(rows[k].oldName, rows[k].newName).Ok());
    }
    // The whole run through the program's own run, journal and record.
    RenameRunResult RunWhole()
    {
        std::vector<platform::EntryIdentity> ids;
        store.BeginRun(dir.Path(), rows, u"tavrenix", ids);
        // EndRun gets the run's result so the journal can become the record of what was renamed.
        RenameRunResult result = RunRename(dir.Path(), rows, u"tavrenix");
        store.EndRun(result);
        return result;
    }
    // Every name holds its own old name's content: nothing was swapped or lost.
    void ExpectAllBack() const
    {
        // Matching content to name shows each file is back under its own name, and the count shows
        // that no extra name remains.
        for (const PreviewRow& row : rows) {
            std::string name(row.oldName.begin(), row.oldName.end());
            EXPECT_EQ(dir.Read(name), name);
        }
        EXPECT_EQ(dir.Names().size(), rows.size());
    }
    std::vector<std::string> StateNames() const { return state.Names(); }

    TempFolder dir, state;
    // The store writes into the separate state folder, apart from the renamed files.
    UndoJournalStore store{state.Path()};
    NamePool names;
    std::vector<PreviewRow> rows;
};

void WriteText(const TempFolder& folder, const std::string& name, const std::string& text)
{
    folder.Write(name, text);
}

} // namespace

TEST(UndoJournalStore, CompletedRunBecomesTheRecordAndComesBackAtTheNextStart)
{
    Batch b(5);
    // Leaving row 2 unchecked and taking m3 beforehand leaves rows 0, 1 and 4 renamed, and only
    // those pairs come back in the record.
    b.rows[2].checked = false;
    b.dir.Touch("m3"); // the fourth row fails: its new name is taken
    RenameRunResult result = b.RunWhole();
    ASSERT_EQ(result.renamed, 3);
    // After a completed run, only the record of the multiple rename stays in the state folder.
    EXPECT_EQ(b.StateNames(), std::vector<std::string>{"undo-multiple.journal"});

    MessageRecorder messages;
    RestoredRecords restored = RestoreUndoRecords(b.store, {});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(restored.multiple.UndoFolder, b.dir.Path());
    EXPECT_EQ(restored.multiple.UndoOldNames, (std::vector<std::u16string>{u"n0", u"n1", u"n4"}));
    EXPECT_EQ(restored.multiple.UndoNewNames, (std::vector<std::u16string>{u"m0", u"m1", u"m4"}));

    // The undo is journaled too, and what came back leaves the record.
    messages.answers = {kIdYes};
    UndoMultipleRecord& record = restored.multiple;
    // UndoMultiple gets a callback that marks the undo as begun in the store. Saving the emptied
    // record afterwards leaves the state folder empty.
    UndoMultiple(record, {}, {}, [&] { b.store.BeginUndo(); });
    b.store.SaveRecord(record);
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_TRUE(b.StateNames().empty());
    EXPECT_EQ(b.dir.Read("n4"), "n4");
    // m3 was never in the record, so the undo leaves it alone.
    EXPECT_EQ(b.dir.Read("m3"), "m3");
}

TEST(UndoJournalStore, RunWithoutSuccessKeepsTheEarlierRecord)
{
    Batch b(2);
    b.RunWhole();
    Batch again(1);
    // The same state folder; every row of the second run fails.
    UndoJournalStore& store = b.store;
    // With the new name first, this row tries to rename the absent "missing" to "x", so it fails.
    std::vector<PreviewRow> gone = {{u"x", u"missing"}};
    std::vector<platform::EntryIdentity> ids;
    store.BeginRun(again.dir.Path(), gone, u"tavrenix", ids);
    store.EndRun(RunRename(again.dir.Path(), gone, u"tavrenix"));

    MessageRecorder messages;
    RestoredRecords restored = RestoreUndoRecords(store, {});
    EXPECT_EQ(restored.multiple.UndoFolder, b.dir.Path());
    EXPECT_EQ(restored.multiple.UndoOldNames.size(), 2u);
    // A run that renamed nothing leaves the earlier record in place.
    EXPECT_EQ(b.StateNames(), std::vector<std::string>{"undo-multiple.journal"});
}

TEST(UndoJournalStore, InterruptedRunIsSettledWithTheUser)
{
    // With nothing moved, there is no question and no record. Otherwise Yes returns the moved
    // names and leaves no record, while No keeps the moved pairs as the Undo Multiple record.
    struct Case {
        const char* what;
        int moved;
        int answer;
        size_t questions;
        size_t recordPairs; // the Undo Multiple record afterwards
    } cases[] = {
        {"cut off before the first move: nothing to ask", 0, kIdYes, 0, 0},
        {"Yes returns the moved names", 3, kIdYes, 1, 0},
        {"No keeps them as the record", 3, kIdNo, 1, 3},
        {"cut off after the last move", 6, kIdYes, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Batch b(6);
        b.RunCutOffAfter(c.moved);
        MessageRecorder messages;
        messages.answers = {c.answer};
        RestoredRecords restored = RestoreUndoRecords(b.store, {});
        // Only whether any message was shown is compared here.
        ASSERT_EQ(messages.shown.size() > 0, c.questions > 0);
        if (c.questions) {
            const Message& q = messages.shown[0];
            EXPECT_EQ(q.caption, u"Interrupted Rename");
            EXPECT_EQ(q.icon, MsgIcon::Question);
            EXPECT_EQ(q.buttons, kMbYesNo);
            EXPECT_EQ(q.text, u"The last rename in " + b.dir.Path() + u" was interrupted: " +
                                  U(std::to_string(c.moved)) + u" of 6 names were changed. Return them to their "
                                                               u"original names?");
        }
        EXPECT_EQ(restored.multiple.UndoOldNames.size(), c.recordPairs);
        if (c.answer == kIdYes) {
            b.ExpectAllBack();
            const std::u16string n = U(std::to_string(c.moved));
            if (c.questions) {
                // With Yes, a second message gives the result, counting the moved names as both
                // done and tried.
                EXPECT_EQ(messages.shown[1].text, u"Undo successfully done for " + n + u" of " + n + u" name(s).");
            }
            EXPECT_TRUE(b.StateNames().empty());
        } else {
            EXPECT_EQ(b.StateNames(), std::vector<std::string>{"undo-multiple.journal"});
            // The record kept by No comes back at the next start, and undoes.
            MessageRecorder later;
            RestoredRecords next = RestoreUndoRecords(b.store, {});
            EXPECT_TRUE(later.shown.empty());
            EXPECT_EQ(next.multiple.UndoNewNames, (std::vector<std::u16string>{u"m0", u"m1", u"m2"}));
            // ReplayUndo returns the three pairs kept by No.
            ReplayUndo(next.multiple);
            b.ExpectAllBack();
        }
    }
}

TEST(UndoJournalStore, OnlyTheFilesTheJournalNamesAreMovedBack)
{
    Batch b(4);
    // All four rows are moved, and the journal is left without an end.
    b.RunCutOffAfter(4);
    // Meanwhile another program renamed one moved file away and put another file under
    // its new name, and renamed a second one away.
    std::rename(b.dir.Full("m1").c_str(), b.dir.Full("elsewhere1").c_str());
    b.dir.Write("m1", "someone else's");
    std::rename(b.dir.Full("m2").c_str(), b.dir.Full("elsewhere2").c_str());

    MessageRecorder messages;
    messages.answers = {kIdYes};
    RestoreUndoRecords(b.store, {});
    // Only m0 and m3 are still the entries the journal names: m1 now holds another file and m2 is
    // gone. So the question counts two changed names, and only those two are returned.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[0].text.find(u": 2 of 4 names were changed."), std::u16string::npos);
    EXPECT_EQ(b.dir.Names(), (std::vector<std::string>{"elsewhere1", "elsewhere2", "m1", "n0", "n3"}));
    // The file that now sits at m1 keeps its content.
    EXPECT_EQ(b.dir.Read("m1"), "someone else's");
}

TEST(UndoJournalStore, UnusableJournalIsToldOnceSetAsideAndNothingMoves)
{
    // A journal that reads well but no longer fits the folder is set aside as .unresolved. One
    // that cannot be read, or is not a file, is set aside as .unusable. The warning gives the new
    // path either way.
    struct Case {
        const char* what;
        std::function<void(Batch&)> spoil;
        std::u16string expectStart;
        std::string asideSuffix;
    } cases[] = {
        {"folder gone",
         [](Batch& b) {
             for (const std::string& n : b.dir.Names()) std::remove(b.dir.Full(n).c_str());
             ::rmdir(b.dir.Bytes().c_str());
         },
         u"The last rename in ", ".unresolved"},
        {"files renamed by another program",
         [](Batch& b) {
             for (int k = 0; k < 2; ++k)
                 std::rename(b.dir.Full("m" + std::to_string(k)).c_str(), b.dir.Full("o" + std::to_string(k)).c_str());
         },
         u"The last rename in ", ".unresolved"},
        {"truncated",
         [](Batch& b) { ::truncate(b.state.Full("undo-run.journal").c_str(), 90); },
         u"The record of an earlier rename is damaged", ".unusable"},
        {"newer format",
         [](Batch& b) { WriteText(b.state, "undo-run.journal", "tavrenix-undo-journal 9\nkind batch\n"); },
         u"The record of an earlier rename was written by another version", ".unusable"},
        {"older format",
         [](Batch& b) { WriteText(b.state, "undo-run.journal", "tavrenix-undo-journal 0\n"); },
         u"The record of an earlier rename was written by another version", ".unusable"},
        {"a name outside the folder",
         [](Batch& b) {
             std::string text = b.state.Read("undo-run.journal");
             // Putting "../" before the first new name makes the row reach outside the folder.
             size_t at = text.find(" m0\n");
             text.replace(at, 4, " ../m0\n");
             WriteText(b.state, "undo-run.journal", text);
         },
         u"The record of an earlier rename is damaged", ".unusable"},
        {"not a file", [](Batch& b) {
             // A folder in the journal's place counts as damaged too.
             std::remove(b.state.Full("undo-run.journal").c_str());
             b.state.MakeFolder("undo-run.journal");
         },
         u"The record of an earlier rename is damaged", ".unusable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Batch b(3);
        b.RunCutOffAfter(2);
        c.spoil(b);
        // The listing before the restore is kept to show that nothing moves.
        std::vector<std::string> before = b.dir.Names();

        MessageRecorder messages;
        RestoredRecords restored = RestoreUndoRecords(b.store, {});
        ASSERT_EQ(messages.shown.size(), 1u);
        const Message& m = messages.shown[0];
        EXPECT_EQ(m.text.substr(0, c.expectStart.size()), c.expectStart);
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.buttons, kMbOk);
        EXPECT_NE(m.text.find(b.state.Path() + u"/undo-run.journal" + U(c.asideSuffix)), std::u16string::npos)
            << std::string(m.text.begin(), m.text.end());
        EXPECT_TRUE(restored.multiple.IsEmpty());
        EXPECT_EQ(b.dir.Names(), before);
        EXPECT_EQ(b.StateNames(), std::vector<std::string>{"undo-run.journal" + c.asideSuffix});

        // Once set aside under a suffix, the journal is not found again, so a second start shows
        // nothing.
        MessageRecorder again;
        RestoreUndoRecords(b.store, {});
        EXPECT_TRUE(again.shown.empty());
    }
}

TEST(UndoJournalStore, InterruptedUndoIsSettledToo)
{
    Batch b(5);
    b.RunWhole();
    MessageRecorder messages;
    RestoredRecords restored = RestoreUndoRecords(b.store, {});
    // The undo begins, and is cut off after two names came back (the last two).
    b.store.BeginUndo();
    platform::FolderMover mover(b.dir.Path());
    // Moving m4 and m3 back by hand makes an undo that stopped after two of five names, so the
    // question reports 3 of 5 still renamed.
    ASSERT_TRUE(mover.Move(u"m4", u"n4").Ok());
    ASSERT_TRUE(mover.Move(u"m3", u"n3").Ok());

    messages.answers = {kIdYes};
    restored = RestoreUndoRecords(b.store, {});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, u"The last undo in " + b.dir.Path() +
                                          u" was interrupted: 3 of 5 names still have their new names. Return them "
                                          u"to their original names?");
    // Yes returns the remaining three and clears both the record and the state folder.
    EXPECT_TRUE(restored.multiple.IsEmpty());
    b.ExpectAllBack();
    EXPECT_TRUE(b.StateNames().empty());
}

TEST(UndoJournalStore, SingleRecordComesBackAndRefusesAnotherFile)
{
    TempFolder dir, state;
    UndoJournalStore store(state.Path());
    dir.Touch("new");
    UndoSingleRecord single;
    platform::FolderMover look(dir.Path());
    // The identity is read from the entry now at "new", which ties the record to that exact entry.
    single.SetUndoSingle(dir.Path() + u"/old", dir.Path() + u"/new", look.Identify(u"new"));
    ASSERT_TRUE(store.SaveSingle(single));

    MessageRecorder messages;
    RestoredRecords restored = RestoreUndoRecords(store, {});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(restored.single.UndoSingleOld, dir.Path() + u"/old");
    EXPECT_EQ(restored.single.UndoSingleNew, dir.Path() + u"/new");

    // Another file under the name since: not moved back. The renamed file stays on
    // disk, so the new one cannot be given its inode again.
    std::rename(dir.Full("new").c_str(), dir.Full("kept").c_str());
    dir.Write("new", "another");
    messages.answers = {kIdYes};
    UndoSingleOutcome outcome = UndoSingle(restored.single, {});
    EXPECT_FALSE(outcome.moved);
    EXPECT_EQ(dir.Read("new"), "another");
    // After UndoSingle refused, saving the record leaves no file in the state folder.
    store.SaveSingle(restored.single);
    EXPECT_TRUE(state.Names().empty());
}

TEST(UndoJournalStore, StateFolderFollowsTheBaseDirectoryRules)
{
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because a pointer from getenv may stop being valid after setenv.
    std::string keepState = savedState ? savedState : "", keepHome = savedHome ? savedHome : "";
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(platform::StateFolder(), u"/var/state/tavrenix");
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    // A relative XDG_STATE_HOME is ignored under the base directory rules, so HOME/.local/state is
    // used, the same as when the variable is unset.
    EXPECT_EQ(platform::StateFolder(), u"/home/someone/.local/state/tavrenix");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(platform::StateFolder(), u"/home/someone/.local/state/tavrenix");
    if (savedState) ::setenv("XDG_STATE_HOME", keepState.c_str(), 1);
    ::setenv("HOME", keepHome.c_str(), 1);
}

TEST(UndoJournalStore, ListedInodesServeOnlyWhileTheFolderIsAsListed)
{
    auto inodeOf = [](const TempFolder& dir, const std::string& name) {
        struct stat st {};
        ::lstat(dir.Full(name).c_str(), &st);
        return static_cast<uint64_t>(st.st_ino);
    };
    // Three seconds in nanoseconds, added to the later of the folder's modification and change
    // times.
    constexpr int64_t kLater = 3000000000; // the listing came that long after the last change
    struct Case {
        const char* what;
        int64_t listedAfter;
        std::function<void(TempFolder&, ListedEntries&)> meanwhile;
        // A trusted listing gives the chained row an identity; without one it gets inode 0.
        bool listingUsed; // the chained row then gets the identity of the entry it moves
    } cases[] = {
        {"as listed", kLater, [](TempFolder&, ListedEntries&) {}, true},
        {"listed right after a change", 0, [](TempFolder&, ListedEntries&) {}, false},
        {"an entry replaced since", kLater,
         [](TempFolder& dir, ListedEntries&) {
             dir.Write("spare", "new b");
             std::rename(dir.Full("spare").c_str(), dir.Full("b").c_str());
         },
         false},
        {"a listing of other numbers than the entries show", kLater,
         [](TempFolder&, ListedEntries& listed) { listed.inodes[0] += 1000; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir, state;
        dir.Touch("a");
        dir.Touch("b");
        dir.Touch("z");
        // A chain: the second row moves the entry the first one brought; the last row is
        // left out.
        std::vector<PreviewRow> rows = {{u"c", u"a"}, {u"d", u"c"}, {u"e", u"b"}, {u"y", u"z"}};
        rows[3].checked = false;
        ListedEntries listed;
        RunForecast forecast;
        // The forecast lists the folder once, putting its times into listed.stamp, and MovedInodes
        // gives each row the inode it will move.
        forecast.Start(
            rows,
            [&](const EntryVisitor& visit) { ASSERT_TRUE(platform::ForEachEntryName(dir.Path(), visit, &listed.stamp)); },
            u"tavrenix", 255);
        // Row 0 turns a into c and row 1 turns c into d, so both rows move the inode of a. Row 2
        // moves b, and the unchecked row 3 gets 0.
        listed.inodes = forecast.MovedInodes(rows);
        EXPECT_EQ(listed.inodes, (std::vector<uint64_t>{inodeOf(dir, "a"), inodeOf(dir, "a"), inodeOf(dir, "b"), 0}));
        // takenNs is when the listing was made. With listedAfter at 0 it equals the last change,
        // and the listing is not used then.
        listed.stamp.takenNs = std::max(listed.stamp.modifiedNs, listed.stamp.changedNs) + c.listedAfter;

        c.meanwhile(dir, listed);
        UndoJournalStore store(state.Path());
        std::vector<platform::EntryIdentity> ids;
        // Rows whose entry is on disk under their old name get an inode either way. Row 1's entry
        // is not under c yet, so it gets one only from a listing the store accepts.
        ASSERT_TRUE(store.BeginRun(dir.Path(), rows, u"tavrenix", ids, listed));
        EXPECT_EQ(ids[0].inode, inodeOf(dir, "a"));
        EXPECT_EQ(ids[1].inode, c.listingUsed ? inodeOf(dir, "a") : 0);
        EXPECT_EQ(ids[2].inode, inodeOf(dir, "b"));
        EXPECT_FALSE(ids[3].Known());
        // The first row's identity matches what FolderMover reads for a directly.
        EXPECT_EQ(ids[0], platform::FolderMover(dir.Path()).Identify(u"a"));
    }
}

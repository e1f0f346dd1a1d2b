/*
 * Tests the back and forward folder lists, driven through a FakeTree that implements
 * FolderNavigator. A visit pushes the folder being left onto the back list. GoBack, GoForward and
 * JumpTo move the tree with NavigateWithoutHistory so the move itself is not pushed again, then
 * shift entries between the lists. RestoreBackHistory and SetMaxFolderHistory set the back list
 * and its limit directly.
 */
#include "browse/folder_history.h"

#include <gtest/gtest.h>

#include <set>

using namespace tvx;

namespace {

// Stands in for the folder tree: one current folder, navigation and history pushes
// as NavigateTo does them; folders in `missing` cannot be entered.
class FakeTree : public FolderNavigator {
public:
    explicit FakeTree(FolderHistory& history) : history_(history) {}

    // Visiting the folder already shown pushes nothing; any other visit pushes the folder that was
    // current before it.
    void Visit(const QString& path)
    {
        if (path == current) return;
        const QString previous = current;
        current = path;
        history_.PushBackHistory(previous);
    }
    bool SelectedNodeMatches(const QString& path) const override { return path == current; }
    QString SelectedNodePath() const override { return current; }
    // Returns false for the current folder and for any folder in missing, leaving current
    // unchanged; this is how the tests make a navigation fail.
    bool NavigateWithoutHistory(const QString& path) override
    {
        if (path == current || missing.count(path)) return false;
        current = path;
        return true;
    }

    QString current = "/start";
    std::set<QString> missing;

private:
    FolderHistory& history_;
};

} // namespace

TEST(FolderHistory, BackTwiceThenForwardTakesTheFrontOfTheForwardList)
{
    FolderHistory history;
    FakeTree tree(history);
    for (const char* p : {"/A", "/B", "/C"}) tree.Visit(p);
    // Three visits from /start give a back list with the folder left last at the front.
    EXPECT_EQ(history.BackItems(), QStringList({"/B", "/A", "/start"}));

    ASSERT_TRUE(history.GoBack(tree));
    EXPECT_EQ(tree.current, "/B");
    ASSERT_TRUE(history.GoBack(tree));
    EXPECT_EQ(tree.current, "/A");
    // After two steps back the forward list holds /C ahead of /B, so the next GoForward goes to /C
    // and skips /B.
    EXPECT_EQ(history.ForwardItems(), QStringList({"/C", "/B"}));

    ASSERT_TRUE(history.GoForward(tree));
    EXPECT_EQ(tree.current, "/C");
    EXPECT_EQ(history.ForwardItems(), QStringList({"/B"}));
    // /A, the folder left by going forward, now sits behind /start in the back list.
    EXPECT_EQ(history.BackItems(), QStringList({"/start", "/A"}));
}

TEST(FolderHistory, SameFolderTwiceKeptOnceAtTheFront)
{
    FolderHistory history;
    FakeTree tree(history);
    for (const char* p : {"/A", "/B", "/A", "/C"}) tree.Visit(p);
    // /A was left twice but appears once, at the front where its later push put it.
    EXPECT_EQ(history.BackItems(), QStringList({"/A", "/B", "/start"}));
}

TEST(FolderHistory, NewFolderAfterBackKeepsForwardHistory)
{
    FolderHistory history;
    FakeTree tree(history);
    for (const char* p : {"/A", "/B", "/C"}) tree.Visit(p);
    ASSERT_TRUE(history.GoBack(tree));
    tree.Visit("/D");
    // Visiting /D after a step back pushes /B but leaves the forward entry /C in place.
    EXPECT_EQ(history.ForwardItems(), QStringList({"/C"}));
    ASSERT_TRUE(history.GoForward(tree));
    EXPECT_EQ(tree.current, "/C");
}

TEST(FolderHistory, SeventeenthFolderPushesOutTheOldest)
{
    FolderHistory history;
    FakeTree tree(history);
    tree.current.clear(); // nothing to push before the first folder
    for (int i = 1; i <= 18; ++i) tree.Visit(QString("/f%1").arg(i));
    // 17 folders were left; the first one is gone.
    ASSERT_EQ(history.BackItems().size(), 16);
    EXPECT_EQ(history.BackItems().front(), "/f17");
    EXPECT_EQ(history.BackItems().back(), "/f2");
}

TEST(FolderHistory, EmptyOrStaleFrontEntries)
{
    FolderHistory history;
    FakeTree tree(history);
    EXPECT_FALSE(history.GoBack(tree));
    EXPECT_FALSE(history.GoForward(tree));

    // The only entry is the folder already shown: it is dropped and nothing is left.
    history.RestoreBackHistory({"/start"});
    EXPECT_FALSE(history.GoBack(tree));
    EXPECT_TRUE(history.BackItems().isEmpty());

    // A folder that cannot be entered: false, and the entry stays.
    history.RestoreBackHistory({"/gone", "/A"});
    tree.missing.insert("/gone");
    EXPECT_FALSE(history.GoBack(tree));
    // GoBack keeps an entry it cannot reach, unlike JumpTo below.
    EXPECT_EQ(history.BackItems(), QStringList({"/gone", "/A"}));
    EXPECT_EQ(tree.current, "/start");
}

TEST(FolderHistory, JumpToMenuEntry)
{
    FolderHistory history;
    FakeTree tree(history);
    for (const char* p : {"/A", "/B", "/C"}) tree.Visit(p);
    tree.missing.insert("/A");

    QString entry;
    // JumpTo(2, true) takes the third back entry, and entry receives its path. Afterwards the back
    // list reads /start, /A, /B and the forward list /C.
    EXPECT_EQ(history.JumpTo(2, true, tree, &entry), JumpResult::Reached);
    EXPECT_EQ(entry, "/start");
    EXPECT_EQ(tree.current, "/start");
    EXPECT_EQ(history.BackItems(), QStringList({"/start", "/A", "/B"}));
    EXPECT_EQ(history.ForwardItems(), QStringList({"/C"}));

    // Index 0 is now /start, the folder already shown, so nothing moves and the list keeps its
    // three entries.
    EXPECT_EQ(history.JumpTo(0, true, tree), JumpResult::AlreadyCurrent);
    EXPECT_EQ(history.BackItems().size(), 3);

    // /A cannot be entered: the result is Failed, entry still names it, and it is removed from the
    // back list.
    EXPECT_EQ(history.JumpTo(1, true, tree, &entry), JumpResult::Failed);
    EXPECT_EQ(entry, "/A");
    EXPECT_EQ(history.BackItems(), QStringList({"/start", "/B"}));

    // An index past the end gives NoEntry; false selects the forward list, whose entry 0 is /C.
    EXPECT_EQ(history.JumpTo(5, true, tree), JumpResult::NoEntry);
    EXPECT_EQ(history.JumpTo(0, false, tree), JumpResult::Reached);
    EXPECT_EQ(tree.current, "/C");
}

TEST(FolderHistory, LimitClampedAndListsCut)
{
    FolderHistory history;
    // Restoring drops the later duplicate /a and keeps the order of first appearances.
    history.RestoreBackHistory({"/a", "/b", "/a", "/c", "/d"});
    EXPECT_EQ(history.BackItems(), QStringList({"/a", "/b", "/c", "/d"}));
    history.SetMaxFolderHistory(2);
    EXPECT_EQ(history.BackItems(), QStringList({"/a", "/b"}));
    // Cutting to 2 keeps the front two entries; the limit is then clamped to the range 1 to 100.
    history.SetMaxFolderHistory(0);
    EXPECT_EQ(history.MaxFolderHistory(), 1);
    history.SetMaxFolderHistory(500);
    EXPECT_EQ(history.MaxFolderHistory(), 100);
}

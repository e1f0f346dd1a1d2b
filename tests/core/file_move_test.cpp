/*
 * Tests the rename inside one folder, which must never replace an existing entry and reports why
 * it failed through a result holding a failure code and Ok(). MoveInFolder takes a folder path and
 * two single-entry names in UTF-16. The fallbacks MoveByLink, MoveOverPlaceholder and
 * MoveThroughTemporary take an open folder descriptor and byte names, and accept a callback run
 * midway that plays another program changing the folder. Each test starts from a fresh TempFolder
 * and checks the listing afterwards, so any stray temporary or placeholder entry would show.
 */
#include "core/temp_folder.h"
#include "platform/file_move.h"
#include "platform/file_names.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using tvx::platform::DecodeFileName;
using tvx::platform::MoveFailure;
using tvx::platform::MoveInFolder;

TEST(FileMove, RenamesAndKeepsContent)
{
    TempFolder dir;
    dir.Write("a.txt", "alpha");
    EXPECT_TRUE(MoveInFolder(dir.Path(), u"a.txt", u"b.txt").Ok());
    // The listing holding only b.txt shows the old name is gone, not copied.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(dir.Read("b.txt"), "alpha");
}

TEST(FileMove, NeverReplacesAnExistingEntry)
{
    struct Case {
        const char* what;
        // Builds the entry named t that the move must refuse to replace.
        void (*makeTarget)(const TempFolder&);
    };
    const Case cases[] = {
        {"file", [](const TempFolder& d) { d.Write("t", "target"); }},
        {"empty folder", [](const TempFolder& d) { d.MakeFolder("t"); }},
        {"full folder", [](const TempFolder& d) { d.MakeFolder("t"); d.Write("t/inner", "inner"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case keeps an entry made by one case from changing the next.
        TempFolder dir;
        dir.Write("s", "source");
        c.makeTarget(dir);
        auto r = MoveInFolder(dir.Path(), u"s", u"t");
        EXPECT_EQ(r.failure, MoveFailure::TargetExists);
        EXPECT_EQ(dir.Read("s"), "source");
        EXPECT_TRUE(dir.Exists("t"));
    }
    // A folder is not put in place of a file either.
    TempFolder dir;
    dir.MakeFolder("sub");
    dir.Write("t", "target");
    EXPECT_EQ(MoveInFolder(dir.Path(), u"sub", u"t").failure, MoveFailure::TargetExists);
    // The refused move leaves t with its own bytes.
    EXPECT_EQ(dir.Read("t"), "target");
}

TEST(FileMove, RefusesNamesThatAreNotOneEntryBeforeTouchingTheDisk)
{
    TempFolder dir;
    dir.Touch("a");
    dir.MakeFolder("sub");
    // Each name must be refused. The list holds the empty name, the two dot names and names
    // holding a separator. It also holds one with an embedded NUL, built with an explicit length
    // of 3 so the \0 stays in the string, and a lone high surrogate 0xD800, which cannot be
    // encoded on its own.
    const std::u16string bad[] = {u"", u".", u"..", u"sub/a2", u"\u00e9/a2", std::u16string(u"x\0y", 3),
                                  std::u16string(1, char16_t(0xD800))};
    for (const auto& name : bad) {
        EXPECT_EQ(MoveInFolder(dir.Path(), u"a", name).failure, MoveFailure::BadName);
    }
    // Only a and sub remain, so no rename was tried for any bad name.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "sub"}));
}

TEST(FileMove, ReportsAMissingSourceOrFolder)
{
    TempFolder dir;
    EXPECT_EQ(MoveInFolder(dir.Path(), u"gone", u"new").failure, MoveFailure::SourceMissing);
    // A missing folder is told apart from a missing source inside the folder.
    EXPECT_EQ(MoveInFolder(dir.Path() + u"/nofolder", u"a", u"b").failure, MoveFailure::FolderMissing);
    EXPECT_TRUE(dir.Names().empty());
}

TEST(FileMove, SameNameSucceedsWithoutChange)
{
    TempFolder dir;
    dir.Write("same", "x");
    // A rename to the same name counts as success and leaves the content alone.
    EXPECT_TRUE(MoveInFolder(dir.Path(), u"same", u"same").Ok());
    EXPECT_EQ(dir.Read("same"), "x");
}

TEST(FileMove, HardLinkOfTheSameFileIsNotTakenForACaseOnlyRename)
{
    // Two names of one file look like one entry to the system; the temporary-name route
    // must fail on the second step and put the first name back.
    TempFolder dir;
    dir.Write("a", "shared");
    ASSERT_EQ(::link(dir.Full("a").c_str(), dir.Full("b").c_str()), 0);
    // Under POSIX, rename of two hard links to one file does nothing and reports success, so a
    // plain rename would report success here while both names stay.
    EXPECT_EQ(MoveInFolder(dir.Path(), u"a", u"b").failure, MoveFailure::TargetExists);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
}

TEST(FileMove, NamesThatAreNotUtf8KeepTheirBytes)
{
    TempFolder dir;
    dir.Write("caf\xE9.txt", "latin1");
    // The move has to turn the decoded names back into the original bytes: the listing expects the
    // byte \xE9 itself in the new name, not any other encoding of it.
    std::u16string oldName = DecodeFileName("caf\xE9.txt");
    std::u16string newName = DecodeFileName("caf\xE9") + u"-2.txt";
    EXPECT_TRUE(MoveInFolder(dir.Path(), oldName, newName).Ok());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"caf\xE9-2.txt"}));
    EXPECT_EQ(dir.Read("caf\xE9-2.txt"), "latin1");
}

namespace {

// The folder held open, as the fallbacks take it.
class FolderFd {
public:
    // Opens the folder read-only as a directory descriptor; the conversion to int lets the object
    // be passed straight to the fallbacks, and the destructor closes it.
    explicit FolderFd(const TempFolder& dir) : fd_(::open(dir.Bytes().c_str(), O_RDONLY | O_DIRECTORY)) {}
    ~FolderFd() { ::close(fd_); }
    operator int() const { return fd_; }

private:
    int fd_;
};

// Another program renaming its own file over `name`.
void ReplaceWithTheirs(const TempFolder& dir, const std::string& name)
{
    // Writes a separate file and renames it over name, so name becomes a different file holding
    // theirs in one step. An ASSERT here leaves only this helper, not the calling test.
    dir.Write("theirs.tmp", "theirs");
    ASSERT_EQ(::rename(dir.Full("theirs.tmp").c_str(), dir.Full(name).c_str()), 0);
}

} // namespace

TEST(FileMove, LinkFallbackMovesFilesAndNeverReplaces)
{
    TempFolder dir;
    dir.Write("a", "alpha");
    dir.Write("taken", "keep");
    FolderFd fd(dir);
    // The refusal leaves both a and taken as they were, as the reads below confirm.
    EXPECT_EQ(tvx::platform::MoveByLink(fd, "a", "taken").failure, MoveFailure::TargetExists);
    EXPECT_TRUE(tvx::platform::MoveByLink(fd, "a", "b").Ok());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"b", "taken"}));
    EXPECT_EQ(dir.Read("b"), "alpha");
    EXPECT_EQ(dir.Read("taken"), "keep");
}

TEST(FileMove, LinkFallbackNeverRemovesAFilePutAtTheOldNameMeanwhile)
{
    TempFolder dir;
    dir.Write("a", "ours");
    FolderFd fd(dir);
    // The callback swaps a different file in at a. The expected result has b already holding ours
    // and a left alone, because a is no longer the file being moved; this is reported as
    // SourceChanged.
    auto r = tvx::platform::MoveByLink(fd, "a", "b", [&] { ReplaceWithTheirs(dir, "a"); });
    EXPECT_EQ(r.failure, MoveFailure::SourceChanged);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dir.Read("a"), "theirs");
    EXPECT_EQ(dir.Read("b"), "ours");
}

TEST(FileMove, PlaceholderFallbackMovesFilesAndFoldersAndNeverReplaces)
{
    TempFolder dir;
    dir.Write("file", "content");
    dir.MakeFolder("folder");
    dir.Write("folder/inner", "inner");
    dir.Write("taken", "keep");
    dir.MakeFolder("emptyTaken");
    FolderFd fd(dir);
    using tvx::platform::MoveOverPlaceholder;
    // A file onto a file and a folder onto an empty folder are both refused, so an empty target
    // folder is not treated as free.
    EXPECT_EQ(MoveOverPlaceholder(fd, "file", "taken").failure, MoveFailure::TargetExists);
    EXPECT_EQ(MoveOverPlaceholder(fd, "folder", "emptyTaken").failure, MoveFailure::TargetExists);
    EXPECT_EQ(MoveOverPlaceholder(fd, "gone", "new").failure, MoveFailure::SourceMissing);
    EXPECT_TRUE(MoveOverPlaceholder(fd, "file", "file2").Ok());
    // A folder moves with its contents; folder2/inner is read afterwards to show this.
    EXPECT_TRUE(MoveOverPlaceholder(fd, "folder", "folder2").Ok());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"emptyTaken", "file2", "folder2", "taken"}));
    EXPECT_EQ(dir.Read("file2"), "content");
    EXPECT_EQ(dir.Read("folder2/inner"), "inner");
    EXPECT_EQ(dir.Read("taken"), "keep");
}

TEST(FileMove, PlaceholderFallbackLeavesWhatAnotherProgramPutThere)
{
    struct Case {
        const char* what;
        bool folder;
        void (*meanwhile)(const TempFolder&);
        std::vector<std::string> after;
    };
    // In each case another program changes what sits at new during the move, either renaming a
    // file over it or putting a file inside it. The move then gives up with TargetExists and
    // leaves both the old entry and what the other program made.
    const Case cases[] = {
        {"file replaces the placeholder file", false, [](const TempFolder& d) { ReplaceWithTheirs(d, "new"); },
         {"new", "old"}},
        {"file put into the placeholder folder", true, [](const TempFolder& d) { d.Write("new/theirs", "theirs"); },
         {"new", "old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        if (c.folder) {
            dir.MakeFolder("old");
            dir.Write("old/mine", "mine");
        } else {
            dir.Write("old", "mine");
        }
        FolderFd fd(dir);
        auto r = tvx::platform::MoveOverPlaceholder(fd, "old", "new", [&] { c.meanwhile(dir); });
        EXPECT_EQ(r.failure, MoveFailure::TargetExists);
        EXPECT_EQ(dir.Names(), c.after);
        EXPECT_EQ(dir.Read(c.folder ? "old/mine" : "old"), "mine");
        EXPECT_EQ(dir.Read(c.folder ? "new/theirs" : "new"), "theirs");
    }
}

TEST(FileMove, TemporaryRouteNamesTheTemporaryNameWhenTheWayBackIsTaken)
{
    // Two names of one file stand in for a case-only rename on a case-insensitive file
    // system; while the entry is away, another program takes its old name.
    TempFolder dir;
    dir.Write("a", "shared");
    ASSERT_EQ(::link(dir.Full("a").c_str(), dir.Full("b").c_str()), 0);
    FolderFd fd(dir);
    // While the entry sits under its temporary name the callback writes a new a, so the entry
    // cannot return to a; leftAs then names where it was left.
    auto r = tvx::platform::MoveThroughTemporary(fd, "a", "b", [&] { dir.Write("a", "theirs"); });
    EXPECT_EQ(r.failure, MoveFailure::TargetExists);
    ASSERT_FALSE(r.leftAs.empty());
    std::string temp(r.leftAs.begin(), r.leftAs.end());
    // The temporary name must not start with a period, so the entry stays visible to the user.
    EXPECT_NE(temp.front(), '.'); // not hidden
    EXPECT_EQ(dir.Read(temp), "shared");
    EXPECT_EQ(dir.Read("a"), "theirs");
    // The failure text quotes leftAs so the user can find the entry.
    EXPECT_EQ(tvx::platform::DescribeMoveFailure(r),
              u"an entry with the new name already exists; it is now named \"" + r.leftAs + u"\"");
}

TEST(FileMove, SplitAndJoinPaths)
{
    using tvx::platform::JoinPath;
    using tvx::platform::SplitPath;
    // JoinPath adds one slash, none after the root; SplitPath keeps / as the parent of a top-level
    // name.
    EXPECT_EQ(JoinPath(u"/a/b", u"c"), u"/a/b/c");
    EXPECT_EQ(JoinPath(u"/", u"c"), u"/c");
    EXPECT_EQ(SplitPath(u"/a/b/c"), (std::pair<std::u16string, std::u16string>{u"/a/b", u"c"}));
    EXPECT_EQ(SplitPath(u"/c"), (std::pair<std::u16string, std::u16string>{u"/", u"c"}));
    // A backslash is part of a name here.
    EXPECT_EQ(SplitPath(u"/a/b\\c"), (std::pair<std::u16string, std::u16string>{u"/a", u"b\\c"}));
}

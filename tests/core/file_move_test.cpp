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
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(dir.Read("b.txt"), "alpha");
}

TEST(FileMove, NeverReplacesAnExistingEntry)
{
    struct Case {
        const char* what;
        void (*makeTarget)(const TempFolder&);
    };
    const Case cases[] = {
        {"file", [](const TempFolder& d) { d.Write("t", "target"); }},
        {"empty folder", [](const TempFolder& d) { d.MakeFolder("t"); }},
        {"full folder", [](const TempFolder& d) { d.MakeFolder("t"); d.Write("t/inner", "inner"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
    EXPECT_EQ(dir.Read("t"), "target");
}

TEST(FileMove, RefusesNamesThatAreNotOneEntryBeforeTouchingTheDisk)
{
    TempFolder dir;
    dir.Touch("a");
    dir.MakeFolder("sub");
    const std::u16string bad[] = {u"", u".", u"..", u"sub/a2", std::u16string(u"x\0y", 3),
                                  std::u16string(1, char16_t(0xD800))};
    for (const auto& name : bad) {
        EXPECT_EQ(MoveInFolder(dir.Path(), u"a", name).failure, MoveFailure::BadName);
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "sub"}));
}

TEST(FileMove, ReportsAMissingSourceOrFolder)
{
    TempFolder dir;
    EXPECT_EQ(MoveInFolder(dir.Path(), u"gone", u"new").failure, MoveFailure::SourceMissing);
    EXPECT_EQ(MoveInFolder(dir.Path() + u"/nofolder", u"a", u"b").failure, MoveFailure::FolderMissing);
    EXPECT_TRUE(dir.Names().empty());
}

TEST(FileMove, SameNameSucceedsWithoutChange)
{
    TempFolder dir;
    dir.Write("same", "x");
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
    EXPECT_EQ(MoveInFolder(dir.Path(), u"a", u"b").failure, MoveFailure::TargetExists);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
}

TEST(FileMove, NamesThatAreNotUtf8KeepTheirBytes)
{
    TempFolder dir;
    dir.Write("caf\xE9.txt", "latin1");
    std::u16string oldName = DecodeFileName("caf\xE9.txt");
    std::u16string newName = DecodeFileName("caf\xE9") + u"-2.txt";
    EXPECT_TRUE(MoveInFolder(dir.Path(), oldName, newName).Ok());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"caf\xE9-2.txt"}));
    EXPECT_EQ(dir.Read("caf\xE9-2.txt"), "latin1");
}

TEST(FileMove, LinkFallbackMovesFilesAndNeverReplaces)
{
    TempFolder dir;
    dir.Write("a", "alpha");
    dir.Write("taken", "keep");
    int fd = ::open(dir.Bytes().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(tvx::platform::MoveByLink(fd, "a", "taken").failure, MoveFailure::TargetExists);
    EXPECT_TRUE(tvx::platform::MoveByLink(fd, "a", "b").Ok());
    ::close(fd);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"b", "taken"}));
    EXPECT_EQ(dir.Read("b"), "alpha");
    EXPECT_EQ(dir.Read("taken"), "keep");
}

TEST(FileMove, SplitAndJoinPaths)
{
    using tvx::platform::JoinPath;
    using tvx::platform::SplitPath;
    EXPECT_EQ(JoinPath(u"/a/b", u"c"), u"/a/b/c");
    EXPECT_EQ(JoinPath(u"/", u"c"), u"/c");
    EXPECT_EQ(SplitPath(u"/a/b/c"), (std::pair<std::u16string, std::u16string>{u"/a/b", u"c"}));
    EXPECT_EQ(SplitPath(u"/c"), (std::pair<std::u16string, std::u16string>{u"/", u"c"}));
    // A backslash is part of a name here.
    EXPECT_EQ(SplitPath(u"/a/b\\c"), (std::pair<std::u16string, std::u16string>{u"/a", u"b\\c"}));
}

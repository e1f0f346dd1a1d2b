/*
 * Tests the command line reading: how options, "--" and folder names turn into version, help,
 * folder and error, and when version or help is asked. Further checks cover how CheckStartFolder
 * makes the start folder absolute and clean against a base folder, or refuses it with a reason.
 * The parse and refusal tables run through parameterized tests whose names come from each case's
 * name field.
 */
#include "platform/command_line.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using tvx::platform::AsksVersionOrHelp;
using tvx::platform::CheckStartFolder;
using tvx::platform::ParseCommandLine;

namespace {

// Widens each byte to one UTF-16 unit, which gives the right text for ASCII paths only.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    bool version;
    bool help;
    std::optional<std::string> folder;
    std::string error;
};

class CommandLineParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, ReadsOptionsAndOneFolder)
{
    const ParseCase& c = GetParam();
    const auto line = ParseCommandLine(c.args);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.folder, c.folder);
    EXPECT_EQ(line.error, c.error);
}

// The table shows parsing goes on after an error: an unknown option or a second folder is
// reported, the first folder is still kept, and only the first error is recorded. "-" alone is a
// name, and after "--" every argument is one.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineParse,
    testing::Values(ParseCase{"nothing", {}, false, false, std::nullopt, ""},
                    ParseCase{"folder", {"/home/a b"}, false, false, "/home/a b", ""},
                    ParseCase{"version", {"--version"}, true, false, std::nullopt, ""},
                    ParseCase{"shortHelp", {"-h", "x"}, false, true, "x", ""},
                    ParseCase{"dashAloneIsAName", {"-"}, false, false, "-", ""},
                    ParseCase{"afterDoubleDashAllAreNames", {"--", "--version"}, false, false, "--version", ""},
                    ParseCase{"unknownOption", {"--run=rm", "x"}, false, false, "x", "unknown option: --run=rm"},
                    ParseCase{"secondFolder", {"a", "b"}, false, false, "a", "only one folder can be given"},
                    ParseCase{"firstErrorKept", {"-x", "a", "b"}, false, false, "a", "unknown option: -x"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, VersionAndHelpAreAnsweredOnlyBeforeDoubleDash)
{
    // Arguments other than the two options are passed over, and "--versions" has to match in full
    // to count.
    EXPECT_TRUE(AsksVersionOrHelp({"-platform", "offscreen", "--version"}));
    EXPECT_TRUE(AsksVersionOrHelp({"folder", "--help"}));
    EXPECT_FALSE(AsksVersionOrHelp({"--", "--help"}));
    EXPECT_FALSE(AsksVersionOrHelp({"--versions"}));
}

TEST(StartFolder, AFolderIsMadeAbsoluteAndClean)
{
    TempFolder tmp;
    tmp.MakeFolder("one");
    tmp.MakeFolder("one/two");
    // A relative argument is joined to the base folder; ".", "..", and a trailing slash are
    // removed. An absolute argument ignores the base, and success leaves the reason empty.
    EXPECT_EQ(CheckStartFolder("one/./two/", tmp.Path()).path, U(tmp.Full("one/two")));
    EXPECT_EQ(CheckStartFolder("two/..", tmp.Path() + u"/one").path, U(tmp.Full("one")));
    const auto absolute = CheckStartFolder(tmp.Full("one"), u"/elsewhere");
    EXPECT_EQ(absolute.path, U(tmp.Full("one")));
    EXPECT_TRUE(absolute.reason.empty());
}

TEST(StartFolder, NamesOutsideAsciiOpenWhenTheyAreValidUtf8)
{
    TempFolder tmp;
    const std::string name = "caf\xC3\xA9 \xF0\x9F\x93\x81"; // "café 📁": a surrogate pair in UTF-16
    tmp.MakeFolder(name);
    // The folder name arrives as UTF-8 bytes and comes back as UTF-16 with the base prefixed.
    const auto start = CheckStartFolder(name, tmp.Path());
    EXPECT_EQ(start.path, tmp.Path() + u"/caf\u00E9 \U0001F4C1");
    EXPECT_TRUE(start.reason.empty());
}

struct BadCase {
    const char* name;
    std::string argument;
    std::u16string reason;
};

class StartFolderRefused : public testing::TestWithParam<BadCase> {};

TEST_P(StartFolderRefused, SaysWhy)
{
    TempFolder tmp;
    tmp.Touch("file.txt");
    // "bad\xFF" exists on disk, so its case is refused for the name's encoding, not for a missing
    // folder.
    tmp.MakeFolder("bad\xFF");
    const auto start = CheckStartFolder(GetParam().argument, tmp.Path());
    EXPECT_TRUE(start.path.empty());
    EXPECT_EQ(start.reason, GetParam().reason);
}

// Every refusal gives an empty path. Missing and empty names share one reason, a file is "not a
// folder" even with a trailing slash, and invalid UTF-8, including the lowSurrogateByteAlone
// bytes, gets its own reason.
INSTANTIATE_TEST_SUITE_P(
    Table, StartFolderRefused,
    testing::Values(BadCase{"missing", "gone", u"The folder given at start does not exist: gone"},
                    BadCase{"empty", "", u"The folder given at start does not exist: "},
                    BadCase{"file", "file.txt", u"What was given at start is not a folder: file.txt"},
                    BadCase{"fileWithSlash", "file.txt/", u"What was given at start is not a folder: file.txt/"},
                    BadCase{"invalidUtf8", "bad\xFF",
                            u"The folder name given at start is not valid UTF-8; it was not opened."},
                    BadCase{"lowSurrogateByteAlone", "\xED\xB2\x80",
                            u"The folder name given at start is not valid UTF-8; it was not opened."}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(StartFolder, AFolderWithoutRightsIsRefused)
{
    // A superuser can open the folder despite its mode 0, so the refusal cannot be shown then.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser opens every folder";
    TempFolder tmp;
    tmp.MakeFolder("locked");
    ::chmod(tmp.Full("locked").c_str(), 0);
    const auto start = CheckStartFolder("locked", tmp.Path());
    ::chmod(tmp.Full("locked").c_str(), 0755);
    EXPECT_TRUE(start.path.empty());
    EXPECT_EQ(start.reason, u"The folder given at start cannot be opened: locked");
}

} // namespace

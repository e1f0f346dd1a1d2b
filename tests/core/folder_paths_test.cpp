/*
 * Tests text-only functions on folder paths that accept drive, UNC and backslash forms as well as
 * paths rooted at '/'. Drive and UNC forms compare without regard to case and take either slash as
 * a separator. Paths rooted at '/' compare exactly and keep a backslash as a name character. An
 * empty result stands for no folder.
 */
#include "browse/folder_paths.h"

#include <gtest/gtest.h>

using namespace tvx;

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

// Converts the UTF-8 table text to QString.
QString Q(const char* text) { return QString::fromUtf8(text); }

} // namespace

TEST(FolderPaths, TrailingSeparatorDroppedExceptAtRoots)
{
    const TextCase cases[] = {
        {"C:\\dir\\", "C:\\dir"}, {"C:\\", "C:\\"}, {"C:", "C:"}, {"/", "/"},
        {"/home/ann/", "/home/ann"}, {"/home/ann", "/home/ann"}, {"C:\\dir", "C:\\dir"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutTrailingSeparator(Q(c.input)), Q(c.expected)) << c.input;
}

TEST(FolderPaths, SameFolderPathRules)
{
    struct Case { const char* a; const char* b; bool same; };
    // A path rooted at '/' never equals a drive path, even when the names below match.
    const Case cases[] = {
        {"c:\\windows", "C:\\Windows", true},   // Windows text ignores case
        {"C:", "c:\\", true},                   // drive roots of 2 or 3 characters
        {"C:\\", "D:\\", false},
        {"C:\\dir\\", "C:\\dir", true},
        {"/tmp/A", "/tmp/a", false},            // this host tells case apart
        {"/tmp/a/", "/tmp/a", true},
        {"/tmp/a", "C:\\tmp\\a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameFolderPath(Q(c.a), Q(c.b)), c.same) << c.a << " | " << c.b;
}

TEST(FolderPaths, ParentFolderForUp)
{
    // An empty result means there is nowhere to go up to: a server name alone, a bare drive, /, or
    // a path with an empty part such as /a//b. The parent of a first-level folder keeps its root
    // separator, so C:\dir gives C:\, and forward slashes in a drive path are kept.
    const TextCase cases[] = {
        {"C:\\dir", "C:\\"},      {"C:\\a\\b", "C:\\a"},   {"C:\\a\\b\\", "C:\\a"},
        {"C:/a/b", "C:/a"},       {"\\\\server", ""},       {"C:", ""},
        {"/dir", "/"},            {"/a/b", "/a"},           {"/a/b/", "/a"},
        {"/", ""},                {"/a//b", ""},            {"/a\\b", "/"}, // '\' is a name character here
    };
    for (const auto& c : cases) EXPECT_EQ(ParentFolderPath(Q(c.input)), Q(c.expected)) << c.input;
}

TEST(FolderPaths, NamesBelowVolumeRoot)
{
    struct Case { const char* path; const char* root; bool onVolume; QStringList names; };
    const Case cases[] = {
        {"/", "/", true, {}},
        {"/home/ann", "/", true, {"home", "ann"}},
        {"/mnt/usb/x/", "/mnt/usb", true, {"x"}},
        {"/mnt/usb2", "/mnt/usb", false, {}},
        {"/Mnt/usb", "/mnt/usb", false, {}},
        {"c:\\Windows\\System32", "C:\\", true, {"Windows", "System32"}},
        {"C:", "C:\\", true, {}},
        {"D:\\x", "C:\\", false, {}},
        {"\\\\SERVER\\share\\docs", "\\\\server\\share", true, {"docs"}},
    };
    for (const auto& c : cases) {
        auto names = NamesBelowRoot(Q(c.path), Q(c.root));
        ASSERT_EQ(names.has_value(), c.onVolume) << c.path << " on " << c.root;
        if (names) {
            EXPECT_EQ(*names, c.names) << c.path;
        }
    }
}

TEST(FolderPaths, JoinAndEditForms)
{
    // Joining puts one separator of the base's style between base and name, and none after a root.
    EXPECT_EQ(JoinFolderPath("/", "home"), "/home");
    EXPECT_EQ(JoinFolderPath("/home", "ann"), "/home/ann");
    EXPECT_EQ(JoinFolderPath("C:\\", "Windows"), "C:\\Windows");
    EXPECT_EQ(JoinFolderPath("C:\\Windows", "Temp"), "C:\\Windows\\Temp");
    // Backslashes become slashes only in a drive path; in a path rooted at '/' they stay as name
    // characters.
    EXPECT_EQ(PathForEdit("C:\\Windows\\Temp"), "C:/Windows/Temp");
    EXPECT_EQ(PathForEdit("/tmp/back\\slash"), "/tmp/back\\slash");
}

TEST(FolderPaths, NavigablePaths)
{
    struct Case { const char* path; bool ok; };
    // Only rooted forms are accepted; a relative name or empty text is refused.
    const Case cases[] = {{"/", true}, {"/tmp", true}, {"C:", true}, {"C:\\x", true},
                          {"\\\\srv\\s", true}, {"tmp", false}, {"x", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(IsNavigablePath(Q(c.path)), c.ok) << c.path;
}

TEST(FolderPaths, FolderBoxTargets)
{
    const QString current = "/data/work";
    // Drive forms gain a backslash root, switch slashes to backslashes and keep a trailing
    // separator. Results rooted at '/' lose it and doubled slashes collapse. Relative text is
    // resolved against current, so ../other from /data/work gives /data/other.
    const TextCase cases[] = {
        {"d:", "d:\\"}, {"d:/", "d:\\"}, {"d:\\", "d:\\"},
        {"c:/windows", "c:\\windows"}, {"c:/windows/", "c:\\windows\\"},
        {"/srv/share/", "/srv/share"}, {"/srv//share", "/srv/share"},
        {"sub", "/data/work/sub"}, {"../other", "/data/other"}, {"./", "/data/work"},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderBoxTarget(Q(c.input), current), Q(c.expected)) << c.input;
    EXPECT_TRUE(HasDrivePart("x:\\nowhere"));
    // A path rooted at '/' also counts as having a drive part; only relative text does not.
    EXPECT_TRUE(HasDrivePart("/nowhere"));
    EXPECT_FALSE(HasDrivePart("nowhere"));
}

TEST(FolderPaths, DroppedItems)
{
    // A file gives its folder and a folder gives itself. C:\a.txt gives the bare C: with no
    // separator, unlike ParentFolderPath, while a rooted name with no drive and a bare name give
    // empty text.
    EXPECT_EQ(DroppedItemFolder("/data/a.txt", false), "/data");
    EXPECT_EQ(DroppedItemFolder("/a.txt", false), "/");
    EXPECT_EQ(DroppedItemFolder("/data/sub", true), "/data/sub");
    EXPECT_EQ(DroppedItemFolder("C:\\data\\a.txt", false), "C:\\data");
    EXPECT_EQ(DroppedItemFolder("C:\\a.txt", false), "C:");
    EXPECT_EQ(DroppedItemFolder("\\a.txt", false), "");
    EXPECT_EQ(DroppedItemFolder("a.txt", false), "");
}

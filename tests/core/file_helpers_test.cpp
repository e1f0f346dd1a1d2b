/*
 * Checks the path helpers that choose where a directory change may go, change and read the
 * process's current directory, compare a requested extension with a found name, and look up one
 * exact entry on disk. The directory tests change state shared by the whole process, so each holds
 * a CurrentDirGuard for its whole body. They read warnings through a MessageRecorder created
 * before the call that may warn. Cases that touch the disk run inside a TempFolder.
 */
#include "text/file_helpers.h"
#include "text/nrv_str_w.h"

#include "message_recorder.h"
#include "temp_folder.h"

#include "platform/dir_listing.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Puts the process's current directory back when the test ends.
class CurrentDirGuard {
public:
    // Saves the directory at construction so the destructor can return to it even when a failed
    // ASSERT ends the test early; otherwise later tests would run from whatever folder this one
    // left.
    CurrentDirGuard() : saved_(tvx::platform::CurrentDirectory()) {}
    ~CurrentDirGuard() { tvx::platform::ChangeCurrentDirectory(saved_); }

private:
    std::u16string saved_;
};

// Widens each byte to one char16_t without UTF-8 decoding, so the result matches the helpers' text
// only for ASCII paths.
std::u16string U16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

} // namespace

TEST(FileHelpers, DirChangeTargetFollowsTheHostRules) {
    struct Case {
        const char* name;
        std::u16string_view path;
        bool driveLetters;
        std::optional<std::u16string> target;
    };
    // A std::nullopt target means the path is refused. With driveLetters false only a path
    // starting with '/' is accepted, so even "C:" is refused. With it true a bare drive gains its
    // root, "C:" giving "C:\", and a UNC or drive path is kept as typed.
    const Case cases[] = {
        {"bare drive gets its root", u"C:", true, u"C:\\"},
        {"drive path", u"D:\\Photos", true, u"D:\\Photos"},
        {"UNC", u"\\\\server\\share", true, u"\\\\server\\share"},
        {"relative refused with drives", u"..\\up", true, std::nullopt},
        {"rooted path", u"/home/user", false, u"/home/user"},
        {"relative refused", u"photos", false, std::nullopt},
        {"drive form refused without drives", u"C:", false, std::nullopt},
        {"empty refused", u"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tvx::DirChangeTarget(c.path, c.driveLetters), c.target);
    }
}

TEST(FileHelpers, ChangeDirAndGetFullDirC) {
    CurrentDirGuard guard;
    TempFolder temp;
    temp.MakeFolder("sub");
    std::u16string sub = temp.Path() + u"/sub";
    EXPECT_TRUE(tvx::IsDirectory(sub));
    EXPECT_FALSE(tvx::IsDirectory(temp.Path() + u"/missing"));
    EXPECT_FALSE(tvx::IsDirectory(u""));
    temp.Touch("file.txt");
    EXPECT_FALSE(tvx::IsDirectory(temp.Path() + u"/file.txt"));

    EXPECT_TRUE(tvx::ChangeDir(sub));
    tvx::NrvStrW full;
    MessageRecorder sink;
    EXPECT_TRUE(tvx::GetFullDirC(0, full));
    char real[4096];
    // The temporary folder may be reached through a symbolic link, so the expected text is the
    // resolved path from realpath, which needs a buffer of at least PATH_MAX bytes.
    ASSERT_NE(realpath(temp.Full("sub").c_str(), real), nullptr);
    EXPECT_EQ(full.View(), U16(real));
    EXPECT_FALSE(tvx::ChangeDir(u"sub"));               // relative: refused
    EXPECT_FALSE(tvx::ChangeDir(temp.Path() + u"/no")); // missing
    // None of the calls above, failures included, shows a message.
    EXPECT_TRUE(sink.shown.empty());
}

TEST(FileHelpers, GetFullDirCWarnsWhenTheDirectoryIsGone) {
    CurrentDirGuard guard;
    TempFolder temp;
    temp.MakeFolder("gone");
    ASSERT_TRUE(tvx::ChangeDir(temp.Path() + u"/gone"));
    // Removing the current directory makes reading it fail, which is the path under test.
    ASSERT_EQ(::rmdir(temp.Full("gone").c_str()), 0);
    MessageRecorder sink;
    tvx::NrvStrW out(u"kept");
    EXPECT_FALSE(tvx::GetFullDirC(0, out));
    // On failure the output keeps its earlier text rather than being cleared.
    EXPECT_EQ(out.View(), u"kept");
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, u"Error getting current directory!");
    EXPECT_EQ(sink.shown[0].caption, u"GetFullDirC");
    EXPECT_EQ(sink.shown[0].icon, tvx::MsgIcon::Warning);
}

TEST(FileHelpers, ExtensionsAgree) {
    struct Case {
        std::u16string_view path;
        std::u16string_view found;
        bool agree;
    };
    // The extension is taken from the last path part only and compared without regard to case.
    // PAGE~1.HTM agrees with page.htm while page.html does not, and the period in web.v2 gives
    // page no extension. A wildcard name agrees with any found name of its extension.
    const Case cases[] = {
        {u"C:\\web\\page.htm", u"page.html", false}, // a short-name match of another file
        {u"C:\\web\\page.htm", u"PAGE~1.HTM", true}, {u"C:\\web\\page", u"page", true},
        {u"C:\\web.v2\\page", u"page", true}, // the period is in a folder name
        {u"/web.v2/page", u"page.txt", false},       {u"C:\\web\\page", u"page.txt", false},
        {u"C:\\web\\*.txt", u"notes.txt", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tvx::ExtensionsAgree(c.path, c.found), c.agree)
            << std::string(c.path.begin(), c.path.end());
}

TEST(FileHelpers, FindExactOnDisk) {
    TempFolder temp;
    temp.Write("page.html", "12345");
    temp.MakeFolder("[x] folder");
    tvx::platform::FoundEntry found;
    EXPECT_TRUE(tvx::FindExact(temp.Path() + u"/page.html", found));
    EXPECT_EQ(found.name, u"page.html");
    EXPECT_EQ(found.size, 5u);
    EXPECT_FALSE(found.isDirectory);
    // The full found name must equal the request, so page.htm finds nothing beside page.html.
    EXPECT_FALSE(tvx::FindExact(temp.Path() + u"/page.htm", found));
    EXPECT_FALSE(tvx::FindExact(temp.Path() + u"/*.htm", found)); // no pattern match of .html
    EXPECT_TRUE(tvx::FindExact(temp.Path() + u"/*.html", found));
    EXPECT_EQ(found.name, u"page.html");
    EXPECT_TRUE(tvx::FindExact(temp.Path() + u"/[x]*", found)); // '[' is no pattern mark
    EXPECT_TRUE(found.isDirectory);
    // A pattern inside a folder that does not exist fails.
    EXPECT_FALSE(tvx::FindExact(temp.Path() + u"/missing/*", found));
}

/*
 * Checks where the settings file goes: beside the program when its folder is writable, otherwise
 * in a tavrenix folder under the configuration home, and which other file is read on the first
 * start. LocateSettingsFile takes the program path and, in the two-argument form, a predicate that
 * answers writability; the tests pass Never or Always to fix that answer and also call the
 * one-argument form against real permissions. ConfigHomeScope points XDG_CONFIG_HOME at a test
 * folder for its lifetime.
 */
#include "platform/settings_location.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using tvx::platform::LocateSettingsFile;
using tvx::platform::SettingsFileBeside;

namespace {

// Widens each byte to one code unit, which gives the right text only for ASCII paths.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Points XDG_CONFIG_HOME at a test folder for the test's duration.
class ConfigHomeScope {
public:
    explicit ConfigHomeScope(const std::string& path)
    {
        // Saved before overwriting so the destructor can put back the caller's value, or unset the
        // variable when there was none.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
        ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~ConfigHomeScope()
    {
        if (old_) ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    std::optional<std::string> old_;
};

bool Never(const std::u16string&) { return false; }
bool Always(const std::u16string&) { return true; }

} // namespace

TEST(SettingsLocation, TheFileIsNamedLikeTheProgram)
{
    EXPECT_EQ(SettingsFileBeside(u"/opt/tvx/tavrenix"), u"/opt/tvx/tavrenix.ini");
    // Only the last part's extension is replaced: the period in v1.2 stays, and a name starting
    // with a period has no extension, so .ini is appended.
    EXPECT_EQ(SettingsFileBeside(u"/opt/tvx/tavrenix.bin"), u"/opt/tvx/tavrenix.ini");
    EXPECT_EQ(SettingsFileBeside(u"/opt/v1.2/tavrenix"), u"/opt/v1.2/tavrenix.ini");
    EXPECT_EQ(SettingsFileBeside(u"/opt/tvx/.tavrenix"), u"/opt/tvx/.tavrenix.ini");
}

TEST(SettingsLocation, AWritableProgramFolderKeepsTheFile)
{
    TempFolder dir;
    dir.MakeFolder("bin");
    dir.MakeFolder("config");
    ConfigHomeScope home(dir.Full("config"));
    const std::u16string program = U(dir.Full("bin/tavrenix"));

    auto files = LocateSettingsFile(program, Always);
    EXPECT_EQ(files.file, U(dir.Full("bin/tavrenix.ini")));
    EXPECT_EQ(files.firstRead, u"");
    EXPECT_FALSE(dir.Exists("config/tavrenix")); // nothing made that is not used

    // A file left in the configuration folder is read until the program's own exists.
    dir.MakeFolder("config/tavrenix");
    dir.Write("config/tavrenix/tavrenix.ini", "x");
    // firstRead names the configuration folder's file only while the program folder has no file of
    // its own.
    EXPECT_EQ(LocateSettingsFile(program, Always).firstRead, U(dir.Full("config/tavrenix/tavrenix.ini")));
    dir.Write("bin/tavrenix.ini", "x");
    EXPECT_EQ(LocateSettingsFile(program, Always).firstRead, u"");
    // The host's own answer for a folder the test made.
    EXPECT_EQ(LocateSettingsFile(program).file, U(dir.Full("bin/tavrenix.ini")));
}

TEST(SettingsLocation, AReadOnlyProgramFolderUsesTheConfigurationFolder)
{
    TempFolder dir;
    dir.MakeFolder("bin");
    dir.MakeFolder("config");
    ConfigHomeScope home(dir.Full("config"));
    const std::u16string program = U(dir.Full("bin/tavrenix"));
    const std::u16string inHome = U(dir.Full("config/tavrenix/tavrenix.ini"));

    auto files = LocateSettingsFile(program, Never);
    EXPECT_EQ(files.file, inHome);
    EXPECT_EQ(files.firstRead, u"");
    EXPECT_TRUE(dir.Exists("config/tavrenix")); // ready for the first save

    // A file shipped beside the program is the first start's settings.
    dir.Write("bin/tavrenix.ini", "x");
    // A file beside the program is read on the first start until the configuration home holds its
    // own.
    EXPECT_EQ(LocateSettingsFile(program, Never).firstRead, U(dir.Full("bin/tavrenix.ini")));
    dir.Write("config/tavrenix/tavrenix.ini", "x");
    EXPECT_EQ(LocateSettingsFile(program, Never).firstRead, u"");

    // Taking write permission from bin makes the host's own check fail, so the file goes to the
    // configuration home; write permission is given back before the test goes on.
    if (::geteuid() != 0) { // root writes anywhere
        ::chmod(dir.Full("bin").c_str(), 0555);
        EXPECT_EQ(LocateSettingsFile(program).file, inHome);
        ::chmod(dir.Full("bin").c_str(), 0755);
    }
}

TEST(SettingsLocation, ARelativeConfigHomeIsIgnored)
{
    TempFolder dir;
    dir.MakeFolder("bin");
    dir.MakeFolder("home");
    // A relative XDG_CONFIG_HOME is not used and the file falls back to HOME/.config, so HOME
    // points into the test folder for the one call and is restored right after it.
    ConfigHomeScope xdg("relative/path");
    const char* oldHome = std::getenv("HOME");
    const std::string saved = oldHome ? oldHome : "";
    ::setenv("HOME", dir.Full("home").c_str(), 1);
    auto files = LocateSettingsFile(U(dir.Full("bin/tavrenix")), Never);
    if (oldHome) ::setenv("HOME", saved.c_str(), 1);
    else ::unsetenv("HOME");
    EXPECT_EQ(files.file, U(dir.Full("home/.config/tavrenix/tavrenix.ini")));
}

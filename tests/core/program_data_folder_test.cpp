#include "platform/program_info.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using tvx::platform::DataFolderOf;

// Built, the data files lie beside the program; installed as <prefix>/bin/tavrenix, they
// are in <prefix>/share/tavrenix.
TEST(ProgramDataFolder, InstalledLayoutOrTheProgramsOwnFolder)
{
    TempFolder tmp;
    tmp.MakeFolder("build");
    tmp.MakeFolder("usr");
    tmp.MakeFolder("usr/bin");
    tmp.MakeFolder("usr/share");
    tmp.MakeFolder("usr/share/tavrenix");
    tmp.MakeFolder("opt");
    tmp.MakeFolder("opt/bin");
    tmp.MakeFolder("opt/share"); // share/ without tavrenix/: not an install of ours

    EXPECT_EQ(DataFolderOf(tmp.Path() + u"/build"), tmp.Path() + u"/build");
    EXPECT_EQ(DataFolderOf(tmp.Path() + u"/usr/bin"), tmp.Path() + u"/usr/share/tavrenix");
    EXPECT_EQ(DataFolderOf(tmp.Path() + u"/opt/bin"), tmp.Path() + u"/opt/bin");
}

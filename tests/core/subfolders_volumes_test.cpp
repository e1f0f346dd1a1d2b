/*
 * Tests folder listing and volume selection, against real temporary folders and made-up mount
 * tables. ListSubfolders reports folders and links to folders, with a hidden flag for a leading
 * dot. A byte name that is not valid UTF-8 comes back in a form that IsExistingFolder can turn
 * back into the same path. SortSubfolders and HasSubfolders are checked on hand-built lists and
 * folders. ShownVolumes filters MountFacts, drops duplicates, puts "/" first and sorts the rest by
 * root path. DeviceIsRemovable reads removable flags from a small copy of the device tree.
 */
#include "browse/subfolders.h"
#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace tvx;
using namespace tvx::platform;

namespace {

// The listing order is not asserted, so entries are sorted by name before indexing: ".hidden" <
// "bad…" < "link" < "plain".
std::vector<SubfolderEntry> Sorted(std::vector<SubfolderEntry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

} // namespace

TEST(Subfolders, ListsSubfoldersOnlyWithHiddenFlagAndRawNames)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir root(tmp.path());
    ASSERT_TRUE(root.mkdir("plain"));
    ASSERT_TRUE(root.mkdir(".hidden"));
    QFile file(root.filePath("file.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The symlink to a folder is one of the four entries expected, while file.txt is not listed.
    ASSERT_EQ(symlink("plain", root.filePath("link").toLocal8Bit().constData()), 0);
    // A name that is not UTF-8 must come back as the same bytes.
    const std::string raw = tmp.path().toStdString() + "/bad\xff";
    ASSERT_EQ(mkdir(raw.c_str(), 0755), 0);

    std::vector<SubfolderEntry> found;
    ASSERT_TRUE(ListSubfolders(tmp.path(), found));
    found = Sorted(found);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].name, ".hidden");
    EXPECT_TRUE(found[0].hidden);
    // The byte 0xFF comes back as the unit 0xDCFF. Joining that name to the path must reach the
    // same folder.
    EXPECT_EQ(found[1].name, QString::fromStdU16String(u"bad\xdcff"));
    EXPECT_EQ(found[2].name, "link");
    EXPECT_EQ(found[3].name, "plain");
    EXPECT_FALSE(found[3].hidden);
    EXPECT_TRUE(IsExistingFolder(tmp.path() + "/" + found[1].name));
    EXPECT_FALSE(IsExistingFolder(root.filePath("file.txt")));
}

// Case is ignored first, then case twins are ordered by their raw units. So "ALPHA" precedes
// "Alpha", "Beta" precedes "beta", and the shorter "a" comes before both alphas.
TEST(Subfolders, SortedIgnoringCaseWithAFixedOrderForCaseTwins)
{
    std::vector<SubfolderEntry> entries;
    for (const char* name : {"beta", "Alpha", "gamma", "a", "Beta", "ALPHA"}) entries.push_back({name, false});
    SortSubfolders(entries);
    QStringList names;
    for (const auto& entry : entries) names << entry.name;
    EXPECT_EQ(names, QStringList({"a", "ALPHA", "Alpha", "Beta", "beta", "gamma"}));
}

// A missing folder returns false and adds nothing to found. Root is skipped because it ignores
// folder permissions.
TEST(Subfolders, UnreadableOrMissingFolderGivesNothing)
{
    QTemporaryDir tmp;
    std::vector<SubfolderEntry> found;
    EXPECT_FALSE(ListSubfolders(tmp.path() + "/missing", found));
    EXPECT_TRUE(found.empty());
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    QDir(tmp.path()).mkpath("locked/inner");
    const QString locked = tmp.path() + "/locked";
    chmod(locked.toLocal8Bit().constData(), 0);
    EXPECT_FALSE(ListSubfolders(locked, found));
    // Permissions are restored before the check, so the temporary folder can still be removed if
    // the assertion fails.
    chmod(locked.toLocal8Bit().constData(), 0755);
    EXPECT_TRUE(found.empty());
}

// Each case gets its own folder under root. Links count only when they resolve to a folder, and
// broken links and links to files do not. Fifty files before "last" check that the scan goes past
// files.
TEST(Subfolders, HasSubfoldersCountsFoldersAndLinksToFoldersOnly)
{
    QTemporaryDir tmp;
    QDir root(tmp.path());
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        bool expected;
    } cases[] = {
        {"empty", [](const QString&) {}, false},
        {"files", [](const QString& p) { QFile(p + "/a.txt").open(QIODevice::WriteOnly); }, false},
        {"folder", [](const QString& p) { QDir(p).mkdir("sub"); }, true},
        {"hidden", [](const QString& p) { QDir(p).mkdir(".sub"); }, true},
        {"linkToFolder", [&](const QString& p) { QFile::link(tmp.path(), p + "/up"); }, true},
        {"linkToFile",
         [](const QString& p) {
             QFile(p + "/a.txt").open(QIODevice::WriteOnly);
             QFile::link(p + "/a.txt", p + "/link");
         },
         false},
        {"brokenLink", [](const QString& p) { QFile::link(p + "/missing", p + "/link"); }, false},
        {"fileAmongMany",
         [](const QString& p) {
             for (int i = 0; i < 50; ++i) QFile(p + QString("/f%1").arg(i)).open(QIODevice::WriteOnly);
             QDir(p).mkdir("last");
         },
         true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(root.mkdir(c.name));
        c.make(root.filePath(c.name));
        EXPECT_EQ(HasSubfolders(root.filePath(c.name)), c.expected) << c.name;
    }
    EXPECT_FALSE(HasSubfolders(root.filePath("missing")));
    // A missing path and an empty path both give false.
    EXPECT_FALSE(HasSubfolders(QString()));
}

// Only five of these ten mounts are shown. The tmpfs, squashfs, portal and overlay mounts are left
// out, and the duplicate "/home" appears once. The caption is the label followed by the path in
// parentheses, or just the path when there is no label.
TEST(Volumes, WhichMountsAreShownAndHowTheyAreCalled)
{
    const std::vector<MountFacts> mounts = {
        {"/run/user/1000", "tmpfs", "tmpfs", ""},
        {"/media/ann/USB", "/dev/sdb1", "vfat", "USB"},
        {"/snap/core/1", "/dev/loop3", "squashfs", ""},
        {"/", "/dev/sda2", "ext4", ""},
        {"/net/docs", "srv:/docs", "nfs4", ""},
        {"/run/user/1000/doc", "portal", "fuse.portal", ""},
        {"/home", "/dev/sda3", "ext4", ""},
        {"/home", "/dev/sda3", "ext4", ""},
        {"/cdrom", "/dev/sr0", "iso9660", "DISC"},
        {"/overlay", "overlay", "overlay", ""},
    };
    const auto shown = ShownVolumes(mounts, "/home");
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].rootPath, "/");
    EXPECT_EQ(shown[0].caption, "/");
    EXPECT_EQ(shown[1].caption, "DISC (/cdrom)");
    EXPECT_EQ(shown[1].kind, VolumeKind::Optical);
    EXPECT_EQ(shown[2].rootPath, "/home");
    EXPECT_EQ(shown[3].caption, "USB (/media/ann/USB)");
    EXPECT_EQ(shown[4].rootPath, "/net/docs");
    EXPECT_EQ(shown[4].kind, VolumeKind::Network);
    // The home folder's volume is shown whatever it is mounted from.
    EXPECT_TRUE(IsShownVolume({"/home", "rootfs", "overlay", ""}, "/home"));
}

// The fifth field marks the device removable. An iso9660 mount stays Optical even with the flag
// set.
TEST(Volumes, ARemovableDeviceIsARemovableDrive)
{
    EXPECT_EQ(KindOfVolume({"/media/ann/USB", "/dev/sdb1", "vfat", "USB", true}), VolumeKind::Removable);
    EXPECT_EQ(KindOfVolume({"/", "/dev/sda2", "ext4", "", false}), VolumeKind::Fixed);
    // Optical drives call themselves removable as well: they keep their own picture.
    EXPECT_EQ(KindOfVolume({"/cdrom", "/dev/sr0", "iso9660", "DISC", true}), VolumeKind::Optical);
    // "/" is offered first here, so the USB drive is the second entry.
    const auto shown = ShownVolumes({{"/media/ann/USB", "/dev/sdb1", "vfat", "USB", true}}, "/home");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, VolumeKind::Removable);
}

// Each table lacks a shown mount for "/", so a Fixed root entry is added first. Only the "/data"
// table adds a second entry.
TEST(Volumes, TheRootFolderIsOfferedWhenNoMountNamesIt)
{
    // In a container the host may name no mount at all, or only hidden ones.
    for (const std::vector<MountFacts>& mounts :
         {std::vector<MountFacts>{}, std::vector<MountFacts>{{"/dev/shm", "tmpfs", "tmpfs", ""}},
          std::vector<MountFacts>{{"/data", "/dev/vdb", "ext4", ""}}}) {
        const auto shown = ShownVolumes(mounts, "/home");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].rootPath, "/");
        EXPECT_EQ(shown[0].caption, "/");
        EXPECT_EQ(shown[0].kind, VolumeKind::Fixed);
        EXPECT_EQ(shown.size(), mounts.size() == 1 && mounts[0].rootPath == "/data" ? 2u : 1u);
    }
}

TEST(Volumes, RemovableFlagIsTheKernelsOfTheDiskOrItsPartition)
{
    // A small copy of /dev and /sys/class/block: partitions are folders inside their
    // disk's folder, and only disks carry the flag.
    QTemporaryDir tmp;
    QDir root(tmp.path());
    for (const char* folder : {"dev/disk/by-label", "devices/sdb/sdb1", "devices/sda/sda2", "devices/sr0", "class"})
        ASSERT_TRUE(root.mkpath(folder));
    for (const char* node : {"dev/sdb", "dev/sdb1", "dev/sda2", "dev/sr0", "dev/loop9"}) {
        QFile file(root.filePath(node));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::pair<const char*, const char*> flags[] = {
        {"devices/sdb/removable", "1\n"}, {"devices/sda/removable", "0\n"}, {"devices/sr0/removable", "1\n"}};
    for (const auto& [path, text] : flags) {
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const std::pair<const char*, const char*> links[] = {{"class/sdb", "../devices/sdb"},
                                                         {"class/sdb1", "../devices/sdb/sdb1"},
                                                         {"class/sda2", "../devices/sda/sda2"},
                                                         {"class/sr0", "../devices/sr0"},
                                                         {"dev/disk/by-label/USB", "../../sdb1"}};
    // As in the kernel's list, each class entry links to a device folder, and the label link
    // points at the partition node.
    for (const auto& [link, target] : links) ASSERT_TRUE(QFile::link(target, root.filePath(link)));

    const QString sys = root.filePath("class");
    // sdb1 has no flag of its own, so its disk's flag is read from the parent folder. The label
    // link is resolved to sdb1 first.
    EXPECT_TRUE(DeviceIsRemovable(root.filePath("dev/sdb1"), sys));
    EXPECT_TRUE(DeviceIsRemovable(root.filePath("dev/sdb"), sys));
    EXPECT_TRUE(DeviceIsRemovable(root.filePath("dev/disk/by-label/USB"), sys));
    EXPECT_TRUE(DeviceIsRemovable(root.filePath("dev/sr0"), sys));
    EXPECT_FALSE(DeviceIsRemovable(root.filePath("dev/sda2"), sys));
    EXPECT_FALSE(DeviceIsRemovable(root.filePath("dev/loop9"), sys)); // unknown to the kernel's list
    // A node that does not exist gives false, not an error.
    EXPECT_FALSE(DeviceIsRemovable(root.filePath("dev/missing"), sys));
}

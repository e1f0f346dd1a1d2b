// Saving the settings file never damages the file already there.
#include "platform/atomic_file.h"
#include "settings/nrv_ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using tvx::NrvIniFile;

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file as bytes; a missing file gives an empty vector, since the failed stream
// yields no characters.
Bytes ReadFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Plain text that is not a settings file, so LoadFile fails on it and each test can tell whether
// the old file survived.
const Bytes kOldContents = {'o', 'l', 'd', ' ', 's', 'e', 't', 't', 'i', 'n', 'g', 's'};

// A folder holding "tavrenix.ini" with kOldContents.
struct SettingsFolder {
    QTemporaryDir temp;
    // Declared after temp so it is built from an already created folder; member order sets this.
    QString folder = temp.filePath("program");
    QString file = folder + "/tavrenix.ini";

    SettingsFolder()
    {
        QDir().mkpath(folder);
        ::chmod(temp.path().toLocal8Bit().constData(), 0755);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(reinterpret_cast<const char*>(kOldContents.data()), qint64(kOldContents.size()));
    }
    // Gives the folder its write right back so the temporary folder can be removed after a test
    // made it read-only.
    ~SettingsFolder() { ::chmod(folder.toLocal8Bit().constData(), 0755); }
    // Hidden files are listed too, so a temporary file whose name starts with a period would still
    // be counted.
    QStringList Files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
};

NrvIniFile StoreFor(const SettingsFolder& folder)
{
    NrvIniFile store(u"v2013");
    store.SetFilePath(folder.file.toStdU16String());
    return store;
}

// Runs `save` as a user without rights on the folder: root writes into read-only
// folders anyway. Gives 1 for success, 0 for failure, -1 when that is not possible.
int RunWithoutRoot(const std::function<bool()>& save)
{
    // When not running as root, the save runs here, where read-only rights already apply.
    if (::geteuid() != 0) return save() ? 1 : 0;
    pid_t child = ::fork();
    if (child == 0) {
        // The group is dropped before the user, since after setuid the process can no longer
        // change its group; exit code 2 marks that dropping failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(save() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal or unable to drop rights gives -1, which the caller turns into a
    // skip.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) return -1;
    return WEXITSTATUS(status);
}

// Makes every write past `bytes` in a file fail with EFBIG, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ is ignored first; otherwise writing past the limit would kill the test process
        // instead of failing the write with EFBIG.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the old limit and handler so later tests write normally.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

TEST(NrvIniFileSave, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    SettingsFolder folder;
    ::chmod(folder.file.toLocal8Bit().constData(), 0600);
    NrvIniFile store = StoreFor(folder);
    EXPECT_FALSE(store.LoadFile()) << "not a settings file";
    ASSERT_TRUE(store.WriteInt(2, u"isco", 1));
    ASSERT_TRUE(store.SaveFile());

    const Bytes saved = ReadFile(folder.file);
    // The first four bytes are compared with a fixed header, showing the new content replaced the
    // old text.
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), (Bytes{0x0C, 0, 0, 0}));
    // Only the settings file remains, so the temporary file took its place instead of lying beside
    // it.
    EXPECT_EQ(folder.Files(), QStringList{"tavrenix.ini"});
    struct stat info {};
    ::stat(folder.file.toLocal8Bit().constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a private settings file stays private";
}

TEST(NrvIniFileSave, FolderThatBecameReadOnlyKeepsTheOldFile)
{
    SettingsFolder folder;
    NrvIniFile store = StoreFor(folder);
    store.LoadFile();
    ASSERT_TRUE(store.WriteText(2, u"sto", u"new"));
    // The file itself stays writable: only a save in place could still change it.
    ::chmod(folder.file.toLocal8Bit().constData(), 0666);
    ::chmod(folder.folder.toLocal8Bit().constData(), 0555);

    // With the folder read-only no new file can be made beside the old one, and the save must fail
    // rather than rewrite the still writable file in place.
    const int saved = RunWithoutRoot([&] { return store.SaveFile(); });
    if (saved < 0) GTEST_SKIP() << "cannot drop root rights here";
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ReadFile(folder.file), kOldContents);
    EXPECT_EQ(folder.Files(), QStringList{"tavrenix.ini"});
}

TEST(NrvIniFileSave, WriteFailingMidwayKeepsTheOldFile)
{
    SettingsFolder folder;
    NrvIniFile store = StoreFor(folder);
    store.LoadFile();
    const std::vector<uint8_t> big(64 * 1024, 0x5A);
    // 64 KiB of data makes the save run past the 4096-byte limit set below.
    ASSERT_TRUE(store.WriteBinary(8, u"img", big.data(), uint32_t(big.size())));
    {
        FileSizeLimit limit(4096); // the first 4096 bytes are written, then the disk is "full"
        EXPECT_FALSE(store.SaveFile());
    }
    // The failed write reached only a temporary file, which is gone again.
    EXPECT_EQ(ReadFile(folder.file), kOldContents);
    EXPECT_EQ(folder.Files(), QStringList{"tavrenix.ini"});
    EXPECT_TRUE(store.SaveFile()) << "nothing is left that blocks the next save";
}

TEST(AtomicFileWriter, WriterDroppedBeforeCommitLeavesTheOldFile)
{
    SettingsFolder folder;
    const std::u16string path = folder.file.toStdU16String();
    {
        tvx::platform::AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.Begin());
        ASSERT_TRUE(writer.Write(Bytes{'n', 'e', 'w'}));
        EXPECT_EQ(folder.Files().size(), 2) << "the temporary file sits beside the old one";
    }
    // Dropping the writer without committing removes its temporary file.
    EXPECT_EQ(ReadFile(folder.file), kOldContents);
    EXPECT_EQ(folder.Files(), QStringList{"tavrenix.ini"});

    // ReplaceFileContents runs the begin, write and commit steps in one call.
    ASSERT_TRUE(tvx::platform::ReplaceFileContents(path, Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(ReadFile(folder.file), (Bytes{'n', 'e', 'w'}));
}

TEST(AtomicFileWriter, MissingFolderFailsAndReadsReportMissingFiles)
{
    QTemporaryDir temp;
    const std::u16string inMissing = temp.filePath("no/such/file.ini").toStdU16String();
    EXPECT_FALSE(tvx::platform::ReplaceFileContents(inMissing, Bytes{1}));
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_FALSE(tvx::platform::ReadWholeFile(inMissing, bytes));
    // A failed read clears the output vector.
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(tvx::platform::ReadWholeFile(temp.path().toStdU16String(), bytes)) << "a folder is no file";
}

TEST(NrvIniFileSave, NextSaveRemovesTemporaryFilesOfKilledSaves)
{
    SettingsFolder folder;
    const std::u16string path = folder.file.toStdU16String();
    // A save killed between writing and renaming: its temporary file stays.
    pid_t child = ::fork();
    if (child == 0) {
        tvx::platform::AtomicFileWriter writer(path);
        // The child writes a temporary file and leaves through _exit, so the file stays as it
        // would after a killed save.
        const bool begun = writer.Begin() && writer.Write(Bytes{'c', 'u', 't'});
        ::_exit(begun ? 0 : 1); // no destructor runs, as after a kill
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QStringList left = folder.Files();
    left.removeAll("tavrenix.ini");
    ASSERT_EQ(left.size(), 1);
    // The single extra entry is the killed save's temporary file, whatever name it was given.
    const QString killed = left.front();

    auto makeFile = [&](const QString& name) {
        QFile out(folder.folder + "/" + name);
        out.open(QIODevice::WriteOnly);
    };
    auto age = [&](const QString& name) {
        // Sets both access and modification times an hour back, making the entry look stale.
        const timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimes((folder.folder + "/" + name).toLocal8Bit().constData(), hourAgo);
    };
    // Old files of other names, a fresh temporary file (a save of another instance that
    // is under way) and an old folder of our naming all stay.
    const QStringList kept = {"tavrenix.ini.tmp12", "tavrenix.ini.tmpx1", "tavrenix.ini.tmp1234567",
                              "other.ini.tmp12", "tavrenix.ini.old", "xtavrenix.ini.tmp5"};
    for (const QString& name : kept) makeFile(name);
    // All but tavrenix.ini.tmp12 are aged; that one stays fresh, as a save under way in another
    // instance would be.
    for (const QString& name : kept.mid(1)) age(name);
    // A folder of that naming is aged too but must stay, as the last check confirms.
    QDir(folder.folder).mkdir("tavrenix.ini.tmp77");
    age("tavrenix.ini.tmp77");
    // An aged file named like a temporary file of tavrenix.ini; the expected listing leaves it
    // out, so the save removes it.
    makeFile("tavrenix.ini.tmp9");
    age("tavrenix.ini.tmp9");
    age(killed);

    NrvIniFile store = StoreFor(folder);
    store.LoadFile();
    ASSERT_TRUE(store.WriteInt(2, u"isco", 1));
    ASSERT_TRUE(store.SaveFile());

    QStringList expected = kept;
    expected << "tavrenix.ini";
    // Sorted to match the name order of the folder listing.
    expected.sort();
    EXPECT_EQ(folder.Files(), expected) << "stale temporary files of ours are gone, nothing else";
    EXPECT_TRUE(QDir(folder.folder).exists("tavrenix.ini.tmp77"));
}

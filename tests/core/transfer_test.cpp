// Copying and moving one entry into another folder: conflicts, cancel, other volumes,
// failures, and what is left on the disk each time.

#include "core/temp_folder.h"
#include "filecmd/transfer.h"
#include "platform/file_move.h"
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using namespace tvx;

namespace {

// Widens each byte to one UTF-16 unit, which gives the intended name only for ASCII.
std::u16string U(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The file system with a few steps made to fail as a test needs.
class TestOps : public FileOps {
public:
    bool otherVolume = false;   // every rename between folders crosses volumes
    bool fullDisk = false;      // a file copy writes part of its bytes, then the disk is full
    // Makes CanWriteInto report false for any folder, so the job refuses the destination.
    bool readOnlyTarget = false;
    // With otherVolume set, source and destination never share a volume, so the same test folders
    // cover both cases.
    bool SameVolume(std::u16string_view p, std::u16string_view f) override
    {
        return !otherVolume && FileOps::SameVolume(p, f);
    }
    // Renames inside one folder always pass. Renames between folders fail with EXDEV, as a real
    // cross-volume rename does, unless the moved entry's name starts with the part prefix.
    int RenameNoReplace(std::u16string_view from, std::u16string_view to) override
    {
        if (otherVolume && platform::SplitPath(from).first != platform::SplitPath(to).first &&
            platform::SplitPath(from).second.rfind(u".tvx-part-", 0) != 0)
            return EXDEV;
        return FileOps::RenameNoReplace(from, to);
    }
    // With fullDisk set, it leaves a short file under the target name and returns ENOSPC, so a
    // test can check that the job removes the partial file itself.
    int CopyFile(std::u16string_view from, std::u16string_view to, const platform::ChunkCallback& onChunk,
                 bool durable) override
    {
        if (!fullDisk) return FileOps::CopyFile(from, to, onChunk, durable);
        std::ofstream(platform::EncodeFileName(to), std::ios::binary) << "half";
        return ENOSPC;
    }
    bool CanWriteInto(std::u16string_view folder) override
    {
        return !readOnlyTarget && FileOps::CanWriteInto(folder);
    }
};

// Gives each test a fresh temporary folder with empty src and dst. Run builds a new TransferJob
// for every call, so nothing a job keeps carries into the next run.
struct Fixture {
    Fixture()
    {
        dir.MakeFolder("src");
        dir.MakeFolder("dst");
    }
    std::u16string Src() const { return dir.Path() + u"/src"; }
    std::u16string Dst() const { return dir.Path() + u"/dst"; }
    TransferResult Run(const std::string& name, bool copy, TestOps& ops, TransferJob::Ask ask = {},
                       TransferJob::Progress progress = {})
    {
        TransferJob job(ops, std::move(ask), std::move(progress));
        // Names are given as raw bytes and decoded here, so a test can pass a name that is not
        // UTF-8.
        return job.Run({Src(), platform::DecodeFileName(name), Dst(), copy});
    }
    // Leftovers of a copy under a temporary name.
    bool PartsLeft(const std::string& folder) const
    {
        // Any entry whose name begins with the part prefix counts, whatever follows it.
        for (const std::string& n : Names(folder))
            if (n.rfind(".tvx-part-", 0) == 0) return true;
        return false;
    }
    std::vector<std::string> Names(const std::string& folder) const
    {
        std::vector<std::string> names;
        // Lists the raw byte names, skips . and .., and sorts them, so tests compare exact names
        // in a fixed order. A folder that cannot be opened gives an empty list.
        if (DIR* d = ::opendir(dir.Full(folder).c_str())) {
            while (dirent* e = ::readdir(d))
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.emplace_back(e->d_name);
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    TempFolder dir;
};

// Setting all makes the answer cover the conflicts that come after it as well.
ConflictAnswer Always(ConflictChoice choice, bool all = false) { return {choice, all}; }

// lstat makes a symbolic link report itself rather than its target. If the call fails, the zeroed
// struct comes back.
struct stat StatOf(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

} // namespace

TEST(Transfer, CopiesAndMovesFilesAndFolderTreesKeepingTimesAndPermissions)
{
    // Every pairing of copy or move with the same or another volume runs on a fresh fixture.
    for (bool otherVolume : {false, true}) {
        for (bool copy : {true, false}) {
            SCOPED_TRACE(std::string(copy ? "copy" : "move") + (otherVolume ? " across volumes" : ""));
            Fixture f;
            f.dir.Write("src/a.txt", "alpha");
            f.dir.MakeFolder("src/tree");
            f.dir.MakeFolder("src/tree/sub");
            f.dir.Write("src/tree/sub/deep.txt", "deep");
            ::symlink("sub/deep.txt", f.dir.Full("src/tree/link").c_str());
            ::chmod(f.dir.Full("src/tree/sub/deep.txt").c_str(), 0640);
            // Access and modification times are put far in the past, so a transfer that did not
            // carry them over would show the current time instead.
            const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
            ::utimensat(AT_FDCWD, f.dir.Full("src/tree/sub/deep.txt").c_str(), old, 0);
            ::utimensat(AT_FDCWD, f.dir.Full("src/a.txt").c_str(), old, 0);
            TestOps ops;
            ops.otherVolume = otherVolume;

            // The callback keeps the last counts it was given, and returning true lets the
            // transfer go on.
            uint64_t lastDone = 0, total = 0;
            auto progress = [&](const TransferProgress& p) {
                lastDone = p.doneBytes;
                total = p.totalBytes;
                return true;
            };
            TransferResult file = f.Run("a.txt", copy, ops, {}, progress);
            ASSERT_TRUE(file.Ok()) << static_cast<int>(file.failure);
            EXPECT_EQ(file.finalName, u"a.txt");
            EXPECT_EQ(file.sourceGone, !copy);
            EXPECT_EQ(f.dir.Read("dst/a.txt"), "alpha");
            EXPECT_EQ(f.dir.Exists("src/a.txt"), copy);
            EXPECT_EQ(StatOf(f.dir.Full("dst/a.txt")).st_mtim.tv_sec, 1000000000);
            // Byte progress is required only where bytes are copied, that is a copy or a move
            // across volumes. The total of 5, the length of "alpha", is expected in every case.
            if (copy || otherVolume) {
                EXPECT_EQ(lastDone, 5u);
            }
            EXPECT_EQ(total, 5u);

            TransferResult tree = f.Run("tree", copy, ops);
            ASSERT_TRUE(tree.Ok()) << static_cast<int>(tree.failure);
            EXPECT_EQ(f.dir.Read("dst/tree/sub/deep.txt"), "deep");
            // Reading through the link gives the target's content, and S_ISLNK shows that the link
            // was recreated as a link rather than copied as a file.
            EXPECT_EQ(f.dir.Read("dst/tree/link"), "deep");
            EXPECT_TRUE(S_ISLNK(StatOf(f.dir.Full("dst/tree/link")).st_mode));
            const struct stat deep = StatOf(f.dir.Full("dst/tree/sub/deep.txt"));
            // The permission bits and modification time of a file deep in the tree must survive
            // too.
            EXPECT_EQ(deep.st_mode & 07777, 0640u);
            EXPECT_EQ(deep.st_mtim.tv_sec, 1000000000);
            EXPECT_EQ(f.dir.Exists("src/tree"), copy);
            EXPECT_FALSE(f.PartsLeft("dst"));
        }
    }
}

TEST(Transfer, EachConflictAnswerDoesWhatItSays)
{
    struct Case {
        const char* what;
        ConflictChoice choice;
        TransferOutcome outcome;
        const char* dstA;          // content of dst/a.txt afterwards
        const char* keptBoth;      // content of "dst/a (2).txt", or nullptr when absent
        bool sourceStays;          // for a move
    };
    // Skip and Cancel leave a moved source in place. Only Keep Both writes the new content as "a
    // (2).txt" beside the old file and reports that name as finalName.
    const Case cases[] = {
        {"replace", ConflictChoice::Replace, TransferOutcome::Done, "new", nullptr, false},
        {"skip", ConflictChoice::Skip, TransferOutcome::Skipped, "old", nullptr, true},
        {"keep both", ConflictChoice::KeepBoth, TransferOutcome::Done, "old", "new", false},
        {"cancel", ConflictChoice::Cancel, TransferOutcome::Cancelled, "old", nullptr, true},
    };
    for (bool otherVolume : {false, true}) {
        for (bool copy : {true, false}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (copy ? " copy" : " move") + (otherVolume ? " across" : ""));
                Fixture f;
                f.dir.Write("src/a.txt", "new");
                f.dir.Write("dst/a.txt", "old");
                TestOps ops;
                ops.otherVolume = otherVolume;
                std::vector<ConflictQuestion> asked;
                TransferResult r = f.Run("a.txt", copy, ops, [&](const ConflictQuestion& q) {
                    asked.push_back(q);
                    return Always(c.choice);
                });
                EXPECT_EQ(r.outcome, c.outcome);
                // Exactly one question is asked, and replacing is offered because source and
                // destination are different entries.
                ASSERT_EQ(asked.size(), 1u);
                EXPECT_EQ(asked[0].name, u"a.txt");
                EXPECT_TRUE(asked[0].canReplace);
                EXPECT_EQ(f.dir.Read("dst/a.txt"), c.dstA);
                EXPECT_EQ(f.dir.Exists("dst/a (2).txt"), c.keptBoth != nullptr);
                if (c.keptBoth) {
                    EXPECT_EQ(f.dir.Read("dst/a (2).txt"), c.keptBoth);
                    EXPECT_EQ(r.finalName, u"a (2).txt");
                }
                EXPECT_EQ(f.dir.Exists("src/a.txt"), copy || c.sourceStays);
                EXPECT_FALSE(f.PartsLeft("dst"));
            }
        }
    }
}

TEST(Transfer, FolderOntoFolderMergesAndApplyToAllAsksOnce)
{
    Fixture f;
    f.dir.MakeFolder("src/t");
    f.dir.MakeFolder("dst/t");
    for (const char* n : {"t/1", "t/2", "t/3"}) f.dir.Write(std::string("src/") + n, "new");
    for (const char* n : {"t/1", "t/2"}) f.dir.Write(std::string("dst/") + n, "old");
    TestOps ops;
    int asked = 0;
    TransferResult r = f.Run("t", false, ops, [&](const ConflictQuestion& q) {
        ++asked;
        // The folder itself first, then one file; that answer holds for the rest.
        return q.sourceIsFolder ? Always(ConflictChoice::Replace) : Always(ConflictChoice::Skip, true);
    });
    EXPECT_TRUE(r.Ok());
    // Two questions: one for the folder and one for the first clashing file, whose Skip with all
    // set also settles the second.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(f.dir.Read("dst/t/1"), "old");
    EXPECT_EQ(f.dir.Read("dst/t/2"), "old");
    EXPECT_EQ(f.dir.Read("dst/t/3"), "new");
    // The skipped files keep the source folder: nothing went missing.
    EXPECT_EQ(f.Names("src/t"), (std::vector<std::string>{"1", "2"}));
    // Because the skipped files remain in src, the move reports that the source still exists.
    EXPECT_FALSE(r.sourceGone);
}

TEST(Transfer, CopyIntoItsOwnFolderOffersNoReplace)
{
    Fixture f;
    f.dir.Write("src/a.txt", "alpha");
    f.dir.MakeFolder("src/dir.d");
    TestOps ops;
    for (const char* name : {"a.txt", "dir.d"}) {
        bool canReplace = true;
        // Copying into the source's own folder clashes with the source itself, so canReplace comes
        // back false. Answering Replace anyway ends the run as Cancelled.
        TransferJob job(ops, [&](const ConflictQuestion& q) {
            canReplace = q.canReplace;
            return Always(ConflictChoice::Replace);
        }, {});
        TransferResult r = job.Run({f.Src(), U(name), f.Src(), true});
        EXPECT_FALSE(canReplace) << name;
        EXPECT_EQ(r.outcome, TransferOutcome::Cancelled) << name;
        // Keep Both then takes the next free name: the suffix goes before ".txt" for the file, but
        // after the whole name "dir.d" for the folder.
        TransferJob keep(ops, [](const ConflictQuestion&) { return Always(ConflictChoice::KeepBoth); }, {});
        EXPECT_TRUE(keep.Run({f.Src(), U(name), f.Src(), true}).Ok());
    }
    EXPECT_EQ(f.Names("src"), (std::vector<std::string>{"a (2).txt", "a.txt", "dir.d", "dir.d (2)"}));
    EXPECT_EQ(f.dir.Read("src/a (2).txt"), "alpha");
}

TEST(Transfer, CancelInTheMiddleLeavesNothingUnderTheFinalName)
{
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "move across volumes");
        Fixture f;
        // Files of 3 MiB make at least two progress reports with bytes done come before the end,
        // so the callback can cancel on the second.
        f.dir.Write("src/big.bin", std::string(3 << 20, 'x'));
        f.dir.MakeFolder("src/tree");
        f.dir.Write("src/tree/big.bin", std::string(3 << 20, 'y'));
        TestOps ops;
        // With other volumes set, a move also has bytes to copy, so both modes have something to
        // cancel.
        ops.otherVolume = true;
        for (const char* name : {"big.bin", "tree"}) {
            int chunks = 0;
            TransferResult r = f.Run(name, copy, ops, {}, [&](const TransferProgress& p) {
                if (p.doneBytes > 0) ++chunks;
                return chunks < 2;
            });
            EXPECT_EQ(r.outcome, TransferOutcome::Cancelled) << name;
            // Nothing may be left in dst, not even a part file.
            EXPECT_EQ(f.Names("dst"), std::vector<std::string>{}) << name;
        }
        EXPECT_EQ(f.dir.Read("src/big.bin").size(), 3u << 20);
        EXPECT_EQ(f.dir.Read("src/tree/big.bin").size(), 3u << 20);
    }
}

TEST(Transfer, BadInputIsRefusedBeforeTheDiskIsTouched)
{
    struct Case {
        const char* what;
        const char* name;
        const char* destination; // below the test folder
        bool copy;
        bool readOnlyTarget;
        TransferFailure failure;
    };
    // A destination that is a file counts as missing. A move into the folder it is already in is
    // refused as SameFolder, while a copy there goes on to the conflict question instead.
    const Case cases[] = {
        {"vanished source", "gone.txt", "dst", true, false, TransferFailure::SourceMissing},
        {"no such destination", "a.txt", "nowhere", true, false, TransferFailure::DestinationMissing},
        {"destination is a file", "a.txt", "dst/file", true, false, TransferFailure::DestinationMissing},
        {"into the folder itself", "tree", "src/tree", true, false, TransferFailure::InsideSource},
        {"into its own subfolder", "tree", "src/tree/sub", false, false, TransferFailure::InsideSource},
        {"move into its own folder", "a.txt", "src", false, false, TransferFailure::SameFolder},
        {"destination not writable", "a.txt", "dst", true, true, TransferFailure::NoWriteAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.dir.Write("src/a.txt", "alpha");
        f.dir.MakeFolder("src/tree");
        f.dir.MakeFolder("src/tree/sub");
        f.dir.Write("dst/file", "f");
        TestOps ops;
        ops.readOnlyTarget = c.readOnlyTarget;
        TransferJob job(ops, {}, {});
        // Bytes() gives the test folder as raw bytes. The destination is built there and widened
        // by U.
        const std::string destination = f.dir.Bytes() + "/" + c.destination;
        TransferResult r = job.Run({f.Src(), U(c.name), U(destination), c.copy});
        EXPECT_EQ(r.outcome, TransferOutcome::Failed);
        EXPECT_EQ(r.failure, c.failure);
        // Both trees are compared entry by entry afterwards, to show that no case created, moved
        // or deleted anything.
        EXPECT_EQ(f.Names("src"), (std::vector<std::string>{"a.txt", "tree"}));
        EXPECT_EQ(f.Names("dst"), std::vector<std::string>{"file"});
        EXPECT_EQ(f.Names("src/tree"), std::vector<std::string>{"sub"});
    }
}

TEST(Transfer, FullDiskDuringCopyKeepsTheSourceAndLeavesNoPart)
{
    for (bool copy : {true, false}) {
        for (const char* name : {"a.txt", "tree"}) {
            SCOPED_TRACE(std::string(copy ? "copy " : "move ") + name);
            Fixture f;
            f.dir.Write("src/a.txt", "alpha");
            f.dir.MakeFolder("src/tree");
            f.dir.Write("src/tree/b.txt", "beta");
            TestOps ops;
            // With other volumes set, even a move copies bytes, so the fake full disk hits both
            // modes. The half file TestOps wrote must be gone from dst, and the sources must stay
            // whole.
            ops.otherVolume = true;
            ops.fullDisk = true;
            TransferResult r = f.Run(name, copy, ops);
            EXPECT_EQ(r.outcome, TransferOutcome::Failed);
            EXPECT_EQ(r.failure, TransferFailure::NoSpace);
            EXPECT_FALSE(r.sourceGone);
            EXPECT_EQ(f.Names("dst"), std::vector<std::string>{});
            EXPECT_EQ(f.dir.Read("src/a.txt"), "alpha");
            EXPECT_EQ(f.dir.Read("src/tree/b.txt"), "beta");
        }
    }
}

TEST(Transfer, NamesThatAreNotUtf8AreCopiedAndMovedAsTheyAre)
{
    Fixture f;
    // Bytes that do not form UTF-8 give a name that comes through only if it is handled as raw
    // bytes all the way.
    const std::string name = "caf\xe9-\xff.txt";
    f.dir.Write("src/" + name, "bytes");
    TestOps ops;
    EXPECT_TRUE(f.Run(name, true, ops).Ok());
    EXPECT_EQ(f.dir.Read("dst/" + name), "bytes");
    // Moving onto the earlier copy with Keep Both checks that the suffix goes in before ".txt" and
    // leaves the other bytes alone.
    TransferResult r = f.Run(name, false, ops, [](const ConflictQuestion&) { return Always(ConflictChoice::KeepBoth); });
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(f.Names("dst"), (std::vector<std::string>{"caf\xe9-\xff (2).txt", name}));
    EXPECT_FALSE(f.dir.Exists("src/" + name));
}

TEST(Transfer, FreeNameCountsPastTakenNames)
{
    Fixture f;
    f.dir.Write("dst/a.txt", "");
    f.dir.Write("dst/a (2).txt", "");
    f.dir.MakeFolder("dst/v1.0");
    FileOps ops;
    // "a (2).txt" is taken, so counting goes on to 3. The folder "v1.0" is not split at its dot,
    // and ".hidden" keeps no extension, so both get the suffix at the end.
    EXPECT_EQ(FreeName(ops, f.Dst(), u"a.txt", false), u"a (3).txt");
    EXPECT_EQ(FreeName(ops, f.Dst(), u"v1.0", true), u"v1.0 (2)");
    EXPECT_EQ(FreeName(ops, f.Dst(), u".hidden", false), u".hidden (2)");
}

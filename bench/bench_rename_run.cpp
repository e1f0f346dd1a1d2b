// A batch rename of a folder of 100,000 files with Sequential numbering: preview, rename
// run and refill of the candidate list, beside the floor of the same work done with bare
// system calls: a renameat2(RENAME_NOREPLACE) loop plus a readdir + fstatat of the folder.
//
// Each iteration renames every file, alternating the prefix (f <-> g), so the folder is
// the same size every time and nothing needs to be put back.

#include "browse/candidate_list.h"
#include "platform/folder_entries.h"
#include "rename/preview.h"
#include "rename/rename_run.h"
#include "rename/run_forecast.h"
#include "rename/undo.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#ifndef RENAME_NOREPLACE
// renameat2 is called as a raw syscall, so the flag is defined here when the system headers lack
// it.
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

constexpr int kFiles = 100000;

// Makes a fresh folder under TMPDIR, or /tmp, holding kFiles empty files named by Name, and
// removes the whole tree when it goes.
class BenchFolder {
public:
    explicit BenchFolder(char prefix)
    {
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvx-bench-XXXXXX";
        // mkdtemp replaces XXXXXX inside path_ in place, and any failure ends the process.
        if (!::mkdtemp(path_.data())) std::abort();
        for (int i = 0; i < kFiles; ++i) {
            int fd = ::open((path_ + "/" + Name(prefix, i)).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd < 0) std::abort();
            ::close(fd);
        }
    }
    ~BenchFolder()
    {
        ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }
    // For example ('f', 42) gives "f00042.dat". Five digits cover indices 0 to 99,999, so every
    // name is ten characters long.
    static std::string Name(char prefix, int i)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%c%05d.dat", prefix, i);
        return buf;
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Each iteration renames every file from one prefix to the other, then lists and stats the folder.
// The swap reverses the direction for the next pass.
void Floor(benchmark::State& state)
{
    BenchFolder folder('f');
    int dirFd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
    char from = 'f', to = 'g';
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            std::string a = BenchFolder::Name(from, i), b = BenchFolder::Name(to, i);
            // RENAME_NOREPLACE makes a rename fail when the target exists, and any failure stops
            // the process, so a prefix clash cannot pass unnoticed.
            if (syscall(SYS_renameat2, dirFd, a.c_str(), dirFd, b.c_str(), RENAME_NOREPLACE) != 0) std::abort();
        }
        DIR* dir = ::opendir(folder.Path().c_str());
        int listed = 0;
        while (dirent* e = ::readdir(dir)) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) ++listed;
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(listed);
        std::swap(from, to);
    }
    ::close(dirFd);
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// The target text is the single prefix character, with numbering from 0 and leading zeros.
tvx::RenameOptions SequentialOptions(char16_t prefix)
{
    tvx::RenameOptions o;
    o.Mode = tvx::RenameMode::Sequential;
    o.Scope = tvx::RenameScope::NameOnly;
    o.ToText = std::u16string(1, prefix);
    o.SeqStart = 0;
    o.LeadingZeros = true;
    return o;
}

std::vector<tvx::PreviewCandidate> Candidates(const tvx::CandidateList& list)
{
    std::vector<tvx::PreviewCandidate> out;
    const tvx::CandidateStore& store = list.Store();
    out.reserve(static_cast<size_t>(store.Count()));
    // Each candidate carries the stored name and the icon field of that entry.
    for (int i = 0; i < store.Count(); ++i) out.push_back({std::u16string(store.Name(i)), store.Nfo(i).icon});
    return out;
}

tvx::PreviewResult Preview(const tvx::CandidateList& list, const std::u16string& folder, char16_t prefix)
{
    // The forecast then reads the folder's current entries and its name length limit, and
    // ForecastRun checks the preview rows against them.
    tvx::PreviewResult preview = tvx::BuildPreview(Candidates(list), u"tavrenix", SequentialOptions(prefix));
    tvx::ForecastFolder forecast;
    tvx::platform::ReadEntryNames(folder, forecast.entries);
    forecast.ownFileName = u"tavrenix";
    forecast.nameLimit = tvx::platform::NameLimit(folder);
    tvx::ForecastRun(preview.rows, forecast);
    return preview;
}

// Preview, rename run with the undo record, and the refill of the candidate list.
void Tavrenix(benchmark::State& state)
{
    // The folder starts with prefix 'f', so the first run renames to 'g' and later runs alternate.
    BenchFolder folder('f');
    std::u16string path = QString::fromStdString(folder.Path()).toStdU16String();
    tvx::CandidateList list;
    list.ChangeDirectory(QString::fromStdU16String(path));
    list.Fill();
    char16_t prefix = u'g';
    // Declared outside the loop, so every run is added to one undo record.
    tvx::UndoMultipleRecord record;
    for (auto _ : state) {
        tvx::PreviewResult preview = Preview(list, path, prefix);
        tvx::RenameRunResult run = tvx::RunRename(path, preview.rows, u"tavrenix");
        // Any shortfall marks the benchmark as failed rather than timing a partial rename.
        if (run.renamed != kFiles) state.SkipWithError("not every file was renamed");
        tvx::RecordRun(record, path, false, preview.rows, run);
        // Refilling lets the next preview see the names this run produced.
        list.Fill();
        prefix = prefix == u'g' ? u'f' : u'g';
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void PreviewOnly(benchmark::State& state)
{
    BenchFolder folder('f');
    std::u16string path = QString::fromStdString(folder.Path()).toStdU16String();
    tvx::CandidateList list;
    list.ChangeDirectory(QString::fromStdU16String(path));
    list.Fill();
    for (auto _ : state) {
        // Nothing is renamed here, so every preview targets 'g' against the same folder.
        tvx::PreviewResult preview = Preview(list, path, u'g');
        benchmark::DoNotOptimize(preview.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

} // namespace

// Six iterations, an even count, so Floor and Tavrenix leave the files under their starting prefix
// 'f'.
BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(Tavrenix)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(PreviewOnly)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_MAIN();

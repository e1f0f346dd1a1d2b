// A batch rename of a folder of 100,000 files through the main window, as a user does
// it: "Preview Result" (new names, collision marks, the preview list painted), "&Rename
// Now" (the moves, the undo record, the refill of the candidate list keeping the chosen
// entry, the list painted). Beside it, the floor: a readdir + fstatat listing, a
// renameat2(RENAME_NOREPLACE) loop and the listing again, run in turn with it.
//
// A second benchmark runs the same rename with the undo journal and without it, in turn,
// in one window: the journal's cost is the difference (CPU and wall time, as the journal
// waits for the disk once before the run and once at its end). On a loaded machine that
// difference is smaller than the rounds' spread; a third benchmark therefore counts the
// journal's own calls beside the moves of the run they guard.
//
// The journal takes the inodes of the preview's listing when the folder had not changed
// for two seconds when it was listed (as when a user looks at a folder before renaming
// in it); each round therefore starts after the folder has stood that long, outside the
// measured time.
//
// Each round renames every file, alternating the first letter (f <-> g), so the folder
// keeps its size and nothing needs to be put back. The folder is made under TMPDIR:
//   QT_QPA_PLATFORM=offscreen TMPDIR=/tmp build-rel/bench/bench_ui_rename_run
//   QT_QPA_PLATFORM=offscreen TMPDIR=/dev/shm build-rel/bench/bench_ui_rename_run

#include "app/main_window.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "bench_support.h"
#include "bench_ui_support.h"
#include "platform/folder_entries.h"
#include "platform/state_files.h"
#include "rename/rename_run.h"
#include "rename/run_forecast.h"
#include "rename/undo_journal_store.h"
#include "rename/ui/rename_commands.h"
#include "text/message_sink.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <chrono>
#include <dirent.h>
#include <sys/syscall.h>
#include <thread>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

constexpr int kFiles = 100000;

std::string Name(char prefix, int i)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%06d.dat", prefix, i);
    return buf;
}

int ListFolder(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    int listed = 0;
    while (dirent* e = ::readdir(dir)) {
        struct stat st;
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) ++listed;
    }
    ::closedir(dir);
    return listed;
}

void FloorRound(const std::string& path, char from, char to)
{
    benchmark::DoNotOptimize(ListFolder(path));
    const int dirFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < kFiles; ++i) {
        if (::syscall(SYS_renameat2, dirFd, Name(from, i).c_str(), dirFd, Name(to, i).c_str(), RENAME_NOREPLACE) != 0)
            std::abort();
    }
    ::close(dirFd);
    benchmark::DoNotOptimize(ListFolder(path));
}

// Lets a folder stand unchanged long enough for the preview's listing to count as settled.
void LetFolderSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

// Any message (a failed row) would be a fault of the benchmark: count them.
class CountingSink : public tvx::MessageSink {
public:
    int Show(const tvx::Message&) override { return ++shown, 1; }
    int shown = 0;
};

void WindowRound(tvx::TfrmTVX& window, char from, char to)
{
    window.cbxFrom()->setEditText(QString(QLatin1Char(from)));
    window.cbxTo()->setEditText(QString(QLatin1Char(to)));
    window.action(QStringLiteral("atPreview"))->trigger();
    QApplication::processEvents();
    window.CandidateList()->view()->viewport()->repaint();
    window.Pages().btnRename->click();
    QApplication::processEvents();
    window.CandidateList()->view()->viewport()->repaint();
}

void BM_PreviewRenameRefill(benchmark::State& state)
{
    bench::TempFolder floorFolder("tvx-bench-floor");
    bench::TempFolder windowFolder("tvx-bench-rename");
    for (int i = 0; i < kFiles; ++i) {
        bench::MakeFile(floorFolder.Sub(Name('f', i)), 0, 1600000000);
        bench::MakeFile(windowFolder.Sub(Name('f', i)), 0, 1600000000);
    }
    CountingSink messages;
    tvx::ScopedMessageSink route(&messages);
    tvx::TfrmTVX window{&tvx::platform::MountedVolumes};
    window.show();
    QApplication::processEvents();
    window.Navigation()->Tree()->NavigateTo(QString::fromStdString(windowFolder.Path()));
    QApplication::processEvents();
    window.CandidateList()->SetChosenIndex(500);

    char floorFrom = 'f', windowFrom = 'f';
    auto swap = [](char& c) { c = c == 'f' ? 'g' : 'f'; };
    for (auto _ : state) {
        auto a = bench::Alternate(
            6,
            [&] {
                FloorRound(floorFolder.Path(), floorFrom, floorFrom == 'f' ? 'g' : 'f');
                swap(floorFrom);
            },
            [&] {
                WindowRound(window, windowFrom, windowFrom == 'f' ? 'g' : 'f');
                swap(windowFrom);
            },
            LetFolderSettle);
        bench::Report(state, a);
    }
    state.counters["candidates"] = window.CandidateList()->ItemCount();
    if (messages.shown > 0) state.SkipWithError("the rename reported failures");
}

void BM_RenameRunJournalOnOff(benchmark::State& state)
{
    bench::TempFolder folder("tvx-bench-journal");
    for (int i = 0; i < kFiles; ++i) bench::MakeFile(folder.Sub(Name('f', i)), 0, 1600000000);
    CountingSink messages;
    tvx::ScopedMessageSink route(&messages);
    tvx::TfrmTVX window{&tvx::platform::MountedVolumes};
    window.show();
    QApplication::processEvents();
    window.Navigation()->Tree()->NavigateTo(QString::fromStdString(folder.Path()));
    QApplication::processEvents();
    auto* commands = window.findChild<tvx::TRenameCommands*>();
    if (!commands || !commands->State().journal.Enabled()) {
        state.SkipWithError("the window keeps no journal");
        return;
    }
    const tvx::UndoJournalStore on = commands->State().journal;
    const tvx::UndoJournalStore off{std::u16string()};

    char from = 'f';
    std::vector<double> offWall, onWall;
    auto round = [&](const tvx::UndoJournalStore& journal, std::vector<double>& wall) {
        commands->State().journal = journal;
        LetFolderSettle();
        double start = bench::WallMs();
        WindowRound(window, from, from == 'f' ? 'g' : 'f');
        wall.push_back(bench::WallMs() - start);
        from = from == 'f' ? 'g' : 'f';
    };
    for (auto _ : state) {
        auto a = bench::Alternate(
            10, [&] { round(off, offWall); }, [&] { round(on, onWall); });
        bench::Report(state, a);
        state.counters["off_wall_ms"] = bench::Median(offWall);
        state.counters["on_wall_ms"] = bench::Median(onWall);
        state.counters["wall_ratio"] = bench::Median(onWall) / bench::Median(offWall);
    }
    if (messages.shown > 0) state.SkipWithError("the rename reported failures");
    if (!tvx::platform::FileExists(on.RecordPath())) state.SkipWithError("no journal was written");
}

// The journal's own calls beside the run they guard, without the window: the preview's
// listing and forecast (not counted), then the run with the journal written before it
// and completed after it. floor_cpu_ms: the run's moves; job_cpu_ms: the journal's calls.
void BM_JournalBesideTheRun(benchmark::State& state)
{
    bench::TempFolder folder("tvx-bench-journal-calls");
    bench::TempFolder stateFolder("tvx-bench-journal-state");
    for (int i = 0; i < kFiles; ++i) bench::MakeFile(folder.Sub(Name('f', i)), 0, 1600000000);
    const std::u16string path(folder.Path().begin(), folder.Path().end());
    tvx::UndoJournalStore journal(std::u16string(stateFolder.Path().begin(), stateFolder.Path().end()));
    tvx::NamePool names;
    std::vector<tvx::PreviewRow> forward, back;
    for (int i = 0; i < kFiles; ++i) {
        const std::string f = Name('f', i), g = Name('g', i);
        const std::u16string_view from = names.Add(std::u16string(f.begin(), f.end()));
        const std::u16string_view to = names.Add(std::u16string(g.begin(), g.end()));
        forward.push_back({to, from});
        back.push_back({from, to});
    }
    bool toG = true;
    bool journaled = true;
    for (auto _ : state) {
        bench::Alternation a;
        for (int round = 0; round < 10; ++round) {
            std::vector<tvx::PreviewRow>& rows = toG ? forward : back;
            LetFolderSettle();
            tvx::ListedEntries listed;
            tvx::RunForecast forecast;
            forecast.Start(
                rows,
                [&](const tvx::EntryVisitor& visit) { tvx::platform::ForEachEntryName(path, visit, &listed.stamp); },
                u"tavrenix", 255);
            listed.inodes = forecast.MovedInodes(rows);
            std::vector<tvx::platform::EntryIdentity> ids;
            double start = bench::CpuMs();
            journaled = journal.BeginRun(path, rows, u"tavrenix", ids, listed) && journaled;
            double journalMs = bench::CpuMs() - start;
            start = bench::CpuMs();
            tvx::RenameRunResult result = tvx::RunRename(path, rows, u"tavrenix");
            a.floorMs.push_back(bench::CpuMs() - start);
            start = bench::CpuMs();
            journal.EndRun(result);
            a.jobMs.push_back(journalMs + bench::CpuMs() - start);
            if (result.failed > 0) state.SkipWithError("the rename failed");
            journaled = journaled && ids[0].Known();
            toG = !toG;
        }
        bench::Report(state, a);
    }
    if (!journaled) state.SkipWithError("no journal was written");
}

} // namespace

BENCHMARK(BM_PreviewRenameRefill)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// floor_cpu_ms: without the journal; job_cpu_ms: with it.
BENCHMARK(BM_RenameRunJournalOnOff)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// floor_cpu_ms: the run's moves; job_cpu_ms: the journal's calls around them.
BENCHMARK(BM_JournalBesideTheRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunWidgetBenchmarks(argc, argv); }

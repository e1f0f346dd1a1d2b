// The preview of a folder of 100,000 or 1,000,000 files in the main window, as a user
// makes and uses it:
// - "Preview Result": the new names, the collision marks, the list painted. Beside it,
//   the floor: the same new names into a vector and each looked up among the folder's
//   names read with readdir into a hash set. Then the resident growth per preview row.
// - A click on one row's check box (the marks re-made, the status, the repaint), on the
//   first row (every later row after it is looked at), in the middle and near the end.
//   Floor: the repaint of the list alone.
// - "Check All / None" with the repaint, checking all and checking none counted apart
//   (job_cpu_ms is the median of both). Floor: one pass setting a flag per row and the
//   repaint.
// The folders are made under TMPDIR:
//   QT_QPA_PLATFORM=offscreen TMPDIR=/dev/shm build/bench/bench_ui_preview

#include "app/main_window.h"
#include "app/rename_pages.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "bench_support.h"
#include "bench_ui_support.h"
#include "rename/rename_rules.h"
#include "rename/ui/preview_model.h"
#include "text/message_sink.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeView>

#include <dirent.h>

#include <unordered_set>

namespace {

bench::FilledFolders& TheFolders()
{
    static bench::FilledFolders folders("tvx-bench-preview");
    return folders;
}

// Any message would be a fault of the benchmark (nothing to preview, say).
class CountingSink : public tvx::MessageSink {
public:
    int Show(const tvx::Message&) override { return ++shown, 1; }
    int shown = 0;
};

// The main window with a folder open, "document" to be replaced by "paper".
struct Window {
    CountingSink messages;
    tvx::ScopedMessageSink route{&messages};
    tvx::TfrmTVX window{&tvx::platform::MountedVolumes};

    explicit Window(const std::string& folder)
    {
        window.show();
        QApplication::processEvents();
        window.Navigation()->Tree()->NavigateTo(QString::fromStdString(folder));
        QApplication::processEvents();
        window.cbxFrom()->setEditText(QStringLiteral("document"));
        window.cbxTo()->setEditText(QStringLiteral("paper"));
    }
    QTreeView* List() const { return window.findChild<QTreeView*>(QStringLiteral("lvPreview")); }
    tvx::PreviewModel* Model() const { return List() ? qobject_cast<tvx::PreviewModel*>(List()->model()) : nullptr; }
    void Preview()
    {
        window.action(QStringLiteral("atPreview"))->trigger();
        QApplication::processEvents();
        if (List()) List()->viewport()->repaint();
    }
    void Return() { window.Pages().btnPreviewReturn->click(); }
};

tvx::RenameOptions Options()
{
    tvx::RenameOptions o;
    o.FromText = u"document";
    o.ToText = u"paper";
    return o;
}

// New names into a vector, each looked up among the folder's names.
size_t PreviewFloor(const tvx::TNrvFileListViewW& list, const std::string& folder)
{
    std::unordered_set<std::u16string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (dirent* e = ::readdir(dir)) names.emplace(e->d_name, e->d_name + std::strlen(e->d_name));
    ::closedir(dir);
    const tvx::RenameOptions options = Options();
    std::vector<std::u16string> newNames;
    size_t taken = 0;
    for (int i = 0; i < list.ItemCount(); ++i) {
        tvx::NewNameResult r = tvx::ComputeNewName(list.NameAt(i), options, nullptr);
        if (!r.changed) continue;
        taken += names.count(r.newName);
        newNames.push_back(std::move(r.newName));
    }
    return taken + newNames.size();
}

void BM_Preview(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    const std::string& folder = TheFolders().WithFiles(files);
    Window w(folder);
    const int rounds = files >= 1000000 ? 3 : 7;
    for (auto _ : state) {
        auto a = bench::Alternate(
            rounds, [&] { benchmark::DoNotOptimize(PreviewFloor(*w.window.CandidateList(), folder)); },
            [&] { w.Preview(); }, [&] { w.Return(); });
        bench::Report(state, a);
    }
    // What the preview keeps, per row, on top of the candidate list.
    bench::SettleMemory();
    const long before = bench::ResidentKiB();
    w.Preview();
    const long after = bench::ResidentKiB();
    const long peak = bench::PeakResidentKiB();
    const double rows = w.Model() ? w.Model()->rowCount() : 0;
    state.counters["rows"] = rows;
    state.counters["resident_bytes_per_row"] = rows > 0 ? (after - before) * 1024.0 / rows : 0;
    state.counters["peak_bytes_per_row"] = rows > 0 ? (peak - before) * 1024.0 / rows : 0;
    if (w.messages.shown > 0 || rows != files) state.SkipWithError("the preview did not list every file");
}

// One click on a row's check box and back, each with what the view shows.
void BM_PreviewCheckBox(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    Window w(TheFolders().WithFiles(files));
    w.Preview();
    tvx::PreviewModel* model = w.Model();
    if (!model || model->rowCount() != files) {
        state.SkipWithError("no preview");
        return;
    }
    const int rows[] = {0, files / 2, files - 2};
    bench::Alternation a;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            for (int row : rows) {
                for (Qt::CheckState check : {Qt::Unchecked, Qt::Checked}) {
                    double start = bench::CpuMs();
                    w.List()->viewport()->repaint();
                    a.floorMs.push_back(bench::CpuMs() - start);
                    start = bench::CpuMs();
                    model->setData(model->index(row, 0), check, Qt::CheckStateRole);
                    w.List()->viewport()->repaint();
                    a.jobMs.push_back(bench::CpuMs() - start);
                }
            }
        }
        bench::Report(state, a);
    }
    state.counters["worst_job_cpu_ms"] = *std::max_element(a.jobMs.begin(), a.jobMs.end());
}

void BM_PreviewCheckAllOrNone(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    Window w(TheFolders().WithFiles(files));
    w.Preview();
    tvx::PreviewModel* model = w.Model();
    QCheckBox* all = w.window.Pages().chkAllOrNone;
    if (!model || model->rowCount() != files || !all) {
        state.SkipWithError("no preview");
        return;
    }
    std::vector<char> flags(static_cast<size_t>(files), 1);
    // The clicks alternate between checking every row and none: each kind on its own.
    std::vector<double> allMs, noneMs;
    for (auto _ : state) {
        auto a = bench::Alternate(
            12,
            [&] {
                for (char& f : flags) f = !f;
                benchmark::DoNotOptimize(flags.data());
                w.List()->viewport()->repaint();
            },
            [&] {
                const double start = bench::CpuMs();
                all->click();
                w.List()->viewport()->repaint();
                (all->isChecked() ? allMs : noneMs).push_back(bench::CpuMs() - start);
            });
        bench::Report(state, a);
    }
    state.counters["check_all_cpu_ms"] = bench::Median(allMs);
    state.counters["check_none_cpu_ms"] = bench::Median(noneMs);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Preview)->Apply(Sizes);
BENCHMARK(BM_PreviewCheckBox)->Apply(Sizes);
BENCHMARK(BM_PreviewCheckAllOrNone)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) { return bench::RunWidgetBenchmarks(argc, argv); }

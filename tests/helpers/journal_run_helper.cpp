// A batch rename in a process of its own, for the tests that kill it part-way.
//   journal_run_helper run <state folder> <folder> <count> <stop>
//     renames n00000.. to m00000.. with the undo journal; <stop> 0 stops after the
//     journal is written, k after k moves (count: after the last move, before the
//     journal is marked complete), -1 never.
//   journal_run_helper undo <state folder> <stop>
//     undoes the saved record, stopping after <stop> names came back.
// At a stop it prints "stopped" and waits on its input until it is killed.

#include "rename/undo_restore.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace tvx;

namespace {

void Say(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void Stop()
{
    Say("stopped\n");
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    std::_Exit(3);
}

ProgressFn StopAt(int stop)
{
    return [stop](int done, int) {
        if (done == stop) Stop();
        return true;
    };
}

std::u16string U(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

std::u16string Numbered(char16_t first, int k)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05d", k);
    return first + U(buf);
}

int Run(UndoJournalStore& store, const std::u16string& folder, int count, int stop)
{
    NamePool names;
    std::vector<PreviewRow> rows;
    for (int k = 0; k < count; ++k) rows.push_back({names.Add(Numbered(u'm', k)), names.Add(Numbered(u'n', k))});
    std::vector<platform::EntryIdentity> ids;
    if (!store.BeginRun(folder, rows, u"tavrenix", ids)) return 2;
    if (stop == 0) Stop();
    RenameRunResult result = RunRename(folder, rows, u"tavrenix", StopAt(stop));
    store.EndRun(result);
    Say("done\n");
    return result.failed == 0 ? 0 : 1;
}

int Undo(UndoJournalStore& store, int stop)
{
    RestoredRecords restored = RestoreUndoRecords(store, {});
    if (restored.multiple.IsEmpty()) return 2;
    store.BeginUndo();
    UndoReplayResult replay = ReplayUndo(restored.multiple, StopAt(stop));
    ApplyReplay(restored.multiple, replay);
    store.SaveRecord(restored.multiple);
    Say("done\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return 2;
    const std::string mode = argv[1];
    UndoJournalStore store(U(argv[2]));
    if (mode == "run" && argc == 6) return Run(store, U(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (mode == "undo" && argc == 4) return Undo(store, std::atoi(argv[3]));
    return 2;
}

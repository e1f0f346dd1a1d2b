// A batch rename of 20,000 files in a helper process, killed with SIGKILL part-way:
// the next start finds its journal, tells the right counts, and the undo brings every
// name back with its content.
#include "core/message_recorder.h"
#include "core/temp_folder.h"
#include "rename/undo_restore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tvx;

namespace {

constexpr int kFiles = 20000;

std::string Numbered(char first, int k)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%05d", first, k);
    return buf;
}

std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Runs the helper until it prints "stopped" (then kills it) or ends by itself; returns
// what it printed.
std::string RunHelper(std::vector<std::string> args, bool kill)
{
    int out[2], in[2];
    if (::pipe(out) != 0 || ::pipe(in) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(in[0], 0);
        ::close(out[0]);
        ::close(in[1]);
        std::vector<char*> argv{const_cast<char*>(TVX_JOURNAL_HELPER)};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    std::string said;
    char buf[256];
    ssize_t got;
    while ((got = ::read(out[0], buf, sizeof buf)) > 0) {
        said.append(buf, static_cast<size_t>(got));
        if (kill && said.find("stopped\n") != std::string::npos) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::close(out[0]);
    ::close(in[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (kill) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << said;
    }
    return said;
}

int CountStarting(const TempFolder& dir, char first)
{
    int n = 0;
    for (const std::string& name : dir.Names()) n += name[0] == first;
    return n;
}

} // namespace

TEST(JournalKill, KilledRunOrUndoIsFoundCountedAndUndone)
{
    struct Case {
        const char* what;
        int runStop;  // -1: the run ends normally
        int undoStop; // -1: no undo
        int changed;  // names found changed at the next start
        bool undoQuestion;
    } cases[] = {
        {"killed once the journal is written, before the first move", 0, -1, 0, false},
        {"killed mid-run", 7000, -1, 7000, false},
        {"killed after the last move, before the journal is complete", kFiles, -1, kFiles, false},
        {"killed mid-undo", -1, 5000, kFiles - 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir, state;
        // Contents differ from file to file, so a swap would show.
        for (int k = 0; k < kFiles; ++k) dir.Write(Numbered('n', k), "content of " + std::to_string(k));

        RunHelper({"run", state.Bytes(), dir.Bytes(), std::to_string(kFiles), std::to_string(c.runStop)},
                  c.runStop >= 0);
        if (c.undoStop >= 0) RunHelper({"undo", state.Bytes(), std::to_string(c.undoStop)}, true);
        ASSERT_EQ(CountStarting(dir, 'm'), c.changed);

        UndoJournalStore store(state.Path());
        MessageRecorder messages;
        messages.answers = {kIdYes};
        RestoredRecords restored = RestoreUndoRecords(store, {});
        if (c.changed == 0) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 2u);
            std::u16string counts = U(std::to_string(c.changed)) + u" of 20000 names";
            EXPECT_NE(messages.shown[0].text.find(counts), std::u16string::npos);
            EXPECT_EQ(messages.shown[0].text.find(u"The last undo") == 0, c.undoQuestion);
            EXPECT_EQ(messages.shown[1].text, u"Undo successfully done for " + U(std::to_string(c.changed)) + u" of " +
                                                  U(std::to_string(c.changed)) + u" name(s).");
        }
        EXPECT_TRUE(restored.multiple.IsEmpty());
        std::vector<std::string> names = dir.Names();
        ASSERT_EQ(names.size(), static_cast<size_t>(kFiles));
        for (int k = 0; k < kFiles; ++k) {
            ASSERT_EQ(names[k], Numbered('n', k));
            ASSERT_EQ(dir.Read(names[k]), "content of " + std::to_string(k));
        }
        // Settled: the next start finds nothing to ask.
        MessageRecorder later;
        RestoreUndoRecords(store, {});
        EXPECT_TRUE(later.shown.empty());
    }
}

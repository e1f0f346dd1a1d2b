// Every widget test process keeps the program's state files (the undo journals) in a
// folder of its own, made at start and removed at the end: never in the user's home.
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace {

class StateHome {
public:
    StateHome()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvx-state-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
        // Without its own folder the test would reach the home's: no state at all then.
        ::setenv("XDG_STATE_HOME", path_.empty() ? "/nonexistent/tvx-state" : path_.c_str(), 1);
    }
    ~StateHome()
    {
        if (path_.empty()) return;
        ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }

private:
    std::string path_;
};

const StateHome stateHome;

} // namespace

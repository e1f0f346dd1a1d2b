#pragma once
// What the benchmarks share: folders under TMPDIR (so a run measures the file system the
// caller chose), process CPU time (the machine is shared: wall time says little), the
// resident size, and rounds that alternate the floor and the measured job in one process.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <ftw.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// TMPDIR, or /tmp when it is not set.
inline std::string TempRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// A folder under TMPDIR, removed with everything in it when the object goes.
class TempFolder {
public:
    explicit TempFolder(const char* tag = "tvx-bench")
    {
        path_ = TempRoot() + "/" + tag + "-XXXXXX";
        if (!::mkdtemp(path_.data())) {
            std::perror(path_.c_str());
            std::abort();
        }
    }
    ~TempFolder()
    {
        ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 64,
               FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Sub(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The program's state files (the undo journals) go to a folder under TMPDIR for the
// whole process, never to the user's home. A benchmark's child processes end with
// _exit, so they use their parent's folder rather than leave one of their own behind.
struct StateHome {
    StateHome()
    {
        const char* inherited = std::getenv("XDG_STATE_HOME");
        if (inherited && std::strstr(inherited, kTag)) return;
        folder.emplace(kTag);
        ::setenv("XDG_STATE_HOME", folder->Path().c_str(), 1);
    }
    static constexpr const char* kTag = "tvx-bench-state";
    std::optional<TempFolder> folder;
};
inline const StateHome kStateHome;

// An empty file with the given size and modification time (seconds since 1970).
inline void MakeFile(const std::string& path, off_t size, time_t modified)
{
    int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::abort();
    }
    if (size > 0 && ::ftruncate(fd, size) != 0) std::perror("ftruncate");
    struct timespec times[2] = {{modified, 0}, {modified, 0}};
    ::futimens(fd, times);
    ::close(fd);
}

// Photo-archive-like names in a scrambled order with ten extensions, sizes and dates.
inline void FillWithFiles(const std::string& folder, int count)
{
    static const char* kExtensions[] = {"txt", "jpg", "png", "pdf", "html", "cpp", "h", "mp3", "docx", "zip"};
    for (int i = 0; i < count; ++i) {
        char name[64];
        const long scrambled = (static_cast<long>(i) * 7919) % count;
        std::snprintf(name, sizeof name, "/document_%07ld.%s", scrambled, kExtensions[i % 10]);
        MakeFile(folder + name, (i * 37) % 100000, 1600000000 + static_cast<time_t>(i) * 61);
    }
}

// A bench root holding an empty folder and one folder per number of files asked for,
// each made once for the whole run.
class FilledFolders {
public:
    explicit FilledFolders(const char* name) : root_(name) {}
    const std::string& Empty()
    {
        if (empty_.empty()) {
            empty_ = root_.Sub("empty");
            ::mkdir(empty_.c_str(), 0755);
        }
        return empty_;
    }
    const std::string& WithFiles(int count)
    {
        std::string& path = full_[count];
        if (path.empty()) {
            path = root_.Sub("files" + std::to_string(count));
            ::mkdir(path.c_str(), 0755);
            FillWithFiles(path, count);
        }
        return path;
    }

private:
    TempFolder root_;
    std::string empty_;
    std::map<int, std::string> full_;
};

inline double CpuMs()
{
    struct timespec t;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double WallMs()
{
    struct timespec t;
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline long StatusKiB(const char* key)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long value = 0;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            value = std::strtol(line + keyLength + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

inline long ResidentKiB() { return StatusKiB("VmRSS"); }
inline long PeakResidentKiB() { return StatusKiB("VmHWM"); }

// Hands freed heap back to the system and restarts the peak, so the growth that follows
// is what the measured work keeps resident.
inline void SettleMemory()
{
    ::malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

inline double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// CPU time of the floor and of the job, each run `rounds` times in turn (floor, job,
// floor, job...), so both see the same machine load and the same caches. `between`
// runs untimed after each job (putting things back for the next round).
struct Alternation {
    std::vector<double> floorMs;
    std::vector<double> jobMs;
    double FloorMedian() const { return Median(floorMs); }
    double JobMedian() const { return Median(jobMs); }
    double Ratio() const { return FloorMedian() > 0 ? JobMedian() / FloorMedian() : 0; }
};

inline Alternation Alternate(int rounds, const std::function<void()>& floor, const std::function<void()>& job,
                             const std::function<void()>& between = {})
{
    Alternation a;
    for (int i = 0; i < rounds; ++i) {
        double start = CpuMs();
        floor();
        a.floorMs.push_back(CpuMs() - start);
        start = CpuMs();
        job();
        a.jobMs.push_back(CpuMs() - start);
        if (between) between();
    }
    return a;
}

// Puts an alternation into a benchmark's counters and its time (the job's median).
inline void Report(benchmark::State& state, const Alternation& a)
{
    state.SetIterationTime(a.JobMedian() / 1e3);
    state.counters["floor_cpu_ms"] = a.FloorMedian();
    state.counters["job_cpu_ms"] = a.JobMedian();
    state.counters["ratio"] = a.Ratio();
}

} // namespace bench

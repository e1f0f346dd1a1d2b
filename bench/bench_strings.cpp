// NrvStringsW beside a std::vector<std::u16string> doing the same work with the same
// locale comparison.

#include "platform/locale_compare.h"
#include "text/nrv_strings_w.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 100000;

// File-like names in a scrambled order, the same every run.
const std::vector<std::u16string>& FileNames() {
    // Built once on first use and shared. The index i after the underscore makes every name
    // distinct.
    static const std::vector<std::u16string> names = [] {
        std::vector<std::u16string> out;
        out.reserve(kItems);
        uint32_t state = 12345;
        const char* stems[] = {"IMG_", "holiday ", "Scan-", "report_v", "track "};
        const char* extensions[] = {".jpg", ".png", ".pdf", ".mp3", ".txt"};
        for (int i = 0; i < kItems; ++i) {
            // A linear congruential step from seed 12345: the stem comes from state % 5 and the
            // extension from (state >> 8) % 5.
            state = state * 1664525u + 1013904223u;
            std::string name = std::string(stems[state % 5]) + std::to_string(state % 1000003) +
                               "_" + std::to_string(i) + extensions[(state >> 8) % 5];
            out.emplace_back(name.begin(), name.end());
        }
        return out;
    }();
    return names;
}

// The same comparison orders the vector sort and its lower_bound search, so the search runs on the
// order the sort made.
bool Before(const std::u16string& a, const std::u16string& b) {
    return tvx::platform::LocaleCompare(a, b, true) < 0;
}

void FillSorted(tvx::NrvStringsW& list) {
    // The sorted mode is set before any Add, so it holds for all 100,000 additions.
    list.SetSorted(true, false);
    for (const auto& name : FileNames())
        list.Add(name.c_str());
}

// The fast way to the same sorted list: append everything, then one stable sort.
std::vector<std::u16string> SortedVector() {
    std::vector<std::u16string> v;
    v.reserve(FileNames().size());
    for (const auto& name : FileNames())
        v.push_back(name);
    // A stable sort keeps names that compare equal in their generation order.
    std::stable_sort(v.begin(), v.end(), Before);
    return v;
}

void BM_SortedAdd_NrvStringsW(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so each iteration fills from empty, and the list's destruction is
        // timed too.
        tvx::NrvStringsW list;
        FillSorted(list);
        benchmark::DoNotOptimize(list.Count());
    }
}

void BM_SortedAdd_Vector(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedVector().size());
}

// 1,000 look-ups of names that are in the list.
void BM_Find_NrvStringsW(benchmark::State& state) {
    tvx::NrvStringsW list;
    FillSorted(list);
    for (auto _ : state)
        for (int i = 0; i < kItems; i += 100)
            benchmark::DoNotOptimize(list.Find(FileNames()[i].c_str()));
}

void BM_Find_Vector(benchmark::State& state) {
    auto v = SortedVector();
    for (auto _ : state)
        for (int i = 0; i < kItems; i += 100)
            benchmark::DoNotOptimize(std::lower_bound(v.begin(), v.end(), FileNames()[i], Before));
}

// One insertion at index 0 of a 100,000-item list (and its removal, to keep the size).
void BM_InsertAt0_NrvStringsW(benchmark::State& state) {
    tvx::NrvStringsW list;
    // Filled without SetSorted, in generation order.
    for (const auto& name : FileNames())
        list.Add(name.c_str());
    for (auto _ : state) {
        list.InsertAt(0, u"new first name.txt");
        // Removing right after inserting keeps the list at 100,000 items on every iteration.
        list.Delete(0, true);
    }
}

void BM_InsertAt0_Vector(benchmark::State& state) {
    std::vector<std::u16string> v(FileNames());
    for (auto _ : state) {
        v.insert(v.begin(), u"new first name.txt");
        // Both calls shift every element of the vector by one place.
        v.erase(v.begin());
    }
}

void BM_JoinSetText_NrvStringsW(benchmark::State& state) {
    tvx::NrvStringsW list;
    for (const auto& name : FileNames())
        list.Add(name.c_str());
    // A single copy is reused across iterations, each SetText receiving the whole joined text.
    tvx::NrvStringsW copy;
    for (auto _ : state) {
        int64_t units = 0;
        const char16_t* joined = list.JoinText(&units);
        copy.SetText(joined, true);
        benchmark::DoNotOptimize(copy.Count());
    }
}

void BM_JoinSetText_Vector(benchmark::State& state) {
    const auto& v = FileNames();
    for (auto _ : state) {
        std::u16string joined;
        for (const auto& name : v)
            joined.append(name).append(u"\r\n");
        std::vector<std::u16string> copy;
        size_t start = 0;
        // Splits at each '\n', strips trailing '\r's, and drops empty lines: "a\r\nb\r\n" gives
        // "a" and "b", with nothing after the final newline.
        for (size_t end; (end = joined.find(u'\n', start)) != std::u16string::npos;
             start = end + 1) {
            size_t stop = end;
            while (stop > start && joined[stop - 1] == u'\r')
                --stop;
            // Empty lines are dropped, as for blank lines in the joined text.
            if (stop > start) copy.emplace_back(joined, start, stop - start);
        }
        benchmark::DoNotOptimize(copy.size());
    }
}

} // namespace

BENCHMARK(BM_SortedAdd_NrvStringsW)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedAdd_Vector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find_NrvStringsW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find_Vector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAt0_NrvStringsW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAt0_Vector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JoinSetText_NrvStringsW)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinSetText_Vector)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

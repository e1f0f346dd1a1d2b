// 100,000 realistic file names through ComputeNewName in each mode, beside the floor of
// the same work done with a plain std::u16string find-and-replace loop.

#include "rename/rename_rules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr size_t kNameCount = 100000;

// Each char becomes one char16_t by value, which maps ASCII unchanged; every generated name is
// ASCII.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// A fixed mix of camera, document, music and download names.
const std::vector<std::u16string>& Names()
{
    // Built once, on the first call, and shared by every benchmark, so all modes and floors work
    // on the same 100,000 names.
    static const std::vector<std::u16string> names = [] {
        const char* stems[] = {"IMG_", "DSC", "holiday_2023_", "Report Q3 final (", "track ",
                               "scan_", "Screenshot from 2024-05-", "invoice_no_", "VID_2022",
                               "backup.tar."};
        const char* extensions[] = {".JPG", ".jpg", ".png", ").docx", " - some artist.mp3",
                                    ".pdf", ".png", "_paid.xlsx", "_final.mp4", "gz"};
        std::vector<std::u16string> out;
        out.reserve(kNameCount);
        uint32_t state = 12345;
        for (size_t i = 0; i < kNameCount; ++i) {
            // A linear congruential step from seed 12345, so the sequence is identical on every
            // run.
            state = state * 1103515245u + 12345u;
            // The stem and the extension share the same kind, so they always come as matched
            // pairs, for example stem 3 "Report Q3 final (" with ").docx".
            const size_t kind = (state >> 16) % 10;
            out.push_back(Widen(stems[kind] + std::to_string(state % 100000) + extensions[kind]));
        }
        return out;
    }();
    return names;
}

// Passing the summed length to DoNotOptimize keeps the computed names from being thrown away;
// items processed are the iterations times 100,000.
void Report(benchmark::State& state, size_t totalLength)
{
    benchmark::DoNotOptimize(totalLength);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kNameCount));
}

void RunEngine(benchmark::State& state, const tvx::RenameOptions& options)
{
    size_t total = 0;
    for (auto _ : state) {
        // As in a run, only the Sequential mode prepares numbers.
        const bool numbered = options.Mode == tvx::RenameMode::Sequential;
        // The Seq is made anew on every pass, so numbering restarts at the start value for each
        // sweep over the names.
        tvx::Seq seq = tvx::MakeRunSeq(options, numbered ? int32_t(kNameCount) : 0);
        for (const auto& name : Names())
            total += tvx::ComputeNewName(name, options, &seq).newName.size();
    }
    Report(state, total);
}

// Returns the index of the last dot, or the full length when there is none. For "backup.tar." +
// "4567" + "gz" the last dot is at index 10, so "4567gz" counts as the extension.
size_t NamePartEnd(const std::u16string& name)
{
    const size_t dot = name.rfind(u'.');
    return dot == std::u16string::npos ? name.size() : dot;
}

// Common, Name Only, From '_' to '-', All Matches.
tvx::RenameOptions CommonOptions(bool caseSensitive)
{
    // Designated initializers must follow the declaration order of the RenameOptions fields.
    return {.Mode = tvx::RenameMode::Common, .Range = tvx::RenameRange::AllMatches,
            .CaseSensitive = caseSensitive, .FromText = u"_", .ToText = u"-"};
}

void BM_CommonAllMatches(benchmark::State& state) { RunEngine(state, CommonOptions(true)); }
void BM_CommonAllMatchesIgnoringCase(benchmark::State& state)
{
    RunEngine(state, CommonOptions(false));
}

void BM_FloorCommonAllMatches(benchmark::State& state)
{
    const std::u16string from = u"_", to = u"-";
    size_t total = 0;
    for (auto _ : state) {
        for (const auto& name : Names()) {
            std::u16string s(name);
            size_t end = NamePartEnd(s);
            bool changed = false;
            // The bound pos + from.size() <= end stops matches that would reach into the
            // extension. The search resumes after the inserted text, so replaced text is not
            // searched again.
            for (size_t pos = s.find(from); pos != std::u16string::npos && pos + from.size() <= end;
                 pos = s.find(from, pos + to.size())) {
                s.replace(pos, from.size(), to);
                // The end of the name part moves by the size difference; with "_" and "-" of equal
                // length it stays put.
                end = end + to.size() - from.size();
                changed = true;
            }
            // Unchanged names add nothing, so total sums only the names that would be renamed.
            total += changed ? s.size() : 0;
        }
    }
    Report(state, total);
}

// Sequential, Name Only, empty From, To 'photo_', Str+No., Start 1, LZ.
void BM_SequentialEmptyFrom(benchmark::State& state)
{
    RunEngine(state, {.Mode = tvx::RenameMode::Sequential, .ToText = u"photo_", .SeqStart = 1,
                      .LeadingZeros = true});
}

void BM_FloorSequentialEmptyFrom(benchmark::State& state)
{
    const std::u16string to = u"photo_";
    // The number of digits in 100000, which is 6, so 42 becomes "000042" and "IMG_123.JPG" becomes
    // "photo_000042.JPG".
    const int width = int(std::to_string(kNameCount).size());
    size_t total = 0;
    for (auto _ : state) {
        // Numbering restarts at 1 on each pass, matching SeqStart = 1 in the engine run.
        int number = 1;
        for (const auto& name : Names()) {
            std::u16string digits = Widen(std::to_string(number++));
            // std::max keeps the pad count at zero when a number already has the full width.
            digits.insert(0, size_t(std::max(0, width - int(digits.size()))), u'0');
            std::u16string s(name);
            s.replace(0, NamePartEnd(s), to + digits);
            total += s.size();
        }
    }
    Report(state, total);
}

// Conditional, Name Only, From Index 3, count 2, To 'X'.
void BM_ConditionalFromIndex(benchmark::State& state)
{
    RunEngine(state, {.Mode = tvx::RenameMode::Conditional, .ToText = u"X",
                      .CondPosition = tvx::CondPos::FromIndex, .CondIndex = 3, .CondCount = 2});
}

void BM_FloorConditionalFromIndex(benchmark::State& state)
{
    const std::u16string to = u"X";
    const size_t index = 2, count = 2;
    size_t total = 0;
    for (auto _ : state) {
        for (const auto& name : Names()) {
            const size_t end = NamePartEnd(name);
            if (index >= end) continue;
            std::u16string s(name);
            // Replaces up to two units starting at offset 2, clipped at the name part:
            // "IMG_77.jpg" becomes "IMX77.jpg". Names whose name part ends at or before offset 2
            // are skipped above.
            s.replace(index, std::min(count, end - index), to);
            total += s.size();
        }
    }
    Report(state, total);
}

BENCHMARK(BM_CommonAllMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommonAllMatchesIgnoringCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCommonAllMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialEmptyFrom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSequentialEmptyFrom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConditionalFromIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorConditionalFromIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

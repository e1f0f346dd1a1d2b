// Loading and saving a settings file of 11 sections with 200 keys each, beside a plain
// read and write of a file of the same size.
#include "platform/atomic_file.h"
#include "settings/nrv_ini_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSections = 11;
constexpr int kKeysPerSection = 200; // half integer, half text entries

// Each section gets kKeysPerSection / 2 = 100 key indices, and each index writes two entries, so a
// section holds 200 entries and the store 11 × 200 = 2,200.
void Fill(tvx::NrvIniFile& store)
{
    // The empty load runs before any write, so the writes start from the store as an empty
    // document leaves it.
    store.LoadFromBytes({});
    for (int section = 1; section <= kSections; ++section) {
        for (int key = 0; key < kKeysPerSection / 2; ++key) {
            std::u16string number = QString::number(key).toStdU16String();
            // The integer value is the index times 7, so int_99 stores 693; the text entry is the
            // same path for every key.
            store.WriteInt(section, u"int_" + number, key * 7);
            store.WriteText(section, u"text_" + number, u"/home/user/Pictures/holiday");
        }
    }
}

// Each benchmark builds its own Fixture, so the file is written once per benchmark, into a fresh
// folder that QTemporaryDir removes when the fixture goes.
struct Fixture {
    QTemporaryDir dir;
    // This initializer and the next one use dir, which must stay declared above them, because
    // members are initialized in declaration order.
    std::u16string iniPath = dir.filePath("tavrenix.ini").toStdU16String();
    std::string plainPath = dir.filePath("plain.bin").toStdString();
    // The serialized store: the plain file and the parse benchmark use it as content, and every
    // throughput figure is its size times the iterations.
    std::vector<uint8_t> bytes;

    Fixture()
    {
        tvx::NrvIniFile store(u"v2013");
        Fill(store);
        store.SetFilePath(iniPath);
        store.SaveFile();
        bytes = store.SaveToBytes();
    }
};

void PlainWrite(const std::string& path, const std::vector<uint8_t>& bytes, bool sync)
{
    // O_TRUNC makes each call replace the previous content, so the file keeps the size of one
    // write.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Wrapping the result keeps the write call from being dropped.
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    if (sync) ::fsync(fd);
    ::close(fd);
}

void BM_IniLoadFile(benchmark::State& state)
{
    Fixture fixture;
    tvx::NrvIniFile store(u"v2013");
    store.SetFilePath(fixture.iniPath);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.LoadFile());
        // Clearing after each load means every LoadFile starts from an empty store, not from the
        // sections of the previous load.
        store.ClearSections();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixture.bytes.size()));
}
BENCHMARK(BM_IniLoadFile);

void BM_PlainReadSameSize(benchmark::State& state)
{
    Fixture fixture;
    // The plain file is written without fsync before timing, so the read measures a file of the
    // same size as the settings file.
    PlainWrite(fixture.plainPath, fixture.bytes, false);
    const std::u16string path = QString::fromStdString(fixture.plainPath).toStdU16String();
    std::vector<uint8_t> read;
    // The same buffer is passed each time, so every iteration reads into one vector.
    for (auto _ : state) benchmark::DoNotOptimize(tvx::platform::ReadWholeFile(path, read));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixture.bytes.size()));
}
BENCHMARK(BM_PlainReadSameSize);

void BM_IniSaveFile(benchmark::State& state)
{
    Fixture fixture;
    tvx::NrvIniFile store(u"v2013");
    Fill(store);
    store.SetFilePath(fixture.iniPath);
    for (auto _ : state) benchmark::DoNotOptimize(store.SaveFile());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixture.bytes.size()));
}
BENCHMARK(BM_IniSaveFile)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteSameSize(benchmark::State& state)
{
    Fixture fixture;
    // The argument comes from Arg(0) or Arg(1) below, which gives one run without fsync and one
    // with it.
    const bool sync = state.range(0) != 0;
    for (auto _ : state) PlainWrite(fixture.plainPath, fixture.bytes, sync);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixture.bytes.size()));
    state.SetLabel(sync ? "with fsync" : "no fsync");
}
BENCHMARK(BM_PlainWriteSameSize)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The in-memory halves: parsing and building the bytes without the disk.
void BM_IniParseBytes(benchmark::State& state)
{
    Fixture fixture;
    tvx::NrvIniFile store(u"v2013");
    for (auto _ : state) benchmark::DoNotOptimize(store.LoadFromBytes(fixture.bytes));
}
BENCHMARK(BM_IniParseBytes);

void BM_IniBuildBytes(benchmark::State& state)
{
    tvx::NrvIniFile store(u"v2013");
    Fill(store);
    // The store is filled once outside the loop, so only the serialization is timed.
    for (auto _ : state) benchmark::DoNotOptimize(store.SaveToBytes());
}
BENCHMARK(BM_IniBuildBytes);

} // namespace

BENCHMARK_MAIN();

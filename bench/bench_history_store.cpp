// The cost of recording one calculation: building the entry, encoding it and
// appending its line to the history file (open, shared lock, one write,
// close), in a temporary folder. Also the compaction check that follows an
// append, on a file that needs none and on one that does.
#include "history/HistoryCodec.h"
#include "history/HistoryStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class Folder {
public:
    Folder() {
        char name[] = "/tmp/bench-history-XXXXXX";
        m_path = ::mkdtemp(name);
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string File() const { return m_path + "/quillfen/Turnwise/history.jsonl"; }

private:
    std::string m_path;
};

CalcState CrossState() {
    CalcState state;
    state.aText = "1 2 3";
    state.bText = "4 5 6";
    state.resultText = "-3 6 -3";
    return state;
}

void BM_RecordEntry(benchmark::State& state) {
    const Folder folder;
    HistoryStore store(folder.File());
    const CalcState calc = CrossState();
    for (auto _ : state) {
        HistoryEntry entry = MakeHistoryEntry(CalcOp::Cross, false, calc, {}, HistoryTimeNow());
        entry.line = EncodeHistoryEntry(entry);
        if (!store.Append(entry)) {
            state.SkipWithError(store.Error().c_str());
            break;
        }
        benchmark::DoNotOptimize(entry);
    }
}
BENCHMARK(BM_RecordEntry)->Unit(benchmark::kMicrosecond);

// The check after an append on a file of 9,000 lines: below the size that
// could need compaction it is one stat.
void BM_CompactionCheckOfAFileThatNeedsNone(benchmark::State& state) {
    const Folder folder;
    HistoryStore store(folder.File());
    HistoryEntry entry = MakeHistoryEntry(CalcOp::Cross, false, CrossState(), {}, HistoryTimeNow());
    store.Append(entry);
    {
        std::ofstream out(folder.File(), std::ios::app);
        const std::string line = EncodeHistoryEntry(entry) + "\n";
        for (int i = 0; i < 9000; ++i) {
            out << line;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.CompactIfLong());
    }
}
BENCHMARK(BM_CompactionCheckOfAFileThatNeedsNone)->Unit(benchmark::kMicrosecond);

// A compaction itself: 12,001 lines rewritten to 10,000, flushed to disk.
void BM_Compaction(benchmark::State& state) {
    const Folder folder;
    const HistoryEntry entry =
        MakeHistoryEntry(CalcOp::Cross, false, CrossState(), {}, HistoryTimeNow());
    std::string bytes;
    const std::string line = EncodeHistoryEntry(entry) + "\n";
    for (int i = 0; i < 12001; ++i) {
        bytes += line;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::create_directories(std::filesystem::path(folder.File()).parent_path());
        std::ofstream(folder.File(), std::ios::trunc) << bytes;
        HistoryStore store(folder.File());
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.CompactIfLong());
    }
}
BENCHMARK(BM_Compaction)->Unit(benchmark::kMillisecond);

} // namespace

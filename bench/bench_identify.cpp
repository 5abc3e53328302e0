// Identify from the operand texts to the lines it prints: both texts read,
// every reading of each made, every pair compared, each match's line written.
#include "engine/Identify.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void RunIdentify(benchmark::State& bench, const char* a, const char* b) {
    std::size_t lines = 0;
    for (auto _ : bench) {
        const auto numbersA = ReadIdentifyNumbers(a);
        const auto numbersB = ReadIdentifyNumbers(b);
        const Identification found = Identify(*numbersA, *numbersB, kIdentifyDefaultTolerance);
        std::string text;
        for (const IdentifyMatch& match : found.matches) {
            text += IdentifyLine(found, match);
            text += '\n';
        }
        lines = found.matches.size();
        benchmark::DoNotOptimize(text);
    }
    bench.counters["lines"] = static_cast<double>(lines);
}

const bool kRegistered = [] {
    // A rotation as a matrix against its Euler angles about the fixed x, y, z
    // in degrees: the count the command was asked to answer within 50 ms.
    benchmark::RegisterBenchmark("Identify/matrix_vs_euler", [](benchmark::State& bench) {
        RunIdentify(bench,
                    "0.8660254 -0.3535534 0.3535534 0.5 0.6123724 -0.6123724 0 0.7071068 "
                    "0.7071068",
                    "45 0 30");
    });
    // Three numbers each: 52 readings of each, every pair compared.
    benchmark::RegisterBenchmark("Identify/euler_vs_euler", [](benchmark::State& bench) {
        RunIdentify(bench, "0.1 0.2 0.3", "5.7 11.5 17.2");
    });
    // No turn at all: every pair matches and every line is written.
    benchmark::RegisterBenchmark("Identify/zero_vs_zero_all_pairs", [](benchmark::State& bench) {
        RunIdentify(bench, "0 0 0", "0 0 0");
    });
    return true;
}();

} // namespace

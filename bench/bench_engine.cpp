// Each operation through the engine's entry point with typical operands:
// parse A and B, compute, format at precision 2 into the Result.
#include "engine/Engine.h"
#include "engine/OperationTable.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

struct TypicalOperands {
    CalcOp op;
    const char* a;
    const char* b;
    int inverse;
};

constexpr TypicalOperands kCases[] = {
    {CalcOp::Add, "1.5 -2.25 3", "4 5.125 -6", 0},
    {CalcOp::Subtract, "0 0 1 1.5708", "1 0 0 0.7854", 0},
    {CalcOp::Dot, "1.5 -2.25 3", "4 5.125 -6", 0},
    {CalcOp::Cross, "1.5 -2.25 3", "4 5.125 -6", 0},
    {CalcOp::Angle, "1.5 -2.25 3", "4 5.125 -6", 0},
    {CalcOp::Normalise, "1.5 -2.25 3", "", 0},
    {CalcOp::Reflect, "1.5 -2.25 3", "", 0},
    // The last pairing tried, after all four parses.
    {CalcOp::Multiply, "1.5 -2.25 3", "4 5.125 -6", 0},
    {CalcOp::Divide, "2", "1.5 -2.25 3", 0},
    {CalcOp::Length, "1.5 -2.25 3", "", 0},
    {CalcOp::Sin, "0.5", "", 0},
    {CalcOp::Cos, "0.5", "", 1},
    {CalcOp::Tan, "0.5", "", 0},
    {CalcOp::InvertRotation, "0 0 1 1.5708", "", 0},
    {CalcOp::RotateVector, "0 0 1 1.5708", "1.5 -2.25 3", 0},
    {CalcOp::Convert, "180", "", 0},
    {CalcOp::Pi, "", "", 0},
};

void RunOneOperation(benchmark::State& bench, const TypicalOperands& c) {
    CalcState state;
    state.aText = c.a;
    state.bText = c.b;
    state.angleType = 1;
    OperationInputs inputs;
    inputs.inverse = c.inverse;
    inputs.askReflectAxes = [] { return ReflectAxes{true, false, true}; };
    for (auto _ : bench) {
        auto error = RunOperation(c.op, state, inputs);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(state.resultText);
    }
    if (RunOperation(c.op, state, inputs)) {
        bench.SkipWithError("the typical operands were refused");
    }
}

// The refused path: every pairing parsed, then the error returned.
void RunRefused(benchmark::State& bench) {
    CalcState state;
    state.aText = std::string("1 2 3 4");
    state.bText = std::string("5");
    for (auto _ : bench) {
        auto error = RunOperation(CalcOp::Add, state, {});
        benchmark::DoNotOptimize(error);
    }
}

const bool kRegistered = [] {
    for (const TypicalOperands& c : kCases) {
        std::string name = "RunOperation/";
        name.append(FindOperation(c.op)->name);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [c](benchmark::State& bench) { RunOneOperation(bench, c); });
    }
    benchmark::RegisterBenchmark("RunOperation/add_refused", RunRefused);
    return true;
}();

} // namespace

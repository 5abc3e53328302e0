// Parse and Format of the operand text form.
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <benchmark/benchmark.h>

namespace {

void ParseVector(benchmark::State& state) {
    CVector3 v;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.Parse("1.5 -2.25e-3 4"));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(ParseVector);

void ParseRotation(benchmark::State& state) {
    CRotation r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.Parse("0.577 -0.577 0.577 2.0943951"));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(ParseRotation);

void FormatScalar(benchmark::State& state) {
    const CScalar s(3.141592653589793);
    const int precision = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.Format(precision));
    }
}
BENCHMARK(FormatScalar)->Arg(2)->Arg(9);

void FormatVector(benchmark::State& state) {
    const CVector3 v(0.23076923076923078, -0.3076923076923077, 12345.9230769230769231);
    const int precision = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.Format(precision));
    }
}
BENCHMARK(FormatVector)->Arg(2)->Arg(9);

// The vector operations whose products and sums are held with a wide exponent.
const CVector3 kLeft(1.5, -2.25, 3.0);
const CVector3 kRight(4.0, 5.125, -6.0);

void DotVectors(benchmark::State& state) {
    CVector3 a = kLeft;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.Dot(kRight));
    }
}
BENCHMARK(DotVectors);

void CrossVectors(benchmark::State& state) {
    CVector3 a = kLeft;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.Cross(kRight));
    }
}
BENCHMARK(CrossVectors);

void LengthVector(benchmark::State& state) {
    CVector3 a = kLeft;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.Length());
    }
}
BENCHMARK(LengthVector);

void NormaliseVector(benchmark::State& state) {
    CVector3 a = kLeft;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.Normalise());
    }
}
BENCHMARK(NormaliseVector);

// Components whose squares leave the double range take the wide path.
void NormaliseHugeVector(benchmark::State& state) {
    CVector3 a(1.5e200, -2.25e200, 3e200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.Normalise());
    }
}
BENCHMARK(NormaliseHugeVector);

void CrossHugeVectors(benchmark::State& state) {
    CVector3 a(1.5e200, -2.25e200, 3e200);
    const CVector3 b(4e200, 5.125e200, -6e200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.Cross(b));
    }
}
BENCHMARK(CrossHugeVectors);

} // namespace

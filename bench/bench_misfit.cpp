// Speed of the misfit evaluation: 800 random tensors against 800 random
// fault-slip data, as the random search and the analysis run it.  The
// counter evals/s counts tensor x datum x plane evaluations per second.
// Mode1OnePlane100PerTensor makes one call per tensor, as a caller that
// evaluates a few tensors at a time; QuickMode1OnePlane100 evaluates them as
// the random search does (global misfits in scratch rows of the thread).  Two scalar baselines evaluate the same
// tensors in mode 1 (angle, per-datum misfit and average): Plain, the same
// formulas as one plain loop with the C library's acos and a branch per
// case; Reference, the step-by-step reference routine of the library (3 x 3
// products, index sort).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "console/units.hpp"
#include "math/angles.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/random_sets.hpp"
#include "misfit/reference.hpp"
#include "misfit/sttonfs.hpp"

namespace vok {
namespace {

constexpr int kData = 800;
constexpr int kTensors = 800;

// Random data with nplanes planes, random tensors, and the inversion
// parameters of the given plane choice and percentage.
void set_up(int nplanes, int ifp, float pc) {
    units_capture(true);  // the start-up lines go nowhere
    sfsxstt(5);
    float p = 0.0f;
    int iglob = 1, plane = 1, type = 1;
    sfsinv4(p, iglob, plane, type, kUnitConsole, 5);
    test::random_faults(kData, nplanes, 1234u);
    test::random_tensors(kTensors, 5678u);
    p = pc;
    plane = ifp;
    sfsinv4(p, iglob, plane, type, kUnitConsole, 1);
    (void)units_take_output();
}

void count(benchmark::State& state, int nplanes) {
    state.counters["evals/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kData * kTensors * nplanes,
                                                   benchmark::Counter::kIsRate);
}

void evaluate(benchmark::State& state, int nplanes, int ifp, float pc, int mode) {
    set_up(nplanes, ifp, pc);
    for (auto _ : state) {
        sttonfs2(1, kTensors, mode);
        benchmark::DoNotOptimize(sttblk1.rstt(kTensors, test::kFtmVar));
    }
    count(state, mode == 1 && ifp <= 2 ? 1 : nplanes);
}

// The same tensors in mode 1, one call each: what a call costs beside its
// evaluation (checks, names, the look at the fault data).
void per_tensor(benchmark::State& state) {
    set_up(1, 1, 100.0f);
    for (auto _ : state) {
        for (int t = 1; t <= kTensors; ++t) sttonfs2(t, t, 1);
        benchmark::DoNotOptimize(sttblk1.rstt(kTensors, test::kFtmVar));
    }
    count(state, 1);
}

// The same tensors through the search's evaluation: global misfits only,
// in scratch rows of the thread, the result table left alone.
void quick(benchmark::State& state) {
    set_up(1, 1, 100.0f);
    QuickMisfit q;
    if (!q.prepare()) state.SkipWithError("no quick evaluation");
    for (auto _ : state) {
        for (int t = 1; t <= kTensors; ++t) {
            float g = 0.0f;
            q.global(sttblk1.sgstt.ptr(1, 1, t), sttblk1.rstt(t, test::kR0Var), g);
            sttblk1.rstt(t, test::kFtmVar) = g;
        }
        benchmark::ClobberMemory();
    }
    count(state, 1);
}

// Mode 1, plane 1, all data explained, for tensor slot t: one plain loop.
float plain_misfit(int t) {
    const float* sg = sttblk1.sgstt.ptr(1, 1, t);
    const float q = 1.0f - sttblk1.rstt(t, test::kR0Var);
    const int nfs = fsblk1.nfs;
    auto& x = fsxsttblk.rfsxstt;
    float sum = 0.0f;
    for (int i = 1; i <= nfs; ++i) {
        const float* e = fsblk1.egfs.ptr(1, 1, i, 1);
        float a[2][3];
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k)
                a[r][k] = sg[3 * r] * e[3 * k] + sg[3 * r + 1] * e[3 * k + 1] + sg[3 * r + 2] * e[3 * k + 2];
        const float t1 = a[0][0] * a[0][2] + q * a[1][0] * a[1][2];
        const float t2 = a[0][1] * a[0][2] + q * a[1][1] * a[1][2];
        const float tau = std::sqrt(t1 * t1 + t2 * t2);
        float angle = 0.0f;
        if (tau != 0.0f) {
            const float c = t1 / tau;
            if (std::fabs(c) < 1.0f)
                angle = std::acos(c) * anglerad.radtodeg;
            else
                angle = c > 0.0f ? 0.0f : 180.0f;
        }
        x(i, t, 1) = angle;
        x(i, t, 11) = angle;
        sum += angle;
    }
    return sum / static_cast<float>(nfs);
}

void plain(benchmark::State& state) {
    set_up(1, 1, 100.0f);
    for (auto _ : state) {
        for (int t = 1; t <= kTensors; ++t) sttblk1.rstt(t, test::kFtmVar) = plain_misfit(t);
        benchmark::ClobberMemory();
    }
    count(state, 1);
}

void reference(benchmark::State& state, float pc) {
    set_up(1, 1, pc);
    auto out = std::make_unique<MisfitRef>();
    for (auto _ : state) {
        for (int t = 1; t <= kTensors; ++t) {
            sttonfs_ref(t, 1, *out);
            sttblk1.rstt(t, test::kFtmVar) = out->global;
        }
        benchmark::ClobberMemory();
    }
    count(state, 1);
}

void Mode1OnePlane100(benchmark::State& s) {
    evaluate(s, 1, 1, 100.0f, 1);
}
void Mode1OnePlane50(benchmark::State& s) {
    evaluate(s, 1, 1, 50.0f, 1);
}
void Mode4TwoPlanes100(benchmark::State& s) {
    evaluate(s, 2, 1, 100.0f, 4);
}
void Mode1OnePlane100PerTensor(benchmark::State& s) {
    per_tensor(s);
}
void QuickMode1OnePlane100(benchmark::State& s) {
    quick(s);
}
void PlainMode1OnePlane100(benchmark::State& s) {
    plain(s);
}
void ReferenceMode1OnePlane100(benchmark::State& s) {
    reference(s, 100.0f);
}
void ReferenceMode1OnePlane50(benchmark::State& s) {
    reference(s, 50.0f);
}

BENCHMARK(Mode1OnePlane100)->Unit(benchmark::kMillisecond);
BENCHMARK(Mode1OnePlane50)->Unit(benchmark::kMillisecond);
BENCHMARK(Mode4TwoPlanes100)->Unit(benchmark::kMillisecond);
BENCHMARK(Mode1OnePlane100PerTensor)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickMode1OnePlane100)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainMode1OnePlane100)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceMode1OnePlane100)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceMode1OnePlane50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vok

BENCHMARK_MAIN();

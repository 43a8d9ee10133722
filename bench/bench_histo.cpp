// Speed of counting values into a histogram: 800 values (a full fault set)
// into the 180 bins of one axis at once, and one value per call as the random
// search adds its tries.  The counter values/s counts values per second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "console/units.hpp"
#include "histo/blocks.hpp"
#include "histo/fill.hpp"
#include "histo/settings.hpp"
#include "plot/blocks.hpp"

namespace vok {
namespace {

constexpr int kValues = 800;

void prepare() {
    units_capture(true);  // the start-up lines go nowhere
    plot_reset();         // the colour table of the histograms' fill colours
    histo_reset();
    float xmin = 0, xmax = 180;
    int nbin = 180, ntic = 10, nlab = 1, nb = 2;
    std::string label = "Misfit angle";
    shstxbin2(xmin, xmax, nbin, ntic, nlab, label, nb, 1);
}

void fill(float* v) {
    for (int i = 0; i < kValues; ++i) v[i] = 90.0f + 89.0f * std::sin(0.37f * static_cast<float>(i));
}

void bench_hstadd_set(benchmark::State& state) {
    prepare();
    float v[kValues];
    fill(v);
    for (auto _ : state) {
        hstclear(2);
        hstadd(v, kValues, 2);
        benchmark::DoNotOptimize(blkhst8.nycthst0(1, 2));
    }
    state.counters["values/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kValues, benchmark::Counter::kIsRate);
}
BENCHMARK(bench_hstadd_set);

void bench_hstadd_one(benchmark::State& state) {
    prepare();
    float v[kValues];
    fill(v);
    for (auto _ : state) {
        hstclear(2);
        for (float x : v) hstadd(x, 2);
        benchmark::DoNotOptimize(blkhst8.nycthst0(1, 2));
    }
    state.counters["values/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kValues, benchmark::Counter::kIsRate);
}
BENCHMARK(bench_hstadd_one);

}  // namespace
}  // namespace vok

BENCHMARK_MAIN();

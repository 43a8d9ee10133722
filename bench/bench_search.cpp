// Speed of the random tensor search, headless: ntry random tensors against
// random fault-slip data (one plane, all data explained), on a given number
// of threads.  Arguments: tries, threads, data (800: the cost is the misfit
// evaluation; 50: the work of each try around it counts as much).  The
// counter tries/s counts tensors drawn and evaluated per second.
#include <benchmark/benchmark.h>

#include "console/boxes.hpp"
#include "console/units.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/random_sets.hpp"
#include "search/blocks.hpp"
#include "search/pool.hpp"
#include "search/ransearch.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

void set_up(int ntry, int threads, int ndata) {
    units_capture(true);  // the start-up lines and progress lines go nowhere
    iocom.lpause = false;
    sfsxstt(5);
    int id = 0;
    stttype(id, 5);
    test::random_faults(ndata, 1, 1234u);
    float pc = 0.0f;
    int iglob = 1, plane = 1, type = 1;
    sfsinv4(pc, iglob, plane, type, kUnitConsole, 5);
    sfsinv4(pc, iglob, plane, type, kUnitConsole, 3);
    search_reset();
    ransearch.ntry = ntry;
    ransearch.iplotdraw = 0;
    set_search_threads(threads);
    (void)units_take_output();
}

void Search(benchmark::State& state) {
    const int ntry = static_cast<int>(state.range(0));
    set_up(ntry, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) {
        const SearchOutcome o = search_run();
        benchmark::DoNotOptimize(o.tried);
        (void)units_take_output();
    }
    state.counters["tries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ntry, benchmark::Counter::kIsRate);
}

BENCHMARK(Search)->Args({100000, 1, 800})->Args({100000, 8, 800})->Unit(benchmark::kMillisecond)->UseRealTime();
// The figures of a long search, once each.
BENCHMARK(Search)
    ->Args({1000000, 1, 800})
    ->Args({1000000, 8, 800})
    ->Args({1000000, 1, 50})
    ->Args({1000000, 8, 50})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vok

BENCHMARK_MAIN();

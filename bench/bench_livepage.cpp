// Speed of the random tensor search with its live page drawn into the real
// page device (PDF and PNG): ntry random tensors against 800 random
// fault-slip data (one plane, all data explained), every axis of every
// tensor drawn.  Arguments: tries, threads.  Counters: tries/s, the peak
// resident memory of the process (MB) and the size of the PDF written (MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "axes/blocks.hpp"
#include "console/blocks.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "histo/blocks.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/random_sets.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/layout.hpp"
#include "plot/plotparam.hpp"
#include "search/blocks.hpp"
#include "search/pool.hpp"
#include "search/ransearch.hpp"
#include "search/searchdraw.hpp"
#include "stereo/blocks.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

constexpr int kData = 800;
constexpr float kW = 786.0f, kH = 1112.0f;  // A4 page set-up, device units

void set_up(int ntry, int threads) {
    units_capture(true);  // the start-up lines and progress lines go nowhere
    iocom.lpause = false;
    plot_reset();
    axes_reset();
    stereo_reset();
    histo_reset();
    svokplot(5);
    sfsxstt(5);
    int id = 0;
    stttype(id, 5);
    test::random_faults(kData, 1, 1234u);
    fsblk2.filefs = "random.txt";
    float pc = 0.0f;
    int iglob = 1, plane = 1, type = 1;
    sfsinv4(pc, iglob, plane, type, kUnitConsole, 5);
    sfsinv4(pc, iglob, plane, type, kUnitConsole, 3);
    search_reset();
    ransearch.ntry = ntry;
    ransearch.nhstep = 100;
    ransearch.iplotdraw = 1;
    set_search_threads(threads);
    install_search_drawing();
    drawing_search_plot().search_enter();
    (void)units_take_output();
}

double peak_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void LivePage(benchmark::State& state) {
    const int ntry = static_cast<int>(state.range(0));
    set_up(ntry, static_cast<int>(state.range(1)));
    const std::string stem = "bench_livepage_" + std::to_string(ntry);
    double pdf_mb = 0.0;
    for (auto _ : state) {
        CairoDevice d(nullptr);
        d.open(stem, kW, kH);
        d.begin_page();
        plot_set_device(&d);
        windevsize.pagesetup = 1;
        windevsize.wintop = 0;
        windevsize.winbottom = static_cast<int>(kH);
        splotparam2(7);
        iocom.lplotop = true;
        const SearchOutcome o = search_run();
        benchmark::DoNotOptimize(o.tried);
        plot_set_device(nullptr);
        iocom.lplotop = false;
        d.close();
        (void)units_take_output();
        pdf_mb = static_cast<double>(std::filesystem::file_size(stem + ".pdf")) / (1024.0 * 1024.0);
    }
    set_search_plot(nullptr);
    state.counters["tries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ntry, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peak_mb();
    state.counters["pdf_MB"] = pdf_mb;
}

// A 10^6-try search once, single-threaded and on 8 threads.
BENCHMARK(LivePage)
    ->Args({1000000, 1})
    ->Args({1000000, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vok

BENCHMARK_MAIN();

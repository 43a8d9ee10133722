// Speed of the projection entry on a curve buffer of 1000 points (a
// coastline segment or a grid line), for a cylindrical, a series, an
// oblique azimuthal and a circle-intersection projection.  The counter
// points/s counts projected points per second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "console/units.hpp"
#include "maps/ellipsoid.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"

namespace vok {
namespace {

constexpr int kPoints = 1000;

void bench_projection(benchmark::State& state) {
    units_capture(true);  // the start-up lines go nowhere
    maps_reset();
    projtype.iproj = static_cast<int>(state.range(0));
    float lon[kPoints], lat[kPoints], x[kPoints], y[kPoints];
    for (int i = 0; i < kPoints; ++i) {  // a wavy line over 10 x 10 degrees
        lon[i] = 0.00017f * static_cast<float>(i);
        lat[i] = 0.7f + 0.1f * std::sin(0.05f * static_cast<float>(i));
    }
    for (auto _ : state) {
        projlln(x, y, lon, lat, kPoints);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.counters["points/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPoints, benchmark::Counter::kIsRate);
}
// 15 Mercator, 2 ellipsoidal transverse Mercator, 6 oblique Lambert
// azimuthal, 25 Van der Grinten.
BENCHMARK(bench_projection)->Arg(15)->Arg(2)->Arg(6)->Arg(25);

}  // namespace
}  // namespace vok

BENCHMARK_MAIN();

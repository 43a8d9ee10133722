// American polyconic of the sphere (number 13), origin on the equator at the
// central meridian.  Snyder 1987, eqs. 18-1 to 18-3 (forward) and 18-9,
// 18-10 (inverse by Newton-Raphson).  In double precision: (1 - cos E)/tan phi
// loses every digit in single precision near the central meridian.
#include "maps/proj_common.hpp"

namespace vok::proj {
namespace {
constexpr int kMaxIter = 50;  // Newton converges in a handful of steps on the map
}

ProjStatus polyco_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    const double dl = lon - c.lon0;
    if (lat == 0) {
        x = dl;
        y = 0;
        return kProjOk;
    }
    const double e = dl * std::sin(lat);
    const double cot = 1 / std::tan(lat);
    x = std::sin(e) * cot;
    y = lat + 2 * std::sin(e / 2) * std::sin(e / 2) * cot;  // 1 - cos E without cancellation
    return kProjOk;
}

ProjStatus polyco_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    if (std::fabs(y) < 1e-15) {
        lat = 0;
        lon = c.lon0 + x;
        return kProjOk;
    }
    const double a = y, b = x * x + y * y;
    double phi = a;
    bool done = false;
    for (int k = 0; k < kMaxIter && !done; ++k) {
        const double t = std::tan(phi);
        const double step = (a * (phi * t + 1) - phi - 0.5 * (phi * phi + b) * t) / ((phi - a) / t - 1);
        phi -= step;
        done = std::fabs(step) < 1e-13;
    }
    if (!done || std::fabs(phi) > kHalfPi + kSlack) return nowhere(lon, lat);
    lat = phi;
    lon = c.lon0 + std::asin(std::clamp(x * std::tan(phi), -1.0, 1.0)) / std::sin(phi);
    return kProjOk;
}

}  // namespace vok::proj

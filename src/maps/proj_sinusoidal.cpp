// Sanson-Flamsteed (sinusoidal) projection of the sphere (number 22),
// central meridian 0: x = lon cos lat, y = lat (Snyder 1987, eqs. 30-1 to
// 30-4).
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus sinus_fwd(const ProjConst&, double lon, double lat, double& x, double& y) {
    x = lon * std::cos(lat);
    y = lat;
    return kProjOk;
}

ProjStatus sinus_inv(const ProjConst&, double x, double y, double& lon, double& lat) {
    if (std::fabs(y) > kHalfPi + kSlack) return nowhere(lon, lat);
    lat = std::clamp(y, -kHalfPi, kHalfPi);
    const double cl = std::cos(lat);
    lon = cl > 1e-15 ? x / cl : 0.0;
    if (std::fabs(lon) > kPi + kSlack) return nowhere(lon, lat);
    return kProjOk;
}

}  // namespace vok::proj

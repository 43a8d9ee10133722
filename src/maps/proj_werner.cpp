// Werner projection of the sphere (number 21): the Bonne projection with the
// north pole as standard parallel, central meridian 0, the pole at (0, 0).
// Snyder 1987, Bonne with phi1 = 90 degrees (eqs. 19-1 to 19-7).
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus werner_fwd(const ProjConst&, double lon, double lat, double& x, double& y) {
    const double rho = kHalfPi - lat;
    if (rho == 0) {
        x = 0;
        y = 0;
        return kProjOk;
    }
    const double e = lon * std::cos(lat) / rho;
    x = rho * std::sin(e);
    y = -rho * std::cos(e);
    return kProjOk;
}

ProjStatus werner_inv(const ProjConst&, double x, double y, double& lon, double& lat) {
    const double rho = std::hypot(x, y);
    if (rho > kPi + kSlack) return nowhere(lon, lat);
    lat = kHalfPi - rho;
    const double cl = std::cos(lat);
    lon = cl > 1e-15 ? rho * std::atan2(x, -y) / cl : 0.0;
    if (std::fabs(lon) > kPi + kSlack) return nowhere(lon, lat);
    return kProjOk;
}

}  // namespace vok::proj

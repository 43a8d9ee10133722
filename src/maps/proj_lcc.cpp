// Lambert conformal conic of the sphere (number 3), standard parallels latp1
// and latp2, origin on the equator at the central meridian.  Snyder 1987,
// eqs. 15-1 to 15-5 (forward) and 14-10, 15-5 to 15-9 (inverse), with
// rho0 = F: pconst(1) = n, pconst(2) = F.
#include "maps/proj_common.hpp"

namespace vok {

// Cone constant: equal parallels (a tangent cone) give n = sin(phi1);
// n = 0 (parallels symmetric about the equator, or both on it) and
// parallels at a pole give no cone and are refused.
bool slcc2() {
    using namespace proj;
    const double p1 = llpparam.latp1, p2 = llpparam.latp2;
    const double t1 = std::tan(kPi / 4 + p1 / 2);
    double n = std::sin(p1);
    if (std::fabs(p1 - p2) > 1e-7)
        n = std::log(std::cos(p1) / std::cos(p2)) / std::log(std::tan(kPi / 4 + p2 / 2) / t1);
    return store_cone("slcc2", n, std::pow(t1, n) * std::cos(p1) / n);
}

namespace proj {

ProjStatus lcc_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    return cone_xy(c, std::pow(std::tan(kPi / 4 - lat / 2), c.c1), lon, x, y);
}

ProjStatus lcc_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double rho_f = 0;
    if (cone_polar(c, x, y, lon, lat, rho_f)) lat = kHalfPi - 2 * std::atan(std::pow(rho_f, 1 / c.c1));
    return kProjOk;
}

}  // namespace proj
}  // namespace vok

// Albers equal-area conic of the sphere with one standard parallel phi1
// (number 19), central meridian 0, the standard parallel through (0, 0).
// Snyder 1987, eqs. 14-1 to 14-4 and 14-8 to 14-10 with phi2 = phi1:
// pconst(1) = n = sin phi1, pconst(2) = cos phi1, pconst(3) = C = 1 + n^2.
// phi1 = 0 gives its exact limit, the cylindrical equal-area x = lon,
// y = sin lat.
#include "maps/proj_common.hpp"

namespace vok {

bool salbesph2() {
    const double p1 = llpparam.latp1;
    const double n = std::sin(p1);
    llpparam.pconst(1) = static_cast<float>(n);
    llpparam.pconst(2) = static_cast<float>(std::cos(p1));
    llpparam.pconst(3) = static_cast<float>(1 + n * n);
    return true;
}

namespace proj {

ProjStatus albers_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    const double n = c.c1;
    if (n == 0) {
        x = lon;
        y = std::sin(lat);
        return kProjOk;
    }
    const double rho = std::sqrt(std::max(0.0, c.c3 - 2 * n * std::sin(lat)));
    const double th = n * lon;
    x = rho * std::sin(th) / n;
    y = (c.c2 - rho * std::cos(th)) / n;
    return kProjOk;
}

ProjStatus albers_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    const double n = c.c1;
    if (n == 0) {
        if (std::fabs(y) > 1 + kSlack) return nowhere(lon, lat);
        lon = x;
        lat = std::asin(std::clamp(y, -1.0, 1.0));
        return kProjOk;
    }
    const double u = n * x, v = c.c2 - n * y;
    const double rho2 = u * u + v * v;
    const double s = (c.c3 - rho2) / (2 * n);
    if (std::fabs(s) > 1 + kSlack) return nowhere(lon, lat);
    lon = std::atan2(u, v) / n;
    lat = std::asin(std::clamp(s, -1.0, 1.0));
    return kProjOk;
}

}  // namespace proj
}  // namespace vok

// Orthographic projection of the sphere, polar (number 9) and oblique (10).
// Snyder 1987, eqs. 20-1 to 20-3 and 20-14 to 20-19.  The polar form puts
// colatitudes beyond anglep on the circle of colatitude anglep (beyond 90
// degrees the far side folds back inside the disc); the oblique form has no
// limit: the far hemisphere is drawn over the near one.  The inverses give
// the near side.
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus ortho_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double col = 0;
    const ProjStatus st = limited_colatitude(c, lat, col);
    polar_xy(std::sin(col), lon, x, y);
    return st;
}

ProjStatus ortho_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double r = 0;
    polar_rl(x, y, r, lon);
    const double rmax = std::sin(std::min(c.anglep, kHalfPi));
    if (r > rmax + kSlack) return nowhere(lon, lat);
    lat = kHalfPi - std::asin(std::min(r, 1.0));
    return kProjOk;
}

ProjStatus ortho_obl_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double p[3], q[3];
    unit(lon, lat, p);
    to_b(c, p, q);
    x = q[1];
    y = -q[0];
    return kProjOk;
}

ProjStatus ortho_obl_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    const double s = x * x + y * y;
    if (s > 1 + kSlack) return nowhere(lon, lat);
    const double q[3] = {-y, x, std::sqrt(std::max(0.0, 1 - s))};
    double p[3];
    from_b(c, q, p);
    lonlat(p, lon, lat);
    return kProjOk;
}

}  // namespace vok::proj

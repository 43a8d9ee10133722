// Lambert azimuthal equal-area of the sphere, polar (number 5) and oblique
// (6, in the frame whose pole is the oblique centre).  Snyder 1987, eqs.
// 24-1 to 24-4 with half the radius: r = sin(c/2) at colatitude c, so the
// hemisphere's edge lies at 0.7071 and the antipode on the unit circle.
// Colatitudes beyond anglep are put on the circle of colatitude anglep.
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus lazea_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double col = 0;
    const ProjStatus st = limited_colatitude(c, lat, col);
    polar_xy(std::sin(col / 2), lon, x, y);
    return st;
}

ProjStatus lazea_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double r = 0;
    polar_rl(x, y, r, lon);
    const double col = 2 * std::asin(std::min(r, 1.0));
    if (r > 1 + kSlack || col > c.anglep + kSlack) return nowhere(lon, lat);
    lat = kHalfPi - col;
    return kProjOk;
}

}  // namespace vok::proj

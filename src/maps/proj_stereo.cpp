// Stereographic projection of the sphere, polar (number 7) and oblique (8,
// in the frame whose pole is the oblique centre).  Snyder 1987, eqs. 21-1 to
// 21-4 with half the radius: r = tan(c/2) at colatitude c, the hemisphere
// inside the unit circle.  Colatitudes beyond anglep are put on the circle of
// colatitude anglep; the antipode of the centre has no image.
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus stereo_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double col = 0;
    const ProjStatus st = limited_colatitude(c, lat, col);
    if (kPi - col < 1e-9) return mark(x, y);
    polar_xy(std::tan(col / 2), lon, x, y);
    return st;
}

ProjStatus stereo_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double r = 0;
    polar_rl(x, y, r, lon);
    const double col = 2 * std::atan(r);
    if (col > c.anglep + kSlack) return nowhere(lon, lat);
    lat = kHalfPi - col;
    return kProjOk;
}

}  // namespace vok::proj

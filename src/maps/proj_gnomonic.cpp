// Gnomonic projection of the sphere, polar (number 17) and oblique (18): the
// tangent plane at the centre, r = tan c at colatitude c (Snyder 1987, eqs.
// 22-1 to 22-5).  Points on the horizon or beyond it have no image: they get
// the marker, never a mirrored position.
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus gnom_fwd(const ProjConst&, double lon, double lat, double& x, double& y) {
    const double s = std::sin(lat);
    const double r = std::cos(lat) / s;
    if (!(s > 0) || r >= kNoImageLimit) return mark(x, y);
    polar_xy(r, lon, x, y);
    return kProjOk;
}

ProjStatus gnom_inv(const ProjConst&, double x, double y, double& lon, double& lat) {
    double r = 0;
    polar_rl(x, y, r, lon);
    if (!(r < kNoImageLimit)) return nowhere(lon, lat);
    lat = kHalfPi - std::atan(r);
    return kProjOk;
}

}  // namespace vok::proj

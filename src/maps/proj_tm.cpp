// Transverse Mercator of the sphere (number 1): radius 1, scale 1 on the
// central meridian, origin on the equator at the central meridian.
// Snyder 1987, eqs. 8-1 to 8-3 and 8-6, 8-7.  The y coordinate runs along the
// central great circle: -pi/2 at the south pole of the near side, pi at the
// equator of the far side, 3 pi/2 at the south pole seen from the far side.
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus tm_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    const double dl = lon - c.lon0;
    const double b = std::cos(lat) * std::sin(dl);
    y = std::atan2(std::sin(lat), std::cos(lat) * std::cos(dl));
    if (y < -kHalfPi) y += 2 * kPi;  // the southern far side continues past pi
    // The two poles of the cylinder; a float longitude of 90 degrees misses
    // pi/2 by 4e-8, which leaves b within 1e-15 of 1.
    if (std::fabs(b) >= 1 - 1e-12) {
        x = b > 0 ? kNoImage : -kNoImage;
        return kProjNoImage;
    }
    x = std::atanh(b);
    return kProjOk;
}

ProjStatus tm_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    if (!(std::fabs(x) < kNoImageLimit)) return nowhere(lon, lat);
    lat = std::asin(std::clamp(std::sin(y) / std::cosh(x), -1.0, 1.0));
    lon = c.lon0 + std::atan2(std::sinh(x), std::cos(y));
    return kProjOk;
}

}  // namespace vok::proj

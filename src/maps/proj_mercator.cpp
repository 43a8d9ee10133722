// Mercator of the sphere (number 15): x = lon, y = ln tan(pi/4 + lat/2)
// (Snyder 1987, eqs. 7-1, 7-2, 7-4).  The poles have no image.
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus merc_fwd(const ProjConst&, double lon, double lat, double& x, double& y) {
    if (std::fabs(lat) >= kHalfPi - 1e-12) {
        x = lon;
        y = std::copysign(kNoImage, lat);
        return kProjNoImage;
    }
    x = lon;
    y = std::log(std::tan(kPi / 4 + lat / 2));
    return kProjOk;
}

ProjStatus merc_inv(const ProjConst&, double x, double y, double& lon, double& lat) {
    if (!(std::fabs(y) < kNoImageLimit)) return nowhere(lon, lat);
    lon = x;
    lat = 2 * std::atan(std::exp(y)) - kHalfPi;
    return kProjOk;
}

}  // namespace vok::proj

// Mercator of the ellipsoid (number 16), equatorial radius 1: x = lon,
// y = ln(tan(pi/4 + lat/2) ((1 - e sin lat)/(1 + e sin lat))^(e/2))
// (Snyder 1987, eqs. 7-6, 7-7; inverse 7-9, 7-10 iterated).  The poles have
// no image.
#include "maps/proj_common.hpp"

namespace vok::proj {
ProjStatus merel_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    x = lon;
    if (std::fabs(lat) >= kHalfPi - 1e-12) {
        y = std::copysign(kNoImage, lat);
        return kProjNoImage;
    }
    const double es = c.e * std::sin(lat);
    y = std::log(std::tan(kPi / 4 + lat / 2)) + c.e / 2 * std::log((1 - es) / (1 + es));
    return kProjOk;
}

ProjStatus merel_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    if (!(std::fabs(y) < kNoImageLimit)) return nowhere(lon, lat);
    lon = x;
    lat = lat_of_t(c.e, std::exp(-y));
    return kProjOk;
}

}  // namespace vok::proj

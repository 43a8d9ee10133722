// Lambert cylindrical equal-area of the sphere, normal aspect (number 23),
// central meridian 0: x = lon, y = sin lat (Snyder 1987, eqs. 10-1, 10-2,
// 10-4, 10-5).
#include "maps/proj_common.hpp"

namespace vok::proj {

ProjStatus lcea_fwd(const ProjConst&, double lon, double lat, double& x, double& y) {
    x = lon;
    y = std::sin(lat);
    return kProjOk;
}

ProjStatus lcea_inv(const ProjConst&, double x, double y, double& lon, double& lat) {
    if (std::fabs(y) > 1 + kSlack) return nowhere(lon, lat);
    lon = x;
    lat = std::asin(std::clamp(y, -1.0, 1.0));
    return kProjOk;
}

}  // namespace vok::proj

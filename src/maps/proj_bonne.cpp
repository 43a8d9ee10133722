// Bonne projection of the sphere with standard parallel phi1 (number 20),
// central meridian 0, the standard parallel through (0, 0).  Snyder 1987,
// eqs. 19-1 to 19-4 and 19-5 to 19-7: pconst(1) = cot phi1, pconst(2) =
// phi1 + cot phi1.  phi1 = 0 gives its exact limit, the sinusoidal.
#include "maps/proj_common.hpp"

namespace vok {

bool sbonnesph2() {
    const double p1 = llpparam.latp1;
    const double cot = p1 == 0 ? 0.0 : std::cos(p1) / std::sin(p1);
    llpparam.pconst(1) = static_cast<float>(cot);
    llpparam.pconst(2) = static_cast<float>(p1 + cot);
    return true;
}

namespace proj {

ProjStatus bonne_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    if (c.c1 == 0 && c.c2 == 0) {
        x = lon * std::cos(lat);
        y = lat;
        return kProjOk;
    }
    const double rho = c.c2 - lat;
    const double e = rho == 0 ? 0.0 : lon * std::cos(lat) / rho;
    x = rho * std::sin(e);
    y = c.c1 - rho * std::cos(e);
    return kProjOk;
}

ProjStatus bonne_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    if (c.c1 == 0 && c.c2 == 0) return sinus_inv(c, x, y, lon, lat);
    // rho = phi1 + cot phi1 - phi has the sign of phi1 (and of pconst(2))
    // over the whole sphere; cot phi1 of a float 90 degrees is -4e-8.
    const double sg = c.c2 < 0 ? -1.0 : 1.0;
    const double rho = sg * std::hypot(x, c.c1 - y);
    lat = c.c2 - rho;
    if (std::fabs(lat) > kHalfPi + kSlack) return nowhere(lon, lat);
    const double cl = std::cos(lat);
    lon = cl > 1e-15 ? rho * std::atan2(sg * x, sg * (c.c1 - y)) / cl : 0.0;
    if (std::fabs(lon) > kPi + kSlack) return nowhere(lon, lat);
    return kProjOk;
}

}  // namespace proj
}  // namespace vok

// Lambert conformal conic of the ellipsoid (number 4), standard parallels
// latp1 and latp2, origin on the equator at the central meridian; equatorial
// radius 1.  Snyder 1987, eqs. 15-7 to 15-11 and 14-15 (forward), 15-9,
// 7-9 and 14-10 (inverse, iterated): pconst(1) = n, pconst(2) = F.
#include "maps/proj_common.hpp"

namespace vok {
namespace {

double m_of(double e2, double phi) {
    return std::cos(phi) / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
}
double t_of(double e, double phi) {
    const double es = e * std::sin(phi);
    return std::tan(std::numbers::pi / 4 - phi / 2) / std::pow((1 - es) / (1 + es), e / 2);
}

}  // namespace

// As slcc2, for the current ellipsoid: equal parallels give n = sin(phi1).
bool slcce2() {
    using namespace proj;
    const ProjConst c = proj_constants();
    const double e = c.e, e2 = c.e2;
    const double p1 = llpparam.latp1, p2 = llpparam.latp2;
    const double m1 = m_of(e2, p1), m2 = m_of(e2, p2);
    const double t1 = t_of(e, p1), t2 = t_of(e, p2);
    double n = std::sin(p1);
    if (std::fabs(p1 - p2) > 1e-7) n = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
    return store_cone("slcce2", n, m1 / (n * std::pow(t1, n)));
}

namespace proj {

ProjStatus lcce_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    return cone_xy(c, std::pow(t_of(c.e, lat), c.c1), lon, x, y);
}

ProjStatus lcce_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double rho_f = 0;
    if (cone_polar(c, x, y, lon, lat, rho_f)) lat = lat_of_t(c.e, std::pow(rho_f, 1 / c.c1));
    return kProjOk;
}

}  // namespace proj
}  // namespace vok

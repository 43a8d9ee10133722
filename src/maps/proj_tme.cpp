// Transverse Mercator of the ellipsoid (number 2): the series of Snyder 1987
// (eqs. 8-9 to 8-15 forward, 8-17 to 8-25 inverse) with scale factor 1 on the
// central meridian and the origin on the equator; equatorial radius 1.  The
// series hold to about a millimetre within 20 degrees of the central
// meridian and degrade beyond: such points are flagged kProjInaccurate.
#include <algorithm>

#include "maps/proj_common.hpp"

namespace vok::proj {
namespace {
constexpr double kReach = 20 * kDeg;
}

ProjStatus tme_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    const double dl = lon - c.lon0;
    const double s = std::sin(lat), co = std::cos(lat), ta = std::tan(lat);
    const double n = 1 / std::sqrt(1 - c.e2 * s * s);
    const double t = ta * ta;
    const double cc = c.ep2 * co * co;
    const double a = dl * co;
    const double a2 = a * a;
    x = n * (a + (1 - t + cc) * a2 * a / 6 + (5 - 18 * t + t * t + 72 * cc - 58 * c.ep2) * a2 * a2 * a / 120);
    if (std::fabs(lat) >= kHalfPi) {
        x = 0;
        y = arc(c, lat);
    } else {
        y = arc(c, lat) + n * ta *
                              (a2 / 2 + (5 - t + 9 * cc + 4 * cc * cc) * a2 * a2 / 24 +
                               (61 - 58 * t + t * t + 600 * cc - 330 * c.ep2) * a2 * a2 * a2 / 720);
    }
    return std::fabs(dl) > kHalfPi || std::fabs(a) > kReach ? kProjInaccurate : kProjOk;
}

ProjStatus tme_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    const double mu = y / c.cm0;
    const double r = std::sqrt(1 - c.e2);
    const double e1 = (1 - r) / (1 + r);
    const double e12 = e1 * e1, e13 = e12 * e1, e14 = e13 * e1;
    const double p1 = mu + (1.5 * e1 - 27 * e13 / 32) * std::sin(2 * mu) +
                      (21 * e12 / 16 - 55 * e14 / 32) * std::sin(4 * mu) + (151 * e13 / 96) * std::sin(6 * mu) +
                      (1097 * e14 / 512) * std::sin(8 * mu);
    if (std::fabs(p1) >= kHalfPi) {  // footpoint at a pole
        if (std::fabs(p1) > kHalfPi + 1e-6) return nowhere(lon, lat);
        lat = std::copysign(kHalfPi, p1);
        lon = c.lon0;
        return kProjOk;
    }
    const double s = std::sin(p1), co = std::cos(p1), ta = std::tan(p1);
    const double c1 = c.ep2 * co * co, t1 = ta * ta;
    const double w = 1 - c.e2 * s * s;
    const double n1 = 1 / std::sqrt(w);
    const double r1 = (1 - c.e2) / (w * std::sqrt(w));
    const double d = x / n1;
    const double d2 = d * d;
    lat = p1 -
          (n1 * ta / r1) * (d2 / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * c.ep2) * d2 * d2 / 24 +
                            (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * c.ep2 - 3 * c1 * c1) * d2 * d2 * d2 / 720);
    lon = c.lon0 + (d - (1 + 2 * t1 + c1) * d2 * d / 6 +
                    (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * c.ep2 + 24 * t1 * t1) * d2 * d2 * d / 120) /
                       co;
    lat = std::clamp(lat, -kHalfPi, kHalfPi);
    // The inverse series and the forward series part by about 100 m at 18
    // degrees from the central meridian: polish the point on the forward.
    double lo = lon, la = lat;
    if (newton_inverse(tme_fwd, c, x, y, lo, la)) {
        lon = lo;
        lat = la;
    }
    return kProjOk;
}

}  // namespace vok::proj

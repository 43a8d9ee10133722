// Van der Grinten projection of the sphere of radius 1/pi (number 25): the
// world inside the unit circle.  Forward by the intersection of the
// meridian's circle (through the poles and (dl/pi, 0)) with the parallel's
// circle (through its crossing of the central meridian and its point on the
// unit circle); Snyder 1987, eqs. 29-1 to 29-6 describe the same curves.
// Inverse by Snyder's closed form (eqs. 29-12 to 29-19).  In double
// precision: the meridian's circle grows without bound near the central
// meridian, and single precision loses the point within about half a degree
// of it.
#include "maps/proj_common.hpp"

namespace vok::proj {
namespace {
// Below this longitude difference the point is on the central meridian: the
// meridian's circle radius would exceed 1e9.
constexpr double kOnCentral = 1e-9;
}  // namespace

ProjStatus grinten_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double dl = lon - c.lon0;
    if (std::fabs(dl) < kOnCentral) dl = 0;
    const double a = std::fabs(lat), l = std::fabs(dl);
    double xx = 0, yy = 0;
    if (lat == 0) {
        xx = l / kPi;
    } else if (dl == 0) {
        const double q = std::sqrt(std::max(0.0, 1 - 4 * a * a / (kPi * kPi)));
        yy = (2 * a / kPi) / (1 + q);
    } else if (std::fabs(a - kHalfPi) < 1e-12) {
        yy = 1;
    } else {
        const double q = std::sqrt(std::max(0.0, 1 - 4 * a * a / (kPi * kPi)));
        const double r = (2 * a / kPi) / (1 + q);
        const double p = a / (kPi - a);
        const double w = std::sqrt(std::max(0.0, 1 - p * p));
        const double g = ((p - r) * (p - r) + w * w) / (2 * (p - r));
        const double h = r + g;
        const double rm = (l + kPi * kPi / l) / (2 * kPi);
        const double cm = rm - l / kPi;
        const double d = std::hypot(cm, h);
        const double cb = (d * d + rm * rm - g * g) / (2 * rm * d);
        const double sb = std::sqrt(std::fabs(1 - cb * cb));
        yy = rm * (cb * h / d - sb * cm / d);
        xx = rm * (cb * cm / d + sb * h / d) - cm;
    }
    x = std::copysign(xx, dl);
    y = std::copysign(yy, lat);
    return kProjOk;
}

ProjStatus grinten_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    const double x2 = x * x, y2 = y * y, s = x2 + y2;
    if (s > 1 + kSlack) return nowhere(lon, lat);
    const double c1 = -std::fabs(y) * (1 + s);
    const double c2 = c1 - 2 * y2 + x2;
    const double c3 = -2 * c1 + 1 + 2 * y2 + s * s;
    if (y == 0) {
        lat = 0;
    } else {
        const double d = y2 / c3 + (2 * c2 * c2 * c2 / (c3 * c3 * c3) - 9 * c1 * c2 / (c3 * c3)) / 27;
        const double a1 = (c1 - c2 * c2 / (3 * c3)) / c3;
        const double m1 = 2 * std::sqrt(std::max(0.0, -a1 / 3));
        const double th = std::acos(std::clamp(3 * d / (a1 * m1), -1.0, 1.0)) / 3;
        lat = std::copysign(kPi * (-m1 * std::cos(th + kPi / 3) - c2 / (3 * c3)), y);
        lat = std::clamp(lat, -kHalfPi, kHalfPi);
    }
    if (x == 0) {
        lon = c.lon0;
    } else {
        lon = c.lon0 + kPi * (s - 1 + std::sqrt(1 + 2 * (x2 - y2) + s * s)) / (2 * x);
    }
    return kProjOk;
}

}  // namespace vok::proj

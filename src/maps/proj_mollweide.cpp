// Mollweide projection of the sphere of radius 1/sqrt(2) (number 24): the
// world fills the ellipse of semi-axes 2 and 1.  x = (2/pi) dl cos t,
// y = sin t, with the auxiliary angle t of 2t + sin 2t = pi sin lat (Snyder
// 1987, eqs. 31-1 to 31-3).  t comes from a table of whole degrees of
// latitude (t in degrees to one decimal) with linear interpolation, so the
// forward needs no iteration; the inverse inverts the same interpolation,
// so a round trip is exact.
#include "maps/proj_common.hpp"

namespace vok::proj {
namespace {

// t in degrees for latitudes 0..90 degrees; entry 91 repeats 90.
constexpr float kRmolle[92] = {
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,  7.9f,  8.7f,  9.4f,  10.2f, 11.0f, 11.8f,
    12.6f, 13.4f, 14.2f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f, 19.0f, 19.8f, 20.6f, 21.4f, 22.2f, 23.0f, 23.8f, 24.6f,
    25.5f, 26.3f, 27.1f, 27.9f, 28.7f, 29.6f, 30.4f, 31.2f, 32.1f, 32.9f, 33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f,
    38.9f, 39.8f, 40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f, 46.0f, 46.9f, 47.8f, 48.7f, 49.7f, 50.6f, 51.6f, 52.5f,
    53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f, 59.5f, 60.6f, 61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f,
    71.0f, 72.3f, 73.6f, 75.0f, 76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f, 90.0f, 90.0f};
constexpr double kTwoOverPi = 2 / kPi;

}  // namespace

ProjStatus mollw_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    const double d = std::min(std::fabs(lat) / kDeg, 90.0);
    const int k = static_cast<int>(d);
    const double f = d - k;
    const double t = std::copysign((kRmolle[k] + (kRmolle[k + 1] - kRmolle[k]) * f) * kDeg, lat);
    x = kTwoOverPi * (lon - c.lon0) * std::cos(t);
    y = std::sin(t);
    return kProjOk;
}

ProjStatus mollw_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    if (std::fabs(y) > 1 + kSlack) return nowhere(lon, lat);
    const double t = std::asin(std::clamp(y, -1.0, 1.0));
    const double td = std::fabs(t) / kDeg;
    int k = 0;
    while (k < 89 && kRmolle[k + 1] <= td) ++k;  // bounded: 90 entries
    const double f = std::min(1.0, (td - kRmolle[k]) / (kRmolle[k + 1] - kRmolle[k]));
    lat = std::copysign((k + f) * kDeg, t);
    const double ct = std::cos(t);
    lon = c.lon0 + (ct > 1e-15 ? x / (kTwoOverPi * ct) : 0.0);
    if (std::fabs(lon - c.lon0) > kPi + kSlack) return nowhere(lon, lat);
    return kProjOk;
}

}  // namespace vok::proj

// Vertical perspective of the sphere, polar (number 11) and oblique (12):
// the view from a point on the centre's axis at 1/s radii from the Earth's
// centre, from which the Earth fills the angle of view anglep; the horizon
// lies on the unit circle.  Snyder 1987, eqs. 23-1 to 23-5 scaled so; the
// inverse solves sin c + q s cos c = q for the visible colatitude c.
// pconst(1) = s = sin(anglep/2), pconst(2) = cos(anglep/2).
#include "maps/proj_common.hpp"

namespace vok {

// The angle of view must lie strictly between 0 and 180 degrees: at 180 the
// viewpoint is on the surface and the centre divides by zero.
bool spers2() {
    const double a = llpparam.anglep;
    if (!(a > 0 && a < std::numbers::pi)) {
        proj::refuse_setup("spers2", "angle of view =", static_cast<float>(a * 180 / std::numbers::pi));
        return false;
    }
    llpparam.pconst(1) = static_cast<float>(std::sin(a / 2));
    llpparam.pconst(2) = static_cast<float>(std::cos(a / 2));
    return true;
}

namespace proj {
namespace {

ProjStatus view(const ProjConst& c, const double q[3], double& x, double& y) {
    const double d = 1 - q[2] * c.c1;
    if (!(d > 0)) return mark(x, y);
    const double k = c.c2 / d;
    x = k * q[1];
    y = -k * q[0];
    return kProjOk;
}

// The unit vector (in the frame of the view) of map point (x, y).
bool unview(const ProjConst& c, double x, double y, double q[3]) {
    const double rho = std::hypot(x, y);
    const double qq = rho / c.c2;
    const double a = std::sqrt(1 + qq * qq * c.c1 * c.c1);
    if (qq / a > 1 + kSlack) return false;
    const double col = std::asin(std::min(qq / a, 1.0)) - std::atan2(qq * c.c1, 1.0);
    const double sc = std::sin(col);
    q[0] = rho > 0 ? -sc * y / rho : 0;
    q[1] = rho > 0 ? sc * x / rho : 0;
    q[2] = std::cos(col);
    return true;
}

}  // namespace

ProjStatus persp_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double p[3];
    unit(lon, lat, p);
    return view(c, p, x, y);
}

ProjStatus persp_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double p[3];
    if (!unview(c, x, y, p)) return nowhere(lon, lat);
    lonlat(p, lon, lat);
    return kProjOk;
}

ProjStatus persp_obl_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double p[3], q[3];
    unit(lon, lat, p);
    to_b(c, p, q);
    return view(c, q, x, y);
}

ProjStatus persp_obl_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double p[3], q[3];
    if (!unview(c, x, y, q)) return nowhere(lon, lat);
    from_b(c, q, p);
    lonlat(p, lon, lat);
    return kProjOk;
}

}  // namespace proj
}  // namespace vok

// Modified polyconic of the International Map of the World (Lallemand;
// number 14), on the current ellipsoid, equatorial radius 1.  A sheet lies
// between two boundary parallels, each a circular arc of radius N cot(lat)
// centred on the central meridian; the true-scale meridian at longp2 -
// longp1 from the central one is straight and as long as the meridian arc
// between the boundaries; every other meridian is the straight line joining
// its points on the two boundaries (Snyder 1987, ch. 18, "Modified
// polyconic for the IMW").  The southern boundary crosses the central
// meridian at y = 0.  The inverse solves the forward by Newton's method.
#include <utility>

#include "maps/ellipsoid.hpp"
#include "maps/proj_common.hpp"

namespace vok {
namespace {

constexpr double kPoleBand = 1e-5;  // a parallel this close to a pole is a point

// N cot(lat): the radius of the arc of a parallel (0 at a pole).
double arc_radius(double e2, double lat) {
    if (std::fabs(lat) > std::numbers::pi / 2 - kPoleBand) return 0;
    return 1 / (std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat)) * std::tan(lat));
}

// Point of the meridian dl on boundary parallel p (radius r), relative to
// where that parallel crosses the central meridian.
void on_boundary(double p, double r, double dl, double& x, double& y) {
    if (p == 0) {
        x = dl;
        y = 0;
        return;
    }
    const double a = dl * std::sin(p);
    x = r * std::sin(a);
    y = r * 2 * std::sin(a / 2) * std::sin(a / 2);  // r (1 - cos a) without cancellation
}

}  // namespace

// The sheet between latp1 and latp2 (taken in either order: the southern
// one is placed at y = 0); equal boundaries give no sheet and are refused.
bool simwpoly2() {
    const ProjConst c = proj_constants();
    double p1 = llpparam.latp1, p2 = llpparam.latp2;
    if (p1 > p2) std::swap(p1, p2);
    const double dlt = static_cast<double>(llpparam.longp2) - llpparam.longp1;
    const double m1 = proj::arc(c, p1), m2 = proj::arc(c, p2);
    const double dm = m2 - m1;
    if (!(dm > 1e-9)) {
        proj::refuse_setup("simwpoly2", "boundary parallel =", static_cast<float>(p1 * 180 / std::numbers::pi));
        return false;
    }
    const double r1 = arc_radius(c.e2, p1), r2 = arc_radius(c.e2, p2);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    on_boundary(p1, r1, dlt, x1, y1);
    on_boundary(p2, r2, dlt, x2, y2);
    const double dx = x2 - x1;
    const double big_y2 = y1 + std::sqrt(std::max(0.0, dm * dm - dx * dx));
    Forimwpoly& f = forimwpoly;
    f.lat00(1) = static_cast<float>(p1);
    f.lat00(2) = static_cast<float>(p2);
    f.r00(1) = static_cast<float>(r1);
    f.r00(2) = static_cast<float>(r2);
    f.ycen2 = static_cast<float>(big_y2 - y2);
    f.ytm0 = static_cast<float>((y1 * m2 - big_y2 * m1) / dm);
    f.ytm1 = static_cast<float>((big_y2 - y1) / dm);
    f.xtm0 = static_cast<float>((m2 * x1 - m1 * x2) / dm);
    f.xtm1 = static_cast<float>(dx / dm);
    return true;
}

namespace proj {

ProjStatus imwpoly_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    const double dl = lon - c.lon0;
    if (lat == 0) {
        x = dl;
        y = 0;
        return kProjOk;
    }
    const Forimwpoly& f = c.imw;
    const double d = arc(c, lat);
    const double xt = f.xtm0 + f.xtm1 * d, yt = f.ytm0 + f.ytm1 * d;
    const double r = arc_radius(c.e2, lat);
    const double sg = lat >= 0 ? 1.0 : -1.0;
    // The parallel: the circle of radius r centred on the central meridian
    // through (xt, yt); y0 is its crossing of the central meridian.
    const double y0 = r * r >= xt * xt ? yt - r + sg * std::sqrt(r * r - xt * xt) : yt - r;
    // The meridian: the line through its points on the two boundaries.
    double xb1 = 0, yb1 = 0, xb2 = 0, yb2 = 0;
    on_boundary(f.lat00(1), f.r00(1), dl, xb1, yb1);
    on_boundary(f.lat00(2), f.r00(2), dl, xb2, yb2);
    yb2 += f.ycen2;
    const double t = (xb2 - xb1) / (yb2 - yb1);
    const double xc = xb1 + t * (r + y0 - yb1);
    // Their intersection on the equator's side of the circle's centre.
    const double q = r * r * (1 + t * t) - xc * xc;
    x = q >= 0 ? (xc - sg * t * std::sqrt(q)) / (1 + t * t) : xc / (1 + t * t);
    const double e = r * r - x * x;
    y = e >= 0 ? r + y0 - sg * std::sqrt(e) : r + y0;
    return kProjOk;
}

ProjStatus imwpoly_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    // First guess: the meridian arc from the southern boundary, and the
    // parallel's length.
    lat = c.imw.lat00(1) + y / c.cm0;
    lon = c.lon0 + x / std::max(0.1, std::cos(lat));
    if (!newton_inverse(imwpoly_fwd, c, x, y, lon, lat)) return nowhere(lon, lat);
    return kProjOk;
}

}  // namespace proj
}  // namespace vok

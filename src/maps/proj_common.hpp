// Helpers shared by the projection files, and the forward and inverse of
// every projection (one proj_<name>.cpp each).  Internal to the maps library.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "maps/projection.hpp"

namespace vok::proj {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kDeg = std::numbers::pi / 180;
// Slack of the domain tests of the inverses: rounding of float map units.
constexpr double kSlack = 1e-6;

inline ProjStatus mark(double& x, double& y) {
    x = kNoImage;
    y = kNoImage;
    return kProjNoImage;
}
inline ProjStatus nowhere(double& lon, double& lat) {
    lon = std::nan("");
    lat = std::nan("");
    return kProjNoImage;
}

// Polar azimuthal layout: radius r at longitude lam from the pole, with
// longitude 0 pointing down and 90 degrees east to the right.
inline void polar_xy(double r, double lam, double& x, double& y) {
    x = r * std::sin(lam);
    y = -r * std::cos(lam);
}
inline void polar_rl(double x, double y, double& r, double& lam) {
    r = std::hypot(x, y);
    lam = r > 0 ? std::atan2(x, -y) : 0.0;
}

// The colatitude of lat, put on anglep when beyond it (the limiting circle
// of the polar azimuthal projections).
inline ProjStatus limited_colatitude(const ProjConst& c, double lat, double& col) {
    col = kHalfPi - lat;
    if (col <= c.anglep) return kProjOk;
    col = c.anglep;
    return kProjLimited;
}

// Unit vector of (lon, lat), and back (lon 0 at a pole).
inline void unit(double lon, double lat, double p[3]) {
    p[0] = std::cos(lon) * std::cos(lat);
    p[1] = std::sin(lon) * std::cos(lat);
    p[2] = std::sin(lat);
}
inline void lonlat(const double p[3], double& lon, double& lat) {
    const double h = std::hypot(p[0], p[1]);
    lon = h > 0 ? std::atan2(p[1], p[0]) : 0.0;
    lat = std::atan2(p[2], h);
}
// Into frame b (q = ab p) and back (p = ab' q).
inline void to_b(const ProjConst& c, const double p[3], double q[3]) {
    for (int i = 0; i < 3; ++i) q[i] = c.ab[i][0] * p[0] + c.ab[i][1] * p[1] + c.ab[i][2] * p[2];
}
inline void from_b(const ProjConst& c, const double q[3], double p[3]) {
    for (int i = 0; i < 3; ++i) p[i] = c.ab[0][i] * q[0] + c.ab[1][i] * q[1] + c.ab[2][i] * q[2];
}
inline void ll_to_b(const ProjConst& c, double lon, double lat, double& lonb, double& latb) {
    double p[3], q[3];
    unit(lon, lat, p);
    to_b(c, p, q);
    lonlat(q, lonb, latb);
}
inline void ll_from_b(const ProjConst& c, double lonb, double latb, double& lon, double& lat) {
    double p[3], q[3];
    unit(lonb, latb, q);
    from_b(c, q, p);
    lonlat(p, lon, lat);
}

// The oblique form of a polar projection: the point in the frame whose pole
// is the oblique centre, then the polar formula.
template <ProjForward polar>
ProjStatus oblique_fwd(const ProjConst& c, double lon, double lat, double& x, double& y) {
    double lb = 0, pb = 0;
    ll_to_b(c, lon, lat, lb, pb);
    return polar(c, lb, pb, x, y);
}
template <ProjInverse polar>
ProjStatus oblique_inv(const ProjConst& c, double x, double y, double& lon, double& lat) {
    double lb = 0, pb = 0;
    if (polar(c, x, y, lb, pb) != kProjOk) return nowhere(lon, lat);
    ll_from_b(c, lb, pb, lon, lat);
    return kProjOk;
}

// Latitude of the isometric quantity t = tan(pi/4 - lat/2) ((1 + e sin lat)/
// (1 - e sin lat))^(e/2) of the ellipsoid (Snyder 1987, eq. 7-9, iterated).
inline double lat_of_t(double e, double t) {
    constexpr int kMaxIter = 30;  // about two digits a step
    double phi = kHalfPi - 2 * std::atan(t);
    for (int k = 0; k < kMaxIter; ++k) {
        const double es = e * std::sin(phi);
        const double next = kHalfPi - 2 * std::atan(t * std::pow((1 - es) / (1 + es), e / 2));
        const bool done = std::fabs(next - phi) < 1e-14;
        phi = next;
        if (done) break;
    }
    return phi;
}

// Conic forwards: the point of cone constants n = c.c1, F = c.c2 at
// longitude lon, where rho = F tn; the apex's antipole has no image.
inline ProjStatus cone_xy(const ProjConst& c, double tn, double lon, double& x, double& y) {
    if (!std::isfinite(tn) || tn * std::fabs(c.c2) >= kNoImageLimit) return mark(x, y);
    const double th = c.c1 * (lon - c.lon0);
    x = c.c2 * tn * std::sin(th);
    y = c.c2 * (1 - tn * std::cos(th));
    return kProjOk;
}

// Conic inverses: the longitude of map point (x, y) on the cone of constant
// n = c.c1 and F = c.c2 (rho0 = F), and rho / F; false at the apex, where
// the latitude is the pole sign(n) 90 degrees.
inline bool cone_polar(const ProjConst& c, double x, double y, double& lon, double& lat, double& rho_f) {
    const double n = c.c1, f = c.c2;
    const double sg = n < 0 ? -1.0 : 1.0;
    const double rho = sg * std::hypot(x, f - y);
    lon = c.lon0 + std::atan2(sg * x, sg * (f - y)) / n;
    lat = sg * kHalfPi;
    rho_f = rho / f;
    return rho != 0;
}

// Meridian arc of the current ellipsoid (equatorial radii).
inline double arc(const ProjConst& c, double lat) {
    return c.cm0 * lat + c.cm2 * std::sin(2 * lat) + c.cm4 * std::sin(4 * lat) + c.cm6 * std::sin(6 * lat);
}

// The formulas, one pair per projection number.
#define VOK_PROJ(name)                                                                       \
    ProjStatus name##_fwd(const ProjConst& c, double lon, double lat, double& x, double& y); \
    ProjStatus name##_inv(const ProjConst& c, double x, double y, double& lon, double& lat);
VOK_PROJ(tm)         // 1
VOK_PROJ(tme)        // 2
VOK_PROJ(lcc)        // 3
VOK_PROJ(lcce)       // 4
VOK_PROJ(lazea)      // 5
VOK_PROJ(stereo)     // 7
VOK_PROJ(ortho)      // 9
VOK_PROJ(ortho_obl)  // 10
VOK_PROJ(persp)      // 11
VOK_PROJ(persp_obl)  // 12
VOK_PROJ(polyco)     // 13
VOK_PROJ(imwpoly)    // 14
VOK_PROJ(merc)       // 15
VOK_PROJ(merel)      // 16
VOK_PROJ(gnom)       // 17
VOK_PROJ(albers)     // 19
VOK_PROJ(bonne)      // 20
VOK_PROJ(werner)     // 21
VOK_PROJ(sinus)      // 22
VOK_PROJ(lcea)       // 23
VOK_PROJ(mollw)      // 24
VOK_PROJ(grinten)    // 25
#undef VOK_PROJ

// Solves forward(lon, lat) = (x, y) by Newton's method from the first
// guess in lon, lat (a finite-difference Jacobian); true when it converged.
// The series inverses are polished with it, so that a round trip returns
// the point that the forward placed.
bool newton_inverse(ProjForward forward, const ProjConst& c, double x, double y, double& lon, double& lat);

// The error box of a set-up routine that refuses its parameters.
void refuse_setup(std::string_view name, std::string_view what, float value_deg);
// Stores the cone constants n, F into pconst(1), pconst(2); refuses a cone
// without them (n = 0, not finite) with the box of routine name.
bool store_cone(std::string_view name, double n, double f);

}  // namespace vok::proj

// Azimuthal projections of the unit sphere, polar aspect (Snyder 1987).
#include "stereo/sphere.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "math/angles.hpp"

namespace vok {

namespace {

constexpr float kSqrt2 = 1.4142135f;
// The factor that stands for "infinitely far": large enough to be off every
// page, small enough that products with unit components stay finite.
constexpr float kFar = 1e20f;
// Stands in for a zero denominator in the Lambert and stereographic vector forms; at the antipode
// of the centre u = v = 0, so the 1e20 scale still yields (0, 0) with status kSphereOk.
constexpr float kTiny = 1e-20f;
// Slack of the domain tests of the inverses: rounding of the single
// precision forwards.
constexpr double kSlack = 1e-5;
constexpr double kHalfPi = std::numbers::pi / 2;

// Colatitude capped at angmax; angmax wins a tie and a NaN on either side.
float capped(float lat, float angmax, SphereStatus& st) {
    // The colatitude, anglerad.pi2r minus lat, as the header's c = pi/2 - lat.
    const float c = anglerad.pi2r - lat;
    // Only a strictly larger colatitude is flagged; a NaN compares false and keeps kSphereOk.
    if (c > angmax) st = kSphereLimited;
    // Example: lat = -30 degrees gives c = 120 degrees; with angmax = 90 degrees the result is 90
    // degrees and st is kSphereLimited.
    return c < angmax ? c : angmax;
}

// The polar layout: radius r at longitude lon.
SphereStatus polar_xy(float r, float lon, float& x, float& y, SphereStatus st) {
    // Longitude 0 runs down the page: lon = 90 degrees with r = 1 gives (1, 0), lon = 0 gives (0,
    // -1).
    x = r * std::sin(lon);
    y = -r * std::cos(lon);
    return st;
}
// The vector form: scale k of the u-v components.
SphereStatus scaled_xy(float k, float u, float v, float& x, float& y, SphereStatus st) {
    // With u = cos lon cos lat and v = sin lon cos lat, k cos lat plays the part of r, so this
    // matches polar_xy point for point.
    x = k * v;
    y = -k * u;
    return st;
}

// Radius and longitude of a map point; false when it is not finite.
bool polar_rl(float x, float y, double& r, double& lon) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // The radius in double so the inverses work on more precision than the float forwards gave
    // them.
    r = std::hypot(double{x}, double{y});
    // atan2(x, -y) undoes polar_xy; at r = 0 the longitude is undefined and 0 is returned.
    lon = r > 0 ? std::atan2(double{x}, -double{y}) : 0.0;
    return true;
}
SphereStatus nowhere(float& lon, float& lat) {
    lon = std::numeric_limits<float>::quiet_NaN();
    lat = lon;
    return kSphereNoImage;
}
// A radius within the image of the colatitudes up to cmax.
bool within(double r, double rmax) {
    // Both a relative and an absolute slack: with rmax = 1 a radius up to 1.00002 still counts as
    // inside.
    return r <= rmax * (1 + kSlack) + kSlack;
}
SphereStatus at_colatitude(double lon, double c, float& lon_out, float& lat_out) {
    lon_out = static_cast<float>(lon);
    lat_out = static_cast<float>(kHalfPi - c);
    return kSphereOk;
}

}  // namespace

void sphere_view(SphereConst& c, float view) {
    c.sv = std::sin(0.5f * view);
    c.cv = std::cos(0.5f * view);
}

// ---- gnomonic ----------------------------------------------------------------

SphereStatus gnomonic_fwd(const SphereConst&, float lon, float lat, float& x, float& y) {
    const float s = std::sin(lat);
    // Only an exact zero sine is the horizon; a negative sine gives a negative r, putting the far
    // hemisphere on the opposite side of the centre.
    if (s == 0.0f) return polar_xy(std::cos(lat) * kFar, lon, x, y, kSphereNoImage);
    return polar_xy(std::cos(lat) / s, lon, x, y, kSphereOk);
}

SphereStatus gnomonic_fwd_xyz(const SphereConst&, float u, float v, float w, float& x, float& y) {
    if (w == 0.0f) return scaled_xy(kFar, u, v, x, y, kSphereNoImage);
    // A negative w gives a negative scale, the opposite side of the centre, as in the latitude
    // form.
    return scaled_xy(1.0f / w, u, v, x, y, kSphereOk);
}

SphereStatus gnomonic_inv(const SphereConst&, float x, float y, float& lon, float& lat) {
    double r = 0, l = 0;
    if (!polar_rl(x, y, r, l)) return nowhere(lon, lat);
    // atan of a non-negative radius lies in [0, pi/2), so the inverse always returns the near
    // hemisphere and refuses no finite point.
    return at_colatitude(l, std::atan(r), lon, lat);
}

// ---- orthographic --------------------------------------------------------------

SphereStatus orthographic_fwd(const SphereConst& c, float lon, float lat, float& x, float& y) {
    SphereStatus st = kSphereOk;
    // Without the cap a colatitude beyond 90 degrees would fold back towards the centre, since sin
    // c decreases there.
    const float r = std::sin(capped(lat, c.angmax, st));
    return polar_xy(r, lon, x, y, st);
}

SphereStatus orthographic_fwd_xyz(const SphereConst&, float u, float v, float, float& x, float& y) {
    return scaled_xy(1.0f, u, v, x, y, kSphereOk);
}

SphereStatus orthographic_inv(const SphereConst& c, float x, float y, float& lon, float& lat) {
    double r = 0, l = 0;
    // Caps beyond 90 degrees still give the limiting radius sin(pi/2) = 1.
    if (!polar_rl(x, y, r, l) || !within(r, std::sin(std::min(double{c.angmax}, kHalfPi)))) return nowhere(lon, lat);
    // The slack of within can let r exceed 1 a little; the clamp keeps asin finite.
    return at_colatitude(l, std::asin(std::min(r, 1.0)), lon, lat);
}

// ---- vertical perspective ----------------------------------------------------------

SphereStatus perspective_fwd_xyz(const SphereConst& c, float u, float v, float w, float& x, float& y) {
    const float d = 1.0f - w * c.sv;
    // Written as !(d > 0) so a NaN d counts as having no image too.
    if (!(d > 0.0f)) return scaled_xy(kFar, u, v, x, y, kSphereNoImage);  // the view point, or behind it
    // Example: sv = sin 20 degrees, cv = cos 20 degrees; the limb w = sv gives d = cv*cv, k =
    // 1/cv, and the u-v radius cv lands on r = 1.
    return scaled_xy(c.cv / d, u, v, x, y, kSphereOk);
}

SphereStatus perspective_fwd(const SphereConst& c, float lon, float lat, float& x, float& y) {
    const float cl = std::cos(lat);
    const float u = std::cos(lon) * cl, v = std::sin(lon) * cl, w = std::sin(lat);
    return perspective_fwd_xyz(c, u, v, w, x, y);
}

SphereStatus perspective_inv(const SphereConst& c, float x, float y, float& lon, float& lat) {
    // r = cv sin a / (1 - sv cos a) at colatitude a, that is
    // R sin(a + phi) = r with R = hypot(cv, r sv), phi = atan2(r sv, cv).
    double r = 0, l = 0;
    // The visible limb projects onto the unit circle, so that radius bounds the image.
    if (!polar_rl(x, y, r, l) || !within(r, 1.0)) return nowhere(lon, lat);
    const double cv = c.cv, sv = c.sv;
    const double big = std::hypot(cv, r * sv);
    if (!(big > 0)) return nowhere(lon, lat);  // a view from the surface: every point on the centre
    // Example: sv = 0.342, cv = 0.940 at r = 1 gives asin(1) - 20 degrees = 70 degrees, the limb
    // where cos a = sv; r = 0 gives the centre.
    return at_colatitude(l, std::asin(std::min(r / big, 1.0)) - std::atan2(r * sv, cv), lon, lat);
}

// ---- Lambert azimuthal equal-area ----------------------------------------------------

SphereStatus lambert_fwd(const SphereConst& c, float lon, float lat, float& x, float& y) {
    SphereStatus st = kSphereOk;
    const float r = kSqrt2 * std::sin(0.5f * capped(lat, c.angmax, st));
    return polar_xy(r, lon, x, y, st);
}

SphereStatus lambert_fwd_xyz(const SphereConst&, float u, float v, float w, float& x, float& y) {
    // 1 + w below 0 (a vector a little longer than 1) would give NaN.
    const float s = 1.0f + w;
    float b = s > 0.0f ? std::sqrt(s) : 0.0f;
    if (b == 0.0f) b = kTiny;
    return scaled_xy(1.0f / b, u, v, x, y, kSphereOk);
}

SphereStatus lambert_inv(const SphereConst& c, float x, float y, float& lon, float& lat) {
    constexpr double kRoot2 = std::numbers::sqrt2;
    double r = 0, l = 0;
    // The cap is taken no further than pi, where the radius reaches its maximum of sqrt(2).
    if (!polar_rl(x, y, r, l) || !within(r, kRoot2 * std::sin(0.5 * std::min(double{c.angmax}, 2 * kHalfPi))))
        return nowhere(lon, lat);
    // Example: r = 1 gives 2 asin(0.7071) = 90 degrees of colatitude, latitude 0.
    return at_colatitude(l, 2 * std::asin(std::min(r / kRoot2, 1.0)), lon, lat);
}

// ---- stereographic -------------------------------------------------------------------

SphereStatus stereographic_fwd(const SphereConst& c, float lon, float lat, float& x, float& y) {
    SphereStatus st = kSphereOk;
    const float r = std::tan(0.5f * capped(lat, c.angmax, st));
    return polar_xy(r, lon, x, y, st);
}

SphereStatus stereographic_fwd_xyz(const SphereConst&, float u, float v, float w, float& x, float& y) {
    float b = 1.0f + w;
    if (b == 0.0f) b = kTiny;
    return scaled_xy(1.0f / b, u, v, x, y, kSphereOk);
}

SphereStatus stereographic_inv(const SphereConst& c, float x, float y, float& lon, float& lat) {
    double r = 0, l = 0;
    if (!polar_rl(x, y, r, l)) return nowhere(lon, lat);
    // With a cap of 180 degrees or more there is no limiting radius, so every finite point has an
    // image.
    if (c.angmax < 2 * kHalfPi && !within(r, std::tan(0.5 * c.angmax))) return nowhere(lon, lat);
    return at_colatitude(l, 2 * std::atan(r), lon, lat);
}

// ---- over arrays -----------------------------------------------------------------------

int sphere_lln(SphereForward f, const SphereConst& c, float* x, float* y, const float* lon, const float* lat, int n,
               float x0, float y0) {
    int lost = 0;
    // Every point is written, even without an image; only kSphereNoImage is counted,
    // kSphereLimited is not.
    for (int i = 0; i < n; ++i) {
        float px = 0, py = 0;
        // lon[i] and lat[i] are passed by value before x[i] and y[i] are stored, which is what
        // lets the output arrays alias the inputs.
        if (f(c, lon[i], lat[i], px, py) == kSphereNoImage) ++lost;
        x[i] = px - x0;
        y[i] = py - y0;
    }
    return lost;
}

int sphere_xyzn(SphereForwardXyz f, const SphereConst& c, float* x, float* y, const float* u, const float* v,
                const float* w, int n, float x0, float y0) {
    int lost = 0;
    for (int i = 0; i < n; ++i) {
        float px = 0, py = 0;
        if (f(c, u[i], v[i], w[i], px, py) == kSphereNoImage) ++lost;
        x[i] = px - x0;
        y[i] = py - y0;
    }
    return lost;
}

namespace {
// Only the cap is set; cv and sv keep their defaults 1 and 0.
SphereConst cap(float angmax) {
    SphereConst c;
    c.angmax = angmax;
    return c;
}
SphereConst view(float cv, float sv) {
    SphereConst c;
    c.cv = cv;
    c.sv = sv;
    return c;
}
}  // namespace

int gnomopsll(float* x, float* y, const float* lon, const float* lat, int n, float x0, float y0) {
    return sphere_lln(gnomonic_fwd, {}, x, y, lon, lat, n, x0, y0);
}
int gnomopsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return sphere_xyzn(gnomonic_fwd_xyz, {}, x, y, u, v, w, n, x0, y0);
}
int orthogpsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0) {
    return sphere_lln(orthographic_fwd, cap(angmax), x, y, lon, lat, n, x0, y0);
}
int orthogpsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return sphere_xyzn(orthographic_fwd_xyz, {}, x, y, u, v, w, n, x0, y0);
}
// cv and sv come from the caller here, not from an angle of view; sphere_view is one way to derive
// them.
int perspvpsll2(float* x, float* y, const float* lon, const float* lat, int n, float cv, float sv, float x0, float y0) {
    return sphere_lln(perspective_fwd, view(cv, sv), x, y, lon, lat, n, x0, y0);
}
int perspvpsxyz2(float* x, float* y, const float* u, const float* v, const float* w, int n, float cv, float sv,
                 float x0, float y0) {
    return sphere_xyzn(perspective_fwd_xyz, view(cv, sv), x, y, u, v, w, n, x0, y0);
}
int lazeapsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0) {
    return sphere_lln(lambert_fwd, cap(angmax), x, y, lon, lat, n, x0, y0);
}
int lazeapsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return sphere_xyzn(lambert_fwd_xyz, {}, x, y, u, v, w, n, x0, y0);
}
int inverspsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0) {
    return sphere_lln(stereographic_fwd, cap(angmax), x, y, lon, lat, n, x0, y0);
}
int inverspsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return sphere_xyzn(stereographic_fwd_xyz, {}, x, y, u, v, w, n, x0, y0);
}

}  // namespace vok

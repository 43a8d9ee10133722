// Azimuthal projections of the unit sphere in the polar aspect: gnomonic,
// orthographic, vertical perspective, Lambert azimuthal equal-area and
// stereographic (Snyder 1987, "Map Projections - A Working Manual", USGS
// Professional Paper 1395, chapters 20-24, formulas for the north polar
// aspect on the unit sphere).
//
// The centre of projection is the point of latitude +90 degrees; a point's
// colatitude c = pi/2 - lat is its angle from the centre.  Each projection is
// a pure forward in two forms, a longitude/latitude form (lon, lat in
// radians) and a vector form (unit vectors u = cos lon cos lat,
// v = sin lon cos lat, w = sin lat; not checked for unit length), and a pure
// inverse, all on the constants of SphereConst.  Results are in radii of the
// sphere:
//     x = r sin lon,  y = -r cos lon
// so longitude 0 runs down the page and longitude 90 degrees towards +x.
// The forwards compute in single precision (the diagrams are drawn from
// exactly these numbers).
//
// Points without an image: such a point gets the coordinates of a point at
// the distance 1e20 in its own direction (finite, far off any page) and the
// status kSphereNoImage.  They are the points on the horizon of the gnomonic
// projection and the centre of a perspective seen from the sphere itself
// (angle of view 180 degrees).  The capped forms (angmax) put a point beyond
// the cap on the circle of radius r(angmax) in its own direction.
//
// The array routines below run a forward over n points and subtract the
// caller's offsets (x0, y0), which move its chosen origin to (0, 0).  Arrays
// are pointers to entry 1 of n values (n < 1 writes nothing).  Each point is
// read completely before x(i) and y(i) are written, so x and y may be the
// very arrays given as lon and lat (or u and v).  Each returns the number of
// points without an image (0 when all are fine).
#pragma once

namespace vok {

// What the formulas read.
struct SphereConst {
    float angmax = 0.0f;  // the cap (radians) of the capped longitude/latitude forms
    float cv = 1.0f;      // perspective: cosine and sine of half the angle of view
    float sv = 0.0f;
};
// The set-up of the perspective: cv and sv from the angle of view (radians).
void sphere_view(SphereConst& c, float view);

// Outcome of one point.
enum SphereStatus : int {
    kSphereOk = 0,
    kSphereLimited = 1,  // forward: put on the limiting circle (beyond angmax)
    kSphereNoImage = 2,  // forward: far off in its own direction; inverse: outside the projection (NaN)
};

// Forward, longitude/latitude form (radians in, radii out).
using SphereForward = SphereStatus (*)(const SphereConst& c, float lon, float lat, float& x, float& y);
// Forward, vector form.
using SphereForwardXyz = SphereStatus (*)(const SphereConst& c, float u, float v, float w, float& x, float& y);
// Inverse: radii in, radians out; the near side of the centre wherever two
// points share an image (the orthographic and perspective far sides).
using SphereInverse = SphereStatus (*)(const SphereConst& c, float x, float y, float& lon, float& lat);

// Gnomonic: r = cot(lat) = u-v radius / w.  The far hemisphere lands on the
// opposite side of the centre; the horizon (sin lat or w exactly 0) has no image.
SphereStatus gnomonic_fwd(const SphereConst& c, float lon, float lat, float& x, float& y);
SphereStatus gnomonic_fwd_xyz(const SphereConst& c, float u, float v, float w, float& x, float& y);
SphereStatus gnomonic_inv(const SphereConst& c, float x, float y, float& lon, float& lat);
// Orthographic: r = sin c, c capped at angmax; the vector form (x = v, y = -u)
// has no cap, so a far point lands on its mirror image.
SphereStatus orthographic_fwd(const SphereConst& c, float lon, float lat, float& x, float& y);
SphereStatus orthographic_fwd_xyz(const SphereConst& c, float u, float v, float w, float& x, float& y);
SphereStatus orthographic_inv(const SphereConst& c, float x, float y, float& lon, float& lat);
// Vertical perspective from the distance 1/sv on the centre's axis, scaled by
// cv, so the visible limb lands on the unit circle: k = cv / (1 - w sv).  A
// point with 1 - w sv <= 0 has no image.
SphereStatus perspective_fwd(const SphereConst& c, float lon, float lat, float& x, float& y);
SphereStatus perspective_fwd_xyz(const SphereConst& c, float u, float v, float w, float& x, float& y);
SphereStatus perspective_inv(const SphereConst& c, float x, float y, float& lon, float& lat);
// Lambert azimuthal equal-area: r = sqrt(2) sin(c/2), c capped at angmax;
// vector form x = v / sqrt(1 + w) with 1 + w clamped at 0 (the antipode of the
// centre lands on the centre).
SphereStatus lambert_fwd(const SphereConst& c, float lon, float lat, float& x, float& y);
SphereStatus lambert_fwd_xyz(const SphereConst& c, float u, float v, float w, float& x, float& y);
SphereStatus lambert_inv(const SphereConst& c, float x, float y, float& lon, float& lat);
// Stereographic: r = tan(c/2), c capped at angmax; vector form x = v / (1 + w)
// (the antipode of the centre, 1 + w = 0, lands on the centre).
SphereStatus stereographic_fwd(const SphereConst& c, float lon, float lat, float& x, float& y);
SphereStatus stereographic_fwd_xyz(const SphereConst& c, float u, float v, float w, float& x, float& y);
SphereStatus stereographic_inv(const SphereConst& c, float x, float y, float& lon, float& lat);

// ---- over arrays -----------------------------------------------------------
int sphere_lln(SphereForward f, const SphereConst& c, float* x, float* y, const float* lon, const float* lat, int n,
               float x0, float y0);
int sphere_xyzn(SphereForwardXyz f, const SphereConst& c, float* x, float* y, const float* u, const float* v,
                const float* w, int n, float x0, float y0);

// Each projection over arrays with its parameters.
int gnomopsll(float* x, float* y, const float* lon, const float* lat, int n, float x0, float y0);
int gnomopsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);
int orthogpsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0);
int orthogpsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);
int perspvpsll2(float* x, float* y, const float* lon, const float* lat, int n, float cv, float sv, float x0, float y0);
int perspvpsxyz2(float* x, float* y, const float* u, const float* v, const float* w, int n, float cv, float sv,
                 float x0, float y0);
int lazeapsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0);
int lazeapsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);
int inverspsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0);
int inverspsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);

}  // namespace vok

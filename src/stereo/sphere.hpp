// Azimuthal projections of the unit sphere in the polar aspect: gnomonic,
// orthographic, vertical perspective, Lambert azimuthal equal-area and
// stereographic (Snyder 1987, "Map Projections - A Working Manual", USGS
// Professional Paper 1395, chapters 20-24, formulas for the north polar
// aspect on the unit sphere).
//
// The centre of projection is the point of latitude +90 degrees; a point's
// colatitude c = pi/2 - lat is its angle from the centre.  Each projection has
// a longitude/latitude form (lon, lat in radians) and a vector form (unit
// vectors u = cos lon cos lat, v = sin lon cos lat, w = sin lat; not checked
// for unit length).  Results are in radii of the sphere:
//     x = r sin lon - x0,  y = -r cos lon - y0
// so longitude 0 runs down the page and longitude 90 degrees towards +x; the
// caller's offsets (x0, y0) move its chosen origin to (0, 0).
//
// Arrays are pointers to entry 1 of n values (n < 1 writes nothing).  Each
// point is read completely before x(i) and y(i) are written, so x and y may be
// the very arrays given as lon and lat (or u and v).
//
// Points without an image: every routine returns the number of points it
// could not project (0 when all are fine); such a point gets the coordinates
// of a point at the distance 1e20 in its own direction (finite, far off any
// page).  They are the points on the horizon of the gnomonic projection and
// the centre of a perspective seen from the sphere itself (angle of view 180
// degrees).  The capped forms (angmax, radians) put a point beyond the cap on
// the circle of radius r(angmax) in its own direction.
#pragma once

namespace vok {

// Gnomonic: r = cot(lat) = u-v radius / w.  The far hemisphere lands on the
// opposite side of the centre; the horizon (sin lat or w exactly 0) has no image.
int gnomopsll(float* x, float* y, const float* lon, const float* lat, int n, float x0, float y0);
int gnomopsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);
// Orthographic: r = sin c, c capped at angmax; the vector form (x = v, y = -u)
// has no cap, so a far point lands on its mirror image.
int orthogpsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0);
int orthogpsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);
// Vertical perspective from the distance 1/sv on the centre's axis, scaled by
// cv (cv, sv: cosine and sine of half the angle of view), so the visible limb
// lands on the unit circle: k = cv / (1 - w sv).  k with 1 - w sv <= 0 has no image.
int perspvpsll2(float* x, float* y, const float* lon, const float* lat, int n, float cv, float sv, float x0, float y0);
int perspvpsxyz2(float* x, float* y, const float* u, const float* v, const float* w, int n, float cv, float sv,
                 float x0, float y0);
// Lambert azimuthal equal-area: r = sqrt(2) sin(c/2), c capped at angmax;
// vector form x = v / sqrt(1 + w) with 1 + w clamped at 0 (the antipode of the
// centre lands on the centre).
int lazeapsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0);
int lazeapsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);
// Stereographic: r = tan(c/2), c capped at angmax; vector form x = v / (1 + w)
// (the antipode of the centre, 1 + w = 0, lands on the centre).
int inverspsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0);
int inverspsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0);

}  // namespace vok

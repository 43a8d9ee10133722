// The projection registry, the projection entry projlln and its inverse,
// and the projection picture.
#include "maps/projection.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "maps/ellipsoid.hpp"
#include "maps/proj_common.hpp"
#include "maps/setup.hpp"
#include "math/coord.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"

namespace vok {

namespace {

using namespace proj;

// Identifies projlln in the error and warning boxes of this file; the name is padded to 11
// characters, as refuse_setup pads its names.
constexpr RoutineId kProjlln{"projlln    ", " 3.5", "01-10-2009"};

// Short aliases of the ProjDialog bits so that each registry row fits on one line.
constexpr unsigned kLong1 = kAskLong1, kLong2 = kAskLong2, kLat1 = kAskLat1, kLat2 = kAskLat2, kAngle = kAskAngle,
                   kObl = kAskOblique;

// The projections in the order of their menu.
constexpr ProjRow kProjections[] = {
    // clang-format off
    {1, "Transverse mercator ", 1, false, kLong1, nullptr, tm_fwd, tm_inv,
        {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}},
    {3, "Lambert conformal conical  ", 1, false, kLong1 | kLat1 | kLat2, slcc2, lcc_fwd, lcc_inv,
        {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien", "  2 standard parallels"}},
    {7, "Stereographic (inversion) polar", 1, false, kAngle, nullptr, stereo_fwd, stereo_inv,
        {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 maximum angle from center"}},
    {8, "Stereographic (inversion) oblique ", 1, false, kAngle | kObl, nullptr, oblique_fwd<stereo_fwd>, oblique_inv<stereo_inv>,
        {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"}},
    {15, "Mercator ", 1, false, 0, nullptr, merc_fwd, merc_inv,
        {"MERCATOR SPHERICAL EARTH"}},
    {5, "Lambert azimutal equal area polar", 2, false, kAngle, nullptr, lazea_fwd, lazea_inv,
        {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR", "1 parameter:", "  1 maximum angle from center"}},
    {6, "Lambert azimutal equal area oblique ", 2, false, kAngle | kObl, nullptr, oblique_fwd<lazea_fwd>, oblique_inv<lazea_inv>,
        {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"}},
    {19, "Albers ", 2, false, kLat1, salbesph2, albers_fwd, albers_inv,
        {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"}},
    {20, "Bonne ", 2, false, kLat1, sbonnesph2, bonne_fwd, bonne_inv,
        {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"}},
    {21, "Werner ", 2, false, 0, nullptr, werner_fwd, werner_inv,
        {"WERNER SPHERICAL EARTH"}},
    {22, "Sanson-Flamsteed ", 2, false, 0, nullptr, sinus_fwd, sinus_inv,
        {"SANSON-FLAMSTEED SPHERICAL EARTH"}},
    {23, "Lambert cylindrical normal equivalent ", 2, false, 0, nullptr, lcea_fwd, lcea_inv,
        {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"}},
    {24, "Mollweide ", 2, false, kLong1, nullptr, mollw_fwd, mollw_inv,
        {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}},
    {9, "Orthographic polar", 3, false, kAngle, nullptr, ortho_fwd, ortho_inv,
        {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 maximum angle from center"}},
    {10, "Orthographic oblique ", 3, false, kObl, nullptr, ortho_obl_fwd, ortho_obl_inv,
        {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"}},
    {11, "Perspective polar", 3, false, kAngle, spers2, persp_fwd, persp_inv,
        {"PERSPECTIVE SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 angle of view"}},
    {12, "Perspective oblique ", 3, false, kAngle | kObl, spers2, persp_obl_fwd, persp_obl_inv,
        {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien", "  1 central parallel"}},
    {13, "Polyconical ", 3, false, kLong1, nullptr, polyco_fwd, polyco_inv,
        {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}},
    {17, "Gnonomic polar", 3, false, 0, nullptr, gnom_fwd, gnom_inv,
        {"GNOMOMIC SPHERICAL EARTH", "POLAR "}},
    {18, "Gnonomic oblique ", 3, false, kObl, nullptr, oblique_fwd<gnom_fwd>, oblique_inv<gnom_inv>,
        {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"}},
    {25, "Van Der Grinten ", 3, false, kLong1, nullptr, grinten_fwd, grinten_inv,
        {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}},
    {2, "Transverse mercator ", 4, true, kLong1, nullptr, tme_fwd, tme_inv,
        {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"}},
    {4, "Lambert conformal conical ", 4, true, kLong1 | kLat1 | kLat2, slcce2, lcce_fwd, lcce_inv,
        {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien", "  2 standard parallels"}},
    {16, "Mercator ", 4, true, 0, nullptr, merel_fwd, merel_inv,
        {"MERCATOR ELLIPSOIDAL EARTH"}},
    {14, "Lallemand modified polyconical ", 6, true, kLong1 | kLong2 | kLat1 | kLat2, simwpoly2, imwpoly_fwd, imwpoly_inv,
        {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World", "4 parameters:", "  1 central meridien", "  1 true scale meridien (+2°E of central)", "  1 northernmost parallel", "  1 southernmost parallel"}},
};
// clang-format on

constexpr std::string_view kGroups[6] = {"I    - SPHERICAL - CONFORMAL",   "II   - SPHERICAL - EQUIVALENT",
                                         "III  - SPHERICAL - OTHERS",      "IV  - ELLIPSOIDAL - CONFORMAL",
                                         "V   - ELLIPSOIDAL - EQUIVALENT", "VI  - ELLIPSOIDAL - OTHERS"};

// The stored number, or the default projection after its box.
const ProjRow& current_row() {
    // A stored number missing from the registry gets an error box, then reset_projection installs
    // kDefaultProjection (15). That number has a row, so the second lookup cannot return nullptr.
    const ProjRow* r = proj_row(projtype.iproj);
    if (r) return *r;
    error_box(kProjlln,
              {"iproj = " + fmt_i(projtype.iproj, 4), "NO SUCH PROJECTION AVALAIBLE", "==> RESET PROJECTION"});
    reset_projection();
    return *proj_row(projtype.iproj);
}

// The box of the points of a call or a drawing beyond the reach of the
// series (none for none).
void far_points_box(int far) {
    // Zero or negative counts print nothing, so callers can pass their tally without checking it.
    if (far < 1) return;
    warning_box(kProjlln, {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "points farther than 20 degrees",
                           "from the central meridian: " + std::to_string(far), "==> POSITIONS INACCURATE THERE"});
}

}  // namespace

// Markers are ±kNoImage (1e20), above kNoImageLimit (1e19) even after an origin offset is
// subtracted. NaN and infinities fail isfinite.
bool has_image(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kNoImageLimit && std::fabs(y) < kNoImageLimit;
}

// Walks one step past the end (i == n) so that the last run is flushed. Each point without an
// image closes the run before it, and the next run starts after it. Example with n = 5 and point 2
// bad: at i = 2 points 0..1 are drawn and start becomes 3; at i = 5 points 3..4 are drawn.
void draw_projected(const float* x, const float* y, int n) {
    int start = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && has_image(x[i], y[i])) continue;
        if (i - start >= 1) usline(x + start, y + start, i - start);
        start = i + 1;
    }
}

// When every point has an image the caller's arrays go straight to ussymbol. Otherwise the points
// with images are copied, in order, into temporary vectors, so there is still one symbol call.
void symbols_projected(const float* x, const float* y, int n) {
    if (n < 1) return;
    int seen = 0;
    while (seen < n && has_image(x[seen], y[seen])) ++seen;
    if (seen == n) {
        ussymbol(x, y, n);
        return;
    }
    std::vector<float> xs, ys;
    for (int i = 0; i < n; ++i) {
        if (!has_image(x[i], y[i])) continue;
        xs.push_back(x[i]);
        ys.push_back(y[i]);
    }
    ussymbol(xs.data(), ys.data(), static_cast<int>(xs.size()));
}

// Gathered afresh on every projlln and invprojlln call, so a set-up change takes effect at the
// next call. pconst and a2b.ab are read with indices 1..3 and stored 0-based in c.ab. The float
// block values are widened to double here.
ProjConst proj_constants() {
    ProjConst c;
    const Llpparam& p = llpparam;
    c.lon0 = p.longp1;
    c.lon2 = p.longp2;
    c.lat1 = p.latp1;
    c.lat2 = p.latp2;
    c.anglep = p.anglep;
    c.c1 = p.pconst(1);
    c.c2 = p.pconst(2);
    c.c3 = p.pconst(3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) c.ab[i - 1][j - 1] = a2b.ab(i, j);
    const Ellipsoid& e = ellipsoid;
    c.e = e.ecc;
    c.e2 = e.ecc2;
    c.ep2 = e.eccp2;
    c.cm0 = e.cm0;
    c.cm2 = e.cm2;
    c.cm4 = e.cm4;
    c.cm6 = e.cm6;
    c.imw = forimwpoly;
    return c;
}

// Linear search of the registry; the first row with the number wins; nullptr when none matches.
const ProjRow* proj_row(int number) {
    for (const ProjRow& r : kProjections)
        if (r.number == number) return &r;
    return nullptr;
}

// Groups are counted from 0 while ProjRow::group runs 1..6, so kGroups[group] is the heading of
// the next group. The while loop also emits headings of groups with no rows. Every heading but the
// first is preceded by a rule.
void projection_menu_lines(Menu& m) {
    int group = 0;
    for (const ProjRow& r : kProjections) {
        while (group < r.group) {  // group V has no entry and still shows
            if (group > 0) m.text(kRule43);
            m.text(kGroups[group]);
            ++group;
        }
        // The dots test: " Mercator " is 10 characters plus "15" gives 12, below
        // kProjectionRowWidth (41), so dots stay.
        const std::string label = " " + std::string(r.name);
        m.item(r.number, label, "", kProjectionRowWidth);
        // A label that fills its row leaves no room for dots.
        if (label.size() + std::to_string(r.number).size() >= std::size_t{kProjectionRowWidth}) m.no_dots();
    }
    m.text(kRule43);
}

// Each point is computed in double and rounded to float once, after the origin is subtracted.
// Index i reads lon[i] and lat[i] before writing x[i] and y[i], which is why the outputs may alias
// the inputs. Only kProjInaccurate is counted; limited and no-image points keep whatever the
// forward wrote.
void projlln(float* x, float* y, const float* lon, const float* lat, int n) {
    const ProjRow& r = current_row();
    const ProjConst c = proj_constants();
    const double x0 = llorig.xorig, y0 = llorig.yorig;
    int far = 0;
    for (int i = 0; i < n; ++i) {
        const double la = std::clamp(static_cast<double>(lat[i]), -kHalfPi, kHalfPi);
        double xx = 0, yy = 0;
        const ProjStatus st = r.forward(c, lon[i], la, xx, yy);
        if (st == kProjInaccurate) ++far;
        x[i] = static_cast<float>(xx - x0);
        y[i] = static_cast<float>(yy - y0);
    }
    // Inside a FarPoints scope the count is deferred to report(); outside, the box appears now, at
    // most once per call.
    if (projfar.depth > 0)
        projfar.count += far;
    else
        far_points_box(far);
}

// Only the outermost FarPoints starts the tally from zero; nested ones add to it.
FarPoints::FarPoints() {
    if (projfar.depth++ == 0) projfar.count = 0;
}

// When the outermost one ends the tally is dropped, so points not yet reported are not shown.
FarPoints::~FarPoints() {
    if (--projfar.depth == 0) projfar.count = 0;
}

// Only the outermost scope (depth 1) prints. Resetting the count means a second report prints
// nothing unless more points have been gathered since.
void FarPoints::report() {
    if (projfar.depth != 1) return;
    far_points_box(projfar.count);
    projfar.count = 0;
}

// The origin is added back before the inverse, mirroring projlln. Non-finite inputs skip the
// inverse and keep kProjNoImage. Any status other than kProjOk becomes NaN and is counted.
int invprojlln(float* lon, float* lat, const float* x, const float* y, int n) {
    const ProjRow& r = current_row();
    const ProjConst c = proj_constants();
    const double x0 = llorig.xorig, y0 = llorig.yorig;
    int outside = 0;
    for (int i = 0; i < n; ++i) {
        double lo = 0, la = 0;
        ProjStatus st = kProjNoImage;
        if (std::isfinite(x[i]) && std::isfinite(y[i])) st = r.inverse(c, x[i] + x0, y[i] + y0, lo, la);
        if (st != kProjOk) {
            ++outside;
            lo = la = std::nan("");
        }
        lon[i] = static_cast<float>(lo);
        lat[i] = static_cast<float>(la);
    }
    return outside;
}

void screenproj() {
    static constexpr std::string_view kPicture[] = {
        "                     &&&",
        "                   &&&&&&&",
        "                 &&&&&&&&&&&",
        "                &&&&&&&&&&&&&",
        "                 &&&&&&&&&&&",
        "                   &#&&&&&",
        "                    |&&&",
        "                    |",
        "     /**************|********************/",
        "    /               |                   /",
        "   /                V                  /",
        "  /                 #                 /",
        " /                                   /",
        "/***********************************/",
    };
    // Printed line by line through say, one call per picture row.
    for (std::string_view l : kPicture) say(l);
}

namespace proj {

namespace {
constexpr int kMaxNewton = 40;  // quadratic convergence: a few steps from a fair guess
constexpr double kStep = 1e-7;  // finite-difference step of the Jacobian, radians
}  // namespace

// Solves forward(lon, lat) = (x, y), starting from the lon and lat passed in. lon and lat change
// only on convergence; a false return leaves the caller's guess untouched. The statuses returned
// by forward are ignored.
bool newton_inverse(ProjForward forward, const ProjConst& c, double x, double y, double& lon, double& lat) {
    double lo = lon, la = lat;
    for (int k = 0; k < kMaxNewton; ++k) {
        // Keeping lat 1e-6 inside the poles keeps lat + kStep (1e-7) below pi/2 too, so the
        // difference point still lies on the globe.
        la = std::clamp(la, -kHalfPi + 1e-6, kHalfPi - 1e-6);
        double fx = 0, fy = 0, ax = 0, ay = 0, bx = 0, by = 0;
        forward(c, lo, la, fx, fy);
        forward(c, lo + kStep, la, ax, ay);
        forward(c, lo, la + kStep, bx, by);
        // Forward-difference Jacobian: column 1 is d(x, y)/dlon, column 2 is d(x, y)/dlat.
        const double j11 = (ax - fx) / kStep, j21 = (ay - fy) / kStep;
        const double j12 = (bx - fx) / kStep, j22 = (by - fy) / kStep;
        const double det = j11 * j22 - j12 * j21;
        // A singular or non-finite Jacobian, such as one from marker values, stops at once without
        // writing results.
        if (!std::isfinite(det) || det == 0) return false;
        const double rx = x - fx, ry = y - fy;
        // Cramer's rule for the 2x2 system J · (dlo, dla) = (rx, ry).
        const double dlo = (j22 * rx - j12 * ry) / det, dla = (j11 * ry - j21 * rx) / det;
        lo += dlo;
        la += dla;
        // Convergence is judged on the step size, not the residual; 40 passes without it return
        // false.
        if (std::fabs(dlo) + std::fabs(dla) < 1e-13) {
            lon = lo;
            lat = la;
            return true;
        }
    }
    return false;
}

bool store_cone(std::string_view name, double n, double f) {
    // Refuses a non-finite or near-zero cone constant n (below 1e-6 in magnitude), or a non-finite
    // or zero f. On refusal pconst keeps its old values.
    if (!std::isfinite(n) || std::fabs(n) < 1e-6 || !std::isfinite(f) || f == 0) {
        refuse_setup(name, "cone constant n =", static_cast<float>(n));
        return false;
    }
    // n goes to pconst(1) and f to pconst(2), rounded to float; proj_constants later reads them
    // back as c1 and c2.
    llpparam.pconst(1) = static_cast<float>(n);
    llpparam.pconst(2) = static_cast<float>(f);
    return true;
}

void refuse_setup(std::string_view name, std::string_view what, float value) {
    // Padding to 11 characters gives the name the same width as the other routine identifiers in
    // the boxes.
    const std::string padded = pad(name, 11);
    const RoutineId who{padded, " 1.0", "12-12-2026"};
    error_box(who, {std::string(what) + " " + fmt_g(value, 12, 6), "==> NO SUCH PROJECTION WITH THESE PARAMETERS"});
}

}  // namespace proj
}  // namespace vok

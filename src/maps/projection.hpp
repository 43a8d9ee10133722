// Map projections: longitude and latitude (radians) to plane map coordinates
// and back, through the current projection of block projtype.
//
// Map units: one unit is the radius of the sphere, or the equatorial radius
// of the current ellipsoid for the ellipsoidal projections (2, 4, 14, 16);
// numbers 5 to 8 use half the usual radius (the hemisphere inside the unit
// circle), 24 the sphere of radius 1/sqrt(2), 25 the sphere of radius 1/pi.
// Every result is relative to the projected origin of block llorig.
//
// Each projection lives in its own file, proj_<name>.cpp: a pure forward and
// inverse on the constants gathered in ProjConst, and a set-up routine where
// the projection derives constants from its parameters.  The registry table
// (projection.cpp) ties the numbers to them and prints the projection menu.
#pragma once

#include <string_view>

#include "maps/blocks.hpp"

namespace vok {

struct Menu;

constexpr int kNumProjections = 25;
constexpr int kDefaultProjection = 15;  // spherical Mercator

// The marker of a point without an image (a pole of the Mercator, the
// horizon or far side of the gnomonic, a pole of the transverse Mercator).
// Map code breaks its polylines at such values: see has_image.
constexpr float kNoImage = 1e20f;
constexpr float kNoImageLimit = 1e19f;
// False for a coordinate pair that is not finite or holds a marker.
bool has_image(float x, float y);

// Drawing of projected points in user units of the current subplot.
// Polylines through points 1..n, broken at every point without an image
// (a run of one point is a path of zero length at it).
void draw_projected(const float* x, const float* y, int n);
// The current plot symbol at those of points 1..n that have an image, in
// their order, with one symbol call (n < 1 draws nothing).
void symbols_projected(const float* x, const float* y, int n);

// What a projection formula reads, gathered from the blocks (double
// precision: the formulas compute in double and round once at the end).
struct ProjConst {
    double lon0 = 0, lon2 = 0, lat1 = 0, lat2 = 0, anglep = 0;  // llpparam, radians
    double c1 = 0, c2 = 0, c3 = 0;                              // pconst
    double ab[3][3] = {};                                       // frame change, xb = ab xa
    double e = 0, e2 = 0, ep2 = 0;                              // ellipsoid
    double cm0 = 0, cm2 = 0, cm4 = 0, cm6 = 0;
    Forimwpoly imw{};
};
ProjConst proj_constants();

// Outcome of one point.
enum ProjStatus : int {
    kProjOk = 0,
    kProjLimited = 1,     // forward: put on the limiting circle (beyond anglep)
    kProjNoImage = 2,     // forward: marker values; inverse: outside the map
    kProjInaccurate = 3,  // forward: beyond the reach of a series (transverse Mercator)
};

// Forward: radians in (lat within [-pi/2, pi/2]), map units out, no origin.
using ProjForward = ProjStatus (*)(const ProjConst& c, double lon, double lat, double& x, double& y);
// Inverse: map units in (no origin), radians out.
using ProjInverse = ProjStatus (*)(const ProjConst& c, double x, double y, double& lon, double& lat);

// Parameter dialogs that a projection asks, in this order (Part of the
// set-up): see ProjRow::dialogs.
enum ProjDialog : unsigned {
    kAskLong1 = 1u,     // slong1, central meridian
    kAskLong2 = 2u,     // slong2, true-scale meridian (offered as longp1 + 2 degrees)
    kAskLat1 = 4u,      // slat1
    kAskLat2 = 8u,      // slat2
    kAskAngle = 16u,    // sangle1
    kAskOblique = 32u,  // soblique, after the constants (the perspective's order)
};

// One projection of the registry.
struct ProjRow {
    int number;
    std::string_view name;  // its label in the projection menu (the code is the number)
    int group;              // menu group 1..6
    bool ellipsoidal;       // the ellipsoid dialog runs first
    unsigned dialogs;       // ProjDialog bits
    bool (*setup)();        // derives the constants; false: refused
    ProjForward forward;
    ProjInverse inverse;
    std::string_view heads[8];  // head lines printed when it is set
};
// The row of a number 1..25, or nullptr.
const ProjRow* proj_row(int number);
// Adds the registry's rows, group by group, to a menu: each an item whose
// code is the projection number, kProjectionRowWidth characters wide.
constexpr int kProjectionRowWidth = 41;
void projection_menu_lines(Menu& m);

// x(i), y(i) = the current projection of (lon(i), lat(i)) minus the origin.
// Outputs may be the input arrays.  A latitude beyond +-90 degrees counts as
// the pole.  Points without an image get kNoImage.  A stored projection
// number outside 1..25 is reported and replaced by the default projection.
// Points beyond the reach of the ellipsoidal transverse Mercator are
// reported in one warning box per call, or gathered while a FarPoints lives.
void projlln(float* x, float* y, const float* lon, const float* lat, int n);

// One warning per drawing: while one of these lives, projlln counts the
// points beyond the reach of the series instead of reporting them call by
// call (a grid or a coastline projects point by point).  report() prints the
// box once, with the number of points gathered since the outermost one
// began; nothing when there was none.  Nested ones gather into the
// outermost, whose report alone prints.
class FarPoints {
  public:
    FarPoints();
    ~FarPoints();
    FarPoints(const FarPoints&) = delete;
    FarPoints& operator=(const FarPoints&) = delete;
    void report();
};
// The inverse: lon(i), lat(i) (radians) of map point (x(i), y(i)); points
// outside the map get NaN.  Returns the number of such points.
int invprojlln(float* lon, float* lat, const float* x, const float* y, int n);

// The projection picture of the set-up menu.
void screenproj();

// Set-up routines: derive the constants of their projection from llpparam
// (and the ellipsoid) into pconst or forimwpoly.  False, with an error box,
// when the parameters give no projection; nothing is stored then.
bool slcc2();       // 3
bool slcce2();      // 4
bool spers2();      // 11, 12
bool simwpoly2();   // 14
bool salbesph2();   // 19
bool sbonnesph2();  // 20

}  // namespace vok

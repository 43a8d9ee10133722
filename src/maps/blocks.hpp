// The blocks of the maps library: the map projection and its parameters,
// the reference ellipsoid, the overlays (grids, line files, map points) and
// the location map command with its symbols.
//
// Each is a plain struct with one global instance; its member initialisers
// are the zeroed storage of a fresh run, and the start-up calls (sprojll2 and
// fsxsttmap in mode 5, through maps_reset) fill in the defaults.  Only this
// library writes them; other libraries reach them through its routines.
//
// Units.  Angles of the projection, origin, oblique-centre and longitude-
// latitude grid blocks are radians (their dialogs show degrees); the map
// point and the line-file bounds are degrees; the x-y grid is in user units
// of the map subplot; symbol sizes are page centimetres.  One map unit is the
// radius of the sphere, or the equatorial radius of the ellipsoid for the
// ellipsoidal projections (see projection.hpp).
#pragma once

#include <string>

#include "console/arr.hpp"

namespace vok {

// ---- the projection ---------------------------------------------------------
// The current projection number, 1..25 (0 before start-up; 15, the spherical
// Mercator, after it).
struct Projtype {
    int iproj = 0;
};
extern Projtype projtype;

// The parameters of the projections, radians.
struct Llpparam {
    float longp1 = 0.0f;      // central meridian
    float longp2 = 0.0f;      // true-scale meridian of the modified polyconic
    float latp1 = 0.0f;       // first (standard or boundary) parallel
    float latp2 = 0.0f;       // second parallel
    Arr1<float, 3> pconst{};  // constants of the projection set up last
    float anglep = 0.0f;      // maximum angle from the centre, or angle of view
};
extern Llpparam llpparam;

// The origin and its projected position, subtracted from every projected
// point.
struct Llorig {
    float xorig = 0.0f;  // map units
    float yorig = 0.0f;
    float longorig = 0.0f;  // radians
    float latorig = 0.0f;
};
extern Llorig llorig;

// The sheet of the modified polyconic (number 14).
struct Forimwpoly {
    Arr1<float, 2> lat00{};  // southern and northern boundary parallels, radians
    float xtm0 = 0.0f;       // true-scale meridian: x = xtm0 + xtm1 d, y = ytm0 + ytm1 d
    float xtm1 = 0.0f;       //   at meridian arc d
    float ytm0 = 0.0f;
    float ytm1 = 0.0f;
    Arr1<float, 2> r00{};  // radius N cot(lat) of each boundary parallel
    float ycen2 = 0.0f;    // y of the northern boundary on the central meridian
};
extern Forimwpoly forimwpoly;

// The centre of the oblique projections, radians; only soblique reads it
// (the projections read the frame change it makes, block a2b of the math
// library).
struct Oblcentre {
    float lon = 0.0f;
    float lat = 0.0f;
};
extern Oblcentre oblcentre;

// Points found beyond the reach of a projection's series (the ellipsoidal
// transverse Mercator) while a drawing gathers them, so that the drawing
// reports them in one box (FarPoints, projection.hpp).
struct Projfar {
    int depth = 0;  // drawings gathering, nested
    int count = 0;  // points gathered
};
extern Projfar projfar;

// ---- the reference ellipsoid ------------------------------------------------
// The current ellipsoid.  Zero until the first call of sellipsoid.
struct Ellipsoid {
    float eqrad = 0.0f;   // equatorial radius a, metres
    float polrad = 0.0f;  // polar radius b, metres
    float ecc = 0.0f;     // eccentricity e
    float ecc2 = 0.0f;    // e^2 = 1 - b^2/a^2
    float ecc4 = 0.0f;    // e^4
    float ecc6 = 0.0f;    // e^6
    float eccp2 = 0.0f;   // second eccentricity squared e^2/(1 - e^2)
    // Meridian arc d(lat) = cm0 lat + cm2 sin 2lat + cm4 sin 4lat + cm6 sin 6lat
    // in equatorial radii (Snyder 1987, eq. 3-21, without the factor a).
    float cm0 = 0.0f;  // 1 - e2/4 - 3e4/64 - 5e6/256
    float cm2 = 0.0f;  // -(3e2/8 + 3e4/32 + 45e6/1024)
    float cm4 = 0.0f;  // 15e4/256 + 45e6/1024
    float cm6 = 0.0f;  // -35e6/3072
};
extern Ellipsoid ellipsoid;
// Number of the current ellipsoid, 1..9; 0 before the first sellipsoid.
extern int iellips;

// ---- overlays ------------------------------------------------------------------
// The longitude-latitude grid: the window and the drawing settings, angles
// in radians.
struct Llgrid {
    float latmin = 0.0f;   // southern edge
    float latmax = 0.0f;   // northern edge
    float longmin = 0.0f;  // western edge
    float longmax = 0.0f;  // eastern edge
    float latinc = 0.0f;   // spacing of the parallels
    float longinc = 0.0f;  // spacing of the meridians
    float ticsize = 0.0f;  // tick length as an angle; labels at 1.5 ticsize from the edge
    int nptgrid = 0;       // steps per grid line, >= 1
    int nptick = 0;        // steps per tick, >= 1
    int igridtype = 0;     // 0 none, 1 regular, 2 frame with ticks out, 3 frame with ticks in
};
extern Llgrid llgrid;

// The x-y grid: the rectangle and drawing settings, in user units.
struct Xygrid {
    float xmin = 0.0f;
    float xmax = 0.0f;
    float ymin = 0.0f;
    float ymax = 0.0f;
    float xinc = 0.0f;
    float yinc = 0.0f;
    float ticsize = 0.0f;
    int nptgrid = 0;
    int nptick = 0;
    int igridtype = 0;
};
extern Xygrid xygrid;

// The map line files.
struct Contset {
    bool lclip = false;    // clip kinds 1, 2 and 5 to the bounds of the call
    float xnptdeg = 0.0f;  // points per degree along selection-polygon sides
};
extern Contset contset;

// The map points.
struct Mapptset {
    bool lscreen = false;  // list the plotted coordinates
    float xlong1 = 0.0f;   // single point: x, or longitude in degrees
    float ylat1 = 0.0f;    //               y, or latitude in degrees
    int isymbpt = 0;       // symbol type (negative: filled)
    float sizpt = 0.0f;    // symbol size, cm
    int icollinpt = 0;     // line colour
    int icolfilpt = 0;     // fill colour
};
extern Mapptset mapptset;

// ---- the location map ------------------------------------------------------------
// The fault map symbols.
struct Mapfspar {
    float sizmaxa = 0.0f;  // location symbol size, cm; unit of every length (default 0.4)
    int iloctypa = 0;      // location symbol: 0 none, else a plot symbol (default -4)
    int istrika = 0;       // 0 none, 1 line along the strike (default 1)
    int idprka = 0;        // 0 none, 1 tail to the dip direction, 2 tail (normal) or triangle (reverse)
    int islipa = 0;        // 0 none, 1 slip arrow
};
extern Mapfspar mapfspar;

// The horizontal-stress map symbols.
struct Mapshpar {
    float sizmaxa = 0.0f;  // epicentre symbol size, cm; major length 5 sizmaxa cm (default 0.4)
    float sizmina = 0.0f;  // minor length 5 sizmina cm (default 0.13)
    int iepisymb = 0;      // epicentre symbol: 0 none (default -1)
    int isha = 0;          // -2 Shmin only .. 2 Shmax only (default 0, both major)
};
extern Mapshpar mapshpar;

// Settings of the location map command (main menu 310).
struct Mapset {
    int isubmap = 0;         // the map subplot (31)
    int inpmap = 0;          // planes drawn: 0 all, 1 first, 2 second
    bool lcontmap = false;   // map line files
    bool lptmap = false;     // map points
    bool lprojmap = false;   // projected map
    bool lscalemap = false;  // scale the subplot to the grid
    bool lfsloc = false;     // fault locations
    bool lfsdir = false;     // strike and dip-rake symbols
    bool lfsslip = false;    // slip arrows
    bool lsttloc = false;    // tensor locations
    bool lshdir = false;     // horizontal-stress symbols
    bool lsttlist = false;   // table of the mapped tensors
    std::string plfilmap;    // plot name when this command opens the plot ("vok.map.ps")
};
extern Mapset mapset;

// Every block of the library to its start-up storage, then the start-up
// calls of the projection set-up and of the location map (mode 5), which set
// the defaults of every dialog and overlay.
void maps_reset();

}  // namespace vok

// Map overlays: the longitude-latitude and x-y grids, the map line files and
// the map points.  They draw into the current subplot, in its user units:
// the projected coordinates of projlln on a projected map, plain x and y on
// an unprojected one.
//
// Settings-routine modes: 2, 3 start from the stored values; 4, 5 set the
// defaults; any other mode starts from the caller's values; an even mode then
// shows the menu; every mode but 3 stores the result.
#pragma once

#include <string>

namespace vok {

// ---- longitude-latitude grid ------------------------------------------------
// Block llgrid: the window and the drawing settings, angles in radians.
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

// The settings routine; angles in degrees (defaults -80, 80, -80, 80, 10,
// 10, 3 steps, 1 degree, 2 steps, type 1).  The menu refuses increments
// that are not > 0 and step counts below 1.
void sllgrid2(float& latmin, float& latmax, float& longmin, float& longmax, float& latinc, float& longinc, int& nptgrid,
              float& ticsize, int& nptick, int& igridtype, int mode);
// Draws the grid of llgrid through the current projection, with its report.
void drawllgrid();
// The box of the projected corners of the window (user units).  Corners
// without an image are left out; with none left the box is 0, 0, 0, 0 and
// the result false.
bool extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);

// ---- x-y grid ------------------------------------------------------------------
// Block xygrid: the rectangle and drawing settings, in user units.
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

// Defaults -10, 10, -10, 10, 1, 1, 2 steps, 0.5, 2 steps, type 1.
void sxygrid(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& nptgrid, float& ticsize,
             int& nptick, int& igridtype, int mode);
void drawxygrid();

// ---- map line files -----------------------------------------------------------
struct Contset {
    bool lclip = false;    // clip kinds 1, 2 and 5 to the bounds of the call
    float xnptdeg = 0.0f;  // points per degree along selection-polygon sides
};
extern Contset contset;

// The line-file command: bounds in degrees (longitude window, latitude
// band); modes 4, 5 set the defaults (clipping on, 10 points per degree);
// any other mode runs the menu, each answer 1..6 reading and drawing one
// file of that kind, until 99.
void contours1(float longmin, float longmax, float latmin, float latmax, int mode);

// ---- map points ----------------------------------------------------------------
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

// The map-point command: lproj (in and out) projects the points; modes 4, 5
// set the defaults (T, 0, 0, -5, 0.3, 1, 1); any other mode runs the menu.
void mappoint(bool& lproj, int mode);

// Every overlay block to its start-up state (zero), without a start-up call.
void overlays_clear();

}  // namespace vok

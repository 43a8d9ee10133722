// Map overlays: the longitude-latitude and x-y grids, the map line files and
// the map points.  They draw into the current subplot, in its user units:
// the projected coordinates of projlln on a projected map, plain x and y on
// an unprojected one.
//
// Settings-routine modes: 2, 3 start from the stored values; 4, 5 set the
// defaults; any other mode starts from the caller's values; an even mode then
// shows the menu; every mode but 3 stores the result.
#pragma once

#include "maps/blocks.hpp"

namespace vok {

// ---- longitude-latitude grid ------------------------------------------------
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
// Defaults -10, 10, -10, 10, 1, 1, 2 steps, 0.5, 2 steps, type 1.
void sxygrid(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& nptgrid, float& ticsize,
             int& nptick, int& igridtype, int mode);
void drawxygrid();

// ---- map line files -----------------------------------------------------------
// The line-file command: bounds in degrees (longitude window, latitude
// band); modes 4, 5 set the defaults (clipping on, 10 points per degree);
// any other mode runs the menu, each answer 1..6 reading and drawing one
// file of that kind, until 99.
void contours1(float longmin, float longmax, float latmin, float latmax, int mode);

// ---- map points ----------------------------------------------------------------
// The map-point command: lproj (in and out) projects the points; modes 4, 5
// set the defaults (T, 0, 0, -5, 0.3, 1, 1); any other mode runs the menu.
void mappoint(bool& lproj, int mode);

}  // namespace vok

// Triangle (Frohlich) diagram projection: a direction with three
// non-negative components lies in the octant whose vertices are the three
// axes (vertex 1 = (1, 0, 0) lower left, vertex 2 = (0, 1, 0) lower right,
// vertex 3 = (0, 0, 1) top).  The octant is seen through an oblique azimuthal
// sphere projection (sphere.hpp) centred by default on (1, 1, 1)/sqrt(3); in
// the default gnomonic projection its edges are the straight sides of an
// equilateral triangle with vertices (-sqrt(6)/2, -sqrt(2)/2),
// (sqrt(6)/2, -sqrt(2)/2) and (0, sqrt(2)) (Frohlich 1992, Phys. Earth Planet.
// Inter. 75, 193-198).
//
// Settings live in frohprojblk (blocks.hpp): radians there and in the
// projection routines, degrees in the dialogs and their arguments.
#pragma once

namespace vok {

// Projects n points given by longitude and latitude (radians) of the diagram
// frame (lon 0 = vertex 1, lon 90 degrees = vertex 2, lat 90 = vertex 3).
// x, y may be the arrays lon, lat.  Returns the number of points without an
// image (sphere.hpp).  A projection number outside 1..5 is reported and the
// projection dialog runs with its defaults before anything is projected.
int frohprojll(float* x, float* y, const float* lon, const float* lat, int n);
// Projects n unit vectors (c1, c2, c3) of the diagram frame; the caller's
// arrays are left as they are.  Returns the number of points without an image.
int frohprojxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n);

// Projection menu (1 gnomonic, 2 orthographic, 3 perspective, 4 Lambert,
// 5 stereographic, all oblique) and the dialogs of the chosen projection.
// Modes: 2, 3 take the stored number; 4, 5 set every default with their boxes
// (4 also shows every menu); other modes take the caller's iproj, reset to 1
// with an error box when outside 1..5.  Even modes show the menu.
void sfrohproj(int& iproj, int mode);
// Oblique centre (degrees); builds the rotation rotfroh on return.
void sfrohoblique(float& lon, float& lat, int mode);
// Central angle (degrees, (0, 180] by the dialog): cap of projections 2, 4, 5.
void sfrohangle1(float& angle, int mode);
// Angle of view of the perspective (degrees, (0, 180) by the dialog).
void sfrohangle2(float& angle, int mode);
// Origin (degrees): the point that lands on (0, 0).  Its projection with the
// settings in force becomes the offsets.  An origin without an image is
// refused: the dialog keeps the previous value, the other modes take the
// centre instead, with a box.
void sfrohllorig(float& lon, float& lat, int mode);

// The oblique centre (degrees) into the block, with its rotation: rotfroh's
// rows are the point 90 degrees below the centre on its meridian, the east
// direction at the centre and the centre, so the centre becomes the pole of
// the sphere projections with north up the page.
void froh_set_centre(float lon, float lat);
// The projection of the origin (degrees) with the settings in force and zero
// offsets (the offsets in the block are set to 0).  False when the origin has
// no image or lands further than 1e6 from the centre.
bool froh_project_origin(float lon, float lat, float& xo, float& yo);

}  // namespace vok

// The map projection set-up and its dialogs: the projection menu, the
// projection parameters, the origin and the oblique centre.
//
// Settings-routine modes: 2, 3 start from the stored values; 4, 5 set the
// defaults with their initialising lines; any other mode starts from the
// caller's values; an even mode then shows the menu; every mode stores the
// result.  Angles are degrees in the arguments and radians in the blocks.
#pragma once

#include "maps/blocks.hpp"

namespace vok {

// The projection set-up: iproj (in and out) the projection number 1..25.
// Modes 4, 5 install the default projection (15) and the defaults of every
// dialog; an even mode shows the projection menu; then the chosen projection
// is applied: the ellipsoid dialog (ellipsoidal projections), its parameter
// dialogs, the set-up of its constants and the origin dialog, each in mode 2
// after a menu and 3 otherwise.  Parameters that give no projection are
// asked again after a menu; refused for good (or without a menu), they
// leave the previous projection and parameters in force.
void sprojll2(int& iproj, int mode);

// The five one-value dialogs (value in degrees, in and out): central
// meridian longp1 (default 0), true-scale meridian longp2 (0), first and
// second latitude latp1 (30), latp2 (60), both within [-90, 90], and the
// central angle anglep (180) within (0, 180].
void slong1(float& value, int mode);
void slong2(float& value, int mode);
void slat1(float& value, int mode);
void slat2(float& value, int mode);
void sangle1(float& value, int mode);

// The origin (degrees, in and out; default 0, 45): stored in llorig with its
// projected position as the offsets of every later projection.  An origin
// without an image in the current projection is refused and the previous
// one kept; when that has none either, the origin becomes the point at the
// projection's own (0, 0) and the offsets 0.
void sllorig(float& lon, float& lat, int mode);

// The oblique centre (degrees, in and out; default 0, 45) and the frame
// change ab that makes it the pole: rows S (towards the south along the
// centre's meridian), E (east at the centre) and C (the centre).
void soblique(float& lon, float& lat, int mode);

// A projection number found bad while drawing: the default projection and
// its origin offsets, without a dialog.
void reset_projection();

}  // namespace vok

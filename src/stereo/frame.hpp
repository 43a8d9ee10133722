// Stereonet frame settings: the primitive circle's point count, the diameters,
// the 10-degree ticks and the six labels (1 at the North end, 2 at the East
// end, 3..6 at the upper right, lower right, lower left and upper left).
#pragma once

#include <string>

namespace vok {

// Frame settings.  Modes 4, 5: every default ("North", "East", 200 points,
// diameters and ticks on) with the start-up line; 4..7: corner labels 3..6
// off and "None" (so mode 7 clears them silently); even modes show the menu.
void srepstereo0(int mode);
// One label (index 1..6, text, switch ion 0/1); modes as label_dialog
// (labels.hpp).  A bad index becomes 6 in the caller's variable.
void srepstereolabel1(std::string& text, int& ion, int& index, int mode);
// Points of the primitive circle: 2, 3 fetch; 4, 5 set 200; even modes show
// the menu (1..1000); every mode stores npoints.
void srepstereonp(int& npoints, int mode);

// Draws the frame into the current subplot, whose user window holds the
// unit circle with room for the ticks (radius 1.08) and labels: the circle,
// the diameters and ticks when switched on, labels 1 and 2 at the North and
// East ends (0.1 beyond the circle, wherever the projection type puts them)
// and the corner labels 3..6 (first 10 characters), each when its switch is
// on.  The text angle and alignment in force are restored.
void repstereo();
// The horizontal extent, in page cm, of what repstereo would draw in the
// current subplot with the current settings and text height: the circle
// with its ticks and every label switched on, measured with the device's
// text widths.  A page that sets panels beside a net keeps their texts out
// of [xleft, xright].
void repstereo_extent(float& xleft, float& xright);
// The same over one row of corner labels only: the circle with its ticks
// and the upper (labels 3 and 6, above the circle) or lower (4 and 5, below
// it) corner labels.  Two nets side by side keep their labels apart when
// these extents do not meet, row by row.
void repstereo_corner_extent(bool upper, float& xleft, float& xright);

}  // namespace vok

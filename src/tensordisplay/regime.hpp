// The tectonic regime index: one value per stress tensor on a 0 to 3 scale
// that joins which principal axis is vertical with the stress ratio r0.
#pragma once

#include <string>

namespace vok {

// Regime index of n tensors:
//   S1 vertical (isv 1)  1 - r0    in [0, 1]
//   S2 vertical (isv 2)  1 + r0    in [1, 2]
//   S3 vertical (isv 3)  3 - r0    in [2, 3]
// so the bands join: r0 = 0 gives 1 with S1 or S2 vertical, r0 = 1 gives 2
// with S2 or S3 vertical.  yreg (out), r0 (in, 0..1), isv (in, the index of
// the vertical axis) hold n values.  Any other isv (a tensor without a
// vertical axis) gives -0.2 and a warning box per tensor, pausing at most
// once per call.
void yregime1(float* yreg, const float* r0, const int* isv, int n);

// Settings of the regime frame's annotation (block yregframw): for the r0
// axis its first and last annotated values, increment, label (5 characters
// kept), decimals, text height (cm) and sub-ticks, then the same seven for the
// regime axis (label of 15 characters), all in and out.  Modes: 2, 3 fetch
// the block; 4, 5 the defaults, announced; any other mode the caller's values
// unchecked.  Even modes then run the menu (100 the r0 axis, 200 the regime
// axis, 99 leaves).  Every mode stores the values.
void srepyregime(float& yfr0min, float& yfr0max, float& yfr0inc, std::string& yfr0lab, int& yfr0dig, float& yfr0siz,
                 int& yfr0sub, float& yfgamin, float& yfgamax, float& yfgainc, std::string& yfgalab, int& yfgadig,
                 float& yfgasiz, int& yfgasub, int mode);

// Draws the regime frame in the current subplot, in its user units: a label
// box from x = xl to xm naming the vertical axis of each third of the height
// ("S1" at the bottom, "S2", "S3" at the top), and an r0 box from xm to xr
// whose zigzag is r0 as a function of the regime index (xm stands for r0 = 0,
// xr for r0 = 1); both from y = ymin to ymax.  Non-zero switches: itop and
// ibot annotate the top and bottom of the r0 box and write "Sv" above and
// below the label box, ileft annotates the left side of the label box, iright
// the right side of the r0 box.  The text height, alignment and angle are
// left as they were.
void repyregime(float xl, float xm, float xr, float ymin, float ymax, int itop, int ibot, int ileft, int iright);

}  // namespace vok

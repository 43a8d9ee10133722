// Circles, arcs and arrows in user units of the current subplot, drawn with
// the current line settings.
#pragma once

namespace vok {

// Full circle of centre (xc, yc) and radius r (user units) with n points per
// full turn: the arc from 0 to 2 pi.
void uscircle(float xc, float yc, float r, int n);
// Arc from angle a1 to a2 (radians, counter-clockwise from the x axis; a2 <
// a1 runs clockwise) with n points per full turn: the integer part of
// |a2 - a1| n / 2 pi points, 1 to 1000 (the running point's checks apply),
// sampled along the running point into the point buffer xp, yp and drawn as
// one polyline.  Overwrites ptblock and the buffer.
void usacircle(float xc, float yc, float r, float a1, float a2, int n);
// n arrows (none for n < 1), arrow i from its tail (x1[i], y1[i]) to its tip
// (x2[i], y2[i]): a shaft over 60 % of the length and an open triangular
// head over the last 40 %, of base half-width 0.15 times the length.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n);

}  // namespace vok

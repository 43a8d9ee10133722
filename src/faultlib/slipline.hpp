// Slip-line conversions: a slip direction on a fault plane as a rake in the
// plane (Aki and Richards strike, dip, rake) or as a trend and a plunge.
//
// Angles are radians.  Array routines take pointers to entry 1 of n values.
#pragma once

namespace vok {

// Azimuth (in [0, 2 pi)) and plunge (positive downward) of the hanging-wall slip
// vector from strike, dip and rake.  The plunge is -asin(sin dip sin rake); the
// azimuth is the strike turned by the angle whose cosine is Q = cos rake /
// cos plunge, to the left when the slip rises (sin rake > 0); a vertical slip
// (cos plunge exactly 0) gets azimuth 0.  A Q that rounding pushes beyond +-1
// is listed (a note up to 1.0001, an error box beyond) and taken as +-1.
// Inputs are not changed; no status.
void sdr2ap(float* azim, float* plunge, const float* strike, const float* dip, const float* rake, int n);

// Rake of a slip line from dt = its trend minus the strike, its plunge pl and
// the dip of its plane.  dt is first reduced in place into (-pi, pi].
//  - dip <= pi/3: from the trend only (rake = -+acos of the projected angle,
//    negative, i.e. normal, for dt >= 0); dt = pi gives -pi.
//  - dip > pi/3: from the plunge, r = -asin(sin pl / sin dip), placed by the
//    signs of dt and pl.  A plunge steeper than the dip is reset to +-dip in
//    the caller's array (a warning when |sin pl| - |sin dip| < 0.00005, else an
//    error).  A rising line with dt >= 0 contradicts itself: a horizontal line
//    running backward (||dt| - pi| and |pl| <= 0.00005) is taken as dextral
//    (dt := pi, rake pi) under a warning; any other gets dt := -dt under an
//    error box and is placed again (dt = 0 then takes r: the rising line along
//    the strike).
// ier = 1 when an error box was shown, else 0.
void dap2r(float* rake, float* dt, float* plunge, const float* dip, int n, int& ier);

// Angle in [0, pi/2] between a slip line (trend = strike + dt, plunge pl) and
// its plane of the given dip: |acos c - pi/2|, c the cosine of the angle
// between the line and the downward normal (clamped into [-1, 1]).
void tpd2ang(float* ang, const float* dt, const float* plunge, const float* dip, int n);

}  // namespace vok

// Axes, poles and slip directions on the stereonet: the symbol pair setting
// and the geometry of the marks.  A direction that points upwards is drawn
// at its antipode (folded) with the alternate symbol; the standard symbol
// marks downward ones.  Symbols -99..99 are plot-core symbol types (negative
// filled); a standard symbol of 100 draws a radial line and 101 a radial
// arrow of 0.2 net units, outwards for downward and inwards for folded
// directions.
#pragma once

namespace vok {

// Symbol pair.  Modes 0, 5, 200 check the caller's pair (a value outside
// -99..101 is reported and reset: standard 1, alternate -1); 2, 3 fetch the
// stored pair; 4 sets 1, -1 with the start-up line; other modes take the
// caller's pair unchecked.  Even modes show the menu (body at output level 2
// only).  Every mode but 200 stores the pair; 200 edits the caller's pair only.
void sdspaxsymb(int& isymstd, int& isymalt, int mode);

// Folds an upward axis (pl < 0, radians) onto its antipode: az + pi, -pl.
// True when folded.  The azimuth is not brought into a range.
bool fold_axis(float& az, float& pl);
// Azimuth and plunge of the pole (normal) of the plane of strike azi and dip
// (radians): plunge pi/2 - dip at azimuth azi + 3 pi/2, folded when the dip
// exceeds pi/2.  True when folded.
bool pole_of_plane(float azi, float dip, float& az, float& pl);
// Azimuth and plunge (not folded: negative for an upward slip) of the slip
// vector of the fault (azi, dip, rak), the first column of
// Rz(azi) Rx(dip) Rz(-rak) (North, East, Down).
void slip_of_fault(float azi, float dip, float rak, float& az, float& pl);
// The far end of a radial mark from the net point (x, y): 0.2 net units out
// (delta > 0) or in (delta < 0) along the radius; the point itself at the centre.
void radial_end(float x, float y, float delta, float& xf, float& yf);

}  // namespace vok

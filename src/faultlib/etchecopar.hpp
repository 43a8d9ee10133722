// The Etchecopar notation of fault-slip data and its conversion to and from
// the Aki and Richards ("A&R") strike, dip and rake.  Angles are degrees.
//
// A plane is a strike, a dip of 0 to 90 and the cardinal letter ('N', 'E',
// 'S', 'W') of its dip direction; a slip is an Etchecopar rake of 0 to 90
// counted from the end of the strike line named by a rake-quadrant letter (the
// end toward which the slip line plunges), or the azimuth of the slip line,
// with a fault-type letter 'N' (normal), 'I' (reverse), 'S' (sinistral) or 'D'
// (dextral).  Only these upper-case letters are recognised.
//
// The three decoders (addh2ad, arrhft2r, adaft2r) check what they are given,
// reset what breaks a rule by a fixed rule, report each reset in a warning or
// error box and return ier = 1 when an error box was shown (a warning alone
// leaves 0), after one summary box of the inputs and the values used.  They
// never change their letter arguments.  Per datum, addh2ad comes first; the
// slip decoders take the strike (and dip) that it returned.
#pragma once

namespace vok {

// Cardinal letter of azimuth az: 'N' below 45, 'E' below 135, 'S' below 225,
// 'W' below 315, else 'N', after reduction into [0, 360) when outside.
char azd2cp0(float az);

// A&R strike and rake (any values; dip is not used) to the dip-quadrant
// letter, Etchecopar rake (0 to 90), rake-quadrant and fault-type letters.
// The rake is taken before anything is written: erake may be rake's variable.
void ak2etd(char& dipquad, float& erake, char& rakequad, char& ftype, float strike, float dip, float rake);

// Plane: strike, dip and dip-quadrant letter as read to the A&R strike (in
// [0, 360)) and dip.  A strike outside [0, 360) is reduced (warning); a dip
// outside [0, 90] becomes 90 (error); an unknown letter becomes that of
// strike + 90 (warning on a vertical plane, else error); the strike is turned
// by 180 when the letter names the other side, and a letter along the strike
// is reset to that of strike + 90 (error).
void addh2ad(float& strike, float& dip, int& ier, float strikein, float dipin, char dipquad);

// Slip given by Etchecopar rake, rake-quadrant and fault-type letters, on the
// plane of A&R strike `strike`, to the A&R rake, in [-180, 180].  A rake
// outside [0, 90] becomes 0 (error); an unknown quadrant letter becomes that
// of the strike (warning at rake 90, else an error and rake 90); an unknown
// type letter becomes 'S' (rake 0) or 'I' (error); a quadrant letter
// across the strike is reset (error).
void arrhft2r(float& rake, int& ier, float strike, float erake, char rakequad, char ftype);

// Slip given by the azimuth of its line (an axis) and the fault-type letter, on
// the plane of A&R strike and dip, to the A&R rake, in [-180, 180].  An
// azimuth outside [0, 360) is reduced (warning); an unknown letter becomes
// 'S' along the strike and 'I' otherwise (error); a vertical plane cannot
// carry a slip azimuth: dip becomes 89 in the caller's variable (error); a
// type letter that contradicts a slip along the strike ('N', 'I') or down the
// dip ('S', 'D') is reset to 'S' or 'N' (error).
void adaft2r(float& rake, float& dip, int& ier, float strike, float slipaz, char ftype);

}  // namespace vok

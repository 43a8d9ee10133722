// The reference ellipsoids of the ellipsoidal map projections: the table of
// the nine known ellipsoids, the current one (block ellipsoid) and the
// meridian arc from the equator.
//
// Every ellipsoidal projection works in units of the equatorial radius a; the
// radii in metres serve the summary printout (a map in metres is the map in
// map units times eqrad).
#pragma once

#include "maps/blocks.hpp"

namespace vok {

constexpr int kNumEllipsoids = 9;

// Makes ellipsoid iell (1..9, in and out) current: fills the block, sets
// iellips and prints the summary.
//   modes 4, 5  iell = 1 (GRS80) with the initialising lines
//   modes 2, 3  iell = iellips
//   other       the caller's iell; outside 1..9 an error box resets it to 1
// An even mode then shows the menu (99 sets and leaves).  A kept number of 0
// (modes 2, 3 before any set-up) gives an error box and the menu, which then
// ends at the first valid number.
// The eccentricity is computed in double precision from the float radii:
// 1 - b^2/a^2 loses half its digits in single precision.
void sellipsoid(int& iell, int mode);

// d(i) = meridian arc from the equator to lat(i) (radians), in equatorial
// radii, for the current ellipsoid; odd in the latitude.  No checks.
void lat2disel(float* d, const float* lat, int n);
// The same for one latitude, in double precision.
double meridian_arc(const Ellipsoid& e, double lat);

}  // namespace vok

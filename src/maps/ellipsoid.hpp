// The reference ellipsoids of the ellipsoidal map projections: the table of
// the nine known ellipsoids, the current one (block ellipsoid) and the
// meridian arc from the equator.
//
// Every ellipsoidal projection works in units of the equatorial radius a; the
// radii in metres serve the summary printout (a map in metres is the map in
// map units times eqrad).
#pragma once

namespace vok {

// The current ellipsoid.  Zero until the first call of sellipsoid.
struct Ellipsoid {
    float eqrad = 0.0f;   // equatorial radius a, metres
    float polrad = 0.0f;  // polar radius b, metres
    float ecc = 0.0f;     // eccentricity e
    float ecc2 = 0.0f;    // e^2 = 1 - b^2/a^2
    float ecc4 = 0.0f;    // e^4
    float ecc6 = 0.0f;    // e^6
    float eccp2 = 0.0f;   // second eccentricity squared e^2/(1 - e^2)
    // Meridian arc d(lat) = cm0 lat + cm2 sin 2lat + cm4 sin 4lat + cm6 sin 6lat
    // in equatorial radii (Snyder 1987, eq. 3-21, without the factor a).
    float cm0 = 0.0f;  // 1 - e2/4 - 3e4/64 - 5e6/256
    float cm2 = 0.0f;  // -(3e2/8 + 3e4/32 + 45e6/1024)
    float cm4 = 0.0f;  // 15e4/256 + 45e6/1024
    float cm6 = 0.0f;  // -35e6/3072
};
extern Ellipsoid ellipsoid;
// Number of the current ellipsoid, 1..9; 0 before the first sellipsoid.
extern int iellips;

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

// Coordinate changes between unit vectors and longitude/latitude (azimuth and
// plunge in the North, East, Down frame), the frame-change matrix ab and its
// set-up menu, polar/Cartesian conversions of plane points, and point lists
// of small and great circles of the unit sphere.
//
// (x, y, z) = (cos lon cos lat, sin lon cos lat, sin lat).  Angles radians.
// Arrays are pointers to entry 1 of n values; outputs may be the inputs.
#pragma once

#include "console/arr.hpp"

namespace vok {

// Frame-change matrix: a vector with components xa in frame a has the
// components ab xa in frame b.  The identity at start-up.
struct A2b {
    Mat3 ab{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
};
extern A2b a2b;

// A vector whose squared length (x x + y y) + z z is off 1 by at most this
// counts as a unit vector: cc2lln takes it as it is, without a word.
inline constexpr float kUnitSqTolerance = 0.00005f;

// x = cos lon cos lat, y = sin lon cos lat, z = sin lat.
void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int n);
// lon in (-pi, pi] and lat in [-pi/2, pi/2] of each vector; a vector not of
// unit length is scaled first (local copy; a warning box when its length is
// off by more than 0.0001).  A zero vector gives (0, 0) and its box.
void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int n);
// xb = ab xa (vectors of 3) with ab of a2b; xb may be xa.
void cca2ccb(float* xb, const float* xa);
// (xo, yo, zo)(i) = abmat (xi, yi, zi)(i).
void cca2ccbm(float* xo, float* yo, float* zo, const float* xi, const float* yi, const float* zi, int n,
              const Mat3& abmat);
// Longitude/latitude pairs from frame a to frame b through ab.
void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int n);
// Set-up of ab.  Modes: 2, 3 start from ab; 4, 5 from the identity (with an
// initialising line); others from the caller's aba.  Even modes show the
// editing menu (at every output level).  On return ab := aba.
void smatab33(Mat3& aba, int mode);

// x = r cos t, y = r sin t.
void rt2xy(float* x, float* y, const float* r, const float* t, int n);
// Polar angle of each (x, y) in (-pi, pi], as panglerad.
void xy2t(float* t, const float* x, const float* y, int n);
// Local frame at (lon, lat): column 1 towards decreasing latitude, column 2
// towards increasing longitude, column 3 the point itself.
void ll2g2g1(Mat3& g2g1, float lon, float lat);

// Points of the small circle of angular radius radius about the third column
// of g2g1, for angles t1..t2 about that axis.  np in: the count for a full
// turn (and at most the buffer); unless mode = 1 an arc gets its share;
// np out: the count used, at least 2.
void smcrcm2xyz2(float* x, float* y, float* z, int& np, const Mat3& g2g1, float radius, float t1, float t2, int mode);
// Points of the great circle whose pole is (lon, lat); np as smcrcm2xyz2.
// From t = 0 it starts on the horizontal at azimuth lon + pi/2.
void gtcrcll2xyz2(float* x, float* y, float* z, int& np, float lon, float lat, float t1, float t2, int mode);

}  // namespace vok

// Back-tilting of fault-slip data by the bedding (main command 130).
#pragma once

#include "console/boxes.hpp"

namespace vok {

// Rotates each fault frame about the strike line of the bedding measured at
// the same site, by the bedding dip, in the sense that brings the bedding
// back to horizontal, and expresses the rotated plane again as strike, dip
// and rake.  All angles are radians, Aki and Richards.
//   azi2, dip2, rak2  out: rotated strike in [0, 2 pi), dip in [0, pi/2],
//                     rake in (-pi, pi] (n values each)
//   eg2               out: rotated frames, normal pointing down (9 floats each)
//   azi1, dip1, rak1  unrotated angles (not read: the frames hold them)
//   eg1               unrotated frames
//   azist, dipst      bedding strike and dip (the bedding dips to the right
//                     of its strike); a dip of 0 leaves the plane as it was
//   n, nmax           data to rotate, capacity of the arrays (n <= nmax)
// A plane that the rotation makes horizontal is reported by the frame
// conversion (strike 0, rake minus the azimuth of its slip); nothing else
// is checked or printed.
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* azi1, const float* dip1,
                 const float* rak1, const float* eg1, const float* azist, const float* dipst, int n, int nmax);

// Turns every frame whose normal points up (element (3,3) < 0) by a half
// turn about its B axis: the same plane and movement, the normal down.
void normegfs(float* egfs, int n, int nmax);

// Main command 130: a fault-slip set of type 150 is extended to type 200 and
// its data back-tilted into plane 2, which becomes the active plane; any
// other type is refused in a warning box headed with the caller's identity.
void fs_rotate_command(const RoutineId& caller);

}  // namespace vok

// Axis frames of the stress tensor data set: the frame sgstt(., ., i) of
// tensor i and the azimuths and plunges of its axes S1, S2, S3 in rstt.
//
// Column k of a frame is the unit vector of Sk in the geographic frame
// (x North, y East, z Down): (cos a cos p, sin a cos p, sin p) for the
// azimuth a (clockwise from North) and plunge p (downward positive), radians.
// The six angle columns are looked up from the current type at every call.
// Each routine works on tensors i1..i2 (1 <= i1, i2 <= 800) in increasing
// order; nothing happens when i1 > i2, nor under a type without axes.
#pragma once

#include <array>

#include "console/arr.hpp"

namespace vok {

// rstt columns of the azimuths (jazs) and plunges (jpls) of S1, S2, S3 of
// the current type.
struct SttAxisCols {
    Arr1<int, 3> jazs{};
    Arr1<int, 3> jpls{};
};
// False (columns 0) when the current type does not lay the six out in rstt.
bool stt_axis_cols(SttAxisCols& c);

// The rstt columns of one tensor under the current type, 0 for a variable
// the type does not lay out: the Euler angles, r0, the misfit and the axes.
struct SttTensorCols {
    int theta = 0, phi = 0, psi = 0;  // Euler angles (order 231), radians
    int r0 = 0;                       // stress ratio
    int ftm = 0;                      // global misfit
    SttAxisCols axes;                 // azimuths and plunges of S1, S2, S3
    // The eleven in the order the columns of a tensor are copied or moved:
    // theta, phi, psi, r0, misfit, then the azimuth and plunge of S1, S2, S3.
    std::array<int, 11> all() const;
    // True when the type lays out all eleven.
    bool complete() const;
};
SttTensorCols stt_tensor_cols();

// Frames from the three axes' azimuths and plunges, each column from its own
// axis: no reduction, no orthogonalisation.
void ap2sg2(int i1, int i2);

// Frames from S1 and S3 only (P and T axes): S2 = S3 x S1 scaled to unit
// length.  When |S3 x S1| lies outside [0.9, 1.1] (S1 and S3 more than
// about 25 degrees from perpendicular) an error box reports it; S1 and S3
// exactly parallel (or null) give the identity frame.  S1 and S3 are kept
// as given.  Writes no angle.
void ap132sg(int i1, int i2);

// Azimuths and plunges of S1, S2, S3 from the frames: azimuths in
// [0, 2 pi), plunges in [-pi/2, pi/2] with the sign of the Down component;
// a vertical axis (within 0.2 seconds of arc) has azimuth 0.
// A column not of unit length is taken normalised (warned beyond 1e-4).
void sg2ap2(int i1, int i2);
// The same angles for n frames sg (9 floats each, S1, S2, S3 column by
// column) into az[k][i] and pl[k][i] for axis k + 1 of frame i, from any
// thread: false, and nothing written, when some column is not a unit vector
// (sg2ap2 would take it normalised, and may warn).  Prints nothing.
bool sg2ap_units(const float* sg, int n, float* const az[3], float* const pl[3]);

}  // namespace vok

// Fault frames: the half turn that brings a normal downward, the frame of the
// auxiliary (second nodal) plane, and the P, B and T axes of a fault-slip datum.
//
// A fault frame is a 3 x 3 matrix whose columns are e1 = slip vector of the
// hanging wall, e2 = B axis = e3 x e1 and e3 = plane normal, in North, East,
// Down components; it is Rz(strike) Rx(dip) Rz(-rake) (eu2se123 with psi =
// -rake).  A stack of frames is 9 floats per frame, column by column, frames
// one after the other; the pointer designates frame 1 of the stack passed
// (for instance the first datum of one plane of the fault set).  Frames 1..n
// are treated, n <= ndim; n <= 0 does nothing.  Nothing here prints or fails.
#pragma once

namespace vok {

// Frames whose normal points up (e3(3) < 0 strictly) are turned by a half turn
// about e2: eg2 = [-e1, e2, -e3] of eg1, the same plane and the same relative
// movement with the normal downward.  Other frames are copied unchanged (a zero,
// a negative zero or a NaN element (3,3) is not turned).  eg2 may be eg1.
void eg2eg3up(float* eg2, const float* eg1, int n, int ndim);

// Frame of the auxiliary plane of a double couple: eg2 = [s e3, -e2, s e1] of
// eg1, with s = +1 when the slip vector's down component e1(3) >= 0 (either zero)
// and -1 otherwise (NaN included), so that the new normal points down and the
// frame stays right-handed.  eg2 may be eg1.
void p1eg2p2(float* eg2, const float* eg1, int n, int ndim);

// Azimuths azsr(1..3) and plunges plsr(1..3) of P, B and T (radians) of the
// datum of strike, dip and rake (radians, Aki and Richards), with P and T turned
// about B by ang/2 (ang = 0: both at 45 degrees to the plane; ang = pi/2: P is
// the slip vector and T the normal).  With b = ang/2 - pi/4 and M =
// Rz(strike) Rx(dip) Rz(-rake) Ry(b), axis j is column j of M: its azimuth is
// the polar angle of (North, East) in (-pi, pi], its plunge asin(Down),
// positive downward and not folded to the lower hemisphere.
void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float ang);

}  // namespace vok

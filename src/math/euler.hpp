// Euler frames: triples (theta, phi, psi) of radians and 3 x 3 frames in the
// geographic frame (x North, y East, z Down), whole arrays per call.
//
// R(theta, phi, psi) = Rz(theta) Rx(phi) Rz(psi).  Two column orders:
//   123, fault frames:  se = [R e1, R e2, R e3]; with (strike, dip, -rake)
//                       the slip vector of the hanging wall, B axis, normal;
//   231, stress frames: se = [R e3, R e1, R e2], the unit vectors of S1, S2, S3.
// A stack of frames se is 9 floats per frame, column by column, frames one
// after the other; se points at frame 1 of the stack passed (for instance
// &sefs(1,1,i0)).  Entries 1..n are treated, n <= ndim; n <= 0 does nothing.
#pragma once

namespace vok {

// se(:,:,i) = R(theta(i), phi(i), psi(i)).
void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim);
// se(:,:,i) = columns 3, 1, 2 of R(theta(i), phi(i), psi(i)).
void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim);
// v (North, East, Down) = first column of R(e(1), e(2), e(3)), e of 3.
void euler2(float* v, const float* e);

// Angles of fault frames (inverse of eu2se123): phi in [0, pi], theta and psi
// in (-pi, pi].  A third column with se(3,3) beyond +-1 is reset to +-1 in
// the caller's stack and reported (warning box up to 1 + 2^-20, error box
// beyond); such a vertical frame gives theta = 0.
void se1232eu(float* theta, float* phi, float* psi, float* se, int n, int ndim);
// Angles of stress frames (inverse of eu2se231), likewise with se(3,1).
void se2312eu(float* theta, float* phi, float* psi, float* se, int n, int ndim);

// Angles (order 231) of the stress frame whose S1 and S2 have azimuths az1,
// az2 and plunges pl1, pl2 (radians).  theta in [0, 2 pi), phi in [0, pi/2]
// (an S1 pointing up is taken as its opposite), psi in [-pi, pi].  The
// caller's az2, pl2 are left folded to a plunge in [-pi/2, pi/2].  An S2 not
// perpendicular to S1 is replaced by its projection on the plane normal to
// S1; beyond 2 degrees from perpendicular this is reported in a warning box
// (parallel axes give psi = 0).
void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2, float* pl2, int n,
              int ndim);

// The same frame with theta in [0, 2 pi], phi in [0, pi], psi in (-pi, pi].
void eu2neu(float* theta, float* phi, float* psi, int n);
// The same stress axes taken as lines: phi in [0, pi/2], psi in [-pi/2, pi/2]
// (S1 and S3 point down or horizontally); for angles as eu2neu leaves them.
void eu2s13upeu(float* theta, float* phi, float* psi, int n);

}  // namespace vok

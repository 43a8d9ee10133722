// The friction set-up shared by the optimal-stress and optimal-plane
// commands, and the frames it gives.
//
// For a friction coefficient mu (friction angle phi = atan mu) the Coulomb
// criterion is met first on the planes that contain S2 and make the angle
// a = pi/4 - phi/2 with S1 (Jaeger, Cook and Zimmerman 2007, 4.6): the
// conjugate planes, 2a = pi/2 - phi apart and bisected by S1.  With mu = 0
// (a = pi/4) they are the nodal planes of a double couple whose P, B and T
// axes are S1, S2 and S3.
#pragma once

#include <string_view>

#include "console/arr.hpp"
#include "console/boxes.hpp"
#include "optimal/blocks.hpp"

namespace vok {

// Sets the friction from a coefficient mu (finite, >= 0; not checked here):
// fricphi = atan(mu), fricdeg its degrees.
void friction_from_mu(Friction& f, float mu);
// Sets the friction from an angle in degrees (in [0, 90); not checked here):
// fricphi in radians, fricmu = tan(fricphi).
void friction_from_deg(Friction& f, float deg);

// The angle a = pi/4 - fricphi/2 (radians, (0, pi/4] for fricdeg in
// [0, 90)) between each optimal plane and S1.
float optimal_plane_angle(const Friction& f);

// Item 5 of both menus: the friction angle in degrees, asked with the
// current one as default, in [0, 90]; 90 itself (an infinite coefficient)
// is refused with an error box and asked again.  The coefficient follows.
void ask_friction_angle(const RoutineId& who, Friction& f);
// Item 6 of both menus: the friction coefficient, asked with the current one
// as default; a negative one is refused with an error box and asked again
// (the dialog itself refuses what is not a finite number).  The angle follows.
void ask_friction_coefficient(const RoutineId& who, Friction& f);

// The frames, in the stress frame (columns S1, S2, S3), of the two planes
// that contain S2 and make the angle a (radians) with S1: e(1) = Ry(a),
// columns e1 = (c, 0, -s) slip, e2 = (0, 1, 0), e3 = (s, 0, c) normal, and
// e(2) its mirror in the S1-S2 plane, columns (c, 0, s), (0, -1, 0),
// (s, 0, -c), with c = cos a, s = sin a.  Both are right-handed
// (e2 = e3 x e1).  A stress frame times e(p) is the fault frame of plane p.
void plane_pair(Arr1<Mat3, 2>& e, float a);

}  // namespace vok

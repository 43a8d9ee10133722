// Optimal planes from stress tensors (main menu 155): every tensor of a
// range becomes one fault datum with two planes, the conjugate planes that
// are optimally oriented for slip under it for a Coulomb friction
// coefficient, or the nodal planes of the double couple whose P, B and T
// axes are S1, S2 and S3; the new data replace the fault-slip data set.
#pragma once

#include "optimal/blocks.hpp"

namespace vok {

// Handler of main menu 155.  Modes 4 and 5: the settings back to their
// defaults, with the menu head and "INITIALIZING PARAMETERS".  Any other
// mode: a tensor set without axes, or without tensors, is refused with a
// warning box (nothing changes); otherwise the menu runs until 99.
void stt2cps(int mode);

// Sets the friction of the optimal planes (items 5 and 6) and the conjugate
// plane frames that follow from it (cpsang = pi/4 - fricphi/2, es0); the
// nodal plane frames stay.
void cps_friction(const Friction& f);

// Items 100 and 110 of the menu: the fault set becomes one datum per tensor
// it1..it2 (1 <= it1 <= it2 <= nstt, checked by the caller), with the two
// planes that contain S2 and make the angle a with S1 on both sides of it:
//   command 100  a = cpsang = pi/4 - fricphi/2, the conjugate planes;
//   command 110  a = pi/4, the nodal planes.
// Plane 1 has the normal s S1 + c S3 and the slip c S1 - s S3, plane 2 the
// normal s S1 - c S3 and the slip c S1 + s S3 (c = cos a, s = sin a), each
// turned to a downward normal.  Type 323 when the tensors have x, y, z
// (copied), else 320; active plane 1; strike in [0, 2 pi), dip in
// [0, pi/2], rake in (-pi, pi] (radians, Aki and Richards 1980); the
// tensor's id, the label "Cj<-st." or "NP<-PBT." and the id; title
// "Conjugate_from_" or "Nodal_plane_from_" and the tensor file's name; file
// name "None_Generated", recorded in the run information with the title.
// False (after an error box) only when the fault layout lacks a column it
// needs.
bool cps_compute(int command, int it1, int it2);

}  // namespace vok

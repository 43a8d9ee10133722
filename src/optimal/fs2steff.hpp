// Optimal stresses from fault-slip data (main menu 255): every datum of a
// range becomes the reduced stress tensor under which its slip is the
// optimal slip for a Coulomb friction coefficient, or the tensor of its P,
// B and T axes; the new tensors replace the stress tensor data set.
#pragma once

#include "optimal/blocks.hpp"

namespace vok {

// Handler of main menu 255.  Modes 4 and 5: the settings back to their
// defaults, with the menu head and "INITIALIZING PARAMETERS".  Any other
// mode: a fault set without slip, or without data, is refused with a
// warning box (nothing changes); otherwise the menu runs until 99.
void fs2steff(int mode);

// Sets the friction of the optimal stresses (items 5 and 6) and the turn
// that follows from it: steffang = fricphi/2 - pi/4, SE = Ry(steffang).
void steff_friction(const Friction& f);

// Items 100 and 110 of the menu: the tensor set becomes one tensor per fault
// datum f1..f2 (1 <= f1 <= f2 <= nfs, checked by the caller), built from the
// frame of the datum's active plane (columns e1 slip vector, e2 B axis,
// e3 normal) turned about e2:
//   command 100  S1 = cos a e1 - sin a e3, S2 = e2, S3 = sin a e1 + cos a e3
//                with a = steffang = fricphi/2 - pi/4: S1 lies
//                pi/4 - fricphi/2 from the slip, on the side of the normal
//                that makes the datum's slip the optimal one;
//   command 110  the same with a = -pi/4: the P, B and T axes.
// Type 203 when the fault set has x, y, z (copied), else 200; r0 = r0arb,
// the datum's id, the label "Sf<-fs." or "PBT<-fs." and the id; Euler
// angles with S1 and S3 pointing down (theta in [0, 2 pi), phi in
// [0, pi/2], psi in [-pi/2, pi/2]), the axes' azimuths and plunges; the
// misfit column 0 until the misfit is evaluated.  Title "Sf_p<plane>_<fault
// file>", file name "<first 15 characters of the fault file's name>.Sef.p<plane>.txt".
// False (after an error box) only when the tensor layout lacks a column it
// needs.
bool steff_compute(int command, int f1, int f2);

}  // namespace vok

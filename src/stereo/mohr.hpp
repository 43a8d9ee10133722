// Reduced Mohr diagram: the frame settings.  A reduced tensor has the
// principal stresses s1 = 1, s2 = 1 - r0, s3 = 0; its three Mohr circles lie
// in the plane of normal stress (abscissa) and shear stress (ordinate).
#pragma once

#include <string>

namespace vok {

// Frame settings (labels of the two axes and the general label, points per
// full circle, kind 0 none, 1 full, 2 upper half).  Modes: 2, 3 fetch the
// stored values (labels blank-filled to the arguments' lengths); 4, 5 the
// defaults ("Sn", "tau", "Reduced Mohr", 200, 2) with the start-up line;
// others take the caller's values unchecked.  Even modes show the menu
// (points 1..1000, kind 0..2; the labels are shown only).  Every mode stores
// the values, the labels cut to 3, 3 and 20 characters.
void srepmohr(std::string& xlabel, std::string& ylabel, std::string& glabel, int& np, int& ifull, int mode);

// The defaults of srepmohr into the block, silently.
void mohr_defaults();

// Draws the frame for the stress ratio r0 in user units where both axes have
// one unit per unit of reduced stress: the normal-stress axis to 1.05, the
// shear axis to 0.53 (from -0.53 for a full frame), the three circles
// (upper halves, or full), "r0 = " with r0 (at the top right, above the
// frame when the outer circle would cross it), the axis and general labels.
// Frame kind 0 draws nothing.  The text angle and alignment are restored.
void repmohr2(float r0);
// Friction lines tau = mu (sn + 1/s0(i) - 1) from sn = 0 towards sn = 1, cut
// at tau = 0.53 (never when mu <= 0), mirrored below the axis in a full
// frame.  An s0 of 0 has no line; such lines are reported in one box.
void s0line(float mu, const float* s0, int n);

}  // namespace vok

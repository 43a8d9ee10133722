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

}  // namespace vok

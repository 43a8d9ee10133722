// Focal-mechanism beach balls: pages of small lower-hemisphere nets, one per
// datum, with the compressional quadrants filled, both nodal planes, the P, B
// and T axes and the datum's label; twenty nets a page in four columns of
// five.  The routine has its own menu, plot name, net scaling and axis
// symbols (fpsbchblk), kept for the run.
#pragma once

#include <string>
#include <vector>

namespace vok {

// Strike, dip and rake of both nodal planes of n data (arrays of nmax values
// from entry 0), in degrees when iangle is 1 and radians otherwise (Aki and
// Richards); label0: the label of each datum (a missing one is blank).
// isub: the subplot the nets are drawn through (1..35).  Modes 4 and 5: the
// settings to their defaults with the menu head and the initialising line;
// any other mode: the menu until 99.  n is used within 0..nmax.
void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const std::vector<std::string>& label0, int nmax, int n, int isub, int iangle,
               int mode);

}  // namespace vok

// A stereonet of the fault-slip data set drawn from the fault frames into
// one subplot: frame with its corner labels, then poles, slips or planes.
#pragma once

namespace vok {

// Draws data ifirst..ilast (within 1..nfs) in subplot isub, whose user units
// make the net the unit circle about (0, 0).
//   iplane  <= 0 the active plane; > nmultfs every plane in turn; else that plane
//   ilabel  1: poles and slips labelled with the data ids
//   kind    1 slips then planes as great circles, 2 poles, 3 slips, 4 planes;
//           another kind is reported and drawn as 1; slips asked of data
//           without slip are reported and the planes drawn (kind 4)
// Data without planes: a warning box and nothing drawn.  Writes rfs columns
// 10 and 11 (projected points) and ifs column 2 (hemisphere flags) of the
// data drawn as scratch.
void fs2steplt1(int isub, int iplane, int ilabel, int kind, int ifirst, int ilast);
// The frame labels that fs2steplt1 gives a net of kind 1..4 showing count
// points or planes, set without drawing.
void fs2steplt1_labels(int kind, int count);

}  // namespace vok

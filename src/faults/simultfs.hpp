// The active plane of the fault-slip set: which of the planes of each datum
// (nodal planes, conjugate planes, unrotated and rotated plane) the commands
// that work on one plane per datum use.
#pragma once

namespace vok {

// Shows the planes of the current set, lets the user choose the active one,
// checks a plane number given by a caller, and stores it in fsblk1.iplanfs.
//   iplan  in and out: the plane (1..nmultfs)
//   mode   2, 3   iplan := iplanfs (2: the choice menu), stored back
//          10     iplan := iplanfs; the plane table only, nothing stored
//          4, 5   iplan := 1 with the initialisation lines (4: then the menu)
//          other  iplan from the caller, reset to the nearest of 1 and
//                 nmultfs with a warning when outside; even modes show the
//                 menu; the result is stored.
// A choice made in the menu takes effect when the user leaves it with 99.
void simultfs(int& iplan, int mode);

}  // namespace vok

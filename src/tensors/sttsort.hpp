// Sort of the stress tensor data set by misfit.
#pragma once

namespace vok {

// Brings the nkeep tensors of smallest misfit (column of variable ftm) among
// slots 1..n into slots 1..nkeep, smallest first.  Each kept slot receives a
// whole tensor: Euler angles, r0, misfit, axis azimuths and plunges, frame.
// Nothing else moves (count, coordinates, ids, labels, Sh/Sv columns stay in
// their slots); slots nkeep+1..n keep their previous contents.
//
// Order: increasing misfit; tensors of equal misfit keep their slot order;
// misfits that are not numbers come last, in slot order (reported by the
// index sort).  Work columns: istt column 4 receives the rank index (slot of
// the k-th smallest misfit in line k, lines 1..n), rstt column 16 carries
// the values being moved.
//
// Requires 1 <= nkeep <= n <= 800 and a current type with tensors (not type
// 0); otherwise nothing happens.  Prints nothing.
void sttsort(int nkeep, int n);

}  // namespace vok

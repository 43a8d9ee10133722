// Completion of a fault-slip read: what turns the raw values of a reading
// path into the stored form of the fault-slip set.
#pragma once

#include "faults/fsread.hpp"

namespace vok {

// Completes data 1..nfs of the current type, printing one line per step
// inside the frame the caller opened, and closes that frame (menutail):
//   - strikes of every plane and of the bedding reduced into [0, period),
//     rakes into (-period/2, period/2], period 360 (ldegin) or 2 pi; then,
//     from degrees, every angle converted to radians (dips, bedding dip and
//     rake range as read, with no range imposed);
//   - the frame egfs of every plane: from strike, dip and -rake, or with a
//     rake of 0 for the plane-only types;
//   - with lonenp, the second nodal plane from the frame of the first (its
//     dip in [0, pi/2]) and its columns named "strike.2", "dip.2", "rak.2";
//   - with laddid, ids 1..nfs in the id column, named "added id";
//   - the file recorded as input file 1 of the run information.
// Real column 10 is work space (it keeps minus the last rake used).  A
// horizontal computed plane is reported by the frame conversion; the data
// are kept in every case.
void fs_complete(const FsReadSwitches& sw);

// Reduction of n strikes into [0, period) in place: a value that rounds to
// the period itself becomes 0.
void fs_reduce_strikes(float* col, float period, int n);

// Strike in [0, 2 pi), dip and rake in (-pi, pi] (radians, Aki and Richards)
// of n fault frames eg (a stack of ndim), the inverse of the frames built from
// strike, dip and minus the rake.  A horizontal plane is reported by the frame
// conversion, with one pause for all the data.
void fs_frames_to_angles(float* azi, float* dip, float* rak, float* eg, int n, int ndim);

}  // namespace vok

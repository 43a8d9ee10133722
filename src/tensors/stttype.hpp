// Tensor data types: the type table of the stress tensor data set and the one
// routine that changes the current type and its layout.
#pragma once

namespace vok {

// Sets, selects or extends the type of the stress tensor data set (sttblk1,
// sttblk2) and lays out its variables, columns, variable indices, coordinate
// count and flags.
//
// Base types hold both forms of each tensor, Euler angles first (200, 202,
// 203) or axis azimuths and plunges first (250, 252, 253), with 0, 2 or 3
// coordinates (last digit); the extended types (base id + 10) add AzShmax,
// iSv and Vquality and are reached only by extending their base type.
//
// id    in: the type id asked (modes 0, 1, 10, 11; not read otherwise).
//       out: the id of the current type on return (after a refusal, the
//       type that stayed current); 0 after mode 5.
// mode  0, 1    set the type of id (0 with the selection dialog first)
//       2, 3    set the current type again (2 with the dialog first); a
//               current type other than 0 is left as it is
//       4, 5    fill the type table, then set type 0 (4: the type the user
//               selects, laid out afresh even when current)
//       10, 11  extend the current base type to id (10 with the dialog
//               first): only base -> base + 10, keeping the data
//       other   nothing changes; id receives the current type's id.
//
// Setting another type empties the set (nstt 0, title and file name "none");
// the data columns, frames, ids and labels keep their stale contents beyond
// the count.  Setting type 0 always empties the set and removes its layout.
// Laying out a type clears the variable tables (names, kinds, array and file
// columns) above nvarstt and the column names above the counts of their
// arrays, so nothing of an earlier type shows through.
// An extended type cannot be set, and asking for it leaves the set as it
// was.  An id the table does not hold is reported and type 0 is taken in its
// place.
void stttype(int& id, int mode);

}  // namespace vok

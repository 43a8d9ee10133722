// Fault data types: the type table of the fault-slip data set and the one
// routine that changes the current type and its layout.
#pragma once

namespace vok {

// Sets, selects or extends the type of the fault-slip data set (fsblk1,
// fsblk2) and lays out its variables, columns, role indices, planes, plane-set
// names and flags.
//
// id    in: the type id asked (modes 0, 1, 10, 11; not read otherwise).
//       out: the id of the table entry asked or selected, also when the
//       setting or the extension is refused; 0 after an unknown id and after
//       mode 5.
// mode  0, 1    set the type of id (0 with the selection dialog first)
//       2, 3    set the current type again (2 with the dialog first); the
//               current type other than 0 is left as it is
//       4, 5    fill the type table, then set type 0 (4: the type the user
//               selects, laid out afresh)
//       10, 11  extend the current type to id (10 with the dialog first):
//               only 150 -> 200, keeping the data
//       other   nothing changes; id receives the current type's id.
//
// Setting another type empties the set (nfs 0, title and file name "none");
// its columns, frames and column names keep their stale contents beyond the
// count.  Setting the current type again keeps the data, except type 0,
// which is laid out afresh each time.  Type 200 cannot be set: it is made
// only by extending 150, and asking for it leaves the set as it was.  An id
// the table does not hold is reported and type 0 is taken in its place.
void fstype(int& id, int mode);

}  // namespace vok

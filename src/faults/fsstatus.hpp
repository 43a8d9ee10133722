// Status report of the fault-slip data set.
#pragma once

#include "console/summary.hpp"

namespace vok {

// The summary of the fault-slip set; a type index outside the table counts as 0.
DataSummary fs_summary();

// The data status block of the fault-slip set (datastatus4 with the data
// name "FAULT", the current type, the file name, title, count against 800 and
// the variable and column tables of fsblk1 and fsblk2) on unit iunit.
// ilist (in and out) and mode as datastatus4 takes them: list mode 0 and
// mode 1 print the block alone, without a menu.
void fs_status(int& ilist, int iunit, int mode);

}  // namespace vok

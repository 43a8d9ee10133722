// Status report of the stress tensor data set.
#pragma once

#include "console/summary.hpp"

namespace vok {

// The summary of the stress tensor set; a type index outside the table counts as 0.
DataSummary stt_summary();

// The data status block of the stress tensor set (datastatus4 with the data
// name "STRESS TENSOR", the current type, the file name, title, count against
// 800 and the variable and column tables of sttblk1 and sttblk2) on unit
// iunit.  ilist (in and out) and mode as datastatus4 takes them: list mode 0
// and mode 1 print the block alone, without a menu.
void stt_status(int& ilist, int iunit, int mode);

}  // namespace vok

// The fault x tensor analysis (main menu 300): compares every tensor of a
// range with every fault-slip datum and shows the results on the console, in
// plot pages and in the result file.
#pragma once

namespace vok {

// The analysis command.  Modes 4 and 5 set the settings of the whole run
// (blocks.hpp) and return; any other mode is one visit: the entry checks
// (fault data with slip, tensors with axes, r0 and a misfit variable: else a
// warning box and no menu), then the menu until 99.  Every visit starts with
// the full ranges of the data and no tensor computed: its first page or
// write computes the fault x tensor results of tensors 1 up to the last of
// the range, later ones only the tensors above those already computed (a
// change of the inversion set-up starts again from tensor 1).  Pages and
// writes are refused while a data set is empty.
void fsxsttanalyse(int mode);

}  // namespace vok

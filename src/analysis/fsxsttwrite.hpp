// The fault x tensor result file ("fsxstt_out.txt"): the run information, the
// fault-slip and tensor data sets, the inversion set-up, the tables of the
// fault x tensor results and the global misfit of every tensor, written by the
// analysis command (main menu 300) in one of two layouts: tabulated (fields
// separated by TABs, one column block per table) or printing (fields
// separated by blanks, tables cut into blocks of 10 columns).
#pragma once

#include <string>

#include "analysis/blocks.hpp"  // the result file's settings (fsxsttout)

namespace vok {

// The output options: what a write puts into the file.
//   100  angular misfit, faults on lines        101  the same with the fault table
//   200  angular misfit, tensors on lines       201  the same with the tensor tables
//   202  201 with the five tables per fault plane
//   300  100 + 200   301  101 + 201   302  101 + 202
bool fsxstt_option(int iopt);

// Writes the result file.
//   nupto     tensors analysed: the results of tensors 1..nupto are in the
//             result table (0..800)
//   it1, it2  tensor rows to write; ifs1, ifs2 fault rows to write (a first
//             above its last: no rows)
//   iopt      output option (above), or 99
//   mode      4, 5: start-up (defaults, one line on the console);
//             other odd: write once with iopt, without the menu, and close;
//             even: the menu, with iopt as the first default
// The file is opened as a new file through the opening dialog under the name
// of the last file opened ("fsxstt_out.txt" at first): at the keyboard an
// existing file is replaced only on the user's word, under a command file it
// is a failed write; an empty answer or 99 cancels ("WRITING CANCELLED").
// Ranges outside 1..800, fault rows above the data count and tensor rows
// above nupto are refused with an error box, and nothing is written.  In an
// odd mode an answer that is not an option counts as 99.  A failed write is
// reported and closes the file; every return leaves the file closed.
void fsxsttwrite(int nupto, int it1, int it2, int ifs1, int ifs2, int iopt, int mode);

// The name of the last result file opened (whole), and whether it is open.
const std::string& fsxsttwrite_file_name();
bool fsxsttwrite_open();

}  // namespace vok

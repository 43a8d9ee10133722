// Writing the fault-slip data set to a text file (main menu 101).
#pragma once

#include <string>

namespace vok {

// Unit of the output file, kept open between writes until the user closes it.
inline constexpr int kUnitFsOut = 55;

// Main menu 101: writes the fault-slip set in one of the output layouts its
// type offers (fslayouts.hpp), to a file named after the input file plus a
// suffix per layout, or appends to the output file left open.
// mode 4, 5: sets the defaults (no file open, format 1) and returns; any other
// mode runs the menu until the answer 99 or a failure.
//
// Formats by type id: 100: 1 "_fs_adr.txt", 2 "_fs_adri.txt", 3 "_fs_em.txt"
// (tabulated Etchecopar), 4 "_fs_ef.txt" (Etchecopar faille); 150: listed,
// not written; 200: "_fs_ars.txt"; 300: "_fps_adri.txt"; 313:
// "_fps_acc.txt"; 320: "_cps_adri.txt"; 323: "_cps_acc.txt".  Types 0, 110,
// 400 and 411 are not written.  The open output file is flushed after each
// block and closed on the user's answer, on leaving the menu, when the
// current type cannot be written, on a write error and at any end of the run.
// A file that cannot be opened or written is reported ("OUTPUT FILE HAS NOT
// BEEN WRITTEN") and the command ends.
void fswrite0(int mode);

// Name of the output file shown in the menu ("vok.fs.dat" while none is open).
const std::string& fswrite_output_name();
// True while the output file is open on kUnitFsOut.
bool fswrite_output_open();

}  // namespace vok

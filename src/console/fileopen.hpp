// Opening a file on a unit through the file-opening dialog.
#pragma once

#include <string>
#include <string_view>

namespace vok {

// Opens a file on iunit.  status "old": the file must exist (read);
// "new": a file to write (an existing one is replaced only when the user
// agrees at the keyboard).  mode 0: dialog (at the keyboard the file name is
// asked on the console, under a command file it is the next answer); mode 1:
// open filename as given, and end the run when that fails; other modes: open
// filename as given.  filename receives the name opened (never cut).
// Returns true when the unit is open; false when the open failed (the box
// is printed): the caller takes its failure exit.
bool opef2(std::string& filename, std::string_view prompt, int iunit, std::string_view status, int mode);

// What an opening that the user may cancel gave.
enum class Opened { yes, no, cancelled };
// opef2 in mode 0 for a file to write, where the answer may also cancel: an
// empty answer at the keyboard, or "99", opens nothing and prints nothing
// (the caller says what was cancelled).  Otherwise as opef2.
Opened opef2_new_or_cancel(std::string& filename, std::string_view prompt, int iunit);

}  // namespace vok

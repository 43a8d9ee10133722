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

// What an opening for writing gave.
enum class Opened { yes, no, cancelled };
// opef2 in mode 0 for a file to write.  When cancellable, an empty answer at
// the keyboard, or "99", opens nothing and prints nothing (the caller says
// what was cancelled).  tried receives the name the opening was tried with,
// also when it failed (filename then keeps the name it had at the keyboard),
// so that the caller's report names the file the user asked for.
Opened opef2_new(std::string& filename, std::string_view prompt, int iunit, bool cancellable, std::string& tried);

}  // namespace vok

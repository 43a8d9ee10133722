// The error stop: after an error message the user decides whether the run
// goes on.  Ending the program goes through the orderly exit (stop_run with
// status 1): the plot is closed, files are flushed, no end-of-run block.
#pragma once

namespace vok {

// Closes an error box opened by errorhead: "recoverable" (igrav 0) or
// "unrecoverable", asks STOP on the error units; returns only if the program goes on.
void errortail01(int igrav);
// Advice, question or stop by gravity (0 recoverable, 1 unrecoverable, 2 fatal;
// other values do nothing); returns only if the program goes on.
void errorstop(int igrav);

}  // namespace vok

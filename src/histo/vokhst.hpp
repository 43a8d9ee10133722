// The application's histograms: which histogram of the table counts which
// quantity (vokhisblk), and their axes, bins, labels and plot settings.
#pragma once

namespace vok {

// Mode 5 (start-up): resets the histogram table, puts ten histograms in use,
// fills vokhisblk and lays out the ten histograms, printing only the
// initialisation lines.  Mode 4: the same with the table's own set-up dialog,
// then the menu.  Other even modes: the menu only (10 opens the global
// histogram set-up, 99 leaves).  Other odd modes: nothing.
void svokhst(int mode);

}  // namespace vok

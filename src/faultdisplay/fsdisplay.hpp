// The fault display command (main menu 111): stereonets, histograms, rose
// diagrams, (azimuth, rake) and coordinate pages, listings and beach balls of
// the fault-slip data set.
#pragma once

namespace vok {

// Modes 4 and 5: the command's settings to their start-up values, with the
// menu head and "INITIALIZING FAULT DATA DISPLAY".  Any other mode: the
// command's menu until the user answers 99; a data set that carries neither
// a plane nor slip gets a warning box and no menu.
void fsdisplay(int mode);

}  // namespace vok

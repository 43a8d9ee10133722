// The main program: start-up, the main menu and its commands, the end of the run.
#pragma once

#include <string>

#include "console/ftext.hpp"
#include "console/units.hpp"

namespace vok {

// Runs the program at the console; returns the process exit status (0 after
// a normal quit or the end of the keyboard input, 1 after a stop on error).
int vok_main();

// State of the main program that lives for the whole run.
struct Shell {
    int comunit = kUnitCommandFile;  // command-file unit
    std::string comfile;             // command-file name (kept between visits of 5000)
};
extern Shell shell;

// Plot file prefix and name (plotnames of the plot core) after a data file was read: the first four
// characters of the file's base name (no directories), blanks replaced by
// "_", so plot files always land in the working directory; the plot name is
// the prefix followed by ".vok.ps".
void plot_names_from(const std::string& datafile);

}  // namespace vok

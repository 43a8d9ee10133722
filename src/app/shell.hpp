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

// Every block of the program to its start-up value, library by library, then
// the start-up of every handler without a word: the state in which the main
// menu first comes.  The run starts from it; tests start from it too.
void vok_reset();

// Plot file prefix and name (plotnames of the plot core) after a data file was read: the first four
// characters of the file's base name (no directories), blanks replaced by
// "_", so plot files always land in the working directory; the plot name is
// the prefix followed by ".vok.ps".
void plot_names_from(const std::string& datafile);

}  // namespace vok

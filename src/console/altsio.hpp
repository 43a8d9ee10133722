// Command files and output levels.
//
// A command file is a text file of answers, one per line, that stands in for
// the keyboard: while it runs, iocom.lunin is its unit and output level 2 is
// off.  It gives the keyboard back through the command-file menu (5002 or
// 5003), or when it reaches its end (a warning box, then as 5002).
#pragma once

#include <string>
#include <string_view>

namespace vok {

// Command-file menu (main menu 5000).  iunit: the command-file unit (15);
// filename: the command-file name (replaced by the name opened; never cut);
// irep: the answer, in and out: 5001 starts a command file, 5002 ends it,
// 5003 ends it and sets irep := 9999 (the main program quits), 99 leaves.
// mode 1 is strict: any other answer ends the run (stop_run(1, false)) after
// an error box; other modes show the menu again.
void altsio(int iunit, std::string& filename, int& irep, int mode);

// Starts a command file: opens it on iunit through the file-opening dialog
// (status "old", the caller's mode), then redirects the standard input to it
// and turns output level 2 off.  Refused with a warning while one is open.
// True when the command file now runs; false when it was refused or could not
// be opened (nothing changed).
bool beginaltsi(int iunit, std::string& filename, int mode);

// Ends the command file: closes iunit, gives the keyboard back and turns
// output level 2 on.  Refused with a warning when none is open.  filename is
// only shown; mode is not read.
void endaltsi(int iunit, std::string_view filename, int mode);

// Output level control menu (main menu 5100): shows the three levels of
// iocom.lwito and changes one through moutput1.  The argument is not read.
void moutputn(int unused);

// One output level (1 minimum, 2 more, 3 maximum).  mode 2 or 3: lval starts
// as the level's value, other modes take the caller's lval; even modes show
// the menu that changes lval; every mode stores lval into the level.  A level
// outside 1..3 gives an error box and stores nothing.
void moutput1(bool& lval, int level, int mode);

}  // namespace vok

// Ending the run.  Whatever stops the program throws RunStop; main catches it
// once, runs the closers (the plot is closed, its pages kept; open files are
// flushed and closed) and, for an ordinary end, prints the end-of-run block.
#pragma once

namespace vok {

struct RunStop {
    int status = 0;          // process exit status: 0 normal end, 1 stop after an error
    bool end_block = false;  // print the end-of-run block before leaving
};

// Ends the run: throws RunStop{status, end_block}.
[[noreturn]] void stop_run(int status, bool end_block);

// Registers a routine for the orderly exit (at most a few: the plot closes
// itself here, the fault writer flushes its file).  Registering one routine
// twice keeps one entry.
void at_orderly_exit(void (*closer)());

// Runs the registered closers, last registered first, then flushes and
// closes every file unit.  Safe to call more than once.
void run_orderly_exit();

}  // namespace vok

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

// Ctrl-C (SIGINT) outside a computation that watches for it: the handler
// only notes the interrupt, and it is installed without SA_RESTART, so a
// keyboard read in progress returns at once.  The unit layer then ends the
// run in order: RunStop{kStatusInterrupted, end_block = true}, the same exit
// as the end of the keyboard input but with the shell's status for SIGINT.
inline constexpr int kStatusInterrupted = 130;

// Installs the noting handler for SIGINT (main calls it once at start-up).
// False when the system refused it (Ctrl-C then keeps its default action).
bool stop_on_interrupt();
// Gives Ctrl-C back its default action: once the run is ending, a second
// Ctrl-C (at a question of the orderly exit) ends the program at once.
void stop_on_interrupt_off();
// Throws RunStop{kStatusInterrupted, true} when an interrupt has been noted
// since the last call, and forgets it; otherwise returns.
void end_run_if_interrupted();
// Whether an interrupt has been noted and not yet acted on.
bool interrupt_noted();
// Notes an interrupt as the handler does (for tests).
void note_interrupt();

}  // namespace vok

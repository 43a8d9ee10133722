/*
 * Prints the messages that close an error report on the error output unit and lets the user
 * decide, through the yes/no dialog on the error units, whether the run goes on. errortail01 and
 * errorstop share the helpers: say writes one line, ask wraps inlogicdef2 so that the end of the
 * error input takes the default, and end_after_error leaves through stop_run with status 1 and no
 * end-of-run block. Both public routines return to their caller only when execution resumes.
 */
#include "console/errstop.hpp"

#include <string>

#include "console/banner.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

void say(std::string_view s) {
    put(iocom.luneo, Ln().a(s));
}
void star_line() {
    say(std::string(43, '*'));
}

// Asks a stop or resume question on the error units (the keyboard, even
// under a command file); the end of that input takes the default.
bool ask(std::string_view question, bool def) {
    bool answer = def;
    int ier = 0;
    // answer serves both as the value to fill and as the default shown, so an empty reply keeps
    // def.
    inlogicdef2(answer, question, answer, iocom.luneri, iocom.luneo, ier);
    return answer;
}

// The program ends after an error: closers run, no end-of-run block.
[[noreturn]] void end_after_error() {
    stop_run(1, false);
}

void twilight_zone() {
    say("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
    say("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
}

void advise_report() {
    say("Copying the above information");
    say("and sending it to the program author");
    say("might be helpful");
    star_line();
}

}  // namespace

void errortail01(int igrav) {
    // Any gravity other than 0 defaults to stopping; a recoverable error defaults to going on.
    bool stop_default = igrav != 0;
    if (igrav == 0) {
        say("RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
    } else {
        sorryface();
        say("UNRECOVERABLE ERROR =====> QUITTING ADVISED");
    }
    if (ask("STOP", stop_default)) {
        say("EXECUTION STOPPED AFTER ERROR");
        star_line();
        end_after_error();
    }
    // Only gravity 1 gets the twilight warning on resuming; 0 and any other value print the plain
    // resume line.
    if (igrav == 1)
        twilight_zone();
    else
        say("RESUMING EXECUTION");
    wait_return();  // whatever the pause flag
    star_line();
}

void errorstop(int igrav) {
    switch (igrav) {
        case 0:
            say("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
            if (ask("RESUME", true)) {
                say("RESUMING EXECUTION");
                return;
            }
            say("EXECUTION STOPPED BY USER");
            say("AFTER RECOVERABLE ERROR");
            star_line();
            // end_after_error never returns, so case 0 cannot run on into case 1.
            end_after_error();
        case 1:
            sorryface();
            say("UNRECOVERABLE ERROR ==> QUITTING ADVISED");
            if (ask("STOP", true)) {
                say("EXECUTION STOPPED BY USER");
                say("AFTER UNRECOVERABLE ERROR");
                advise_report();
                end_after_error();
            }
            twilight_zone();
            say("RESUMING EXECUTION");
            return;
        case 2:
            sorryface();
            say("UNRECOVERABLE ERROR");
            say("EXECUTION STOPPED BY PROGRAM");
            advise_report();
            end_after_error();
        default:
            return;
    }
}

}  // namespace vok

/*
 * Runs the console menus that hand the standard input to a command file and back, and that switch
 * the three output levels on or off. beginaltsi and endaltsi change the shared iocom state
 * together: lunin (where answers are read), lcomfop (a command file is open) and lwito(2).
 * moutputn passes a chosen level to moutput1, which edits a copy and writes it into iocom.lwito
 * when it returns, except for a level outside 1 to 3.
 */
#include "console/altsio.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

// Routine identifiers for the boxes and menu headers; each name is padded to 11 characters, as the
// other routines' identifiers are.
constexpr RoutineId kAltsio{"altsio     ", "1.0 ", "12-12-2026"};
constexpr RoutineId kBeginaltsi{"beginaltsi ", "1.0 ", "12-12-2026"};
constexpr RoutineId kEndaltsi{"endaltsi   ", "1.0 ", "12-12-2026"};
constexpr RoutineId kMoutputn{"moutputn   ", "1.0 ", "12-12-2026"};
constexpr RoutineId kMoutput1{"moutput1   ", "1.0 ", "12-12-2026"};

}  // namespace

void altsio(int iunit, std::string& filename, int& irep, int mode) {
    // Any other answer asks again; in mode 1 it stops the run.
    Menu m{kAltsio};
    m.unknown = Unknown::pass;
    m.text(kRule43).text("ALTERNATE STANDARD INPUT").text(kRule43);
    m.item(5001, "START COMMAND FILE ", "", 37);
    m.item(5002, "EXIT COMMAND FILE AND CONTINUE", "", 37);
    m.item(5003, "EXIT COMMAND FILE AND QUIT ", "", 37);
    m.item(99, "EXIT THIS SUBROUTINE ", "", 37);
    for (;;) {
        irep = m.ask();
        switch (irep) {
            case 5001:
                beginaltsi(iunit, filename, mode);
                return;
            case 5002:
            case 5003:
                endaltsi(iunit, filename, mode);
                // 9999 is set after endaltsi even when endaltsi refused because no file was open,
                // so the caller still gets the quit answer.
                if (irep == 5003) irep = 9999;
                return;
            case 99:
                return;
            default:
                if (mode == 1) {
                    error_box(kAltsio, {"Unknown answer irep = " + fmt_i(irep, 6), "===> STOPPING EXECUTION"});
                    stop_run(1, false);
                }
        }
    }
}

bool beginaltsi(int iunit, std::string& filename, int mode) {
    if (iocom.lcomfop) {
        warning_box(kBeginaltsi, {"COMMAND FILE ALREADY OPEN", "==> NO ACTION"});
        return false;
    }
    if (iocom.lwito(1)) submenuhead(kBeginaltsi);
    if (!opef2(filename, "alternate standard input", iunit, "old", mode)) {
        if (iocom.lwito(1)) menutail();
        return false;
    }
    iocom.lunin = iunit;
    iocom.lcomfop = true;
    // Level 2 stays off while the file gives the answers; endaltsi always turns it back on, so a
    // level 2 setting chosen before the file is not restored.
    iocom.lwito(2) = false;
    if (iocom.lwito(1)) {
        say("Standard input redirected from");
        put(iocom.lunout, Ln().a("   Command file:").a(textlen_view(filename)));
        say("Response to error or warning");
        say("   remains from keyboard");
        say("Level 2 standard output disabled");
        menutail();
    }
    return true;
}

void endaltsi(int iunit, std::string_view filename, int) {
    if (!iocom.lcomfop) {
        warning_box(kEndaltsi, {"NO OPEN COMMAND FILE", "==> NO ACTION"});
        return;
    }
    if (iocom.lwito(1)) submenuhead(kEndaltsi);
    // The unit given is closed, not iocom.lunin; command_file_ended passes iocom.lunin here, after
    // setting lcomfop true so that the guard above lets the call through.
    unit_close(iunit);
    iocom.lunin = kUnitKeyboard;
    iocom.lcomfop = false;
    iocom.lwito(2) = true;
    if (iocom.lwito(1)) {
        put(iocom.lunout, Ln().a("Command file").a(textlen_view(filename)).a("closed"));
        say("Standard input redirected from keyboard");
        say("Level 2 standard output enabled");
    }
}

void moutputn(int) {
    // The menu is rebuilt on each pass so that the enabled column shows the values moutput1 has
    // just stored.
    for (;;) {
        // Other answers show the menu again.
        Menu m{kMoutputn};
        m.unknown = Unknown::silent;
        m.tail_after_answer = true;
        m.text(kRule43).text("STANDARD OUTPUT CONTROLS").text(kRule43);
        m.text("|level|enabled|" + std::string(11, '.') + "command");
        for (int i = 1; i <= 3; ++i)
            m.item(i, "|  " + fmt_i(i, 1) + "  |   " + fmt_l(iocom.lwito(i), 1) + "   |", "", 33).code_field(2);
        m.text(kRule43);
        m.item(99, "EXIT THIS SUBROUTINE ", "", 33);
        m.text(kRule43);
        const int ans = m.ask();
        if (ans >= 1 && ans <= 3) {
            // Mode 2 reloads lval from the level and shows the edit menu, so this copy only gives
            // moutput1 a variable to work in.
            bool lval = iocom.lwito(ans);
            moutput1(lval, ans, 2);
        } else if (ans == 99) {
            return;
        }
    }
}

void moutput1(bool& lval, int level, int mode) {
    if (level < 1 || level > 3) {
        error_box(kMoutput1, {"output level = " + fmt_i(level, 4), "level min    = 1", "level max    =  " + fmt_i(3, 4),
                              "OUT OF RANGE", "===> EXITING WITHOUT ACTION"});
        return;
    }
    // Example: mode 3 reloads lval and shows no menu, so the level keeps its value and lval
    // reports it; mode 1 stores the caller's lval without asking.
    if (mode == 2 || mode == 3) lval = iocom.lwito(level);
    // Even modes loop until SET & EXIT (99); each Modify answer changes only lval, which reaches
    // the level after the loop.
    while (mode % 2 == 0) {
        // Other answers show the menu again.
        Menu m{kMoutput1};
        m.unknown = Unknown::silent;
        m.tail_after_answer = true;
        m.text(kRule43).text("STANDARD OUTPUT CONTROLS").text(std::string(30, '-'));
        m.text("Output level = " + fmt_i(level, 4)).text("Enabled      = " + fmt_l(lval, 1)).text(kRule43);
        m.item(10, "Modify set up ", "", 29);
        m.item(99, "SET & EXIT ", "", 29);
        const int ans = m.ask();
        if (ans == 10) {
            std::string digit(1, ' ');
            int nchar = 0;
            intg2char(digit, nchar, 1, level);
            lval = ask_yes("enable level " + digit.substr(0, static_cast<std::size_t>(nchar)) + " output", lval);
        } else if (ans == 99) {
            break;
        }
    }
    iocom.lwito(level) = lval;
}

}  // namespace vok

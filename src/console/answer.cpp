#include "console/answer.hpp"

#include "console/altsio.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace vok {

namespace {
constexpr RoutineId kId{"read_answer", "1.00", "12-12-2026"};
}

void command_file_ended() {
    // The box is closed before the file: its Return still comes from the keyboard.
    std::string name = unit_path(iocom.lunin);
    warning_box(kId, {"END OF COMMAND FILE REACHED", "Command file: " + std::string(name),
                      "==> STANDARD INPUT BACK TO KEYBOARD"});
    iocom.lcomfop = true;  // the standard input is a file: leave it as a command file is left
    endaltsi(iocom.lunin, name, 0);
}

Ans read_answer(std::string& line) {
    Rd r = unit_read(iocom.lunin, line);
    if (r == Rd::ok) return Ans::ok;
    if (r == Rd::bad && iocom.lunin == kUnitKeyboard) return Ans::bad;
    if (iocom.lunin != kUnitKeyboard) {  // the command file ended (or can no longer be read)
        command_file_ended();
        return Ans::again;
    }
    stop_run(0, true);  // end of the keyboard input: the run ends in order
}

Ans read_answer_on(int unit, std::string& line) {
    // The error input (box Returns, stop questions) is the keyboard even under a
    // command file; its end is not the end of the run: the caller takes its default.
    if (unit == iocom.lunin && unit != iocom.luneri) return read_answer(line);
    Rd r = unit_read(unit, line);
    if (r == Rd::ok) return Ans::ok;
    return r == Rd::bad ? Ans::bad : Ans::eof;
}

}  // namespace vok

// Reading the user's answers: the one place that knows where answers come
// from (keyboard or command file) and what the end of either means.
#pragma once

#include <string>

namespace vok {

enum class Ans {
    ok,     // a line was read
    bad,    // the line could not be read
    again,  // the command file ended; the keyboard took over: ask the question anew
    eof,    // end of a unit other than the standard input (the caller takes its default)
};

// Reads one answer line from the standard input unit iocom.lunin.
// At the end of a command file it is closed with a warning box and the
// keyboard gives the answers again (Ans::again).  At the end of the keyboard
// input the run ends in order: throws RunStop{0, true}.
Ans read_answer(std::string& line);

// Reads one line from unit: read_answer when unit is the standard input unit
// (and not the error input unit), otherwise a plain read where the end of the
// input gives Ans::eof.
Ans read_answer_on(int unit, std::string& line);

// The command file reached its end before giving the keyboard back: warns,
// closes it and gives the keyboard back, as leaving it through its menu does.
void command_file_ended();

}  // namespace vok

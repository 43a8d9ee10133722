// The console control block and the fixed parts that frame console output:
// error and warning boxes, menu heads and tail, entry and exit frames.
#pragma once

#include <string_view>

#include "console/arr.hpp"

namespace vok {

// Console control block: units, flags and output levels.
struct Iocom {
    int lunin = 5;                             // standard input unit (the command file's unit while one runs)
    int lunout = 6;                            // standard output unit
    int luneri = 5;                            // error input unit: box Returns and stop answers (always the keyboard)
    int luneo = 6;                             // error output unit: box heads and tails
    bool lplotop = false;                      // a plot is open
    bool lcomfop = false;                      // a command file is open
    bool lpause = true;                        // boxes wait for Return
    Arr1<bool, 3> lwito{{true, true, false}};  // output levels: minimum, more, maximum
};
extern Iocom iocom;

// Identity of a routine that prints menus or messages: name (11 characters,
// blank padded), version (4), date (10, dd-mm-yyyy).
struct RoutineId {
    std::string_view name;
    std::string_view version;
    std::string_view date;
};

// Sets iocom to its start-up values and prints the set-up block.
void initsio();

// Error box head (9 lines) and warning box head (4 lines) on luneo.
void errorhead(std::string_view name, std::string_view version, std::string_view date);
void warninghead(std::string_view name, std::string_view version, std::string_view date);
inline void errorhead(const RoutineId& r) {
    errorhead(r.name, r.version, r.date);
}
inline void warninghead(const RoutineId& r) {
    warninghead(r.name, r.version, r.date);
}

// Box tails: wait for Return on luneri when lpause is set (an end of the
// keyboard input counts as Return), then close the box.
void errortail00();
void warningtail00();
// Older tails: an hourglass marked OUTDATED, then the tail above.
void errortail0(int unused);
void warningtail0(int unused);
// The pause of the tails: asks for Return on luneo ("===> HIT RETURN TO
// RESUME COMMANDS" while a command file runs) and reads one line from luneri.
// A line that cannot be read asks again; the end of the input counts as Return.
void wait_return();

// Menu heads (3 lines) and tail, on lunout, at every output level.
void submenuhead(std::string_view name, std::string_view version, std::string_view date);
void mainmenuhead(std::string_view name, std::string_view version, std::string_view date);
inline void submenuhead(const RoutineId& r) {
    submenuhead(r.name, r.version, r.date);
}
inline void mainmenuhead(const RoutineId& r) {
    mainmenuhead(r.name, r.version, r.date);
}
void menutail();

// The warning box of a menu answer that no item takes: "UNKNOWN ANSWER !"
// and "==> BACK TO MENU WITHOUT ACTION".
void unknown_answer_box(const RoutineId& who);

// Entry and exit frames, printed only at maximum output (lwito(3)).
void subhead(std::string_view name, std::string_view version, std::string_view date);
void subtail(std::string_view name, std::string_view version, std::string_view date);
inline void subhead(const RoutineId& r) {
    subhead(r.name, r.version, r.date);
}
inline void subtail(const RoutineId& r) {
    subtail(r.name, r.version, r.date);
}

// First and last non-blank positions (1-based) of text; 1 and 0 for an empty
// text; a text of blanks gives its length twice.
void textlen(int& ifirst, int& ilast, std::string_view text);
// Characters that ival needs in decimal, minus sign included.
void integlen(int& n, int ival);
inline int integlen(int ival) {
    int n = 0;
    integlen(n, ival);
    return n;
}
// text between its first and last non-blank characters, as textlen finds them.
std::string_view textlen_view(std::string_view text);

// While one of these lives, the pausing tails wait for Return only once:
// a loop over data prints every box but pauses at most once per command.
class PauseOnce {
  public:
    PauseOnce();
    ~PauseOnce();
    PauseOnce(const PauseOnce&) = delete;
    PauseOnce& operator=(const PauseOnce&) = delete;
};

}  // namespace vok

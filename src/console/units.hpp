// Units: numbered input/output channels.  Unit 5 is the keyboard (standard
// input), unit 6 the console (standard output), 15 the command file; any
// other number is a file opened by its caller.
//
// Every line written or read goes through this layer, so a test can give
// any unit scripted input and capture what the console receives.
#pragma once

#include <string>
#include <string_view>

namespace vok {

inline constexpr int kUnitKeyboard = 5;
inline constexpr int kUnitConsole = 6;
inline constexpr int kUnitCommandFile = 15;

// Outcome of reading one line: a line, an unreadable line, or the end of the input.
enum class Rd { ok, bad, eof };

enum class OpenMode { read, write, append };

// Opens path on unit (closing what was open there).  False when the file
// cannot be opened; *why, when given, receives the system's reason.
bool unit_open(int unit, const std::string& path, OpenMode mode, std::string* why = nullptr);
bool unit_is_open(int unit);
// Closes a file unit (flushing it).  False when a write or the close failed.
bool unit_close(int unit);
// The path a file unit was opened with ("" for the console units).
std::string unit_path(int unit);
// Number of lines read from the unit since it was opened or rewound.
long unit_lines_read(int unit);

// Reads one line without its line end (LF or CRLF).  The console output is
// flushed before the keyboard is read.
Rd unit_read(int unit, std::string& line);
// Goes back to the start of a file unit opened for reading.
bool unit_rewind(int unit);

// Writes one line and its line end.  False on a write error; a failed unit
// stays failed until it is closed (unit_ok tells).
bool unit_write(int unit, std::string_view line);
bool unit_flush(int unit);
bool unit_ok(int unit);

// A line of blanks, TABs and carriage returns only (or an empty one).
bool blank_line(std::string_view line);
// Reads on to the end of the unit and counts the lines that are not blank (a
// line that cannot be read counts as one).  The readers ask it once their
// arrays are full, to say how many data lines were left unread.
int nonblank_lines_left(int unit);
// The line of the full-array boxes that gives that count.
std::string lines_left_text(int n);

// Flushes and closes every file unit (the orderly exit calls it).
void units_close_all();

// Console output shorthand: writes line on unit (6 and the error output are the console).
inline void put(int unit, std::string_view line) {
    (void)unit_write(unit, line);
}

// While one of these lives, console output is dropped: the silent start-up
// of the blocks (reset functions) runs the printing start-up quietly.
class QuietConsole {
  public:
    QuietConsole();
    ~QuietConsole();
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
};

// ---- for tests -----------------------------------------------------------
// Replaces what a unit reads by text (lines separated by '\n'); the unit
// reaches its end after the last line.  Works for 5 and for file units.
void units_script(int unit, std::string text);
// From now on console output is kept in memory instead of being printed.
void units_capture(bool on);
// The console output kept since the last call, and forget it.
std::string units_take_output();
// Closes every unit, drops scripts and capture: the state at start-up.
void units_reset();

}  // namespace vok

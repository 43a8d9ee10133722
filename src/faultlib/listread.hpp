// Free-format fault records: one list of values that starts on a new line and
// may run over several lines (blank lines are passed over); whatever follows
// its last value on that line is skipped.  Values are separated by blanks,
// TABs or commas; a letter is written bare or between quotes.
#pragma once

#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

// The lines of one file on which values followed a complete record (they are
// not read): noted while the file is read, reported once when it is done.
class ExtraValues {
  public:
    // Values followed a record on line `line` of the file.
    void note(int line);
    // One warning box of routine who naming the first such line and the
    // count of them, when there was any; then starts afresh.
    void report(const RoutineId& who);

  private:
    int first_ = 0;
    int count_ = 0;
};

// Reads the next `count` fields of unit into out.  Rd::eof when the input ends
// before the first field of the record; Rd::bad when a line cannot be read, a
// quote is not closed, or the input ends inside the record (a cut record is
// not a datum, and the end of the input must not hide it).  Values after the
// record on its last line are noted in extra.
Rd read_list(int unit, int count, std::vector<Field>& out, ExtraValues& extra);

// A number from one field: a bare field that parse_real / parse_int accepts.
bool real_of(const Field& f, float& v);
bool int_of(const Field& f, int& v);
// A letter from one field: its first character; an empty quoted text gives a
// blank.  False for an empty field between two commas.
bool letter_of(const Field& f, char& c);

}  // namespace vok

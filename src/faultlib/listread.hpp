// Free-format fault records: one list of values that starts on a new line and
// may run over several lines (blank lines are passed over); whatever follows
// its last value on that line is skipped.  Values are separated by blanks,
// TABs or commas; a letter is written bare or between quotes.
#pragma once

#include <string>
#include <vector>

#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

// Reads the next `count` fields of unit into out.  Rd::eof when the input ends
// before the first field of the record; Rd::bad when a line cannot be read, a
// quote is not closed, or the input ends inside the record (a cut record is
// not a datum, and the end of the input must not hide it).
Rd read_list(int unit, int count, std::vector<Field>& out);

// A number from one field: a bare field that parse_real / parse_int accepts.
bool real_of(const Field& f, float& v);
bool int_of(const Field& f, int& v);
// A letter from one field: its first character; an empty quoted text gives a
// blank.  False for an empty field between two commas.
bool letter_of(const Field& f, char& c);

}  // namespace vok

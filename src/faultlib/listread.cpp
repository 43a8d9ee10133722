/*
 * Reads one free-format record by pulling lines with unit_read and splitting them with
 * split_fields until count fields are gathered, and turns single fields into numbers or letters.
 * One ExtraValues spans a whole file: read_list notes each line that had fields left over, and
 * report, called once at the end, shows one warning and clears the tally.
 */
#include "faultlib/listread.hpp"

#include <string>

#include "console/menu.hpp"

namespace vok {

void ExtraValues::note(int line) {
    // Only the first noted line is kept; later calls only add to the count.
    if (count_++ == 0) first_ = line;
}

void ExtraValues::report(const RoutineId& who) {
    if (count_ == 0) return;
    const std::string first = "first on file line" + fmt_i(first_, 8);
    const std::string count = "lines concerned   " + fmt_i(count_, 8);
    warning_box(who, {"values after the record ignored", first, count});
    *this = ExtraValues{};
}

Rd read_list(int unit, int count, std::vector<Field>& out, ExtraValues& extra) {
    out.clear();
    std::string line;
    std::vector<Field> fields;
    while (static_cast<int>(out.size()) < count) {
        Rd r = unit_read(unit, line);
        if (r == Rd::eof) return out.empty() ? Rd::eof : Rd::bad;
        if (r == Rd::bad || !split_fields(line, fields)) return Rd::bad;
        for (Field& f : fields) {
            // With count 6 and eight fields on the last line, the seventh field triggers one note
            // and the eighth is dropped as well, so there is one note per line, not per extra
            // field.
            if (static_cast<int>(out.size()) == count) {  // the rest of the line is skipped
                extra.note(static_cast<int>(unit_lines_read(unit)));
                break;
            }
            out.push_back(std::move(f));
        }
    }
    return Rd::ok;
}

bool real_of(const Field& f, float& v) {
    return !f.null && !f.quoted && parse_real(f.text, v);
}

bool int_of(const Field& f, int& v) {
    return !f.null && !f.quoted && parse_int(f.text, v);
}

bool letter_of(const Field& f, char& c) {
    if (f.null) return false;
    c = f.text.empty() ? ' ' : f.text[0];
    return true;
}

}  // namespace vok

// Helpers shared by the routines of the column-file reader: message lines,
// default names and whole-line reading.
#pragma once

#include <string>
#include <string_view>

#include "console/arr.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok::colfile {

// Message lines go to the standard output unit (box heads and tails to the
// error output unit, through the box routines).
// " label nnn": a label and an integer right-aligned in w characters.
inline Ln pair(std::string_view label, int n, int w = 3) {
    return Ln().a(label).i(n, w);
}

// A default name: a stem and a number with no blanks ("File.col.7").
inline std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// " input file <name> <what>", the name from its first to last non-blank.
// A line built with Ln as a box line, without the leading blank that Ln
// writes (the box writes its own).
inline std::string boxline(const Ln& l) {
    return l.s.empty() ? l.s : l.s.substr(1);
}

// "lead filename what" (what left out when empty), as a box line.
inline std::string file_line(std::string_view lead, std::string_view filename, std::string_view what) {
    Ln l;
    l.a(lead).a(textlen_view(filename));
    if (!what.empty()) l.a(what);
    return boxline(l);
}
inline void say_file(std::string_view lead, std::string_view filename, std::string_view what) {
    say(file_line(lead, filename, what));
}

// Reads lines 1 to n - 1 of the file (from its start) as whole lines.  Returns
// 0 when all were read, otherwise the number of the line that failed.
inline int skip_lines(int iunit, int n) {
    std::string line;
    for (int i = 1; i < n; ++i)
        if (unit_read(iunit, line) != Rd::ok) return i;
    return 0;
}

}  // namespace vok::colfile

// The start-up banner and the end-of-run block with its pictures.
#pragma once

#include <string_view>

namespace vok {

// Banner: program name (printed trimmed), version and date (printed as
// passed), the date, time and system of the run, the authors; then waits for
// one line on the standard input unit (its content is ignored; the end of the
// keyboard input ends the run in order).
void progheadbc(std::string_view name, std::string_view version, std::string_view date);

// End-of-run block: program name and version, the time the run ended, and a
// picture chosen by the units digit of the seconds.  date is not used.
void maintail(std::string_view name, std::string_view version, std::string_view date);

// The pictures, each framed by two blank lines, on the standard output unit.
void happyface();
// The sad face of the error stops.
void sorryface();
void sator();
void carmag33();
void endfun1();
void tetrakis();
void tetratemple1();
void tetratemple2();
void offsetnf();
void offsetrf();

}  // namespace vok

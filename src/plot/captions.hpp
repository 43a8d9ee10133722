// Plot captions: small blocks of text lines on a page, at a position in
// page centimetres, in half the current text height, one line each 1.5
// caption heights below the one before.  Alignment, colour and font are the
// caller's; the text height is set back afterwards.  A caption height below
// the smallest text height (0.02 cm) is raised to it.
#pragma once

#include <string_view>

#include "console/summary.hpp"

namespace vok {

// Line iline (1, 2, ...) of a block whose first line is at (x, y) cm: text
// as given, trailing blanks included.  The last argument is not read.
void cmplotcharinfo0(std::string_view text, int iline, float x, float y, int unused = 1);
// Data set, from the summary its owner gives (name, type name, file,
// title, count): "<name> data type: <type>", "File name: ...", "Title: ...",
// "Number of data: <count>".
void cmplotdatainfo0(const DataSummary& d, float x, float y, int unused = 1);
// As cmplotdatainfo0, the last line "Data nb <idata> from total of <count>".
void cmplotdatainfo1(const DataSummary& d, int idata, float x, float y, int unused = 1);
// Run information: the main program, the current routine, the machine with
// the date and time the run started.
void cmplotruninfo0(float x, float y, int unused = 1);
// As cmplotruninfo0, and "Command = <icommand>" (4 characters).
void cmplotruninfo10(float x, float y, int icommand, int unused = 1);

}  // namespace vok

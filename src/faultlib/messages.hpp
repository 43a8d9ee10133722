// Message lines of the fault library's boxes, on the standard output unit:
// one blank and the label, then one blank and the value in its field.  And
// the boxes that the record readers share.
#pragma once

#include <string_view>

#include "console/boxes.hpp"

namespace vok {

void msg_text(std::string_view s);
void msg_int(std::string_view label, int v, int width);
void msg_real(std::string_view label, float v, int width, int decimals);
void msg_letter(std::string_view label, char c);

// Error box of a reader given a format number it does not know.
void msg_bad_format(const RoutineId& who, int iformat);
// Warning box of a reader that stored nmax data and looked no further.
void msg_nmax_reached(const RoutineId& who, int nmax);
// First line of the box of a record that cannot be read: datum i.
void msg_trying_to_read(int i);

}  // namespace vok

// The boxes that the record readers of the fault library share.
#pragma once

#include <string>
#include <string_view>

#include "console/boxes.hpp"

namespace vok {

// Error box of a reader given a format number it does not know.
void msg_bad_format(const RoutineId& who, int iformat);
// Warning box of a reader that stored nmax data, with the number of data
// lines left unread in the file.
void msg_nmax_reached(const RoutineId& who, int nmax, int left);
// First line of the box of a record that cannot be read: datum i.
std::string msg_trying_to_read(int i);

}  // namespace vok

/*
 * Builds the boxes and message lines that the record readers share; each integer is formatted six
 * columns wide by fmt_i, and lines_left_text words the count of unread lines.
 */
#include "faultlib/messages.hpp"

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {

void msg_bad_format(const RoutineId& who, int iformat) {
    error_box(who, {"incorrect format type", "iformat " + fmt_i(iformat, 6), "==> NO ACTION"});
}

void msg_nmax_reached(const RoutineId& who, int nmax, int left) {
    warning_box(who, {"data have not have been fully read", "Stopped at max nb of data = " + fmt_i(nmax, 6),
                      lines_left_text(left)});
}

std::string msg_trying_to_read(int i) {
    return "when trying to read " + fmt_i(i, 6) + " th data";
}

}  // namespace vok

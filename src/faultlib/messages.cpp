#include "faultlib/messages.hpp"

#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

void msg_text(std::string_view s) {
    put(iocom.lunout, Ln().a(s));
}

void msg_int(std::string_view label, int v, int width) {
    put(iocom.lunout, Ln().a(label).i(v, width));
}

void msg_real(std::string_view label, float v, int width, int decimals) {
    put(iocom.lunout, Ln().a(label).f(v, width, decimals));
}

void msg_letter(std::string_view label, char c) {
    put(iocom.lunout, Ln().a(label).a(std::string_view(&c, 1)));
}

void msg_bad_format(const RoutineId& who, int iformat) {
    errorhead(who);
    msg_text("incorrect format type");
    msg_int("iformat", iformat, 6);
    msg_text("==> NO ACTION");
    errortail00();
}

void msg_nmax_reached(const RoutineId& who, int nmax) {
    warninghead(who);
    msg_text("data have not have been fully read");
    msg_int("Stopped at max nb of data =", nmax, 6);
    warningtail00();
}

void msg_trying_to_read(int i) {
    put(iocom.lunout, Ln().a("when trying to read").i(i, 6).a("th data"));
}

}  // namespace vok

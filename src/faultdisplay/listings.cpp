// Console pages of the fault display: the listing of the active plane of
// every datum (page 800) and the histogram report (page 801).
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "histo/report.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

const std::string kSep20(20, '=');

// Three 6-character fields separated by one blank.
std::string row(const std::string& a, const std::string& b, const std::string& c = "") {
    std::string s = a + " " + b;
    if (!c.empty()) s += " " + c;
    return s;
}
std::string head(std::string_view t) {
    return rjust(t, 6);
}
std::string val(float x) {
    return fmt_f(x, 6, 1);
}

}  // namespace

// Page 800: strike, dip and rake of the active plane in degrees, as stored
// (no modulo), and for data with slip the fault frame (columns e1 slip, e2 B
// axis, e3 normal; rows North, East, Down).
void listing_stage(const FsdPass& pass) {
    if (pass.choice != 800) return;
    const Fsblk1& b = fsblk1;
    const int p = b.iplanfs >= 1 && b.iplanfs <= kMaxPlanFs ? b.iplanfs : 1;
    const int n = b.nfs < 0 ? 0 : (b.nfs > kMaxFs ? kMaxFs : b.nfs);
    if (b.lfsflag(1)) {
        say(kSep20);
        say("Active plane parameters");
        say(kSep20);
        for (int i = 1; i <= n; ++i) {
            say("Fault & slip data no. " + fmt_i(i, 6));
            say(row(head("strike"), head("dip"), head("rake")));
            say(row(val(deg(b.rfs(i, pass.jazi(p)))), val(deg(b.rfs(i, pass.jdip(p)))),
                    val(deg(b.rfs(i, pass.jrak(p))))));
            say("Eg matrix");
            say(row(head("e1"), head("e2"), head("e3")));
            for (int r = 1; r <= 3; ++r)
                say(row(val(b.egfs(r, 1, i, p)), val(b.egfs(r, 2, i, p)), val(b.egfs(r, 3, i, p))));
            say(kSep20);
        }
    } else if (b.lfsflag(2)) {
        for (int i = 1; i <= n; ++i) {
            say("Fault data no. " + fmt_i(i, 6));
            say(row(head("strike"), head("dip")));
            say(row(val(deg(b.rfs(i, pass.jazi(p)))), val(deg(b.rfs(i, pass.jdip(p))))));
            say(kSep20);
        }
    }
}

// Page 801: the histogram report with its menu, histograms 1 to 1 at the start.
void histogram_listing_stage(const FsdPass& pass) {
    if (pass.choice != 801) return;
    int first = 1, last = 1;
    hstwrite(iocom.lunout, first, last, 0);
}

}  // namespace vok

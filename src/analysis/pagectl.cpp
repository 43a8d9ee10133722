// Page control of the analysis loops: the confirmation of many pages and the
// question between two pages.
#include <string>

#include "analysis/pages.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"

namespace vok {

namespace {
constexpr int kManyPages = 20;
constexpr int kStopLoop = 99;
}  // namespace

void fault_axis_range(float& lo, float& hi) {
    lo = 0.0f;
    hi = static_cast<float>(fsblk1.nfs + 1);
}

void tensor_axis_range(const Fsxsttvisit& v, float& lo, float& hi) {
    lo = static_cast<float>(v.itens1 - 1);
    hi = static_cast<float>(v.itens2 + 1);
}

bool pages_confirmed(int npages) {
    if (npages <= kManyPages) return true;
    warning_box(kFsxsttanaly,
                {Ln().a("pages to draw =").i(npages, 8).s, "one page per tensor or fault-tensor pair"});
    return ask_yes("draw all these pages", false);
}

bool next_page() {
    if (!iocom.lplotop) return true;
    if (iocom.lwito(2)) {
        say("NEXT PAGE:");
        say(dotted("clear window ", 0, 30));
        say(dotted("close and open new window ", 1, 30));
        say(dotted("draw on current page ", 2, 30));
        say(dotted("stop these pages ", kStopLoop, 30));
    }
    // Asked until the answer is one of the four (the end of input ends the run).
    for (;;) {
        const int c = ask_int("your choice", 0);
        if (c == kStopLoop) return false;
        if (c >= 0 && c <= 2) return true;
        error_box(kFsxsttanaly,
                  {Ln().a("your choice =").i(c, 6).s, "outside 0, 1, 2 and 99", "==> RETRYING"});
    }
}

}  // namespace vok

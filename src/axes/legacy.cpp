// The older one-axis dialog on the caller's own variables (catalogue.hpp).
#include <string>

#include "axes/catalogue.hpp"
#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"

namespace vok {

using namespace axes_detail;

namespace {
constexpr RoutineId kM1baxis{"m1boxaxis3 ", "1.20", "13-06-95  "};
}

void m1baxis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nsubtic) {
    subhead(kM1baxis);
    const int in = iocom.lunin, out = iocom.lunout;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        say(kDash43);
        say(pad("SET UP: AXIS INFO FOR BOXHV", 35));
        say(kDash43);
        say("user space:");
        say(rl("initial value ....................1", usa1));
        say(rl("final   value ....................2", usa2));
        say(kDash43);
        say("annotation:");
        say(rl("initial value ...................20", wau1));
        say(rl("final   value ...................21", wau2));
        say(rl("increment .......................22", waud));
        say(rl("size in cm ......................23", walas));
        say(il("nb of digits after dec. point ...24", nawdig));
        say(il("nb of subtics ...................25", nsubtic));
        say(tl("axis label ......................26", fmt_a(walab, 10)));
        say(kDash43);
        say("EXIT.............................99");
        say(kDash43);
        int c = 99, ier = 0;
        inintegdefnp(c, "your choice", 99, ier);
        if (c == 99) break;
        if (c == 1) inreal(usa1, "user initial value", in, out, ier);
        if (c == 2) inreal(usa2, "user final value", in, out, ier);
        if (c == 20) inreal(wau1, "annotation initial value", in, out, ier);
        if (c == 21) inreal(wau2, "annotation final value", in, out, ier);
        if (c == 22) inreal(waud, "annotation increment", in, out, ier);
        if (c == 23) inreal(walas, "annotation size in cm", in, out, ier);
        if (c == 24) ininteg(nawdig, "nb of digits after dec. point", in, out, ier);
        if (c == 25) ininteg(nsubtic, "nb of subtics between tics", in, out, ier);
        if (c == 26) inchar(walab, "axis label (character*20)", in, out, ier);
    }
    subtail(kM1baxis);
}

}  // namespace vok

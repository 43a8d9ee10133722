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
    // subhead here and subtail at the end bracket the output of the whole dialog.
    subhead(kM1baxis);
    // The values are asked with the older dialogs on the units in use at
    // entry: they show the current value and have no default.  Their error
    // flag is always 0.
    const int in = iocom.lunin, out = iocom.lunout;
    // ier only receives the flags of the reading dialogs; nothing reads it afterwards.
    int ier = 0;
    Menu m{kM1baxis};
    m.head = MenuHead::none;
    m.tail = false;
    m.every_level = true;
    m.unknown = Unknown::silent;
    // Each row shows the variable it refers to and, when picked, reads a new value into that same
    // variable; the prompt is copied into the callback so it outlives the caller's text, and the
    // units are those captured at entry.
    auto real_row = [&](int code, std::string_view label, float& v, std::string_view prompt) {
        m.item(code, label, "", 35).shows([&v] { return fmt_f(v, 8, 3); });
        m.on_pick([&v, &ier, p = std::string(prompt), in, out] { inreal(v, p, in, out, ier); });
    };
    auto int_row = [&](int code, std::string_view label, int& v, std::string_view prompt) {
        m.item(code, label, "", 35).shows([&v] { return fmt_i(v, 6); });
        m.on_pick([&v, &ier, p = std::string(prompt), in, out] { ininteg(v, p, in, out, ier); });
    };
    m.text(kRule43).text(pad("SET UP: AXIS INFO FOR BOXHV", 35)).text(kRule43);
    m.text("user space:");
    real_row(1, "initial value ", usa1, "user initial value");
    real_row(2, "final   value ", usa2, "user final value");
    m.text(kRule43).text("annotation:");
    real_row(20, "initial value ", wau1, "annotation initial value");
    real_row(21, "final   value ", wau2, "annotation final value");
    real_row(22, "increment ", waud, "annotation increment");
    real_row(23, "size in cm ", walas, "annotation size in cm");
    int_row(24, "nb of digits after dec. point ", nawdig, "nb of digits after dec. point");
    int_row(25, "nb of subtics ", nsubtic, "nb of subtics between tics");
    // The label row is built by hand because it reads a text with inchar and shows it in 10
    // columns.
    m.item(26, "axis label ", "", 35).shows([&walab] { return fmt_a(walab, 10); });
    m.on_pick([&walab, &ier, in, out] { inchar(walab, "axis label (character*20)", in, out, ier); });
    m.text(kRule43).item(99, "EXIT", "", 35).text(kRule43);
    // The menu is asked again after every answer, so several values can be changed in turn; only
    // 99 leaves, with kMaxPasses as the outer bound.
    for (int pass = 0; pass < kMaxPasses; ++pass)
        if (m.ask() == 99) break;
    subtail(kM1baxis);
}

}  // namespace vok

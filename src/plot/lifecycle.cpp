#include "plot/lifecycle.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/menu.hpp"
#include "console/stop.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/colours.hpp"
#include "plot/page.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {
constexpr RoutineId kPlinit{"plinit     ", "1.0 ", "12-12-2026"};
constexpr RoutineId kPlend{"plend      ", "1.0 ", "12-12-2026"};
constexpr RoutineId kNewpage{"newpage    ", "1.0 ", "12-12-2026"};
constexpr RoutineId kSplotparam2{"splotparam2", "1.0 ", "12-12-2026"};
}  // namespace

void plot_close_at_exit() {
    if (!iocom.lplotop) return;
    plot_close_now();
    iocom.lplotop = false;
}

void plinit(std::string_view name, int mode) {
    if (iocom.lplotop) {
        warning_box(kPlinit,
                    {"Plot file or window is already opened", "==> appending to current plot file/window"});
        return;
    }
    if (!intplinit(name, mode)) return;
    at_orderly_exit(plot_close_at_exit);
    plot_reinit(mode == 2 || mode == 3 ? 7 : 5);
    iocom.lplotop = true;
}

void plend() {
    if (!iocom.lplotop) {
        warning_box(kPlend, {"The plot window or file is already closed"});
        return;
    }
    intplend();
    iocom.lplotop = false;
}

void newpage() {
    if (!iocom.lplotop) {
        plinit("Next_plot", 2);
        return;
    }
    Menu m{kNewpage, "your choice", 0};
    m.text("IT IS SUGGESTED TO CLEAR THE PLOT").text("You can:");
    m.text("clear the window / add a page to the file ..0");
    m.text("close the window / file and open a new one .1");
    m.text("append to the current window / file ........2");
    m.print();
    switch (ask_int("your choice", 0, 0, 2)) {
        case 0:
            intnewpage();
            break;
        case 1:
            plend();
            plinit("Next_plot", 2);
            break;
        default:
            break;
    }
}

void plot_reinit(int mode) {
    if (mode < 4 || mode > 9) return;
    const bool even = mode % 2 == 0;
    const bool keep_units = mode == 6 || mode == 7;
    if (!keep_units) trigoset();
    submenuhead(kSplotparam2);
    say("INITIALIZING PLOT PARAMETERS");
    say("INITIALIZING SUBPLOT SCALING");
    say("   1:   CM <-> DE");
    scm2de();
    if (keep_units) {
        say("   2:   US <-> CM unchanged");
        say("        US <-> DE");
        for (int j = 1; j <= kMaxSubplot; ++j) {
            int k = j;
            ssubplot(k, 1);
            sus2de();
        }
        int one = 1;
        ssubplot(one, even ? 4 : 5);
    } else {
        say("   2:   US <-> CM");
        say("        US <-> DE");
        int one = 1;
        ssubplot(one, even ? 6 : 7);
        float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
        sus2cm1(xcm0, ycm0, xx, xy, yx, yy, even ? 6 : 7);
        scolortable(mode == 4 || mode == 8 ? 4 : 5);
    }
    if (mode <= 7) {
        const int m = even ? 4 : 5;
        float w = 0, h = 0, a = 0;
        int style = 0, lc = 0, font = 0, just = 0, tc = 0, fs = 0, fc = 0;
        slinewidth(w, m);
        slinestyle(style, m);
        slinecolor(lc, m);
        stextsize(h, m);
        stextfont(font, m);
        stextangle(a, m);
        stextalign(just, m);
        stextcolor(tc, m);
        sfillstyle(fs, m);
        sfillcolor(fc, m);
        // the symbol size and type follow once the symbol settings exist
    }
}

}  // namespace vok

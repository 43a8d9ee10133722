/*
 * Keeps the open/closed flag iocom.lplotop in step with the page device. plinit opens through
 * intplinit and registers plot_close_at_exit with the orderly exit. plend closes through intplend.
 * newpage erases the page, reopens the plot or appends to it. The flag is set only after a
 * successful opening and cleared after each close, so a repeated plinit or plend gets a warning
 * instead of a second open or close.
 */
#include "plot/lifecycle.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/stop.hpp"
#include "plot/blocks.hpp"
#include "plot/page.hpp"
#include "plot/plotparam.hpp"

namespace vok {

namespace {
constexpr RoutineId kPlinit{"plinit     ", "1.0 ", "12-12-2026"};
constexpr RoutineId kPlend{"plend      ", "1.0 ", "12-12-2026"};
constexpr RoutineId kNewpage{"newpage    ", "1.0 ", "12-12-2026"};
}  // namespace

void plot_close_at_exit() {
    if (!iocom.lplotop) return;
    plot_close_now();
    iocom.lplotop = false;
}

void plinit(std::string_view name, int mode) {
    if (iocom.lplotop) {
        warning_box(kPlinit, {"Plot file or window is already opened", "==> appending to current plot file/window"});
        return;
    }
    if (!intplinit(name, mode)) return;
    // Registered after each successful opening, so the exit closes a plot that is still open; the
    // closer itself checks the flag first.
    at_orderly_exit(plot_close_at_exit);
    // Modes 2 and 3 re-initialise with splotparam2 mode 7, which keeps the user-unit conversions;
    // every other mode uses mode 5.
    splotparam2(stored_mode(mode) ? 7 : 5);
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
    m.lo = 0;
    m.hi = 2;
    m.text("IT IS SUGGESTED TO CLEAR THE PLOT").text("You can:");
    m.item(0, "clear the window / add a page to the file ", "", 45);
    m.item(1, "close the window / file and open a new one ", "", 45);
    m.item(2, "append to the current window / file ", "", 45);
    switch (m.ask()) {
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

}  // namespace vok

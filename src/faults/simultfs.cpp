// The active plane of the fault-slip set: its table, its menu and the check
// of a plane number given by a caller.
#include "faults/simultfs.hpp"

#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"

namespace vok {
namespace {

constexpr RoutineId kSimultfs{"simultfs   ", " 1.3", "27-02-2009"};

// A plane number from a caller, brought to the nearest of 1 and nmultfs.
void check_plane(int& iplan) {
    const int nmult = fsblk1.nmultfs;
    if (iplan <= nmult && iplan >= 1) return;
    const std::string tried = Ln().j("trying to set active plane =").i(iplan, 3).s;
    const std::string bound = iplan > nmult ? Ln().j("max =").i(nmult, 3).s : "min = 1";
    iplan = iplan > nmult ? nmult : 1;
    warning_box(kSimultfs, {tried, bound, Ln().j("===> RESET active plane =").i(iplan, 3).s});
}

// The plane table: count, names and which plane is active.
void plane_table(int iplan, bool inline_table) {
    const int nmult = fsblk1.nmultfs;
    if (inline_table)
        say(kRule43);
    else
        submenuhead(kSimultfs);
    if (nmult == 1) {
        say("SINGLE FAULT PLANE PER DATA");
    } else if (nmult == 2) {
        say("DOUBLE FAULT PLANE PER DATA");
    } else {
        warning_box(kSimultfs, {"UNEXPECTED NB OF FAULT PLANE PER DATA", "number of planes = " + fmt_i(nmult, 3)});
    }
    say(kRule43);
    say(Ln().a("nb of available planes:").i(nmult, 3));
    say("index name                      active?");
    const int rows = nmult < kMaxPlanFs ? nmult : kMaxPlanFs;
    for (int p = 1; p <= rows; ++p)
        put(iocom.lunout, "  " + fmt_i(p, 2) + "   " + fsblk2.fsfsnam(p).str() + (p == iplan ? " YES" : " NO "));
    say(kRule43);
}

void no_plane_to_choose() {
    warning_box(kSimultfs, {"NO FAULT PLANE TO CHOOSE", "==> BACK TO MENU WITHOUT ACTION"});
}

}  // namespace

void simultfs(int& iplan, int mode) {
    Fsblk1& b = fsblk1;
    if (mode == 2 || mode == 3 || mode == 10) {
        iplan = b.iplanfs;
    } else if (mode == 4 || mode == 5) {
        iplan = 1;
        submenuhead(kSimultfs);
        say(Ln().a("INITIALIZING ACTIVE PLANE TO:").i(iplan, 3));
        menutail();
    } else {
        check_plane(iplan);
    }
    if (mode % 2 == 0) {
        while (true) {
            if (mode == 10) {
                plane_table(iplan, true);
                return;
            }
            // The table opens the menu; other answers show it again.
            Menu m{kSimultfs};
            m.head = MenuHead::none;
            m.unknown = Unknown::silent;
            m.block([&] { plane_table(iplan, false); });
            m.item(100, "CHANGE ACTIVE PLANE ", "", 33);
            m.item(99, "EXIT ", "", 33);
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans != 100) continue;
            if (b.nmultfs < 1) {
                no_plane_to_choose();
                continue;
            }
            iplan = ask_int("index of active plane", iplan, 1, b.nmultfs);
        }
    }
    b.iplanfs = iplan;
}

}  // namespace vok

/*
 * Helpers both optimal commands use to check their source set, build their menus, handle the
 * shared settings answers and prepare a visit and its result page. The checks run before any menu
 * is built. The menu builders add rows and blocks to a Menu in the order the caller calls them,
 * reading the settings copy passed in, so one set of builders serves both commands.
 */
#include "optimal/common.hpp"

#include <algorithm>

#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "faults/fsstatus.hpp"
#include "optimal/friction.hpp"
#include "plot/plotmenu.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr int kWidth = 30;  // menu items: label, dots and code

// The warning box of a source set of the wrong type: "Data name =" and
// "Data ID   =" of its current type, "INCORRECT DATA TYPE", the line
// need and "===> EXITING WITHOUT ACTION".
void opt_type_box(const RoutineId& who, const DataSummary& set, std::string_view need) {
    warning_box(who, {Ln().j("Data name =").a(pad(set.type_name, 25)).s, Ln().j("Data ID   =").i(set.type_id, 4).s,
                      "INCORRECT DATA TYPE", need, "===> EXITING WITHOUT ACTION"});
}

// The warning box of an empty source set: what, "===> EXITING WITHOUT ACTION".
void opt_empty_box(const RoutineId& who, std::string_view what) {
    warning_box(who, {what, "===> EXITING WITHOUT ACTION"});
}

}  // namespace

void opt_initialising(const RoutineId& who) {
    submenuhead(who);
    say("INITIALIZING PARAMETERS");
}

bool opt_source_ready(const RoutineId& who, bool typed, const DataSummary& set, std::string_view need,
                      std::string_view empty) {
    // The type is checked first, so an empty set of the wrong type gets the type box, not the
    // empty box.
    if (!typed) {
        opt_type_box(who, set, need);
        return false;
    }
    if (set.count < 1) {
        opt_empty_box(who, empty);
        return false;
    }
    return true;
}

OptimalPage opt_page(const OptimalSettings& s) {
    OptimalPage pg;
    // Only the value 1 turns the labels on; 0 or any other value leaves them off.
    pg.fault_ids = s.iplotfsid == 1;
    pg.tensor_ids = s.iplotsttid == 1;
    pg.isubplt = s.isubplt;
    pg.plotnam = s.plotnam;
    return pg;
}

Menu opt_menu(const RoutineId& who) {
    Menu m{who, "your choice", kMenuUnknown};
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.unknown = Unknown::pass;
    return m;
}

void opt_plot_section(Menu& m, OptimalSettings& s) {
    // The name is trimmed, so a blank file name shows as nothing after the colon.
    m.text(kRule43).text("PLOT PARAMS").text(Ln().j("plot file name     :").a(trim(s.plotfile.view())).s);
    plot_items(m, {10, 11}, kWidth);
    m.value(14, "plot results ", s.iplotdraw, 4, "whether to plot computation results (0/1)", 0, 1).width(kWidth);
    plot_items(m, {15, 20, 30}, kWidth);
}

void opt_data_section(Menu& m, bool tensors) {
    // The lambda captures only the flag, so the set's status is read whenever the block runs, not
    // fixed when the menu is built.
    m.block([tensors] {
        // ilist is a throwaway argument; whatever the status call leaves in it is not used.
        int ilist = 0;
        if (tensors)
            stt_status(ilist, iocom.lunout, 1);
        else
            fs_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text(tensors ? "STRESS TENSORS PARAMETERS" : "FAULT DATA PARAMETERS");
}

void opt_mark_items(Menu& m, OptimalSettings& s, bool tensors) {
    if (tensors) {
        m.value(64, "plot stress id ", s.iplotsttid, 4, "whether to plot stress id number (0/1)", 0, 1).width(kWidth);
        m.item(65, "stress axis symbol ", "", kWidth);
    } else {
        m.value(54, "plot fault id ", s.iplotfsid, 4, "whether to plot fault id number (0/1)", 0, 1).width(kWidth);
        m.item(55, "Fault & slip symbols ", "", kWidth);
    }
}

void opt_friction_items(Menu& m, const OptimalSettings& s) {
    m.text(kRule43).text("COMPUTATION PARAMETERS");
    m.item(5, "friction angle in deg ", fmt_f(s.fric.fricdeg, 6, 3), kWidth);
    m.item(6, "friction coefficient ", fmt_f(s.fric.fricmu, 6, 3), kWidth);
}

void opt_menu_foot(Menu& m, std::string_view compute1, std::string_view compute2) {
    m.text(kRule43).item(kOptCompute1, compute1, "", kWidth).item(kOptCompute2, compute2, "", kWidth);
    m.text(kRule43).item(99, "EXIT ", "", kWidth);
}

bool opt_settings_item(const RoutineId& who, int ans, const OptimalSettings& s, void (*set_friction)(const Friction&)) {
    switch (ans) {
        case 5:
        case 6: {
            // The answer edits a copy: the settings change only through set_friction, which lets
            // the command also recompute what depends on the friction (steff_friction turns SE).
            Friction f = s.fric;
            if (ans == 5)
                ask_friction_angle(who, f);
            else
                ask_friction_coefficient(who, f);
            set_friction(f);
            return true;
        }
        case 10:
        case 11:
        case 15:
        case 55:
        case 65:
            optimal_plot().settings(ans);
            return true;
        default:
            return false;
    }
}

void opt_ask_range(bool first, std::string_view question, int& lo, int& hi, int total, int& count) {
    // The first datum is bounded by min(hi, total) so it never passes the last; e.g. total 50, hi
    // 20: lo is asked in 1..20, the answer 5 gives count 16, and the last is then asked in 5..50.
    if (first)
        lo = ask_int(question, lo, 1, std::min(hi, total));
    else
        hi = ask_int(question, hi, lo, total);
    count = hi - lo + 1;
}

void opt_enter(const RoutineId& who, OptimalWindow& win) {
    win.enter();
    ssubinfo(who.name, who.version, who.date, 1, 0);
    optimal_plot().frame_reset();
}

std::string opt_int_text(int v, int nmax) {
    // The buffer has at least one character even for nmax 0; intg2char reports in n how many it
    // wrote, clamped to 0..nmax before cutting, e.g. v 42, nmax 6 gives n 2 and "42".
    std::string t(static_cast<std::size_t>(std::max(nmax, 1)), ' ');
    int n = 0;
    intg2char(t, n, nmax, v);
    return t.substr(0, static_cast<std::size_t>(std::max(0, std::min(n, nmax))));
}

}  // namespace vok

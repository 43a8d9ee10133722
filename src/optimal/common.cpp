#include "optimal/common.hpp"

#include <algorithm>

#include "console/convert.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/summary.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "optimal/friction.hpp"
#include "optimal/optplot.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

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

// The plot section that opens both menus (items 10 to 30); draw is the
// item-14 flag.
void opt_plot_items(std::string_view plotfile, int draw) {
    say(kOptDashes);
    say("PLOT PARAMS");
    say(Ln().j("plot file name     :").a(trim(plotfile)).s);
    opt_item("modify unit conversions ", 10);
    opt_item("modify projection ", 11);
    opt_item("plot results ", 14, fmt_i(draw, 4));
    opt_item("modify plot params ", 15);
    opt_item("close file = end plot ", 20);
    opt_item("open plot file  ", 30);
}

}  // namespace

void opt_initialising(const RoutineId& who) {
    submenuhead(who);
    say("INITIALIZING PARAMETERS");
}

bool opt_source_ready(const RoutineId& who, bool typed, const DataSummary& set, std::string_view need,
                      std::string_view empty) {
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
    pg.fault_ids = s.iplotfsid == 1;
    pg.tensor_ids = s.iplotsttid == 1;
    pg.isubplt = s.isubplt;
    pg.plotnam = s.plotnam;
    return pg;
}

void opt_item(std::string_view label, int code, std::string_view value) {
    std::string s = dotted(label, code, 30);
    if (!value.empty()) s += " " + std::string(value);
    say(s);
}

namespace {
constexpr int kCompute1 = 100, kCompute2 = 110;  // the two computations of each menu
}  // namespace

bool opt_menu_head(const RoutineId& who, const OptimalSettings& s) {
    submenuhead(who);
    if (!iocom.lwito(2)) return false;
    opt_plot_items(s.plotfile.view(), s.iplotdraw);
    return true;
}

void opt_data_section(bool tensors) {
    int ilist = 0;
    if (tensors)
        stt_status(ilist, iocom.lunout, 1);
    else
        fs_status(ilist, iocom.lunout, 1);
    say(kOptDashes);
    say(tensors ? "STRESS TENSORS PARAMETERS" : "FAULT DATA PARAMETERS");
}

void opt_mark_items(const OptimalSettings& s, bool tensors) {
    if (tensors) {
        opt_item("plot stress id ", 64, fmt_i(s.iplotsttid, 4));
        opt_item("stress axis symbol ", 65);
    } else {
        opt_item("plot fault id ", 54, fmt_i(s.iplotfsid, 4));
        opt_item("Fault & slip symbols ", 55);
    }
}

void opt_friction_items(const OptimalSettings& s) {
    say(kOptDashes);
    say("COMPUTATION PARAMETERS");
    opt_item("friction angle in deg ", 5, fmt_f(s.fric.fricdeg, 6, 3));
    opt_item("friction coefficient ", 6, fmt_f(s.fric.fricmu, 6, 3));
}

void opt_ask_range(bool first, std::string_view question, int& lo, int& hi, int total, int& count) {
    if (first)
        lo = ask_int(question, lo, 1, std::min(hi, total));
    else
        hi = ask_int(question, hi, lo, total);
    count = hi - lo + 1;
}

void opt_menu_foot(std::string_view compute1, std::string_view compute2) {
    say(kOptDashes);
    opt_item(compute1, kCompute1);
    opt_item(compute2, kCompute2);
    say(kOptDashes);
    opt_item("EXIT ", 99);
    menutail();
}

namespace {
// Bound of the menu loop: far more answers than a session gives (the end
// of the input ends the run before).
constexpr int kMaxPasses = 1000000;

// The items both menus share; false when ans is not one of them.
bool shared_item(const OptimalMenu& m, int ans) {
    OptimalSettings& s = m.s;
    switch (ans) {
        case 5:
        case 6: {
            Friction f = s.fric;
            if (ans == 5)
                ask_friction_angle(m.who, f);
            else
                ask_friction_coefficient(m.who, f);
            m.set_friction(f);
            return true;
        }
        case 10:
        case 11:
        case 15:
        case 55:
        case 65:
            optimal_plot().settings(ans);
            return true;
        case 14:
            s.iplotdraw = ask_int("whether to plot computation results (0/1)", s.iplotdraw, 0, 1);
            return true;
        case 54:
            s.iplotfsid = ask_int("whether to plot fault id number (0/1)", s.iplotfsid, 0, 1);
            return true;
        case 64:
            s.iplotsttid = ask_int("whether to plot stress id number (0/1)", s.iplotsttid, 0, 1);
            return true;
        default:
            return false;
    }
}
}  // namespace

void opt_run_menu(const OptimalMenu& m) {
    const OptimalSettings& s = m.s;
    OptimalWindow win;
    win.enter();
    ssubinfo(m.who.name, m.who.version, m.who.date, 1, 0);
    optimal_plot().frame_reset();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        m.show();
        int ans = 0, ier = 0;
        ininteg1(ans, "your choice", ier);
        if (!shared_item(m, ans)) m.item(ans);
        win.after_item(ans, s.iplotdraw == 1, s.plotfile.view());
        if (ans == 99) break;
        if ((ans == kCompute1 || ans == kCompute2) && m.compute(ans) && s.iplotdraw == 1) m.page();
    }
    win.leave();
}

std::string opt_int_text(int v, int nmax) {
    std::string t(static_cast<std::size_t>(std::max(nmax, 1)), ' ');
    int n = 0;
    intg2char(t, n, nmax, v);
    return t.substr(0, static_cast<std::size_t>(std::max(0, std::min(n, nmax))));
}

int opt_fs_col(int iv, int kind) {
    const Fsblk1& b = fsblk1;
    if (iv < 1 || iv > b.nvarfs || iv > kMaxVarFs || b.ivafstype(iv) != kind) return 0;
    const int col = b.jfsacol(iv);
    const int ncol = kind == 1 ? kMaxRColFs : kind == 2 ? kMaxIColFs : kind == 3 ? kMaxCColFs : 0;
    return col >= 1 && col <= ncol ? col : 0;
}

}  // namespace vok

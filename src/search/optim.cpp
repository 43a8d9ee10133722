// The tensor optimisation: its menu and working-space rule, the scan of one
// parameter over a grid in the free tensor slots, the appended tensors and
// the before/after tables.
#include "search/optim.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/runinfo.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "math/angles.hpp"
#include "misfit/fsinv.hpp"
#include "plot/plotmenu.hpp"
#include "search/blocks.hpp"
#include "search/evaluate.hpp"
#include "search/searchplot.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr RoutineId kSttoptim{"sttoptim   ", " 9.4", "14-05-2009"};
constexpr int kSlots = kMaxStt;
constexpr int kGridDefault = 361;  // grid points: 1 degree steps of theta
constexpr int kCompMin = 10;       // smallest computing space when the request is cut down
constexpr int kGridMin = 2;        // a grid holds both ends of its range
// Bound of the menu loop (the end of the input ends the run before).
constexpr int kMaxPasses = 1000000;

// Values of one visit.
struct Visit {
    int it1 = 1, it2 = 1;  // stored tensors to optimise
    int ntry = kGridDefault;
    int nsave = 0;  // tensors held after a run
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
};

// Data columns of one tensor, and its id and label; 0 when missing.
struct Cols : SttTensorCols {
    int id = 0, label = 0;
    bool ok() const { return id > 0 && label > 0 && complete(); }
};

Cols tensor_cols() {
    const Sttblk1& b = sttblk1;
    Cols c;
    static_cast<SttTensorCols&>(c) = stt_tensor_cols();
    c.id = stt_col(b.ividstt, 2);
    c.label = stt_col(b.ivlabstt, 3);
    return c;
}

// Fault planes the plots draw: the chosen plane alone under plane choice 1
// or 2, unless both nodal planes are asked; else every plane of a datum.
void plane_range(int ifp, int& p1, int& p2) {
    if (!optimset.lbothnp && (ifp == 1 || ifp == 2)) {
        p1 = p2 = ifp;
    } else {
        p1 = 1;
        p2 = std::max(fsblk1.nmultfs, 1);
    }
}

void recount(Visit& v) {
    v.nsave = sttblk1.nstt + v.it2 - v.it1 + 1;
}

std::string_view type_name(int k) {
    return sttblk2.typsttnam.valid(k) ? sttblk2.typsttnam(k).view() : std::string_view();
}

// The tensor types whose tensors can be optimised: Euler angles or axes
// with r0, with 0, 2 or 3 coordinates.
bool tensor_type_ok() {
    const Sttblk1& b = sttblk1;
    const int k = b.itypstt;
    const int id = b.idtypstt.valid(k) ? b.idtypstt(k) : 0;
    switch (id) {
        case 200:
        case 202:
        case 203:
        case 250:
        case 252:
        case 253:
            return true;
        default:
            break;
    }
    std::vector<std::string> lines{Ln().j("Data name =").a(type_name(k)).s, Ln().j("Data ID   =").i(id, 4).s};
    if (!b.lsttflag(2)) {
        lines.insert(lines.end(), {"INCORRECT DATA TYPE", "Si AXIS + R0 REQUIRED"});
    } else if (b.lsttflag(3)) {
        lines.insert(lines.end(),
                     {"CANNOT DEAL WITH Sv, Sh INFORMATION", "INPUT SAME DATA WITHOUT Sv, Sh INFORMATION"});
    } else {
        lines.insert(lines.end(), {"DATA TYPE NOT YET SUPPORTED", "SUPPORT MAY BE POSSIBLE", "==> REPORT IT"});
    }
    lines.emplace_back("===> EXITING WITHOUT ACTION");
    warning_box(kSttoptim, lines);
    return false;
}

// The working-space rule nsave + ntry <= 800: a request that breaks it is
// cut down (box); false when not even the stored tensors, one optimised
// tensor and the smallest computing space fit.
bool working_space(Visit& v) {
    const int nstt = sttblk1.nstt;
    if (v.nsave + v.ntry <= kSlots) return true;
    std::vector<std::string> lines{Ln().j("Size of tensor array         =").i(kSlots, 4).s,
                                   Ln().j("Number of stored tensors     =").i(nstt, 4).s,
                                   Ln().j("Number of tensors to store   =").i(v.nsave, 4).s,
                                   Ln().j("Number of tensors to compute =").i(v.ntry, 4).s,
                                   Ln().j("Available computing space    =").i(kSlots - v.nsave, 4).s,
                                   "==> Working space is too small",
                                   Ln().j("Mini nb of tensor to store   =").i(nstt + 1, 4).s,
                                   Ln().j("Mimimum computing space      =").i(kCompMin, 4).s};
    bool ok = true;
    if (v.nsave + kCompMin <= kSlots) {
        v.ntry = kSlots - v.nsave;
        lines.insert(lines.end(), {"==> RESET VALUES:", Ln().j("Number of tensors to compute =").i(v.ntry, 4).s});
    } else if (nstt + 1 + kCompMin <= kSlots) {
        v.ntry = kCompMin;
        v.it2 = v.it1 + (kSlots - kCompMin - 1) - nstt;
        recount(v);
        lines.insert(lines.end(), {"==> RESET VALUES:", Ln().j("Number of tensors to compute =").i(v.ntry, 4).s,
                                   Ln().j("Initial tensor index         =").i(v.it1, 4).s,
                                   Ln().j("Final   tensor index         =").i(v.it2, 4).s,
                                   Ln().j("Number of tensors to store   =").i(v.nsave, 4).s});
    } else {
        lines.insert(lines.end(), {"==> CANNOT PROCEED", "==> Reduce the number of saved tensors", "==> EXITING"});
        ok = false;
    }
    warning_box(kSttoptim, lines);
    return ok;
}

// The menu of one pass; its body only at output level 2.  The value rows
// ask and store their settings; the range rows count the tensors again.
Menu optim_menu(Visit& v) {
    Optimset& o = optimset;
    const int nstt = sttblk1.nstt;
    Menu m{kSttoptim, "your choice", kMenuUnknown};
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.unknown = Unknown::pass;
    m.text(kRule43).text("PLOT PARAMS").text("plot file name     : " + std::string(o.plotfile.trimmed()));
    plot_items(m, {10, 11}, 30);
    m.value(14, "plot during drawing", o.iplotdraw, 4, "whether to plot computation results (0/1)", 0, 1).width(30);
    plot_items(m, {15}, 30);
    m.value(16, "superpose plots ", o.lsuperpose, "superpose plots").width(30);
    plot_items(m, {20, 30}, 30);
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("FAULT DATA PARAMETERS");
    m.value(51, "display both nodal planes ", o.lbothnp, "display both nodal planes").width(30);
    m.value(54, "plot fault id ", o.iplotfsid, 4, "whether to plot fault id number (0/1)", 0, 1).width(30);
    m.item(55, "fault & slip symbols ", "", 30);
    m.block([] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("STRESS TENSORS PARAMETERS").text("nb that will be saved: " + fmt_i(v.nsave, 4));
    m.value(61, "initial nb to optimize ", v.it1, 4, "initial tensor to optimize", 1, std::min(v.it2, nstt)).width(30);
    m.value(62, "final   nb to optimize ", v.it2, 4, "final tensor to optimize", v.it1, nstt).width(30);
    m.item(63, "nb of tensors to try ", fmt_i(v.ntry, 4), 30);
    m.value(64, "plot stress id ", o.iplotsttid, 4, "whether to plot stress id number (0/1)", 0, 1).width(30);
    m.block([] {
        float pc = 0.0f;
        int iglob = 0, ifp = 0, iftm = 0;
        sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 10);
    });
    m.item(68, "modify inversion parameters", "", 30);
    m.text(kRule43);
    m.item(100, "Optimise r0 ", "", 30).item(200, "Optimise theta ", "", 30);
    m.item(300, "Optimise phi ", "", 30).item(400, "Optimise psi ", "", 30);
    m.text(kRule43).item(99, "EXIT ", "", 30);
    return m;
}

// Item 63: the grid size, within the computing space left; a space too
// small for a grid is said in a box and nothing changes.
void ask_grid(Visit& v) {
    if (kSlots - v.nsave >= kGridMin) {
        v.ntry = ask_int("nb of tensors to try", v.ntry, kGridMin, kSlots - v.nsave);
        return;
    }
    warning_box(kSttoptim, {Ln().j("Number of tensors to store   =").i(v.nsave, 4).s,
                            Ln().j("Available computing space    =").i(kSlots - v.nsave, 4).s,
                            "==> A GRID NEEDS AT LEAST 2 TENSORS", "==> MODIFICATION NOT DONE"});
}

// ---- the run ---------------------------------------------------------------

// Run title: the command's prefix and the inversion set-up's name, cut to 25.
std::string run_name(int command) {
    std::string setup(25, ' '), daterr(35, ' ');
    rfsinv1(setup, daterr);
    const char* prefix = command == 100   ? "r0 optimized "
                         : command == 200 ? "Theta optimized "
                         : command == 300 ? "Phi optimized "
                                          : "Psi optimized ";
    return pad(std::string(prefix) + std::string(textlen_view(setup)), 25);
}

// Copies the eleven real columns and the frame of tensor from into slot to.
void copy_tensor(const Cols& c, int from, int to) {
    Sttblk1& b = sttblk1;
    for (int j : c.all()) b.rstt(to, j) = b.rstt(from, j);
    std::copy_n(b.sgstt.ptr(1, 1, from), 9, b.sgstt.ptr(1, 1, to));
}

// The grid of the scanned parameter in slots i1..i2 around stored tensor it.
void fill_grid(const Cols& c, int command, int it, int i1, int i2, float step) {
    Sttblk1& b = sttblk1;
    const int scanned = optim_scanned_col(c, command);
    const float offset = command == 400 ? -anglerad.pi2r : 0.0f;
    for (int k = i1; k <= i2; ++k) {
        if (command == 100)
            copy_tensor(c, it, k);  // frame and axes stay those of tensor it
        else
            for (int j : {c.theta, c.phi, c.psi, c.r0}) b.rstt(k, j) = b.rstt(it, j);
        b.rstt(k, scanned) = step * static_cast<float>(k - i1) + offset;
    }
}

// Slot of the best tensor: it, unless a grid slot has a strictly smaller
// misfit (the lowest such slot among equals; a misfit that is not a number
// never wins, nor replaces one that is not a number).
int best_slot(const Cols& c, int it, int i1, int i2) {
    const Sttblk1& b = sttblk1;
    int best = it;
    float fbest = b.rstt(it, c.ftm);
    for (int k = i1; k <= i2; ++k) {
        const float f = b.rstt(k, c.ftm);
        if (f < fbest) {
            best = k;
            fbest = f;
        }
    }
    return best;
}

std::string row(std::string_view name, const std::string& a, const std::string& b) {
    return "|" + fmt_a(name, 6) + "|" + a + "|" + b + "|";
}

// The before/after table of stored tensor it and its optimised copy itnew.
void table(const Cols& c, int it, int itnew, int best) {
    const Sttblk1& b = sttblk1;
    const float todeg = anglerad.radtodeg;
    say(std::string(26, '='));
    say("|" + fmt_a(trim(sttblk2.cstt(itnew, c.label).view()).substr(0, 24), 24) + "|");
    say("|" + std::string(24, '-') + "|");
    say(row("Tensor", fmt_a("Initial", 8), fmt_a("Final", 8)));
    say("|" + std::string(24, '=') + "|");
    say(row("nb", fmt_i(it, 8), fmt_i(itnew, 8)));
    say(row("id", fmt_i(b.istt(it, c.id), 8), fmt_i(b.istt(itnew, c.id), 8)));
    say(row("r0", fmt_f(b.rstt(it, c.r0), 8, 5), fmt_f(b.rstt(itnew, c.r0), 8, 5)));
    const std::pair<const char*, int> angles[] = {{"theta", c.theta}, {"phi", c.phi}, {"psi", c.psi}};
    for (const auto& [name, j] : angles)
        say(row(name, fmt_f(b.rstt(it, j) * todeg, 8, 3), fmt_f(b.rstt(itnew, j) * todeg, 8, 3)));
    say(row("ftm", fmt_f(b.rstt(it, c.ftm), 8, 3), fmt_f(b.rstt(itnew, c.ftm), 8, 3)));
    if (best == it) {
        say("|========================|");
        say("|###  NO IMPROVEMENT  ###|");
    }
    say(std::string(26, '='));
}

}  // namespace

int optim_scanned_col(const SttTensorCols& c, int command) {
    return command == 100 ? c.r0 : command == 200 ? c.theta : command == 300 ? c.phi : c.psi;
}

bool optim_run(int command, int it1, int it2, int ntry) {
    if (!misfit_inputs_ok(kSttoptim)) return false;
    Sttblk1& b = sttblk1;
    const Cols c = tensor_cols();
    const int nstt = b.nstt;
    const int nsave = nstt + it2 - it1 + 1;
    if (!c.ok() || it1 < 1 || it1 > it2 || it2 > nstt || ntry < kGridMin || nsave + ntry > kSlots) {
        error_box(kSttoptim, {Ln().j("Initial tensor index         =").i(it1, 4).s,
                              Ln().j("Final   tensor index         =").i(it2, 4).s,
                              Ln().j("Number of tensors to compute =").i(ntry, 4).s,
                              "TENSOR RANGE, GRID OR COLUMNS NOT SET UP", "===> EXITING WITHOUT ACTION"});
        return false;
    }
    const Optimset& o = optimset;
    SearchPlot& plot = search_plot();
    const bool draw = o.iplotdraw == 1;
    const std::string name = run_name(command);
    submenuhead(kSttoptim);

    OptimRun r;
    r.command = command;
    r.name = name;
    r.nstt = nstt;
    r.it1 = it1;
    r.it2 = it2;
    r.islot1 = nsave + 1;
    r.islot2 = nsave + ntry;
    plane_range(fsinvblk.ifp2inva, r.ipl1, r.ipl2);
    if (draw) plot.optim_start(r);

    evaluate_misfits(it1, it2);
    const float range = command == 100   ? 1.0f
                        : command == 200 ? anglerad.pi2pr
                        : command == 300 ? anglerad.pi2r
                                         : anglerad.pir;
    const float step = range / static_cast<float>(ntry - 1);
    for (int it = it1; it <= it2; ++it) {
        PauseOnce pause_once;  // the boxes of one tensor pause once
        if (draw && it > it1 && !o.lsuperpose) plot.new_page();
        if (draw && (it == it1 || !o.lsuperpose)) plot.optim_page(r);
        fill_grid(c, command, it, r.islot1, r.islot2, step);
        if (command != 100) {
            build_frames(r.islot1, r.islot2);
            sg2ap2(r.islot1, r.islot2);
        }
        evaluate_misfits(r.islot1, r.islot2);
        const int best = best_slot(c, it, r.islot1, r.islot2);
        const int itnew = nstt + it - it1 + 1;
        copy_tensor(c, best, itnew);
        b.istt(itnew, c.id) = itnew;
        sttblk2.cstt(itnew, c.label) = "#" + std::to_string(std::min(it, 9999)) + " " + std::string(trim(name));
        for (int k = 1; k <= std::clamp(b.nccstt, 0, 3); ++k)
            if (const int j = stt_col(b.ivccstt(k), 1)) b.rstt(itnew, j) = b.rstt(it, j);
        if (draw) plot.optim_tensor(r, it, itnew);
        table(c, it, itnew, best);
    }
    say("TENSORS OPTIMISATION DONE");
    say(Ln().j("TRIED TENSORS:").i(ntry, 4).s);
    say(Ln().j("SAVED TENSORS INITIAL:").i(nstt, 4).s);
    say(Ln().j("              FINAL  :").i(nsave, 4).s);
    menutail();
    b.nstt = nsave;
    return true;
}

void sttoptim(int mode) {
    Optimset& o = optimset;
    if (defaults_mode(mode)) {
        o = Optimset{};
        submenuhead(kSttoptim);
        say("INITIALIZING PARAMETERS");
        return;
    }
    const Fsblk1& fb = fsblk1;
    if (!fb.lfsflag(1)) {
        no_slip_box(kSttoptim);
        return;
    }
    if (fb.nmultfs > 1) {
        const int k = fb.itypfs;
        warning_box(kSttoptim, {Ln().j("Data name    =").a(fsblk2.typfsnam.valid(k) ? fsblk2.typfsnam(k).view() : "").s,
                                Ln().j("Data ID      =").i(fb.idtypfs.valid(k) ? fb.idtypfs(k) : 0, 4).s,
                                Ln().j("Nb of planes =").i(fb.nmultfs, 4).s, "NOT FULLY TESTED FOR MULTIPLE PLANES",
                                "===> CHECK RESULTS AND REPORT PROBLEMS"});
    }
    if (!tensor_type_ok()) return;
    // The last refusal comes before anything of the plot is changed.
    if (sttblk1.nstt < 1) {
        warning_box(kSttoptim,
                    {Ln().j("Number of saved tensors =").i(sttblk1.nstt, 4).s, "==> CANNOT PROCEED", "==> EXITING"});
        return;
    }
    ssubinfo(kSttoptim.name, kSttoptim.version, kSttoptim.date, 0, 0);
    SearchPlot& plot = search_plot();
    plot.optim_enter();
    Visit v;
    v.it2 = sttblk1.nstt;
    recount(v);
    sfsinv4(v.pc, v.iglob, v.ifp, v.iftm, iocom.lunout, 3);

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!working_space(v)) {
            plot.optim_leave();
            return;
        }
        const int ans = optim_menu(v).ask();
        switch (ans) {
            case 10:
            case 11:
            case 15:
            case 55:
                plot.settings(ans);
                break;
            case 61:
            case 62:
                recount(v);
                break;
            case 63:
                ask_grid(v);
                break;
            case 68:
                sfsinv4(v.pc, v.iglob, v.ifp, v.iftm, iocom.lunout, 2);
                break;
            case 99:
                plot.optim_leave();
                return;
            default:
                break;
        }
        const bool run = ans == 100 || ans == 200 || ans == 300 || ans == 400;
        // A run that cannot start changes nothing, the plot included.
        if (run && !misfit_inputs_ok(kSttoptim)) continue;
        const bool computing = ans >= 100 && ans <= 400 && o.iplotdraw == 1;
        if (ans == 20) {
            plot.close();
        } else if (iocom.lplotop) {
            if (computing)
                plot.new_page();
            else if (ans == 30)
                plot.open(o.plotfile.trimmed());
        } else if (ans == 30 || computing) {
            plot.open(o.plotfile.trimmed());
            plot.optim_opened();
        }
        if (run && optim_run(ans, v.it1, v.it2, v.ntry)) recount(v);
    }
    plot.optim_leave();
}

}  // namespace vok

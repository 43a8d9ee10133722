// The random tensor search: its menu, the batches of a run and the new
// tensor set it leaves.
#include "search/ransearch.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "math/random.hpp"
#include "misfit/fsinv.hpp"
#include "plot/plotmenu.hpp"
#include "search/batches.hpp"
#include "search/blocks.hpp"
#include "search/evaluate.hpp"
#include "search/searchplot.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttstatus.hpp"
#include "tensors/stttype.hpp"

namespace vok {

namespace {

constexpr RoutineId kSttransearch{"sttransearc", "26.5", "14-05-2009"};
constexpr std::string_view kDashes30 = "------------------------------";
constexpr int kSlots = kMaxStt;      // tensor slots a batch may use
constexpr int kMaxTry = 1000000000;  // largest number of tensors to draw
constexpr int kTensorType = 200;     // type of the new set: Si(Euler)+r0
// Bound of the menu loop: far more answers than a session gives (the end
// of the input ends the run before).
constexpr int kMaxPasses = 1000000;

// Largest nsave for a given ntry: a search of more than one batch needs a
// free slot above the kept tensors.
int nsave_max(int ntry) {
    return ntry > kSlots ? kSlots - 1 : ntry;
}

// v written without blanks in at most 3 characters.
std::string short_int(int v) {
    std::string t(3, ' ');
    int n = 0;
    intg2char(t, n, 3, v);
    return t.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

// Data columns of the new tensor set (type 200), its ids and labels; 0
// when missing.
struct TensorCols : SttTensorCols {
    int id = 0, label = 0;
    bool ok() const { return id && label && complete(); }
};

TensorCols tensor_cols() {
    const Sttblk1& b = sttblk1;
    TensorCols c;
    static_cast<SttTensorCols&>(c) = stt_tensor_cols();
    c.id = stt_col(b.ividstt, 2);
    c.label = stt_col(b.ivlabstt, 3);
    return c;
}

// ---- refusals --------------------------------------------------------------

// Brings nsave back within 1..nsave_max(ntry), with a box that says so.
void nsave_in_bounds() {
    Ransearch& s = ransearch;
    s.ntry = std::clamp(s.ntry, 1, kMaxTry);
    const int top = nsave_max(s.ntry);
    if (s.nsave >= 1 && s.nsave <= top) return;
    const int was = s.nsave;
    s.nsave = std::clamp(s.nsave, 1, top);
    warning_box(kSttransearch,
                {Ln().j("nb of tensors to save =").i(was, 10).s, Ln().j("nb of tensors to try  =").i(s.ntry, 10).s,
                 Ln().j("===> RESET nb of tensors to save =").i(s.nsave, 6).s});
}

// Checks what a run needs; false (after a box) when it cannot run.  Also
// brings nsave back within its bounds (a box says so).
bool run_allowed() {
    if (!misfit_inputs_ok(kSttransearch)) return false;
    nsave_in_bounds();
    return true;
}

// ---- the run -------------------------------------------------------------------

// Labels, ids, title, file name and count of the kept tensors.
void name_new_set(const TensorCols& c) {
    const Ransearch& s = ransearch;
    Sttblk1& b = sttblk1;
    Sttblk2& t = sttblk2;
    const std::string pc = short_int(static_cast<int>(fsinvblk.pcdat2exp));
    const std::string label = pc + "% random search";
    for (int k = 1; k <= s.nsave; ++k) {
        b.istt(k, c.id) = k;
        t.cstt(k, c.label) = label;
    }
    const std::string_view file = textlen_view(fsblk2.filefs);
    t.titlestt = std::string(file) + " " + label;
    // The file name proposed to the tensor writer: the fault file's own name
    // (without its directories), at most 9 characters of it.
    std::string_view base = file;
    if (const std::size_t slash = base.find_last_of('/'); slash != std::string_view::npos)
        base = base.substr(slash + 1);
    t.filestt = std::string(base.substr(0, 9)) + "." + pc + "b" + short_int(s.nsave);
    b.nstt = s.nsave;
}

void summary(int nt1) {
    const Sttblk2& t = sttblk2;
    say(kRule43);
    say("RANDOM TENSOR SEARCH DONE");
    say(kRule43);
    say(Ln().j("NB OF TENSORS TRIED  :").i(nt1, 6).s);
    say(Ln().j("NB OF TENSORS SAVED  :").i(ransearch.nsave, 6).s);
    say(Ln().j("new tensor file name :").a(textlen_view(t.filestt)).s);
    say(Ln().j("new tensor file title:").a(textlen_view(t.titlestt.view())).s);
    menutail();
}

// The command's copy of the inversion parameters.
struct Inversion {
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
};

// The menu of one pass; its body only at output level 2.  The value rows
// ask and store their settings.
Menu search_menu() {
    Ransearch& s = ransearch;
    Menu m{kSttransearch, "your choice", kMenuUnknown};
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.unknown = Unknown::pass;
    m.text(kRule43).text("RANDOM SEARCH AND SELECTION OF STRESS").text("TENSORS THAT BEST FIT THE FAULT SLIP DATA");
    m.text(kRule43).text("PLOT PARAMETERS").text(kRule43);
    m.text("plot file name : " + std::string(s.plotfile.trimmed()));
    plot_items(m, {10, 11, 12, 15, 20, 30});
    m.value(13, "histogram at what steps", s.nhstep, 6, "How many steps ?", 0, kMaxTry);
    m.item(14, "plot during drawing", fmt_i(s.iplotdraw, 6));
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
    });
    m.text(kDashes30).text("FAULT PARAMETERS:");
    m.item(55, "Fault & slip symbols ");
    m.value(56, "Plot fault id ", s.iplotfsid, 8, "whether to plot fault id number (0/1)", 0, 1);
    m.block([] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("RANDOM TENSOR SEARCH PARAMETERS").text(kRule43);
    m.value(1, "nb of tensors to save", s.nsave, 6, "nb of tensors to save", 1, nsave_max(s.ntry))
        .width(32)
        .code_field(2);
    m.value(2, "nb of tensors to try ", s.ntry, 6, "nb of tensors to try", s.nsave, kMaxTry).width(32).code_field(2);
    m.item(3, "initialise rand ", "", 32).code_field(2);
    m.block([] {
        Inversion inv;
        sfsinv4(inv.pc, inv.iglob, inv.ifp, inv.iftm, iocom.lunout, 10);
    });
    m.item(8, "modify inversion parameters ", "", 32).code_field(2);
    m.text(kRule43).item(100, "RUN ", "", 32).code_field(4);
    m.text(kRule43).item(99, "EXIT ", "", 32);
    return m;
}

// Item 14: whether the run draws its live page.
void ask_plot_during_drawing() {
    Ransearch& s = ransearch;
    Menu m{kSttransearch, "your choice", s.iplotdraw};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 1;
    m.item(0, "No plot ", "", 16).item(1, "Plot ", "", 16);
    s.iplotdraw = m.ask();
}

}  // namespace

void sttrand3(float* th, float* ph, float* ps, float* r0, int nmax, int i1, int i2) {
    const int a = std::max(i1, 1), b = std::min(i2, nmax);
    for (int i = a; i <= b; ++i) {
        const float u[4] = {rand(0), rand(0), rand(0), rand(0)};
        tensor_from_uniforms(u, th[i - 1], ph[i - 1], ps[i - 1], r0[i - 1]);
    }
}

SearchOutcome search_run() {
    SearchOutcome out;
    if (!run_allowed()) return out;
    Ransearch& s = ransearch;
    SearchPlot& plot = search_plot();
    const bool draw = s.iplotdraw == 1;

    int id = kTensorType;
    stttype(id, 1);
    const TensorCols c = tensor_cols();
    if (!c.ok()) {
        error_box(kSttransearch, {"TENSOR DATA COLUMNS NOT SET UP", "===> EXITING WITHOUT ACTION"});
        return out;
    }
    out.ran = true;

    SearchStart start;
    start.ntry = s.ntry;
    start.draw = draw;
    start.plane_choice = fsinvblk.ifp2inva;
    start.fault_ids = s.iplotfsid == 1;
    plot.search_start(start);

    const int ntir = s.ntry <= kSlots ? 1 : (s.ntry - s.nsave + (kSlots - s.nsave) - 1) / (kSlots - s.nsave);
    submenuhead(kSttransearch);
    {
        float pc = 0.0f;
        int iglob = 0, ifp = 0, iftm = 0;
        sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 10);
    }
    put(iocom.lunout, Ln().a("Starting drawing loop ntir =").i(ntir, 6));
    put(iocom.lunout, Ln().a(fmt_a("itir", 6)).a(fmt_a("nt1", 6)).a(fmt_a("it1", 6)).a(fmt_a("it2", 6)));

    BatchPlan plan;
    plan.ntry = s.ntry;
    plan.nsave = s.nsave;
    plan.ntir = ntir;
    plan.draw = draw;
    plan.theta = c.theta;
    plan.phi = c.phi;
    plan.psi = c.psi;
    plan.r0 = c.r0;
    plan.ftm = c.ftm;
    BatchOutcome done;
    try {
        done = run_batches(plan);
    } catch (...) {
        plot.search_abandoned();
        throw;
    }
    out.tried = done.tried;
    out.interrupted = done.interrupted;

    if (draw)
        plot.search_histograms();
    else
        sg2ap2(1, s.nsave);
    plot.search_finish(draw);
    name_new_set(c);
    summary(out.tried);
    return out;
}

void sttransearch(int mode) {
    Ransearch& s = ransearch;
    if (defaults_mode(mode)) {
        s = Ransearch{};
        submenuhead(kSttransearch);
        say("INITIALIZING RANDOM TENSOR PARAMETERS");
        return;
    }
    if (!fsblk1.lfsflag(1)) {
        no_slip_box(kSttransearch);
        return;
    }
    Inversion inv;
    sfsinv4(inv.pc, inv.iglob, inv.ifp, inv.iftm, iocom.lunout, 3);
    SearchPlot& plot = search_plot();
    plot.search_enter();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int ans = search_menu().ask();
        switch (ans) {
            case 2:
                nsave_in_bounds();
                break;
            case 3:
                (void)rand(1);
                break;
            case 8:
                sfsinv4(inv.pc, inv.iglob, inv.ifp, inv.iftm, iocom.lunout, 2);
                break;
            case 10:
            case 11:
            case 12:
            case 15:
            case 55:
                plot.settings(ans);
                break;
            case 14:
                ask_plot_during_drawing();
                break;
            case 99:
                plot.search_leave();
                return;
            default:
                break;
        }
        // A run that cannot start changes nothing, the plot included.
        if (ans == 100 && !run_allowed()) continue;
        if (ans == 20)
            plot.close();
        else if (iocom.lplotop && ans == 100 && s.iplotdraw == 1)
            plot.new_page();
        else if (ans == 30 || (ans == 100 && s.iplotdraw == 1 && !iocom.lplotop))
            plot.open(s.plotfile.trimmed());
        if (ans == 100) (void)search_run();
    }
    plot.search_leave();
}

}  // namespace vok

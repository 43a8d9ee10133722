// The pages of one tensor against every fault-slip datum (commands 300 to
// 370): the tensor summary, captions, the fault and axis stereonets, the
// Mohr diagram and the misfit panels, one page per tensor of the range.
#include <cmath>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/pages.hpp"
#include "analysis/quantities.hpp"
#include "analysis/resfile.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "faults/blocks.hpp"
#include "math/angles.hpp"
#include "misfit/fsxstt.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

int nfs_used() {
    return std::min(std::max(fsblk1.nfs, 0), kMaxFs);
}

// Per-tensor work values of the panels (never the data sets' columns).
struct TensorWork {
    Arr1<int, kMaxFs> icol{};  // colour of each datum's misfit class
    Arr1<int, kMaxFs> isel{};  // 360: subplot of each datum
};

// ---- drawing steps (each draws its panel when the plot layer has it) ---------
void captions(const Fsxsttvisit&, int) {}
void fault_net(const Fsxsttvisit&, int, const TensorWork&) {}
void axes_net(const Fsxsttvisit&, int) {}
void class_nets(const Fsxsttvisit&, const TensorWork&) {}

// The Mohr diagram: the tensor's circles, the friction lines (their s0 kept
// in fsxsttparam1) and one point per datum and plane at (sigma_n, tau).
void mohr_panel(const Fsxsttvisit& v, int) {
    const Fsxsttanal& a = fsxsttanal;
    if (a.nfricline > 0) friction_s0(a.phifric, a.s0new, a.nfricline, fsxsttparam1.s0fric);
    (void)v;
}

void misfit_histogram(const Fsxsttvisit&, int) {}
void misfit_box(const Fsxsttvisit&, int) {}
void rake_difference_boxes(const Fsxsttvisit&, int) {}
void cumulative_box(const Fsxsttvisit&, int) {}
void s0_box(const Fsxsttvisit&, int) {}
void r0_match_box(const Fsxsttvisit&, int) {}
void mu_box(const Fsxsttvisit&, int) {}
void rake_box(const Fsxsttvisit&, int) {}

// 360: datum i goes to the left column (subplots 3, 2, 1) when its misfit is
// at most rvaluelevel(2), else to the right one (6, 5, 4); NaN to the right.
void class_selection(TensorWork& w, int it) {
    const Fsxsttblk& r = fsxsttblk;
    for (int i = 1; i <= nfs_used(); ++i)
        w.isel(i) = r.rfsxstt(i, it, r.kftm) <= fsxsttparam1.rvaluelevel(2) ? 4 : 7;
}

}  // namespace

void tensor_summary(const Fsxsttvisit& v, int it, int width) {
    const Sttblk1& b = sttblk1;
    const std::string name =
        b.ivftm >= 1 && b.ivftm <= kMaxVarStt ? sttblk2.varsttnam(b.ivftm).str() : std::string(10, ' ');
    const std::string eq(20, '=');
    say(eq);
    say("Stress tensor no. " + fmt_i(it, width));
    say(name + " = " + fmt_f(b.rstt(it, v.jftm), 7, 2));
    say("r0  = " + fmt_f(b.rstt(it, v.jr0), 6, 3));
    say(rjust("theta", 6) + " " + rjust("phi", 6) + " " + rjust("psi", 6));
    say(fmt_f(deg(b.rstt(it, v.jtheta)), 6, 1) + " " + fmt_f(deg(b.rstt(it, v.jphi)), 6, 1) + " " +
        fmt_f(deg(b.rstt(it, v.jpsi)), 6, 1));
    say("  Si  " + std::string(" azimut") + " " + "plunge");
    for (int i = 1; i <= 3; ++i)
        say("  " + fmt_i(i, 2) + "   " + fmt_f(deg(b.rstt(it, v.jazs(i))), 6, 1) + " " +
            fmt_f(deg(b.rstt(it, v.jpls(i))), 6, 1));
    say(eq);
}

void class_colours(Arr1<int, kMaxFs>& icol, int it) {
    const Fsxsttparam1& par = fsxsttparam1;
    const Fsxsttblk& r = fsxsttblk;
    int nout = 0, first = 0;
    for (int i = 1; i <= nfs_used(); ++i) {
        const float m = r.rfsxstt(i, it, r.kftm);
        if (misfit_class(m, par) == 0) {
            if (nout++ == 0) first = i;
        }
        icol(i) = class_colour(m, par);
    }
    if (nout == 0) return;
    error_box(kFsnx1stanal,
              {Ln().a("stress     index =").i(it, 6).s, Ln().a("data out of range =").i(nout, 6).s,
               Ln().a("first fault slip index =").i(first, 6).s,
               Ln().a("Error     =").f(r.rfsxstt(first, it, r.kftm), 10, 3).s,
               Ln().a("Error max =").f(par.rvaluelevel(kNClass), 10, 3).s,
               Ln().a("Error min =").f(par.rvaluelevel(0), 10, 3).s, "=> ERROR IS OUT OF RANGE",
               Ln().a("=> USING COLOR =").i(par.ivaluelevel(0), 6).s});
}

void fsnx1stanalyse1(const Fsxsttvisit& v) {
    ssubinfo(kFsnx1stanal.name, kFsnx1stanal.version, kFsnx1stanal.date, 1, 0);
    const bool superpose = fsxsttanal.lsuperpose;
    if (!superpose && !pages_confirmed(ntens(v))) return;
    const int c = v.icommand;
    TensorWork w;
    for (int it = v.itens1; it <= v.itens2; ++it) {
        if (!superpose && it > v.itens1 && !next_page()) break;
        tensor_summary(v, it, 6);
        captions(v, it);
        if (fsxsttparam1.icolorcode == 2) class_colours(w.icol, it);
        if (option_in(c, {300, 301, 310, 320, 330, 340, 345, 346, 370})) {
            fault_net(v, it, w);
            axes_net(v, it);
        }
        if (c == 360) {
            class_selection(w, it);
            class_nets(v, w);
        }
        if (option_in(c, {300, 301, 340, 345, 346})) mohr_panel(v, it);
        if (option_in(c, {300, 346})) misfit_histogram(v, it);
        if (option_in(c, {301, 310, 320, 330, 345, 350, 351, 352, 370})) misfit_box(v, it);
        if (c == 350) rake_difference_boxes(v, it);
        if (c == 310) cumulative_box(v, it);
        if (option_in(c, {320, 345, 346, 351})) s0_box(v, it);
        if (option_in(c, {330, 351})) r0_match_box(v, it);
        if (option_in(c, {340, 345, 346, 352})) mu_box(v, it);
        if (option_in(c, {345, 346, 352, 370})) rake_box(v, it);
    }
}

}  // namespace vok

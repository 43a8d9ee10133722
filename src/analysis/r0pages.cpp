// One tensor on one fault as a function of r0 (commands 400 and 401): the
// legend of the traction decomposition, one page per fault x tensor pair,
// and stt1onfs1, which prints the coefficients of the pair and draws its page.
#include <algorithm>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/pages.hpp"
#include "analysis/quantities.hpp"
#include "analysis/resfile.hpp"
#include "axes/catalogue.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "faults/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/mohr.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

// ---- drawing steps (each draws its panel when the plot layer has it) ---------
// The pair's captions: the run information when asked, datum f of the
// fault set and tensor t of the tensor set.
void pair_captions(const Fsxsttvisit& v, int f, int t, bool run) {
    PageCaptions c;
    c.icommand = v.icommand;
    c.run = run;
    c.ifs = f;
    c.it = t;
    page_captions(c);
}
// The fault's net (subplot 3): the great circle and slip of its active
// plane, labelled with its id.
void one_fault_net(int ifs) {
    const Fsblk1& b = fsblk1;
    const int p = std::clamp(b.iplanfs, 1, std::clamp(b.nmultfs, 1, kMaxPlanFs));
    Fsxsttvisit cols;
    cols.jazi(p) = fs_col(b.ivazi(p), 1);
    cols.jdip(p) = fs_col(b.ivdip(p), 1);
    cols.jrak(p) = fs_col(b.ivrak(p), 1);
    cols.jidfs = fs_col(b.ividfs, 2);
    if (cols.jazi(p) == 0 || cols.jdip(p) == 0 || cols.jrak(p) == 0) return;
    FaultNet n;
    n.isub = 3;
    n.plane = p;
    n.sym1 = 0;
    n.sym2 = 4;
    n.only = ifs;
    fault_net(n, cols);
}

// Subplot 3: the fault; subplot 6: the tensor's axes labelled with its id.
void fault_and_axes_nets(int ifs, int it) {
    fault_net_beside_axes(1, it, [&] {
        one_fault_net(ifs);
        tensor_axes_net(6, it, true);
    });
}
// The observed rake as filled squares on both sides of the panel, at r0 0
// and 1 (further out they would cover the axis numbers of the left side and
// the axis title of the panel beside it on the right).
void observed_rake_marks(float rake) {
    int type0 = 0, square = -4;
    ssymboltype(type0, 3);
    ssymboltype(square, 1);
    const float x[2] = {0.0f, 1.0f}, y[2] = {rake, rake};
    ussymbol(x, y, 2);
    ssymboltype(type0, 1);
}

// Box 1 of x axis 5 (r0) and y axis iy in subplot isub, each on its own
// scale (an equal-scale flag left on the subplot by a Mohr diagram would
// squeeze 0..1 against 360 degrees of rake), and the curve y against r0.
// The panels of the left column (subplots 1 to 9) number their left side
// only: the right column's axis titles stand in the gap between them.
void r0_curve(int isub, int iy, const Arr1<float, kNR0>& r0, const Arr1<float, kNR0>& y) {
    ssubplot(isub, 1);
    framed_box(kAxR0, iy, isub > 9 ? BoxSides::both : BoxSides::left);
    usline(r0.ptr(), y.ptr(), kNR0);
}

// Predicted rake (subplot 7) and s0 to activate (subplot 10) against r0.
void rake_and_s0_panels(const R0Samples& s, float rake_obs) {
    std::string rake = pad("Rake", kAxisLabel);
    s1axlabel(rake, kAxRake, 1);
    r0_curve(7, kAxRake, s.r0, s.rake);
    observed_rake_marks(rake_obs);
    r0_curve(10, kAxS0, s.r0, s.s0);
}

// Kind 1: the reduced shear (subplot 8) and normal stress (subplot 11)
// against r0, on scratch axis 1.
void stress_panels(const R0Samples& s) {
    std::string l = pad("tau_r", kAxisLabel);
    float u1 = 0.0f, u2 = 0.5f, w1 = 0.0f, w2 = 0.5f, inc = 0.05f, size = 0.5f;
    int dig = 1, nsub = 5, nlab = 2;
    s1axis1(u1, u2, w1, w2, inc, size, l, dig, nsub, nlab, kAxScratch, 1);
    r0_curve(8, kAxScratch, s.r0, s.tau);
    l = pad("sn_r", kAxisLabel);
    u1 = w1 = 0.0f;
    u2 = w2 = 1.0f;
    inc = 0.05f;
    size = 0.5f;
    dig = 1;
    nsub = 5;
    nlab = 2;
    s1axis1(u1, u2, w1, w2, inc, size, l, dig, nsub, nlab, kAxScratch, 1);
    r0_curve(11, kAxScratch, s.r0, s.t3);
}

// Kind 2.  Subplot 2: the path of the shear traction in the fault plane
// while r0 runs from 0 to 1, e2 to the right and e1 downward, a traction of
// 0.5 drawn 1 unit long (the subplot's origin at the centre).  Subplot 11:
// the path of the fault's point in the reduced Mohr diagram of the tensor.
void shear_path_and_mohr(const R0Samples& s, int it) {
    int isub = 2;
    ssubplot(isub, 1);
    const float hx[2] = {-0.5f, 0.5f}, hy[2] = {0.0f, 0.0f};
    usline(hx, hy, 2);
    usline(hy, hx, 2);
    int align = -10;
    stextalign(align, 1);
    ustext2(0.0f, -1.05f, "e1");
    align = -5;
    stextalign(align, 1);
    ustext2(1.05f, 0.0f, "e2");
    const float px[4] = {0.0f, 2.0f * s.t2(1), 2.0f * s.t2(kNR0), 0.0f};
    const float py[4] = {0.0f, -2.0f * s.t1(1), -2.0f * s.t1(kNR0), 0.0f};
    uspolygon(px, py, 4);
    isub = 11;
    ssubplot(isub, 1);
    mohr_window();
    const int jr0 = stt_col(sttblk1.ivr0, 1);
    repmohr2(jr0 > 0 ? sttblk1.rstt(it, jr0) : 0.0f);
    usline(s.t3.ptr(), s.tau.ptr(), kNR0);
}

}  // namespace

void decomposition_legend() {
    const std::string rule(38, '-');
    say(rule);
    say("                |0|               ");
    say("F = s1 * (1-s0) |0| + s1 * s0 * Fr");
    say("                |1|               ");
    say(std::string(34, ' '));
    say("     |a1|        |b1|             ");
    say("Fr = |a2| - r0 * |b2|             ");
    say("     |a3|        |b3|             ");
    say(rule);
}

void stt1onfs1(int ifs, int it, int kind, float mu) {
    const Fsblk1& fb = fsblk1;
    const Sttblk1& sb = sttblk1;
    if (!fb.lfsflag(1)) {
        type_refused(kStt1onfs1, fsblk2.typfsnam, fb.idtypfs, fb.itypfs, "NEED FAULT + SLIP DATA");
        return;
    }
    if (!sb.lsttflag(2)) {
        type_refused(kStt1onfs1, sttblk2.typsttnam, sb.idtypstt, sb.itypstt, "Si AXIS + R0 REQUIRED");
        return;
    }
    if (!fb.egfs.valid(1, 1, ifs, 1) || !sb.sgstt.valid(1, 1, it)) return;
    const int p = std::clamp(fb.iplanfs, 1, std::clamp(fb.nmultfs, 1, kMaxPlanFs));
    const bool plot = iocom.lplotop;
    if (plot && (kind == 1 || kind == 2)) fault_and_axes_nets(ifs, it);
    float a[3], b[3];
    traction_split(fb.egfs.ptr(1, 1, ifs, p), sb.sgstt.ptr(1, 1, it), a, b);
    const std::string rule(38, '-');
    say(rule);
    say("|i|" + rjust("ai", 6) + "|" + rjust("bi", 6) + "|");
    for (int i = 1; i <= 3; ++i)
        say("|" + fmt_i(i, 1) + "|" + fmt_f(a[i - 1], 6, 3) + "|" + fmt_f(b[i - 1], 6, 3) + "|");
    say(rule);
    const int jrak = fb.ivrak.valid(p) && fb.ivrak(p) >= 1 && fb.ivrak(p) <= kMaxVarFs ? fb.jfsacol(fb.ivrak(p)) : 0;
    const float rake_obs = fb.rfs.valid(ifs, jrak) ? fb.rfs(ifs, jrak) : 0.0f;
    R0Samples s;
    r0_samples(a, b, rake_obs, mu, s);
    if (!plot) return;
    rake_and_s0_panels(s, rake_obs);
    if (kind == 1) stress_panels(s);
    if (kind == 2) shear_path_and_mohr(s, it);
}

void r0_dependence_pages(const Fsxsttvisit& v) {
    const bool superpose = fsxsttanal.lsuperpose;
    decomposition_legend();
    const int kind = v.icommand == 401 ? 2 : 1;
    // The pages draw into the open plot; with none, only the console parts.
    const bool plot = iocom.lplotop;
    int align0 = 0;
    if (plot) stextalign(align0, 3);
    const int nfault = v.ifault2 - v.ifault1 + 1;
    if (superpose || pages_confirmed(nfault * ntens(v))) {
        bool go = true;
        for (int f = v.ifault1; go && f <= v.ifault2; ++f) {
            if (f > v.ifault1 && !superpose && !next_page()) break;
            for (int t = v.itens1; t <= v.itens2; ++t) {
                if (t > v.itens1 && !superpose && !next_page()) {
                    go = false;
                    break;
                }
                tensor_summary(v, t, 3);
                if (plot) pair_captions(v, f, t, !superpose || (t == v.itens1 && f != v.ifault1));
                stt1onfs1(f, t, kind, fsxsttanal.xmufric);
            }
        }
    }
    if (plot) stextalign(align0, 1);
}

}  // namespace vok

// The pages of one tensor against every fault-slip datum (commands 300 to
// 370): the tensor summary, captions, the fault and axis stereonets, the
// Mohr diagram and the misfit panels, one page per tensor of the range.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/pages.hpp"
#include "analysis/quantities.hpp"
#include "analysis/resfile.hpp"
#include "axes/catalogue.hpp"
#include "axes/intaxis.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "faults/blocks.hpp"
#include "histo/blocks.hpp"
#include "math/angles.hpp"
#include "misfit/fsxstt.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/mohr.hpp"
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
// The tensor's caption on every page; the run and the faults once per page;
// on page 360 the headings of the two columns of nets.
void captions(const Fsxsttvisit& v, int it) {
    const bool first = it == v.itens1 || !fsxsttanal.lsuperpose;
    PageCaptions c;
    c.icommand = v.icommand;
    c.run = c.fault = first;
    c.it = it;
    page_captions(c);
    if (!first || v.icommand != 360) return;
    int align0 = 0, centre = -2;
    stextalign(align0, 3);
    stextalign(centre, 1);
    std::string t(9, ' ');
    int nt = 0;
    real2charf1(t, nt, 1, 9, fsxsttparam1.rvaluelevel(2));
    const std::string n(trim(v.namdaterr));
    const std::string bound = t.substr(0, static_cast<std::size_t>(nt));
    cmtext2(6.5f, 26.5f, pad(n + " =< " + bound, 35));
    cmtext2(14.5f, 26.5f, pad(n + " > " + bound, 35));
    stextalign(align0, 1);
}
// Step 6: the faults on subplot 3, plane by plane, by the colouring choice:
// 0 plain and 1 by plane once per page, 2 by class for every tensor.
void faults_net(const Fsxsttvisit& v, int it, const TensorWork& w) {
    const int code = fsxsttparam1.icolorcode;
    const bool first = it == v.itens1 || !fsxsttanal.lsuperpose;
    if (code < 0 || code > 2 || (code != 2 && !first)) return;
    Arr1<int, kMaxFs> plane_col{};
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        FaultNet n;
        n.isub = 3;
        n.plane = p;
        n.sym1 = fsblk1.isymbfs(5);
        n.sym2 = fsblk1.isymbfs(6);
        n.labelled = fsxsttanal.lfsid == 1;
        if (code == 1) {
            plane_col.fill(fsxsttparam1.icolornp(p));
            n.icol = &plane_col;
        }
        if (code == 2) n.icol = &w.icol;
        fault_net(n, v);
    }
}
void axes_net(const Fsxsttvisit& v, int it) {
    tensor_axes_net(v.icommand == 345 || v.icommand == 346 ? 2 : 6, it, fsxsttanal.lsttid == 1);
}
void line_colour(int ic);
void fill_colour(int ic);

void class_selection(TensorWork& w, int it);

// Page 360: the data each column of nets shows, [0] left and [1] right: of
// tensor it, or with superposition of any tensor of the range (the nets
// gather the data of every tensor drawn over them).
std::array<int, 2> column_counts(const Fsxsttvisit& v, int it) {
    const int n = nfs_used();
    const bool all = fsxsttanal.lsuperpose;
    Arr1<int, kMaxFs> shown{};  // bit 1: left column, bit 2: right column
    TensorWork t;
    for (int j = all ? v.itens1 : it; j <= (all ? v.itens2 : it); ++j) {
        class_selection(t, j);
        for (int i = 1; i <= n; ++i) shown(i) |= t.isel(i) == 4 ? 1 : 2;
    }
    std::array<int, 2> c{};
    for (int i = 1; i <= n; ++i) {
        if (shown(i) & 1) ++c[0];
        if (shown(i) & 2) ++c[1];
    }
    return c;
}

// Page 360: three rows of two nets (subplots 3 and 6, 2 and 5, 1 and 4) of
// kinds 1 (faults and slips), 2 (poles) and 3 (slips); each datum in the
// left net when its misfit is at most rvaluelevel(2), else in the right one.
// Each net is labelled with the number of data it shows; the labels are
// drawn small enough that the two nets of a row keep apart.
void class_nets(const Fsxsttvisit& v, int it, const TensorWork& w) {
    const int code = fsxsttparam1.icolorcode;
    const int n = nfs_used();
    const std::array<int, 2> counts = column_counts(v, it);
    const std::string title1 = fsblk2.titlefs.str();
    float h0 = plt2blk.txtheight;  // read, not fetched: a fetch is sent to the device again
    float h = h0;
    for (int k = 1; k <= 3; ++k) {
        float hk = nets_apart_height(
            4 - k, 7 - k, [&](int isub) { spfslabels(k, true, counts[isub == 4 - k ? 0 : 1], title1, fsblk2.filefs); });
        h = std::min(h, hk);
    }
    Arr1<int, kMaxFs> sel{};
    for (int k = 1; k <= 3; ++k) {
        for (int i = 1; i <= n; ++i) sel(i) = w.isel(i) - k;
        for (int p = v.iplan1; p <= v.iplan2; ++p) {
            if (code != 0) {
                fill_colour(fsxsttparam1.icolornp(p));
                line_colour(fsxsttparam1.icolornp(p));
            }
            FaultNet net;
            net.kind = k;
            net.plane = p;
            net.sym1 = fsblk1.isymbfs(2 * k - 1);
            net.sym2 = fsblk1.isymbfs(2 * k);
            net.labelled = fsxsttanal.lfsid == 1;
            net.sel = &sel;
            net.frames = {4 - k, 7 - k};
            net.counts = counts;
            if (h != h0) net.label_height = h;
            fault_net(net, v);
        }
    }
    if (code != 0) {
        fill_colour(v.ifillcol0);
        line_colour(v.ilinecol0);
    }
}

// The symbols at the points (x, y), labelled with the ids when ids is given.
void mohr_symbols(const float* x, const float* y, const int* ids, int n) {
    if (ids)
        ussymnb(x, y, ids, n);
    else
        ussymbol(x, y, n);
}

void text_colour(int ic) {
    stextcolor(ic, 1);
}
void fill_colour(int ic) {
    sfillcolor(ic, 1);
}

// The Mohr diagram: the tensor's circles, the friction lines (their s0 kept
// in fsxsttparam1) and one point per datum and plane at (sigma_n, tau),
// labelled with the fault ids when lfsid is 1, coloured by the colouring
// choice: 1 by plane; 2 by misfit class, point by point, each colour set
// when it changes (the first point always sets it).
void mohr_panel(const Fsxsttvisit& v, int it, const TensorWork& w) {
    const Fsxsttanal& a = fsxsttanal;
    int isub = v.icommand == 345 || v.icommand == 346 ? 7 : 14;
    ssubplot(isub, 1);
    mohr_window();
    repmohr2(sttblk1.rstt(it, v.jr0));
    if (a.nfricline > 0) {
        friction_s0(a.phifric, a.s0new, a.nfricline, fsxsttparam1.s0fric);
        s0line(a.xmufric, fsxsttparam1.s0fric.ptr(), a.nfricline);
    }
    int circle = 0;
    ssymboltype(circle, 1);
    const int n = nfs_used();
    const bool labels = a.lfsid == 1;
    Arr1<int, kMaxFs> ids{};
    for (int f = 1; f <= n; ++f) ids(f) = v.jidfs > 0 ? fsblk1.ifs(f, v.jidfs) : 0;
    Arr1<float, kMaxFs> x{}, y{};
    const int code = fsxsttparam1.icolorcode;
    int last = -1;  // no colour set yet
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        mohr_points(x.ptr(), y.ptr(), it, p, n);
        if (code == 2) {
            for (int f = 1; f <= n; ++f) {
                if (w.icol(f) != last) {
                    last = w.icol(f);
                    fill_colour(last);
                    line_colour(last);
                    if (labels) text_colour(last);
                }
                mohr_symbols(x.ptr(f), y.ptr(f), labels ? ids.ptr(f) : nullptr, 1);
            }
            continue;
        }
        if (code == 1) {
            const int c = fsxsttparam1.icolornp(p);
            fill_colour(c);
            line_colour(c);
            if (labels) text_colour(c);
        }
        mohr_symbols(x.ptr(), y.ptr(), labels ? ids.ptr() : nullptr, n);
    }
    if (code == 1 || code == 2) {
        if (labels) text_colour(v.itextcol0);
        fill_colour(v.ifillcol0);
        line_colour(v.ilinecol0);
    }
}

// Panel 1: the histogram of the per-datum misfits of this tensor.
void misfit_histogram(const Fsxsttvisit& v, int it) {
    const Fsxsttblk& r = fsxsttblk;
    const int n = nfs_used();
    histogram_panel(v.icommand == 346 ? 29 : 13, vokhisblk.ihstmis, r.rfsxstt.ptr(1, it, r.kftm), n);
}

// ---- box panels: one value per datum against the fault number --------------
constexpr const char* kDegSign = "\xB0";  // the degree sign (Latin-1, as the page device reads it)

struct Curves {
    Arr1<float, kMaxFs> x{};  // abscissae 1..nfs
    Arr1<float, kMaxFs> y{};  // values
    int n = 0;
    Curves() {
        n = nfs_used();
        for (int f = 1; f <= n; ++f) x(f) = static_cast<float>(f);
    }
    // Slot k of tensor it into y.
    void slot(int it, int k) {
        const Fsxsttblk& r = fsxsttblk;
        for (int f = 1; f <= n; ++f) y(f) = r.rfsxstt(f, it, k);
    }
    void draw() const { usline(x.ptr(), y.ptr(), n); }
};

void select(int isub) {
    ssubplot(isub, 1);
}
void line_colour(int ic) {
    slinecolor(ic, 1);
}
bool frame_due(const Fsxsttvisit& v, int it) {
    return it == v.itens1 || !fsxsttanal.lsuperpose;
}
void axis_label(int iaxis, const std::string& text) {
    std::string l = pad(text, kAxisLabel);
    s1axlabel(l, iaxis, 1);
}
// Pages 345 and 346 set the boxes of the right column beside the nets and
// the Mohr diagram of the left one, 2 cm apart.  The nets' right-hand labels
// ("East", the corner labels) and the Mohr diagram's circles and points reach
// into that gap, so these boxes put their y titles on their right side,
// where the page is free; the rake box beside the fault net, whose "East"
// meets its left numbers, numbers its right side only.
bool beside_left_column(const Fsxsttvisit& v) {
    return v.icommand == 345 || v.icommand == 346;
}

// Panel 2: the per-datum misfit (with both planes displayed, first the angle
// between shear and slip of each plane in its colour).
void misfit_box(const Fsxsttvisit& v, int it) {
    select(v.icommand == 345 ? 29 : 13);
    if (frame_due(v, it)) {
        axis_label(kAxError, v.namdaterr);
        framed_box(kAxFault, kAxError, beside_left_column(v) ? BoxSides::title_right : BoxSides::both);
    }
    Curves c;
    if (fsxsttanal.lbothnp) {
        for (int p = v.iplan1; p <= v.iplan2; ++p) {
            line_colour(fsxsttparam1.icolornp(p));
            c.slot(it, fsxsttblk.kdrake(p));
            c.draw();
        }
        line_colour(v.ilinecol0);
    }
    c.slot(it, fsxsttblk.kftm);
    c.draw();
}

// Panel 3: the angle between shear and slip of each plane, plane p in
// subplot 16 - p, the fault axis named after the plane.
void rake_difference_boxes(const Fsxsttvisit& v, int it) {
    std::string kept(kAxisLabel, ' ');
    s1axlabel(kept, kAxFault, 3);
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        select(16 - p);
        if (frame_due(v, it)) {
            const char* xl = p == 1 ? "First nodal plane nb" : "Second nodal plane nb";
            axis_label(kAxFault, fsblk1.nmultfs > 1 ? std::string(xl) : kept);
            axis_label(kAxError, "P" + std::to_string(p) + " Rake Difference (" + kDegSign + ")");
            framed_box(kAxFault, kAxError);
        }
        Curves c;
        c.slot(it, fsxsttblk.kdrake(p));
        c.draw();
    }
    s1axlabel(kept, kAxFault, 1);
}

// Panel 4: the cumulative misfit, up to the next multiple of 30 degrees
// above the total, rounded by the rule for angles.
void cumulative_box(const Fsxsttvisit&, int it) {
    select(14);
    Curves c;
    c.slot(it, fsxsttblk.kftm);
    Arr1<float, kMaxFs> cum{};
    cumulative_misfit(cum.ptr(), c.y.ptr(), c.n);
    c.y = cum;
    // The top is a multiple of 30 of at most 800 x 180 degrees: it fits an int.
    const int top = static_cast<int>(cumulative_top(c.n > 0 ? cum(c.n) : 0.0f));
    int start = 0, end = top, step = 0, nsub = 0, nlab = 0;
    int2ax2(start, end, step, nsub, nlab, 0, top, 0, 200);
    scratch_axis(kAxError, static_cast<float>(start), static_cast<float>(end),
                 std::string("Cumulative Error (") + kDegSign + ")", static_cast<float>(step), -1, nsub);
    framed_box(kAxFault, kAxScratch);
    if (c.n > 0) c.draw();
}

// Panels 5 and 7: the s0 or the mu to activate of each plane, in its colour,
// over the range of this tensor's values.
void activation_box(const Fsxsttvisit& v, int it, bool s0) {
    const int c3 = v.icommand;
    if (s0)
        select(c3 == 345 || c3 == 346 ? 27 : 14);
    else
        select(c3 == 340 ? 13 : (c3 == 352 ? 15 : 28));
    Curves c;
    Arr2<float, kMaxFs, 2> val{};
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        if (s0)
            s0_activate_values(val.col(p), it, p, c.n, fsxsttanal.xmufric);
        else
            mu_activate_values(val.col(p), it, p, c.n, fsxsttanal.s0fixed);
    }
    float lo = 1.0f, hi = 0.0f;
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        lo = std::min(lo, s0_axis_min(val.col(p), c.n));
        hi = std::max(hi, mu_axis_max(val.col(p), c.n));
    }
    if (s0)
        scratch_axis(kAxS0, lo, 1.1f, "s0 to activate");
    else
        scratch_axis(kAxR0, 0.0f, hi, "mu to activate", 0.1f, 1, 2);
    framed_box(kAxFault, kAxScratch, beside_left_column(v) ? BoxSides::title_right : BoxSides::both);
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        line_colour(fsxsttparam1.icolornp(p));
        for (int f = 1; f <= c.n; ++f) c.y(f) = val(f, p);
        c.draw();
    }
    line_colour(v.ilinecol0);
}
void s0_box(const Fsxsttvisit& v, int it) {
    activation_box(v, it, true);
}
void mu_box(const Fsxsttvisit& v, int it) {
    activation_box(v, it, false);
}

// Panel 6: the r0 that matches each datum's slip, one symbol per datum and
// plane (a triangle for plane 1, a square for plane 2, in the plane's
// colour), and the tensor's own r0 as filled octagons at both ends.
void r0_match_marks(const Fsxsttvisit& v, int it) {
    float size0 = 0.0f, size = 0.1f;
    int type0 = 0;
    ssymbolsize(size0, 3);
    ssymboltype(type0, 3);
    ssymbolsize(size, 1);
    int octagon = -8;
    ssymboltype(octagon, 1);
    const float r0 = sttblk1.rstt(it, v.jr0);
    const float ex[2] = {0.25f, static_cast<float>(nfs_used()) + 0.75f}, ey[2] = {r0, r0};
    ussymbol(ex, ey, 2);
    Curves c;
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        line_colour(fsxsttparam1.icolornp(p));
        int type = p == 1 ? 3 : 4;
        ssymboltype(type, 1);
        c.slot(it, fsxsttblk.kr0match(p));
        ussymbol(c.x.ptr(), c.y.ptr(), c.n);
    }
    line_colour(v.ilinecol0);
    ssymbolsize(size0, 1);
    ssymboltype(type0, 1);
}
void r0_match_box(const Fsxsttvisit& v, int it) {
    select(v.icommand == 351 ? 15 : 14);
    if (frame_due(v, it)) {
        scratch_axis(kAxR0, -0.1f, 1.1f, "r0 to match slip", 0.2f, -1, 2);
        framed_box(kAxFault, kAxScratch);
    }
    r0_match_marks(v, it);
}

// Panel 8: predicted and observed rakes of each plane, in its colour.
void rake_box(const Fsxsttvisit& v, int it) {
    select(v.icommand == 345 || v.icommand == 346 ? 30 : 14);
    axis_label(kAxRake, "Rake");
    framed_box(kAxFault, kAxRake, beside_left_column(v) ? BoxSides::right : BoxSides::both);
    Curves c;
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        line_colour(fsxsttparam1.icolornp(p));
        c.slot(it, fsxsttblk.kprake(p));
        c.draw();
        for (int f = 1; f <= c.n; ++f) c.y(f) = fsblk1.rfs(f, v.jrak(p));
        c.draw();
    }
    line_colour(v.ilinecol0);
}

// 360: datum i goes to the left column (subplots 3, 2, 1) when its misfit is
// at most rvaluelevel(2), else to the right one (6, 5, 4); NaN to the right.
void class_selection(TensorWork& w, int it) {
    const Fsxsttblk& r = fsxsttblk;
    for (int i = 1; i <= nfs_used(); ++i) w.isel(i) = r.rfsxstt(i, it, r.kftm) <= fsxsttparam1.rvaluelevel(2) ? 4 : 7;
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
    error_box(kFsnx1stanal, {Ln().j("stress     index =").i(it, 6).s, Ln().j("data out of range =").i(nout, 6).s,
                             Ln().j("first fault slip index =").i(first, 6).s,
                             Ln().j("Error     =").f(r.rfsxstt(first, it, r.kftm), 10, 3).s,
                             Ln().j("Error max =").f(par.rvaluelevel(kNClass), 10, 3).s,
                             Ln().j("Error min =").f(par.rvaluelevel(0), 10, 3).s, "=> ERROR IS OUT OF RANGE",
                             Ln().j("=> USING COLOR =").i(par.ivaluelevel(0), 6).s});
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
        if (fsxsttparam1.icolorcode == 2) class_colours(w.icol, it);
        // The panels draw into the open plot; with none, the console only.
        if (!iocom.lplotop) continue;
        captions(v, it);
        if (option_in(c, {345, 346})) {
            faults_net(v, it, w);
            axes_net(v, it);  // below the faults
        }
        if (option_in(c, {300, 301, 310, 320, 330, 340, 370})) {
            fault_net_beside_axes(nfs_used(), it, [&] {
                faults_net(v, it, w);
                axes_net(v, it);
            });
        }
        if (c == 360) {
            class_selection(w, it);
            class_nets(v, it, w);
        }
        if (option_in(c, {300, 301, 340, 345, 346})) mohr_panel(v, it, w);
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

// The pages of every tensor of the range against the whole fault set
// (commands 200, 201, 205, 210) and their console table.
#include <algorithm>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/pages.hpp"
#include "analysis/quantities.hpp"
#include "analysis/resfile.hpp"
#include "axes/intaxis.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "faults/blocks.hpp"
#include "histo/blocks.hpp"
#include "math/angles.hpp"
#include "misfit/fsxstt.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

// Stage 1: run information and the two data sets at the top of the page.
void captions(const Fsxsttvisit& v) {
    PageCaptions c;
    c.icommand = v.icommand;
    page_captions(c);
}

// Stage 2: great circles and slips of every datum, per plane of the range,
// in the plane's colour.
void fault_nets(const Fsxsttvisit& v) {
    const Fsxsttanal& a = fsxsttanal;
    for (int p = v.iplan1; p <= v.iplan2; ++p) {
        int c = fsxsttparam1.icolornp(p);
        sfillcolor(c, 1);
        slinecolor(c, 1);
        FaultNet n;
        n.isub = a.isubplt(1);
        n.plane = p;
        n.sym1 = fsblk1.isymbfs(1);
        n.sym2 = fsblk1.isymbfs(2);
        n.labelled = a.lfsid == 1;
        fault_net(n, v);
    }
    int f0 = v.ifillcol0, l0 = v.ilinecol0;
    sfillcolor(f0, 1);
    slinecolor(l0, 1);
}

// Stage 3: the S1, S2 and S3 axes of the tensors of the range, one net each,
// labelled with the tensor file, title, the number of tensors drawn, and the
// axis name.
void axis_nets(const Fsxsttvisit& v) {
    const Fsxsttanal& a = fsxsttanal;
    const Sttblk1& b = sttblk1;
    srepstereo0(7);
    stereo_label(6, sttblk2.filestt);
    stereo_label(5, sttblk2.titlestt.str());
    std::string n(4, ' ');
    int nc = 0;
    intg2char(n, nc, 4, std::max(ntens(v), 0));
    stereo_label(3, pad("N = " + n.substr(0, static_cast<std::size_t>(nc)), 9));
    for (int k = 1; k <= 3; ++k) {
        int isub = a.isubplt(k + 1);
        ssubplot(isub, 1);
        stereo_label(4, a.plotnam(k + 1));
        repstereo();
    }
    const int jid = stt_col(b.ividstt, 2);
    Arr1<float, kMaxStt> az{}, pl{};
    Arr1<int, kMaxStt> ids{};
    const int n_axes = ntens(v);
    for (int k = 1; k <= 3; ++k) {
        int isub = a.isubplt(k + 1);
        ssubplot(isub, 1);
        int s1 = b.isymbstt(2 * k - 1), s2 = b.isymbstt(2 * k);
        sdspaxsymb(s1, s2, 1);
        for (int m = 1; m <= n_axes; ++m) {
            const int t = v.itens1 + m - 1;
            az(m) = b.rstt(t, v.jazs(k));
            pl(m) = b.rstt(t, v.jpls(k));
            ids(m) = jid > 0 ? b.istt(t, jid) : 0;
        }
        axis_marks(az.ptr(), pl.ptr(), ids.ptr(), n_axes, a.lsttid == 1);
    }
}

// Stages 4 and 5: r0 and global misfit as histograms (200) or curves
// against the tensor number (201, 205).
// Column col of the tensors of the range into y(1..n).
int tensor_values(const Fsxsttvisit& v, int col, Arr1<float, kMaxStt>& y) {
    const int n = ntens(v);
    for (int k = 1; k <= n; ++k) y(k) = sttblk1.rstt(v.itens1 + k - 1, col);
    return n;
}

void r0_histogram(const Fsxsttvisit& v) {
    Arr1<float, kMaxStt> y{};
    const int n = tensor_values(v, v.jr0, y);
    histogram_panel(7, vokhisblk.ihstr0, y.ptr(), n);
}
void misfit_histogram(const Fsxsttvisit& v) {
    Arr1<float, kMaxStt> y{};
    const int n = tensor_values(v, v.jftm, y);
    histogram_panel(8, vokhisblk.ihstavm, y.ptr(), n);
}

// Column col of the tensors of the range against their numbers.
void tensor_curve(const Fsxsttvisit& v, int col) {
    Arr1<float, kMaxStt> x{}, y{};
    const int n = tensor_values(v, col, y);
    for (int k = 1; k <= n; ++k) x(k) = static_cast<float>(v.itens1 + k - 1);
    usline(x.ptr(), y.ptr(), n);
}

void r0_panel(const Fsxsttvisit& v) {
    if (v.icommand == 200) {
        r0_histogram(v);
        return;
    }
    int isub = 7;
    ssubplot(isub, 1);
    framed_box(kAxTensor, kAxR0);
    tensor_curve(v, v.jr0);
}

// The global misfit axis: the range of the values rounded by the rule for
// angles, with the settings of the angular error axis and the inversion
// set-up as its label.
void misfit_panel(const Fsxsttvisit& v) {
    if (v.icommand == 200) {
        misfit_histogram(v);
        return;
    }
    int isub = v.icommand == 205 ? 13 : 8;
    ssubplot(isub, 1);
    Arr1<float, kMaxStt> m{};
    const int n = tensor_values(v, v.jftm, m);
    int a = 0, b = 0, step = 0, nsub = 0, nlab = 0;
    misfit_axis_range(m.ptr(), n, a, b);
    int2ax2(a, b, step, nsub, nlab, a, b, 0, 210);
    scratch_axis(kAxError, static_cast<float>(a), static_cast<float>(b), v.namsetup, static_cast<float>(step), -1,
                 nsub);
    framed_box(kAxTensor, kAxScratch);
    tensor_curve(v, v.jftm);
}

// Stage 6: one filled square per misfit class, class 1 at the top, each with
// its upper bound; page centimetres from (18.5, 25) downward.  Colours and
// fill style are left for the matrix; the caller puts them back.
void class_legend() {
    const Fsxsttparam1& par = fsxsttparam1;
    int align0 = 0;
    stextalign(align0, 3);
    int one = 1, black = 1, align = -5;
    sfillstyle(one, 1);
    slinecolor(black, 1);
    stextalign(align, 1);
    const float xs[5] = {0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
    const float ys[5] = {0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
    for (int k = 1; k <= std::min(par.nvaluelevel, kNClass); ++k) {
        const float y0 = 25.0f - static_cast<float>(k - 1);
        float x[5], y[5];
        for (int i = 0; i < 5; ++i) {
            x[i] = xs[i] + 18.5f;
            y[i] = ys[i] + y0;
        }
        int col = par.ivaluelevel(k);
        sfillcolor(col, 1);
        cmpolygon(x, y, 5);
        std::string t(9, ' ');
        int n = 0;
        real2charf1(t, n, 1, 9, par.rvaluelevel(k));
        cmtext2(19.3f, y0 + 0.25f, t.substr(0, static_cast<std::size_t>(n)));
    }
    stextalign(align0, 1);
}

// Stage 7: one unit square per fault x tensor pair centred on (tensor,
// fault), filled with the colour of the pair's misfit class, in subplot 20
// (205) or 22 (210).  The caller saved the colours and fill style.
void misfit_matrix(const Fsxsttvisit& v) {
    const Fsxsttparam1& par = fsxsttparam1;
    const Fsxsttblk& r = fsxsttblk;
    const float xs[5] = {-0.5f, 0.5f, 0.5f, -0.5f, -0.5f};
    const float ys[5] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f};
    for (int f = 1; f <= std::min(fsblk1.nfs, kMaxFs); ++f) {
        for (int t = v.itens1; t <= v.itens2; ++t) {
            float x[5], y[5];
            for (int i = 0; i < 5; ++i) {
                x[i] = xs[i] + static_cast<float>(t);
                y[i] = ys[i] + static_cast<float>(f);
            }
            int col = class_colour(r.rfsxstt(f, t, r.kftm), par);
            sfillcolor(col, 1);
            uspolygon(x, y, 5);
        }
    }
}

void legend_and_matrix(const Fsxsttvisit& v) {
    int line0 = 0, fill0 = 0, style0 = 0;
    slinecolor(line0, 3);
    sfillcolor(fill0, 3);
    sfillstyle(style0, 3);
    int isub = 16;
    ssubplot(isub, 1);
    class_legend();
    isub = v.icommand == 210 ? 22 : 20;
    ssubplot(isub, 1);
    framed_box(kAxTensor, kAxFault);
    misfit_matrix(v);
    slinecolor(line0, 1);
    sfillcolor(fill0, 1);
    sfillstyle(style0, 1);
}

std::string bar_cells(std::initializer_list<std::string> cells) {
    std::string s;
    for (const std::string& c : cells) s += "|" + c;
    return s;
}

}  // namespace

void alltensor_table(const Fsxsttvisit& v) {
    const Sttblk1& b = sttblk1;
    const std::string rule(83, '-');
    say(rule);
    say("Stress tensors parameters");
    say("Error type = " +
        (b.ivftm >= 1 && b.ivftm <= kMaxVarStt ? sttblk2.varsttnam(b.ivftm).str() : std::string(10, ' ')));
    say(rule);
    const std::string b7(7, ' '), b6(6, ' ');
    say(bar_cells({"   ", b7, b6, b6, b6, b6, rjust("S1", 13), rjust("S2", 13), rjust("S3", 13)}) + "|");
    std::string h2 = "|" + rjust("#", 3) + "|" + rjust("ftm", 7);
    for (const char* h : {"r0", "theta", "phi", "psi", "azimth", "plunge", "azmith", "plunge", "azimth", "plunge"})
        h2 += "|" + rjust(h, 6);
    say(h2 + "|");
    for (int t = v.itens1; t <= v.itens2; ++t) {
        std::string s = "|" + fmt_i(t, 3) + "|" + fmt_f(b.rstt(t, v.jftm), 7, 2) + "|" + fmt_f(b.rstt(t, v.jr0), 6, 3);
        for (int c : {v.jtheta, v.jphi, v.jpsi, v.jazs(1), v.jpls(1), v.jazs(2), v.jpls(2), v.jazs(3), v.jpls(3)})
            s += "|" + fmt_f(deg(b.rstt(t, c)), 6, 1);
        say(s + "|");
    }
    say(rule);
}

void alltensor_pages(Fsxsttvisit& v) {
    const int c = v.icommand;
    // The stages draw into the open plot; with none, only the table.
    if (iocom.lplotop) {
        captions(v);
        if (option_in(c, {200, 201})) {
            fault_nets(v);
            axis_nets(v);
            r0_panel(v);
        }
        if (option_in(c, {200, 201, 205})) misfit_panel(v);
        if (option_in(c, {205, 210})) legend_and_matrix(v);
    }
    if (option_in(c, {200, 201, 210})) alltensor_table(v);
}

}  // namespace vok

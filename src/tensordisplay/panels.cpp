// Panels of the stress tensor display pages.
#include "tensordisplay/panels.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/annotate.hpp"
#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "axes/intaxis.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "histo/blocks.hpp"
#include "histo/draw.hpp"
#include "histo/fill.hpp"
#include "histo/report.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/layout.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"
#include "tensordisplay/regime.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

constexpr RoutineId kSttdisplay{"sttdisplay ", "11.0", "02-10-2009"};
constexpr int kWork1 = 16, kWork2 = 17;  // real work columns
constexpr int kWorkI = 4;                // integer work column
constexpr float kHstTol = 0.00001f;      // a histogram rejects values farther beyond its range

void select(int isub) {
    ssubplot(isub, 1);
}

// The current subplot's box keeps its place on the page and shows the user
// window [xmin, xmax] x [ymin, ymax], independent scales.
void set_window(float xmin, float xmax, float ymin, float ymax) {
    float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
    iso = 0;
    sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, iso, 1);
}

// Box 1 over catalogue axes ix (X) and iy (Y): their user ranges become the
// window of the current subplot, and the box is drawn.
void box_window(int ix, int iy) {
    s1bx2ax(ix, iy, 1, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
    g1axbd(a, b, ix);
    g1axbd(c, d, iy);
    sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 1);
    d1bx2d(1);
}

// The current symbol at n points, with the tensor ids when asked.
void symbols(const SttView& v, const float* x, const float* y, int i1, int n) {
    if (v.iplotid == 1 && v.jid != 0)
        ussymnb(x, y, sttblk1.istt.ptr(i1, v.jid), n);
    else
        ussymbol(x, y, n);
}

// The stored box of subplot isub, page cm.
struct Box {
    float x0 = 0, y0 = 0, xl = 0, yl = 0;
};
Box stored_box(int isub) {
    select(isub);
    Box b;
    float a = 0, c = 0, d = 0, e = 0;
    int iso = 0;
    sus2cm3(b.x0, b.y0, b.xl, b.yl, a, c, d, e, iso, 3);
    return b;
}

float text_height() {
    float h = 0;
    stextsize(h, 3);
    return h;
}

// Where the right-hand numbers of an x-y histogram with the y range y0..y1
// end when it is drawn in subplot isub of the left column.
float right_numbers_end(int isub, float y0, float y1) {
    const Box b = stored_box(isub);
    return b.x0 + b.xl + hst_y_reach(text_height(), y0, y1, 0);
}

// Frame and counts of histogram nb over its extent in the current subplot
// isub (a rose: the square window of its largest count around the centre),
// and the counts of histogram over (0: none) on the same frame.  An x-y
// histogram of the right column whose y annotation (numbers and title, on
// its left) would reach into the texts of the left column's panel in its
// row is drawn in its box narrowed from the left, by what keeps them
// kPanelsApart; the subplot keeps its stored box.  One of the left column
// notes where its right-hand numbers end.
void histogram(int nb, bool rose, int isub, int over = 0) {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!ghstsize(xmin, xmax, ymin, ymax, nb)) return;
    if (rose) xmin = ymin = -ymax, xmax = ymax;
    const Box stored = stored_box(isub);
    Box b = stored;
    bool left = false;
    const int row = rose ? 0 : panel_row(isub, left);
    PanelRoom& room = panel_room();
    if (row != 0 && !left) {
        const float dx =
            hst_clear_left(text_height(), nb, ymin, ymax, b.x0, b.xl, room.left_col_right(row) + kPanelsApart);
        b.x0 += dx;
        b.xl -= dx;
    }
    int iso = 0;
    float u0 = xmin, u1 = xmax, v0 = ymin, v1 = ymax;
    sus2cm3(b.x0, b.y0, b.xl, b.yl, u0, u1, v0, v1, iso, 1);
    hstfrmplt(nb);
    hstvalplt(nb);
    if (over != 0) hstvalplt(over);
    if (row != 0 && left)
        room.left_col_right(row) = std::max(room.left_col_right(row), right_numbers_end(isub, ymin, ymax));
    if (b.x0 != stored.x0) {
        Box s0 = stored;
        u0 = xmin, u1 = xmax, v0 = ymin, v1 = ymax;
        iso = 0;
        sus2cm3(s0.x0, s0.y0, s0.xl, s0.yl, u0, u1, v0, v1, iso, 1);
    }
}

void plot_type(int nb, int type) {
    shstplotype(type, nb, 1);
}

// Label 5 (x axis) or 6 (upper right) of histogram nb, its switch kept (5)
// or on (6).
void hst_label(int nb, int index, const std::string& text) {
    std::string t(25, ' ');
    int on = 1, idx = index;
    if (index == 5) shstlabel(t, on, idx, nb, 3);
    t = text;
    idx = index;
    if (index != 5) on = 1;
    shstlabel(t, on, idx, nb, 1);
}

void report(int nb) {
    int a = nb, b = nb;
    hstwrite(iocom.lunout, a, b, 1);
}

std::string count_label(int n) {
    return "N = " + std::to_string(n);
}

}  // namespace

PanelRoom& panel_room() {
    static PanelRoom room;
    return room;
}

void panel_r0_sequence(const SttView& v) {
    if (v.jr0 == 0) return;
    select(9);
    float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
    std::string lab(30, ' ');
    int dig = 0, nsub = 0, nlab = 0;
    s1axis1(u1, u2, w1, w2, wd, ws, lab, dig, nsub, nlab, 4, 3);
    int orig = v.i1 - 1, end = v.i2 + 1;
    if (v.lautoax) {
        int step = 0;
        const int o = orig, e = end;
        int2ax2(orig, end, step, nsub, nlab, o, e, 0, 100);
        wd = static_cast<float>(step);
    }
    u1 = w1 = static_cast<float>(orig);
    u2 = w2 = static_cast<float>(end);
    s1axis1(u1, u2, w1, w2, wd, ws, lab, dig, nsub, nlab, 4, 1);
    box_window(4, 5);
    Sttblk1& b = sttblk1;
    for (int k = v.i1; k <= v.i2; ++k) b.rstt(k, kWork1) = static_cast<float>(k);
    usline(b.rstt.ptr(v.i1, kWork1), b.rstt.ptr(v.i1, v.jr0), v.n());
}

void panel_r0_histogram(const SttView& v) {
    if (v.jr0 == 0) return;
    const int nb = vokhisblk.ihstr0;
    hstclear(nb);
    hstadd(sttblk1.rstt.ptr(v.i1, v.jr0), v.n(), nb);
    hstcompend(nb);
    select(9);
    plot_type(nb, 1);
    histogram(nb, false, 9);
}

void panel_axis_histograms(const SttView& v, int command) {
    const Vokhisblk& h = vokhisblk;
    const int naz = h.ihstazi, npl = h.ihstdip, nw = h.ihstdip2;
    const bool rose = command == 205 || command == 206 || command == 215;
    const std::string nlabel = count_label(v.n());
    const Sttblk1& b = sttblk1;
    // Each histogram is filled with one set (one box for the values outside
    // its axis), in the degrees the axes were read in.
    std::vector<float> az, pl;
    for (int i = 1; i <= 3; ++i) {
        hst_label(naz, 5, "Azimuth S" + std::to_string(i));
        hst_label(npl, 5, "Plunge S" + std::to_string(i));
        az.clear();
        pl.clear();
        for (int k = v.i1; k <= v.i2; ++k) {
            float a = deg_as_read(b.rstt(k, v.jazs(i))), p = deg_as_read(b.rstt(k, v.jpls(i)));
            if (p < 0) {
                p = -p;
                a = a < 180.0f ? a + 180.0f : a - 180.0f;
            }
            az.push_back(a);
            pl.push_back(p);
        }
        hstclear(naz);
        hstclear(npl);
        hstadd(az.data(), static_cast<int>(az.size()), naz);
        hstadd(pl.data(), static_cast<int>(pl.size()), npl);
        hstcompend(naz);
        hstcompend(npl);
        if (command == 200 || command == 201 || command == 205 || command == 206) {
            if (v.lhstlist) report(naz);
            select(i + 6);
            plot_type(naz, rose ? 5 : 1);
            if (rose) hst_label(naz, 6, nlabel);
            histogram(naz, rose, i + 6);
        }
        if (v.lhstlist) report(npl);
        const bool weighted = command == 201 || command == 206 || command == 210 || command == 215;
        // The weighted plunge is counted before the plain one is drawn, so
        // that page 210, which draws it on the left afterwards, knows where
        // its numbers will end.
        const bool wok = weighted && hstweight(nw, npl, 1);
        float wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
        int nbw = nw;
        const bool wsize = wok && ghstsize(wx0, wx1, wy0, wy1, nbw);
        if (command == 210 && wsize) panel_room().left_col_right(i) = right_numbers_end(i + 6, wy0, wy1);
        if (command == 200 || command == 205 || command == 210 || command == 215) {
            select(i + 9);
            plot_type(npl, rose ? 3 : 1);
            if (rose) hst_label(npl, 6, nlabel);
            histogram(npl, rose, i + 9);
        }
        if (weighted) {
            if (!wok) continue;
            if (v.lhstlist) report(nw);
            const int isub = command == 201 || command == 206 ? i + 9 : i + 6;
            select(isub);
            if (!wsize) continue;
            int nbp = npl;
            shstyext(wy0, wy1, nbp, 1);
            const int type = rose ? 3 : 1;
            plot_type(nw, type);
            plot_type(npl, type);
            if (rose) {
                hst_label(nw, 6, nlabel);
                hst_label(npl, 6, nlabel);
            }
            // The plain plunge shares the weighted frame and its y scale:
            // only its counts are drawn, so that its own titles and labels
            // do not print over the weighted ones.
            histogram(nw, rose, isub, npl);
        }
    }
}

void panel_axis_coordinate(const SttView& v, int iz) {
    if (v.icoordplt < 1 || v.icoordplt > v.ncc || iz < 1 || iz > 3) return;
    int saved = 0;
    ssymboltype(saved, 3);
    const int ixaxis = v.icoordplt == 1 ? 13 : v.icoordplt == 2 ? 14 : 15;
    const int jx = v.jcc(v.icoordplt);
    if (jx == 0) return;
    const std::string s = "S" + std::to_string(iz);
    std::string lab = s + " Azimuth";
    s1axlabel(lab, 10, 1);
    lab = s + " Plunge";
    s1axlabel(lab, 11, 1);
    // Every axis to the lower hemisphere: an upward axis by its antipode.
    Sttblk1& b = sttblk1;
    const Anglerad an;
    for (int k = v.i1; k <= v.i2; ++k) {
        const float a = b.rstt(k, v.jazs(iz)), p = b.rstt(k, v.jpls(iz));
        if (p < 0) {
            float t = a + an.pir;
            modulr(&t, &t, 2.0f * an.pir, 1);
            b.rstt(k, kWork1) = t;
            b.rstt(k, kWork2) = -p;
            b.istt(k, kWorkI) = 1;
        } else {
            b.rstt(k, kWork1) = a;
            b.rstt(k, kWork2) = p;
            b.istt(k, kWorkI) = 0;
        }
    }
    const int subplot[2] = {15, 14}, yaxis[2] = {10, 11}, ycol[2] = {kWork1, kWork2};
    for (int j = 0; j < 2; ++j) {
        select(subplot[j]);
        box_window(ixaxis, yaxis[j]);
        for (int k = v.i1; k <= v.i2; ++k) {
            int type = b.isymbstt(2 * iz - 1 + b.istt(k, kWorkI));
            ssymboltype(type, 1);
            symbols(v, b.rstt.ptr(k, jx), b.rstt.ptr(k, ycol[j]), k, 1);
        }
    }
    ssymboltype(saved, 1);
}

void panel_coordinate_histograms(const SttView& v) {
    const int nbs[3] = {vokhisblk.ihstlon, vokhisblk.ihstlat, vokhisblk.ihstdep};
    const int subplot[3] = {15, 14, 13};
    std::vector<std::string> rejected;
    std::vector<float> kept;
    for (int c = 1; c <= v.ncc && c <= 3; ++c) {
        if (v.jcc(c) == 0) continue;
        int nb = nbs[c - 1];
        float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        if (!ghstsize(xmin, xmax, ymin, ymax, nb)) return;
        kept.clear();
        int nrej = 0;
        float first = 0;
        for (int k = v.i1; k <= v.i2; ++k) {
            const float x = sttblk1.rstt(k, v.jcc(c));
            if (x >= xmin - kHstTol && x <= xmax + kHstTol) {
                kept.push_back(x);
            } else if (nrej++ == 0) {
                first = x;
            }
        }
        hstclear(nb);
        hstadd(kept.data(), static_cast<int>(kept.size()), nb);
        hstcompend(nb);
        select(subplot[c - 1]);
        plot_type(nb, 1);
        histogram(nb, false, subplot[c - 1]);
        if (nrej > 0) {
            rejected.push_back("Coordinate " + fmt_i(c, 1) + ": " + fmt_i(nrej, 6) + " outside [" + fmt_g(xmin, 12, 5) +
                               "," + fmt_g(xmax, 12, 5) + " ]");
            rejected.push_back("first value = " + fmt_g(first, 12, 5));
        }
    }
    if (!rejected.empty()) {
        rejected.insert(rejected.begin(), "COORDINATES OUTSIDE THEIR HISTOGRAM");
        rejected.push_back("==> left out of the histograms");
        warning_box(kSttdisplay, rejected);
    }
}

void panel_regime(const SttView& v, int isub) {
    if (v.jr0 == 0 || v.jisv == 0) return;
    select(isub);
    set_window(0.0f, 3.0f, 0.0f, 3.0f);
    float u1 = 0.5f, u2 = 1.5f, w1 = 0.0f, w2 = 1.0f, wd = 1.0f, ws = 0.5f;
    std::string lab = "data";
    int dig = 0, nsub = 0, nlab = 1;
    s1axis1(u1, u2, w1, w2, wd, ws, lab, dig, nsub, nlab, 1, 1);
    u1 = 0.0f, u2 = 3.0f, w1 = -3.0f, w2 = 3.0f, wd = 2.0f, ws = 0.5f, lab = "Tectonic regime";
    dig = 0, nsub = 3, nlab = 1;
    s1axis1(u1, u2, w1, w2, wd, ws, lab, dig, nsub, nlab, 2, 1);
    int ix = 1, iy = 2, il = 1, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
    std::string blab = "Tectonic regime";
    s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blab, 1, 1);
    d1bx2d(1);
    repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
    Sttblk1& b = sttblk1;
    for (int k = v.i1; k <= v.i2; ++k) b.rstt(k, kWork1) = 1.0f;
    yregime1(b.rstt.ptr(v.i1, kWork2), b.rstt.ptr(v.i1, v.jr0), b.istt.ptr(v.i1, v.jisv), v.n());
    symbols(v, b.rstt.ptr(v.i1, kWork1), b.rstt.ptr(v.i1, kWork2), v.i1, v.n());
    s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blab, 1, 5);
}

void panel_triangle(const SttView& v, int isub) {
    select(isub);
    // The window: the triangle's width, and a third of it below its base.
    float lon = Anglerad{}.pi4r, lat = Anglerad{}.pi2r, x = 0, y = 0;
    frohprojll(&x, &y, &lon, &lat, 1);
    const float h = 1.7320508f * y * 0.5f;
    const float ymin = 2.0f * h / -3.0f;
    set_window(-h, h, ymin, -2.0f * ymin);
    // Beside the S3 net (subplot 7 of the summary pages) the vertex labels
    // are lowered in height, to 0.6 of it at most, until they end
    // kPanelsApart before the net's labels begin.
    const float h0 = text_height();
    bool left = false;
    const int row = panel_row(isub, left);
    if (row != 0 && left) {
        for (float f = 1.0f; f > 0.575f; f -= 0.05f) {
            float hf = h0 * f;
            stextsize(hf, 1);
            float xl = 0, xr = 0;
            frohrep_extent(xl, xr);
            if (xr + kPanelsApart <= panel_room().right_col_left(row)) break;
        }
    }
    frohrep();
    float hr = h0;
    stextsize(hr, 1);
    say("plotting data");
    Sttblk1& b = sttblk1;
    const int n = v.n();
    std::vector<float> c1(static_cast<std::size_t>(n)), c2(c1.size()), c3(c1.size());
    for (int k = v.i1; k <= v.i2; ++k) {
        const std::size_t r = static_cast<std::size_t>(k - v.i1);
        c1[r] = std::fabs(b.sgstt(3, 3, k));
        c2[r] = std::fabs(b.sgstt(3, 1, k));
        c3[r] = std::fabs(b.sgstt(3, 2, k));
    }
    frohprojxyz(b.rstt.ptr(v.i1, kWork1), b.rstt.ptr(v.i1, kWork2), c1.data(), c2.data(), c3.data(), n);
    symbols(v, b.rstt.ptr(v.i1, kWork1), b.rstt.ptr(v.i1, kWork2), v.i1, n);
}

}  // namespace vok

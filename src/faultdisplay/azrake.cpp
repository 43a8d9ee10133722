// (Azimuth, rake) pages 200 and 210 and coordinate pages 220 and 320 of the
// fault display, drawn in box 1 of the axis catalogue.
#include <algorithm>
#include <cmath>
#include <string>

#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "faultdisplay/blocks.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "math/angles.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"

namespace vok {
namespace {

// A plane counts as vertical when |cos dip| is below this: float strikes and
// dips never give an exact zero.
constexpr float kVerticalCos = 1e-6f;

void set_label(int iaxis, std::string text) {
    s1axlabel(text, iaxis, 1);
}

// Makes isub current with box 1 on axes ix (x) and iy (y) as its user
// window (the stored centimetre box and scale flag kept), and draws the box.
void box_on_axes(int isub, int ix, int iy) {
    ssubplot(isub, 1);
    s1bx2ax(ix, iy, 1, 1);
    float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int iso = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, iso, 3);
    g1axbd(x0, x1, ix);
    g1axbd(y0, y1, iy);
    sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, iso, 1);
    d1bx2d(1);
}

// Pages 200 and 210: each datum of the active plane at its strike taken from
// azsh1 and folded onto half a turn (the symbol tells the half), against its
// rake (200) or its rake guide atan(tan rake / cos dip) (210), with its id.
void azimuth_rake(const FsdPass& pass, bool guide) {
    const Fsblk1& b = fsblk1;
    std::string num(9, ' ');
    int nchar = 0;
    careafmp(num, nchar, 2, 9, fsdispblk.azsh1);
    set_label(9, "Strike relative to " + num.substr(0, static_cast<std::size_t>(std::max(nchar, 0))) + " North");
    set_label(12, guide ? "Rake Guide" : "Rake");
    box_on_axes(21, 9, 12);
    int saved = 0;
    ssymboltype(saved, 3);
    const float pi = rad(180.0f), two_pi = rad(360.0f), shift = rad(fsdispblk.azsh1);
    const int p = std::clamp(b.iplanfs, 1, std::clamp(b.nmultfs, 1, kMaxPlanFs));
    const int n = std::clamp(b.nfs, 0, kMaxFs);
    for (int i = 1; i <= n; ++i) {
        float x = modulr1(b.rfs(i, pass.jazi(p)) - shift, two_pi);
        int type = b.isymbfs(7);
        if (x >= pi) {
            x -= pi;
            type = b.isymbfs(8);
        }
        const float rake = b.rfs(i, pass.jrak(p));
        float y = moducr1(rake, two_pi);
        const int id = b.ifs(i, pass.jidfs);
        if (guide) {
            const float c = std::cos(b.rfs(i, pass.jdip(p)));
            if (std::fabs(c) < kVerticalCos) {
                say("skipped vertical plane");
                say("fault plane id = " + fmt_i(id, 6));
                continue;
            }
            y = panglerad(std::cos(rake), std::sin(rake) / c);
        }
        ssymboltype(type, 1);
        ussymnb(&x, &y, &id, 1);
    }
    ssymboltype(saved, 1);
}

// Pages 220 and 320: strike, dip and (with slip) rake of the planes drawn
// against coordinate icoordfsd, in subplots 15, 14 and 13.
void coordinates(const FsdPass& pass, bool both) {
    const Fsblk1& b = fsblk1;
    const int ic = fsdispblk.icoordfsd;
    if (ic < 1 || ic > std::min(b.nccfs, 3)) {
        warning_box(kFsdisplay,
                    {"IMPROPER COORD SET UP", "Coord to plot   = " + fmt_i(ic, 3),
                     "Coord available = " + fmt_i(b.nccfs, 3), "NEED TO SET THE COORD TO USE", "===> NO ACTION"});
        return;
    }
    if (!b.jfsacol.valid(b.ivccfs(ic))) return;
    const int ccol = b.jfsacol(b.ivccfs(ic));
    if (!b.rfs.valid(1, ccol)) return;
    int saved = 0;
    ssymboltype(saved, 3);
    int type = b.isymbfs(7);
    ssymboltype(type, 1);
    int p1 = 1, p2 = std::min(std::clamp(b.nmultfs, 1, kMaxPlanFs), 2);
    if (!both) {
        p1 = b.iplanfs;
        if (p1 > 2) {
            warning_box(kFsdisplay,
                        {"UNEXPECTED NODAL PLANE", "Nodal plane # = " + fmt_i(p1, 3), "===> WILL PLOT 1st PLANE"});
            p1 = 1;
        }
        p1 = std::max(p1, 1);
        p2 = p1;
    }
    const int xaxis = 12 + ic;  // 13, 14, 15
    set_label(10, "Strike");
    set_label(11, "Dip");
    const int npanels = b.lfsflag(1) ? 3 : 2;
    if (b.lfsflag(1)) set_label(12, "Rake");
    const int subs[3] = {15, 14, 13}, yaxes[3] = {10, 11, 12};
    const int n = std::clamp(b.nfs, 0, kMaxFs);
    for (int v = 1; v <= npanels; ++v) {
        box_on_axes(subs[v - 1], xaxis, yaxes[v - 1]);
        for (int p = p1; p <= p2; ++p) {
            const int col = v == 1 ? pass.jazi(p) : v == 2 ? pass.jdip(p) : pass.jrak(p);
            if (fsdispblk.lfsdid == 1)
                ussymnb(b.rfs.ptr(1, ccol), b.rfs.ptr(1, col), b.ifs.ptr(1, pass.jidfs), n);
            else
                ussymbol(b.rfs.ptr(1, ccol), b.rfs.ptr(1, col), n);
        }
    }
    ssymboltype(saved, 1);
}

}  // namespace

void azrake_stages(FsdPass& pass) {
    const Fsblk1& b = fsblk1;
    if ((pass.choice == 200 || pass.choice == 210) && b.lfsflag(1)) azimuth_rake(pass, pass.choice == 210);
    if ((pass.choice == 220 || pass.choice == 320) && b.lfsflag(2)) coordinates(pass, pass.choice == 320);
}

}  // namespace vok

// Histogram stages of the fault display: strike, dip, area-weighted dip and
// rake histograms or rose diagrams of the active plane or of all planes, and
// the histograms of the data coordinates (page 230).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/annotate.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "faultdisplay/blocks.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "histo/blocks.hpp"
#include "histo/draw.hpp"
#include "histo/fill.hpp"
#include "histo/report.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/layout.hpp"
#include "plot/transform.hpp"

namespace vok {
namespace {

// Panels of one page: the subplot of each histogram (0: none), rose diagrams
// or x-y histograms, and whether all planes of each datum are counted.
struct HistPanels {
    int strike = 0, dip = 0, wdip = 0, rake = 0;
    bool rose = false;
    bool all_planes = false;
    bool fill_dip = false;  // the dip histogram is filled even without its own panel
};

HistPanels panels_of(int page) {
    HistPanels h;
    switch (page) {
        case 100:
        case 101:
        case 150:
        case 151:
            h = {12, 11, 0, 10};
            break;
        case 102:
        case 152:
            h = {12, 11, 8, 10};
            break;
        case 105:
            h = {12, 11, 0, 10};
            h.rose = true;
            break;
        case 110:
        case 111:
        case 130:
            h = {7, 10, 0, 0};
            break;
        case 310:
        case 311:
            h = {12, 11, 0, 10};
            h.all_planes = true;
            break;
        case 312:
            h = {12, 11, 8, 10};
            h.all_planes = true;
            break;
        case 314:
        case 315:
            h = {12, 0, 11, 10};
            h.all_planes = true;
            break;
        default:
            break;
    }
    h.fill_dip = h.dip != 0 || h.wdip != 0;
    return h;
}

// The histogram's report on the console when the listing switch is on.
void list_if_asked(int nb) {
    if (!fsdispblk.lfsdhstlist) return;
    int first = nb, last = nb;
    hstwrite(iocom.lunout, first, last, 1);
}

// Frame and counts of histogram nb in the current subplot.
void draw(int nb) {
    hstfrmplt(nb);
    hstvalplt(nb);
}

// Frame and counts of histogram nb in subplot isub, with the user window
// x0..x1 by y0..y1 in the subplot's stored box (unequal scales), and the
// counts of histogram over (0: none) on the same frame.  An x-y histogram
// of the right column whose y annotation (numbers and title, on its left)
// would reach into the texts of the left column's panel in its row is drawn
// in its box narrowed from the left, by what keeps them kPanelsApart; the
// subplot keeps its stored box.  An x-y histogram of the left column notes
// where its right-hand numbers end.
void framed(FsdPass& pass, int isub, int nb, float x0, float x1, float y0, float y1, int over = 0) {
    int sub = isub;
    ssubplot(sub, 1);
    float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
    int iso = 0;
    sus2cm3(xcm0, ycm0, xl, yl, a, b, c, d, iso, 3);
    const float bx0 = xcm0, bxl = xl;
    bool left = false;
    int type = 0;
    shstplotype(type, nb, 3);
    const int row = type == 1 ? panel_row(isub, left) : 0;
    float h = 0;
    stextsize(h, 3);
    if (row != 0 && !left) {
        const float dx = hst_clear_left(h, nb, y0, y1, xcm0, xl, pass.row_right(row) + kPanelsApart);
        xcm0 += dx;
        xl -= dx;
    }
    iso = 0;
    float u0 = x0, u1 = x1, v0 = y0, v1 = y1;
    sus2cm3(xcm0, ycm0, xl, yl, u0, u1, v0, v1, iso, 1);
    // A rose writes its label 1 beside its circle, 1.1 radii right of its
    // centre: a long one (the rake's "Strike Sinistral") is lowered in
    // height, to 0.6 of it at most, so that it ends within the A4 page that
    // the layout is laid on.
    if (type != 1) {
        constexpr float kPageRight = 21.0f - 0.5f;  // page width less a margin, cm
        std::string label(kLenHstLabel, ' ');
        int on = 0, index = 1, nbl = nb;
        shstlabel(label, on, index, nbl, 3);
        const std::size_t e = label.find_last_not_of(' ');
        if (on == 1 && e != std::string::npos) {
            label = label.substr(0, e + 1);
            float ux[2] = {0.0f, 1.1f * std::max(y1, 1.0f)}, uy[2] = {0.0f, 0.0f}, cx[2] = {}, cy[2] = {};
            us2cm(cx, cy, ux, uy, 2);
            for (float f = 1.0f; f > 0.575f; f -= 0.05f) {
                float hf = h * f;
                stextsize(hf, 1);
                if (cx[1] + cmtextwidth(label.substr(label.find_first_not_of(' '))) <= kPageRight) break;
            }
        }
    }
    draw(nb);
    if (over != 0) hstvalplt(over);
    float hr = h;
    stextsize(hr, 1);
    if (row != 0 && left) pass.row_right(row) = std::max(pass.row_right(row), xcm0 + xl + hst_y_reach(h, y0, y1, 0));
    if (xcm0 != bx0) {
        float sx0 = bx0, sxl = bxl;
        u0 = x0, u1 = x1, v0 = y0, v1 = y1;
        iso = 0;
        sus2cm3(sx0, ycm0, sxl, yl, u0, u1, v0, v1, iso, 1);
    }
}

void set_type(int nb, int type) {
    shstplotype(type, nb, 1);
}

// Strike (what 1), dip (2) or rake (3) of the planes used into nb, added as
// one set so that values outside the axis are reported in one box.  The
// angles are counted in the degrees they were read in: 10 stays 10 and opens
// the bin 10..15.  Returns how many of them the histogram keeps.
int fill_angles(const FsdPass& pass, int nb, int what, bool all_planes) {
    const Fsblk1& b = fsblk1;
    const int np = std::clamp(b.nmultfs, 1, kMaxPlanFs);
    const int p1 = all_planes ? 1 : std::clamp(b.iplanfs, 1, np);
    const int p2 = all_planes ? np : p1;
    const int n = std::clamp(b.nfs, 0, kMaxFs);
    std::vector<float> values(static_cast<std::size_t>(n * (p2 - p1 + 1)));
    float* at = values.data();
    for (int p = p1; p <= p2; ++p, at += n) {
        const int col = what == 1 ? pass.jazi(p) : what == 2 ? pass.jdip(p) : pass.jrak(p);
        if (n > 0) deg_as_read(at, &b.rfs(1, col), n);
    }
    hstclear(nb);
    hstadd(values.data(), static_cast<int>(values.size()), nb);
    hstcompend(nb);
    list_if_asked(nb);
    return blkhst8.ntothst0.valid(nb) ? blkhst8.ntothst0(nb) : 0;
}

// Stages 1, 2 and 4: one angle histogram in subplot isub (0: filled only).
void angle_stage(FsdPass& pass, int nb, int what, int isub, const HistPanels& h) {
    if (what != 3) {
        std::string label;
        int on = 0, index = 5;
        shstlabel(label, on, index, nb, 3);
        label = what == 1 ? "Strike" : "Dip";
        index = 5;
        shstlabel(label, on, index, nb, 1);
    }
    const int kept = fill_angles(pass, nb, what, h.all_planes);
    if (isub == 0) return;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int nbx = nb;
    if (!ghstsize(x0, x1, y0, y1, nbx)) return;
    if (h.rose) {
        x0 = y0 = -y1;
        x1 = y1;
        set_type(nb, what == 1 ? 5 : what == 2 ? 3 : 2);
        std::string label = ("N = " + std::to_string(kept)).substr(0, 9);
        int on = 1, index = 6;
        shstlabel(label, on, index, nb, 1);
    } else {
        set_type(nb, 1);
    }
    framed(pass, isub, nb, x0, x1, y0, y1);
}

// Stage 3: the dip weighted by the area of its intervals, with the plain dip
// drawn over it on one y scale.  A weighting that fails leaves the weighted
// histogram empty and the panel out.
void weighted_stage(FsdPass& pass, int isub) {
    const int nbw = vokhisblk.ihstdip2, nbi = vokhisblk.ihstdip;
    if (!hstweight(nbw, nbi, 2)) {
        hstclear(nbw);
        return;
    }
    list_if_asked(nbw);
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int nbx = nbw;
    if (!ghstsize(x0, x1, y0, y1, nbx)) return;
    int nb5 = nbi;
    shstyext(y0, y1, nb5, 1);
    set_type(nbw, 1);
    set_type(nbi, 1);
    // The plain dip shares the weighted frame and its y scale: only its
    // values are drawn, so that its own axis title does not print over the
    // weighted one.
    framed(pass, isub, nbw, x0, x1, y0, y1, nbi);
}

// Stage 5 (page 230): one histogram per coordinate, in their stored unit.
void coordinate_stage() {
    const Fsblk1& b = fsblk1;
    if (b.nccfs < 1 || b.nccfs > 3) return;
    const int nbs[3] = {vokhisblk.ihstlon, vokhisblk.ihstlat, vokhisblk.ihstdep};
    const int subs[3] = {15, 14, 13};
    const int n = std::clamp(b.nfs, 0, kMaxFs);
    for (int c = 1; c <= b.nccfs; ++c) {
        const int nb = nbs[c - 1];
        if (!b.jfsacol.valid(b.ivccfs(c))) continue;
        const int col = b.jfsacol(b.ivccfs(c));
        if (!fsblk1.rfs.valid(1, col)) continue;
        hstclear(nb);
        hstadd(b.rfs.ptr(1, col), n, nb);
        hstcompend(nb);
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        int nbx = nb;
        if (!ghstsize(x0, x1, y0, y1, nbx)) continue;
        set_type(nb, 1);
        int isub = subs[c - 1];
        ssubplot(isub, 1);
        float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, a = 0, b2 = 0, c2 = 0, d = 0;
        int iso = 0;
        sus2cm3(xcm0, ycm0, xl, yl, a, b2, c2, d, iso, 3);
        iso = 0;
        sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, iso, 1);
        draw(nb);
    }
}

}  // namespace

void histogram_stages(FsdPass& pass) {
    const Fsblk1& b = fsblk1;
    if (pass.choice == 230) {
        coordinate_stage();
        return;
    }
    const HistPanels h = panels_of(pass.choice);
    if (b.lfsflag(2)) {
        if (h.strike != 0) angle_stage(pass, vokhisblk.ihstazi, 1, h.strike, h);
        if (h.fill_dip) angle_stage(pass, vokhisblk.ihstdip, 2, h.dip, h);
        if (h.wdip != 0) weighted_stage(pass, h.wdip);
    }
    if (b.lfsflag(1) && h.rake != 0) angle_stage(pass, vokhisblk.ihstrak, 3, h.rake, h);
}

}  // namespace vok

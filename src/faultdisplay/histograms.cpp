// Histogram stages of the fault display: strike, dip, area-weighted dip and
// rake histograms or rose diagrams of the active plane or of all planes, and
// the histograms of the data coordinates (page 230).
#include <algorithm>
#include <string>
#include <vector>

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

// Makes isub current with the user window x0..x1 by y0..y1 in its stored box
// (unequal scales).
void window(int isub, float x0, float x1, float y0, float y1) {
    ssubplot(isub, 1);
    float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
    int iso = 0;
    sus2cm3(xcm0, ycm0, xl, yl, a, b, c, d, iso, 3);
    iso = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, iso, 1);
}

// Frame and counts of histogram nb in the current subplot.
void draw(int nb) {
    hstfrmplt(nb);
    hstvalplt(nb);
}

void set_type(int nb, int type) {
    shstplotype(type, nb, 1);
}

// Strike (what 1), dip (2) or rake (3) of the planes used into nb, added as
// one set so that values outside the axis are reported in one box.  The
// angles are counted in the degrees they were read in: 10 stays 10 and opens
// the bin 10..15.
void fill_angles(const FsdPass& pass, int nb, int what, bool all_planes) {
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
}

// Stages 1, 2 and 4: one angle histogram in subplot isub (0: filled only).
void angle_stage(const FsdPass& pass, int nb, int what, int isub, const HistPanels& h) {
    if (what != 3) {
        std::string label;
        int on = 0, index = 5;
        shstlabel(label, on, index, nb, 3);
        label = what == 1 ? "Strike" : "Dip";
        index = 5;
        shstlabel(label, on, index, nb, 1);
    }
    fill_angles(pass, nb, what, h.all_planes);
    if (isub == 0) return;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int nbx = nb;
    if (!ghstsize(x0, x1, y0, y1, nbx)) return;
    if (h.rose) {
        x0 = y0 = -y1;
        x1 = y1;
        set_type(nb, what == 1 ? 5 : what == 2 ? 3 : 2);
        std::string label = ("N = " + std::to_string(fsblk1.nfs)).substr(0, 9);
        int on = 1, index = 6;
        shstlabel(label, on, index, nb, 1);
    } else {
        set_type(nb, 1);
    }
    window(isub, x0, x1, y0, y1);
    draw(nb);
}

// Stage 3: the dip weighted by the area of its intervals, with the plain dip
// drawn over it on one y scale.  A weighting that fails leaves the weighted
// histogram empty and the panel out.
void weighted_stage(int isub) {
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
    window(isub, x0, x1, y0, y1);
    draw(nbw);
    set_type(nbi, 1);
    // The plain dip shares the weighted frame and its y scale: only its
    // values are drawn, so that its own axis title does not print over the
    // weighted one.
    hstvalplt(nbi);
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
        window(subs[c - 1], x0, x1, y0, y1);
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
        if (h.wdip != 0) weighted_stage(h.wdip);
    }
    if (b.lfsflag(1) && h.rake != 0) angle_stage(pass, vokhisblk.ihstrak, 3, h.rake, h);
}

}  // namespace vok

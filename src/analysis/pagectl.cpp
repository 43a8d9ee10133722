// Page control of the analysis loops: the confirmation of many pages and the
// question between two pages.
#include <algorithm>
#include <functional>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/pages.hpp"
#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "axes/intaxis.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "histo/draw.hpp"
#include "histo/fill.hpp"
#include "histo/table.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/transform.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {
// Only a count above 20 raises the question; a loop of exactly 20 pages is drawn without asking.
constexpr int kManyPages = 20;
// The menu code that makes next_page return false and so ends the loop of pages.
constexpr int kStopLoop = 99;
constexpr int kPageWidth = 45;  // the page question's items: label, dots and code
}  // namespace

namespace {

// Number axis iaxis over start .. end (integers), rounded by the rule for
// counts when autoscale; label replaces the stored one when given.
void number_axis(int iaxis, int start, int end, bool autoscale, const char* label) {
    // Every setting of the axis is fetched from the catalogue first (mode 3) and written back
    // whole (mode 1), so whatever this function does not change keeps the catalogue's value.
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
    std::string walab(kAxisLabel, ' ');
    int nawdig = 0, nasub = 0, nlab = 0;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasub, nlab, iaxis, 3);
    if (autoscale) {
        int step = 0;
        // int2ax2 may move start and end in place and gives the step, which becomes the annotation
        // increment waud.
        int2ax2(start, end, step, nasub, nlab, start, end, 0, 110);
        waud = static_cast<float>(step);
    }
    // The user and annotation ranges are both set to the same ends, which may be the rounded ones.
    usa1 = wau1 = static_cast<float>(start);
    usa2 = wau2 = static_cast<float>(end);
    if (label) walab = pad(label, kAxisLabel);
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasub, nlab, iaxis, 1);
}

}  // namespace

void number_axes(const Fsxsttvisit& v) {
    const Fsxsttanal& a = fsxsttanal;
    // For nfs = 12 the axis runs 0 .. 13, one empty slot beyond each end of the data; a negative
    // count is taken as 0, giving 0 .. 1.
    number_axis(kAxFault, 0, std::max(fsblk1.nfs, 0) + 1, a.lautoaxfs,
                fsblk1.nmultfs == 1 ? "Fault & Slip nb" : "Fault Plane Solution nb");
    // For tensors 5 .. 9 the axis runs 4 .. 10; a null label keeps the catalogue's own.
    number_axis(kAxTensor, v.itens1 - 1, v.itens2 + 1, a.lautoaxstt, nullptr);
}

void scratch_axis(int templ, float lo, float hi, const std::string& label, float waud, int nawdig, int nasub) {
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, inc = 0, walas = 0;
    std::string walab(kAxisLabel, ' ');
    int dig = 0, nsub = 0, nlab = 0;
    // Only the template is read; the result is written to kAxScratch, so the template axis stays
    // untouched.
    s1axis1(usa1, usa2, wau1, wau2, inc, walas, walab, dig, nsub, nlab, templ, 3);
    usa1 = wau1 = lo;
    usa2 = wau2 = hi;
    walab = pad(label, kAxisLabel);
    // The defaults of -1 keep the template's values, while 0 is a real replacement.
    if (waud >= 0.0f) inc = waud;
    if (nawdig >= 0) dig = nawdig;
    if (nasub >= 0) nsub = nasub;
    s1axis1(usa1, usa2, wau1, wau2, inc, walas, walab, dig, nsub, nlab, kAxScratch, 1);
}

void stereo_label(int index, const std::string& text) {
    std::string t = text;
    int on = 1, k = index;
    srepstereolabel1(t, on, k, 1);
}

float nets_apart_height(int left, int right, const std::function<void(int)>& labels) {
    float h0 = plt2blk.txtheight;  // read, not fetched: a fetch is sent to the device again
    float h = h0;
    // f takes 1.0, 0.95, ... 0.6, so at most nine heights are tried, and the last one stays even
    // when the labels still touch.
    for (float f = 1.0f; f > 0.575f; f -= 0.05f) {
        h = h0 * f;
        // The first pass measures at the current height without sending it to the device.
        if (f < 1.0f) stextsize(h, 1);
        bool apart = true;
        // Both label rows, upper and lower corner, must keep apart; one failing row lowers the
        // height for both.
        for (const bool upper : {true, false}) {
            float l1 = 0, r1 = 0, l2 = 0, r2 = 0;
            int s = left;
            ssubplot(s, 1);
            labels(left);
            repstereo_corner_extent(upper, l1, r1);
            s = right;
            ssubplot(s, 1);
            labels(right);
            repstereo_corner_extent(upper, l2, r2);
            // The gap is the left edge of the right net's labels minus the right edge of the left
            // net's, in cm.
            apart = apart && l2 - r1 >= kNetsApart;
        }
        if (apart) break;
    }
    // The caller's height is restored here; applying the returned height is left to the caller.
    if (h != h0) stextsize(h0, 1);
    return h;
}

void fault_net_beside_axes(int nfault, int it, const std::function<void()>& draw) {
    const std::string title1 = fsblk2.titlefs.str();
    float h0 = plt2blk.txtheight;  // read, not fetched: a fetch is sent to the device again
    float h = nets_apart_height(3, 6, [&](int isub) {
        if (isub == 3)
            spfslabels(1, true, nfault, title1, fsblk2.filefs);
        else
            tensor_axes_labels(it);
    });
    // The lowered height holds only while draw() runs.
    if (h != h0) stextsize(h, 1);
    draw();
    if (h != h0) stextsize(h0, 1);
}

void tensor_axes_labels(int it) {
    const Sttblk1& b = sttblk1;
    const int jid = stt_col(b.ividstt, 2), jr0 = stt_col(b.ivr0, 1);
    // A column index not above zero means the column is absent, and then id 0 is shown (and r0 0
    // below).
    const int id = jid > 0 ? b.istt(it, jid) : 0;
    srepstereo0(7);
    stereo_label(4, "S1,S2,S3");
    stereo_label(6, sttblk2.filestt);
    std::string t(4, ' ');
    int n = 0;
    // Only the first n characters written into t are used.
    intg2char(t, n, 4, id);
    stereo_label(5, pad("ID = " + t.substr(0, static_cast<std::size_t>(n)), 9));
    t.assign(4, ' ');
    real2charf1(t, n, 2, 4, jr0 > 0 ? b.rstt(it, jr0) : 0.0f);
    stereo_label(3, pad("r0 = " + t.substr(0, static_cast<std::size_t>(n)), 9));
}

void tensor_axes_net(int isub, int it, bool labelled) {
    const Sttblk1& b = sttblk1;
    const int jid = stt_col(b.ividstt, 2);
    const int id = jid > 0 ? b.istt(it, jid) : 0;
    // The labels must be set before repstereo draws the net, because repstereo draws them with it.
    tensor_axes_labels(it);
    ssubplot(isub, 1);
    repstereo();
    for (int i = 1; i <= 3; ++i) {
        // Axis i uses the symbol pair at 2i-1 and 2i: S1 takes 1 and 2, S3 takes 5 and 6.
        int s1 = b.isymbstt(2 * i - 1), s2 = b.isymbstt(2 * i);
        sdspaxsymb(s1, s2, 1);
        const int ja = stt_col(b.ivazstt(i), 1), jp = stt_col(b.ivplstt(i), 1);
        // An axis lacking either its azimuth or its plunge column gets its symbols set but no
        // mark.
        if (ja > 0 && jp > 0) {
            const float az = b.rstt(it, ja), pl = b.rstt(it, jp);
            axis_marks(&az, &pl, &id, 1, labelled);
        }
    }
}

namespace {
// The frame of histogram nb (axes or rose) from the histogram library.
void histogram_frame(int nb) {
    hstfrmplt(nb);
}
}  // namespace

void histogram_panel(int isub, int nb, const float* values, int n) {
    // The histogram is cleared, filled and completed before its size is asked for.
    hstclear(nb);
    hstadd(values, n, nb);
    hstcompend(nb);
    ssubplot(isub, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, xu1 = 0, xu2 = 0, yu1 = 0, yu2 = 0;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, xu1, xu2, yu1, yu2, iso, 3);
    // With no size the function returns with the subplot selected but its window unchanged and
    // nothing drawn.
    if (!ghstsize(xu1, xu2, yu1, yu2, nb)) return;
    // An empty histogram with yu1 = yu2 = 0 gets yu2 = 1, so the window has height.
    yu2 = std::max(yu2, std::max(yu1 + 1.0f, 1.0f));
    iso = 0;
    sus2cm3(x0, y0, xl, yl, xu1, xu2, yu1, yu2, iso, 1);
    histogram_frame(nb);
    hstvalplt(nb);
}

void mohr_window() {
    float x0 = 0, y0 = 0, xl = 0, yl = 0, xu1 = 0, xu2 = 0, yu1 = 0, yu2 = 0;
    int iso = 0;
    // The fetch keeps the origin and centimetre box; only the user ranges and iso are replaced.
    sus2cm3(x0, y0, xl, yl, xu1, xu2, yu1, yu2, iso, 3);
    xu1 = 0.0f;
    xu2 = 1.0f;
    yu1 = 0.0f;
    yu2 = 0.5f;
    iso = 1;
    sus2cm3(x0, y0, xl, yl, xu1, xu2, yu1, yu2, iso, 1);
}

void framed_box(int ix, int iy, BoxSides sides) {
    s1bx2ax(ix, iy, 1, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, xu1 = 0, xu2 = 0, yu1 = 0, yu2 = 0;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, xu1, xu2, yu1, yu2, iso, 3);
    // The axes' bounds are read into the user window, x from ix and y from iy.
    g1axbd(xu1, xu2, ix);
    g1axbd(yu1, yu2, iy);
    iso = 0;
    sus2cm3(x0, y0, xl, yl, xu1, xu2, yu1, yu2, iso, 1);
    if (sides == BoxSides::both || sides == BoxSides::title_right) {
        // The second argument puts the title on the right only for title_right.
        d1bx2d(1, sides == BoxSides::title_right);
        return;
    }
    // One side a plain line for this box only.
    int bx = 0, by = 0, bl = 0, br = 0, bb = 0, bt = 0, clip = 0, mark = 0;
    std::string label(25, ' ');
    // The box settings are fetched, one side set to 0 for this drawing, and put back at the end so
    // later boxes keep both sides.
    s1bx2d(bx, by, bl, br, bb, bt, clip, mark, label, 1, 3);
    int plain = 0;
    if (sides == BoxSides::left)
        s1bx2d(bx, by, bl, plain, bb, bt, clip, mark, label, 1, 1);
    else
        s1bx2d(bx, by, plain, br, bb, bt, clip, mark, label, 1, 1);
    d1bx2d(1);
    s1bx2d(bx, by, bl, br, bb, bt, clip, mark, label, 1, 1);
}

bool pages_confirmed(int npages) {
    if (npages <= kManyPages) return true;
    warning_box(kFsxsttanaly, {Ln().j("pages to draw =").i(npages, 8).s, "one page per tensor or fault-tensor pair"});
    return ask_yes("draw all these pages", false);
}

bool next_page() {
    if (!iocom.lplotop) return true;
    Menu m{kFsxsttanaly, "your choice", 0};
    m.head = MenuHead::none;
    m.tail = false;
    m.body_at_level2 = true;
    m.unknown = Unknown::pass;  // refused below, with its own box
    m.text("IT IS SUGGESTED TO CLEAR THE PLOT").text("You can:");
    m.item(0, "clear the window / add a page to the file ", "", kPageWidth);
    m.item(1, "close the window / file and open a new one ", "", kPageWidth);
    m.item(2, "append to the current window / file ", "", kPageWidth);
    m.item(kStopLoop, "stop these pages ", "", kPageWidth);
    // Asked until the answer is one of the four (the end of input ends the
    // run); the menu is shown once.
    for (int c = m.ask();; c = m.answer()) {
        if (c == kStopLoop) return false;
        // Code 0 starts a new page, 1 closes the plot and opens "Next_plot", 2 changes nothing.
        if (c == 0) intnewpage();
        if (c == 1) {
            plend();
            plinit("Next_plot", 2);
        }
        // The open-plot flag as it stands after the choice is returned, not simply true.
        if (c >= 0 && c <= 2) return iocom.lplotop;
        // Any other code, such as 5, gets this box and a new answer, without the menu being shown
        // again.
        error_box(kFsxsttanaly, {Ln().j("your choice =").i(c, 6).s, "outside 0, 1, 2 and 99", "==> RETRYING"});
    }
}

}  // namespace vok

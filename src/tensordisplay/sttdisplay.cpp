// The stress tensor display command: menu, plot step, page captions, pages
// and the listing.
#include "tensordisplay/sttdisplay.hpp"

#include <algorithm>
#include <string>

#include "axes/box.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "histo/blocks.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plotparam.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"
#include "stereo/symbols.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"
#include "tensordisplay/blocks.hpp"
#include "tensordisplay/panels.hpp"
#include "tensordisplay/regime.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {
namespace {

constexpr RoutineId kSttdisplay{"sttdisplay ", "11.0", "02-10-2009"};
// Bounds the menu loop: after this many passes without choice 99, sttdisplay returns as if the
// user had exited.
constexpr int kMaxPasses = 100000;  // menu passes of one visit
const std::string kDashes30(30, '-');

// Falls back to table index 0 when idtypstt rejects itypstt, so the warning in sttdisplay always
// reads an existing type entry.
int type_index() {
    const Sttblk1& b = sttblk1;
    return b.idtypstt.valid(b.itypstt) ? b.itypstt : 0;
}

// The view of one visit: the whole set (at most 800 tensors) and its columns.
SttView entry_view() {
    // stt_col returns 0 for a variable the current type lacks, so every column left 0 here means
    // absent, and axes_ok, r0_ok and shsv_ok test for exactly that.
    const Sttblk1& b = sttblk1;
    SttView v;
    for (int k = 1; k <= 3; ++k) {
        v.jazs(k) = stt_col(b.ivazstt(k), 1);
        v.jpls(k) = stt_col(b.ivplstt(k), 1);
    }
    // jcc holds three entries, so a count outside 0..3 is clamped before it is used as a loop
    // bound.
    v.ncc = std::clamp(b.nccstt, 0, 3);
    for (int c = 1; c <= v.ncc; ++c) v.jcc(c) = stt_col(b.ivccstt(c), 1);
    v.jr0 = b.lsttflag(2) ? stt_col(b.ivr0, 1) : 0;
    v.jid = stt_col(b.ividstt, 2);
    v.jisv = b.lsttflag(3) ? stt_col(b.ivisv, 2) : 0;
    v.i1 = 1;
    // The range starts as the whole set, cut at kMaxStt: with nstt 1200 it is 1..800; an empty set
    // still gets 1..1.
    v.i2 = b.nstt >= 1 ? std::min(b.nstt, kMaxStt) : 1;
    return v;
}

// Called before the menu and again after each action, so changes made through items 33, 66, 67 and
// 68 reach the page drawn in the same pass.
void settings_to_view(SttView& v) {
    const Sttdisppar& p = sttdisppar;
    v.iplotid = p.iplotid;
    v.icoordplt = p.icoordplt;
    v.lautoax = p.lautoax;
    v.lhstlist = p.lhstlist;
}

// Plot pages that use axes need all six azimuth and plunge columns and flag 1.
bool axes_ok(const SttView& v) {
    for (int k = 1; k <= 3; ++k)
        if (v.jazs(k) == 0 || v.jpls(k) == 0) return false;
    return sttblk1.lsttflag(1);
}
bool r0_ok(const SttView& v) {
    return v.jr0 != 0;
}
// The regime page needs both the r0 column and the iSv column of an extended Sh/Sv type.
bool shsv_ok(const SttView& v) {
    return v.jr0 != 0 && v.jisv != 0;
}

const char* tf(bool b) {
    return b ? "T" : "F";
}

Menu display_menu(const SttView& v) {
    const Sttdisppar& p = sttdisppar;
    Menu m{kSttdisplay, "your choice", kMenuUnknown};
    m.unknown = Unknown::pass;
    m.body_at_level2 = m.tail_at_level2 = true;
    m.text(kDashes30).text("PLOT:").text("plot file name : " + p.plfilnam);
    m.item(10, "open plot file  ").item(11, "Modify scale and layout ").item(12, "Modify plot attributes ");
    m.item(20, "close file = end plot ");
    m.text(kDashes30).text("REPRESENTATION:");
    m.item(31, "Modify stereo projection ").item(32, "Modify histogram ");
    m.item(33, "Histogram list with plot ", tf(p.lhstlist));
    m.item(40, "Triangular projection ").item(41, "Triangular frame ");
    // Prints the status of the tensor set inside the menu, between the representation items and
    // the stress parameters.
    m.block([] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("STRESS PARAMETERS");
    m.text("nb of tensors to display: " + fmt_i(v.n(), 6));
    m.item(61, "initial tensor to display ", fmt_i(v.i1, 6));
    m.item(62, "final   tensor to display ", fmt_i(v.i2, 6));
    m.item(65, "stress axis symbol ").item(66, "plot stress id ", fmt_i(p.iplotid, 3));
    m.item(67, "Coord to plot ", fmt_i(p.icoordplt, 3)).item(68, "auto scale stress axis ", tf(p.lautoax));
    m.text(kRule43).text("PLOT STRESS TENSOR");
    // Coordinate pages need axes and at least one coordinate; each plot item below takes the
    // matching check as its last argument.
    const bool r0 = r0_ok(v), ax = axes_ok(v), cc = ax && v.ncc >= 1;
    m.item(100, "Si+ r0 + Yreg + Froh ", "", 29, r0).item(102, "Si+ r0 + Yreg + Froh cc ", "", 29, r0);
    m.item(101, "Si+ r0 his + Yreg + Froh", "", 29, r0);
    m.item(200, "Histogram  az,plg Si ", "", 29, ax).item(201, "Histogram  az,plg Si cmp ", "", 29, ax);
    m.item(205, "Polar plot az,plg Si ", "", 29, ax).item(206, "Polar plot az,plg Si cmp ", "", 29, ax);
    m.item(210, "Histo plg + corr Si ", "", 29, ax).item(215, "Polar plg + corr Si ", "", 29, ax);
    m.item(221, "S1(az,plunge,coord) ", "", 29, cc).item(222, "S2(az,plunge,coord) ", "", 29, cc);
    m.item(223, "S3(az,plunge,coord) ", "", 29, cc).item(230, "coords histo ", "", 29, cc);
    m.item(600, "Tectonic regime plot ", "", 29, shsv_ok(v)).item(700, "Frohlich triangles ", "", 29, ax);
    m.item(800, "Parameters screen list ", "", 29, r0);
    m.text(kRule43).item(99, "EXIT ", "", 31);
    return m;
}

// Defaults of the command and of the regime frame.
void set_defaults() {
    submenuhead(kSttdisplay);
    say("INITIALIZING STRESS DATA DISPLAY");
    // Every display setting goes back to its default-constructed value, including the plot file
    // name shown by the menu.
    sttdisppar = Sttdisppar{};
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    std::string l1(5, ' '), l2(15, ' ');
    int i = 0, j = 0, k = 0, l = 0;
    srepyregime(a, b, c, l1, i, d, j, e, f, g, l2, k, h, l, 5);
}

// The stereonet frame and box 1 to their defaults, the title on the angle
// histograms.
void reset_frames() {
    srepstereo0(5);
    // The title label is set on both the azimuth and the dip histogram.
    for (int nb : {vokhisblk.ihstazi, vokhisblk.ihstdip}) {
        std::string t = title_label(sttblk2.titlestt.view());
        int on = 1, idx = 7;
        shstlabel(t, on, idx, nb, 1);
    }
    int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
    std::string lab(25, ' ');
    s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, lab, 1, 5);
}

// The caption of page `command`: the run at the upper right, the data set at
// the upper left.
void caption(int command) {
    int isub = 16, j0 = 0;
    ssubplot(isub, 1);
    stextalign(j0, 3);
    int j = -3;
    stextalign(j, 1);
    cmplotruninfo10(19.0f, 28.0f, command);
    j = -1;
    stextalign(j, 1);
    cmplotdatainfo0(stt_summary(), 2.0f, 28.0f);
    stextalign(j0, 1);
}

void page(const SttView& v, int c) {
    if (sttblk1.nstt < 1) return;  // the caption alone
    // panel_stereonets records the left edge of each right-column net in panel_room, so it is
    // cleared first and nothing carries over from the previous page.
    panel_room() = PanelRoom{};
    const bool ax = axes_ok(v), r0 = r0_ok(v);
    // Pages 100, 101 and 102 are summaries: they combine stereonets with the regime and triangle
    // panels drawn further down.
    const bool summary = c == 100 || c == 101 || c == 102;
    if (ax && summary) panel_stereonets(v, c);
    if (ax && (c == 200 || c == 201 || c == 205 || c == 206 || c == 210 || c == 215)) panel_axis_histograms(v, c);
    if (r0 && c == 101) panel_r0_histogram(v);
    if (r0 && (c == 100 || c == 102)) panel_r0_sequence(v);
    if (ax && c >= 221 && c <= 223) {
        // Coordinate 0 means none chosen; otherwise pages 221..223 map to axes 1..3 through c -
        // 220, so page 222 plots S2.
        if (v.icoordplt == 0)
            warning_box(kSttdisplay,
                        {"IMPROPER COORD SET UP", "Coord to plot   = " + fmt_i(v.icoordplt, 3),
                         "Coord available = " + fmt_i(v.ncc, 3), "NEED TO SET THE COORD TO USE", "===> NO ACTION"});
        else
            panel_axis_coordinate(v, c - 220);
    }
    // Only this page checks nothing but the coordinate count; it does not need the axes.
    if (c == 230 && v.ncc >= 1) panel_coordinate_histograms(v);
    if (shsv_ok(v) && (c == 600 || summary)) panel_regime(v, c == 600 ? 20 : 8);
    if (ax && (c == 700 || summary)) panel_triangle(v, c == 700 ? 20 : 7);
}

// A bounded question for the display range; an empty interval is refused.
bool ask_range(int& value, const char* prompt, int lo, int hi) {
    // Callers pass bounds that keep i1 <= i2: with i1 5 and i2 20, item 61 accepts 1..20 and item
    // 62 accepts 5..min(nstt, 800); with nstt 0, item 62 gets 1..0 and is refused.
    if (lo > hi) {
        warning_box(kSttdisplay, {"no tensor has been saved", "===> NO ACTION"});
        return false;
    }
    value = ask_int(prompt, value, lo, hi);
    return true;
}

}  // namespace

void sttlist(int i1, int i2) {
    const Sttblk1& b = sttblk1;
    // Columns are resolved once; a missing one prints as zero (r0 0.000, angles 0.0) rather than
    // reading column 0.
    const int jth = stt_col(b.ivtheta, 1), jph = stt_col(b.ivphi, 1), jps = stt_col(b.ivpsi, 1);
    const int jr0 = stt_col(b.ivr0, 1);
    const std::string eq(20, '=');
    say(eq);
    // Angles are stored in radians and printed in degrees with one decimal.
    auto angle = [&](int k, int j) { return fmt_f(j != 0 ? deg(b.rstt(k, j)) : 0.0f, 6, 1); };
    for (int k = i1; k <= i2; ++k) {
        say("Stress tensor no. " + fmt_i(k, 6));
        say("r0  = " + fmt_f(jr0 != 0 ? b.rstt(k, jr0) : 0.0f, 6, 3));
        say(fmt_a("theta", 6) + " " + fmt_a("phi", 6) + " " + fmt_a("psi", 6));
        say(angle(k, jth) + " " + angle(k, jph) + " " + angle(k, jps));
        say("  Si   azimut plunge");
        for (int i = 1; i <= 3; ++i)
            say("  " + fmt_i(i, 2) + "   " + angle(k, stt_col(b.ivazstt(i), 1)) + " " +
                angle(k, stt_col(b.ivplstt(i), 1)));
        say(eq);
    }
}

void sttdisplay(int mode) {
    if (mode == 4 || mode == 5) {
        set_defaults();
        return;
    }
    Sttdisppar& p = sttdisppar;
    const Sttblk1& b = sttblk1;
    // Types without stress axes are refused before any view or plot state is touched.
    if (!b.lsttflag(1)) {
        const int ityp = type_index();
        warning_box(kSttdisplay,
                    {"Data name = " + sttblk2.typsttnam(ityp).str(), "Data ID   = " + fmt_i(b.idtypstt(ityp), 3),
                     "CANNOT DISPLAY THIS DATA TYPE", "===> EXITING WITHOUT ACTION"});
        return;
    }
    SttView v = entry_view();
    // A coordinate chosen under an earlier type can exceed the current one: with icoordplt 3 and a
    // two-coordinate type it becomes 2.
    p.icoordplt = std::min(p.icoordplt, v.ncc);
    ssubinfo(kSttdisplay.name, kSttdisplay.version, kSttdisplay.date, 1, 0);
    // An empty set only warns; the menu still runs so plot and representation settings can be
    // changed.
    if (b.nstt < 1) warning_box(kSttdisplay, {"no tensor has been saved"});
    reset_frames();

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        settings_to_view(v);
        const int c = display_menu(v).ask();
        // Reset every pass because several handlers take it by reference and may write to it.
        int idummy = 0;
        switch (c) {
            case 11:
                svokplot(0);
                break;
            case 12:
                splotparam2(2);
                break;
            case 31:
                sspro(idummy, 2);
                break;
            case 32:
                idummy = 1;
                shstall(idummy, 2);
                break;
            case 33:
                p.lhstlist = ask_yes("whether to print histogram values on screen", p.lhstlist);
                break;
            case 40:
                sfrohproj(idummy, 2);
                break;
            case 41:
                sfrohrep(2);
                break;
            case 61:
                ask_range(v.i1, "initial tensor to analyze", 1, std::min(v.i2, kMaxStt));
                break;
            case 62:
                ask_range(v.i2, "final tensor to analyze", v.i1, std::min(b.nstt, kMaxStt));
                break;
            case 65:
                sstt(2);
                break;
            case 66:
                p.iplotid = ask_int("whether to plot stress id number (0/1)", p.iplotid, 0, 1);
                break;
            case 67:
                p.icoordplt = ask_int("coordinate to use for plot", p.icoordplt, 0, v.ncc);
                break;
            case 68:
                p.lautoax = ask_yes("whether auto-update axis (0/1)", p.lautoax);
                break;
            default:
                break;
        }
        settings_to_view(v);
        const bool pagecmd = c >= 100 && c <= 700;
        // Item 20 closes the plot; a page command on an open plot starts a new page; item 10, or a
        // page command while no plot is open, opens the plot file first.
        if (c == 20)
            plend();
        else if (iocom.lplotop && pagecmd)
            newpage();
        else if (c == 10 || pagecmd)
            plinit(p.plfilnam, 2);
        // lplotop is tested after plinit, so a page is drawn only when the plot is actually open.
        if (pagecmd && iocom.lplotop) {
            caption(c);
            page(v, c);
        }
        // Item 800 lies outside the page range, so the listing never opens or advances the plot;
        // it needs the r0 column.
        if (c == 800 && r0_ok(v)) {
            if (b.nstt < 1)
                warning_box(kSttdisplay, {"no tensor has been saved", "===> NO ACTION"});
            else
                sttlist(v.i1, v.i2);
        }
        // Exit comes last, so item 99 has already passed through the plot handling above.
        if (c == 99) return;
    }
}

}  // namespace vok

// The analysis command: its settings, entry checks, menu and the result
// computation; the pages are in alltensor.cpp, onetensor.cpp and r0pages.cpp.
#include "analysis/fsxsttanalyse.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/blocks.hpp"
#include "analysis/fsxsttwrite.hpp"
#include "analysis/pages.hpp"
#include "analysis/resfile.hpp"
#include "analysis/visit.hpp"
#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/runinfo.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "histo/blocks.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "math/angles.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/sttonfs.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plotmenu.hpp"
#include "stereo/frame.hpp"
#include "stereo/symbols.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr int kWidth = 30;  // menu items: label, dots and code

// ---- columns -----------------------------------------------------------------
// The fault columns: strike, dip and rake of each plane and the id.  False
// when the data do not carry one plane or two with slip.
bool fault_columns(Fsxsttvisit& v) {
    const Fsblk1& b = fsblk1;
    if (!b.lfsflag(1) || b.nmultfs < 1 || b.nmultfs > kMaxPlanFs) return false;
    bool ok = true;
    for (int p = 1; p <= b.nmultfs; ++p) {
        v.jazi(p) = fs_col(b.ivazi(p), 1);
        v.jdip(p) = fs_col(b.ivdip(p), 1);
        v.jrak(p) = fs_col(b.ivrak(p), 1);
        ok = ok && v.jazi(p) > 0 && v.jdip(p) > 0 && v.jrak(p) > 0;
    }
    v.jidfs = fs_col(b.ividfs, 2);
    return ok;
}

// The tensor columns: axes, Euler angles, r0, misfit and id.  False when the
// tensors do not carry axes and r0, or the misfit variable is missing.
bool tensor_columns(Fsxsttvisit& v) {
    const Sttblk1& b = sttblk1;
    if (!b.lsttflag(1) || !b.lsttflag(2)) return false;
    const SttTensorCols c = stt_tensor_cols();
    v.jazs = c.axes.jazs;
    v.jpls = c.axes.jpls;
    v.jtheta = c.theta;
    v.jphi = c.phi;
    v.jpsi = c.psi;
    v.jr0 = c.r0;
    v.jftm = c.ftm;
    v.jidstt = stt_col(b.ividstt, 2);
    return c.complete();
}

// ---- settings ----------------------------------------------------------------
// Planes drawn: the inversion's plane 1 or 2 alone unless both planes are
// displayed, else every plane of the data (each clamped to the planes held).
void plane_rule(Fsxsttvisit& v) {
    const int nmult = std::clamp(fsblk1.nmultfs, 1, kMaxPlanFs);
    if (!fsxsttanal.lbothnp && (v.ifp == 1 || v.ifp == 2)) {
        v.iplan1 = v.iplan2 = std::min(v.ifp, nmult);
    } else {
        v.iplan1 = 1;
        v.iplan2 = nmult;
    }
}

// The attributes of the open plot, and text height 0.5 cm for the pages.
void save_plot_attributes(Fsxsttvisit& v) {
    stextsize(v.textsize0, 3);
    float h = 0.5f;
    stextsize(h, 1);
    sfillcolor(v.ifillcol0, 3);
    stextcolor(v.itextcol0, 3);
    slinecolor(v.ilinecol0, 3);
}

// Page settings put back at every entry: the stereonet frame, the r0,
// average-misfit and misfit histograms as x-y histograms, and box 1.
void reset_page_settings() {
    srepstereo0(5);
    for (int nb : {vokhisblk.ihstr0, vokhisblk.ihstavm, vokhisblk.ihstmis}) {
        int type = 1;
        shstplotype(type, nb, 1);
    }
    int ix = 0, iy = 0, ibl = 0, ibr = 0, ibb = 0, ibt = 0, iclip = 0, imark = 0;
    std::string label(25, ' ');
    s1bx2d(ix, iy, ibl, ibr, ibb, ibt, iclip, imark, label, 1, 5);
}

// ---- plot opening and closing ------------------------------------------------
void plot_close() {
    plend();
}
// Opens the plot (an open one is warned about and appended to); a new plot
// gets text height 0.5 cm and its colours are kept for the pages.
void plot_open(Fsxsttvisit& v) {
    const bool was_open = iocom.lplotop;
    plinit(fsxsttanal.plotfile, 2);
    if (!was_open && iocom.lplotop) save_plot_attributes(v);
}

// The plot before a command: true when the command goes on.
bool plot_rule(Fsxsttvisit& v, int ans) {
    if (ans == 20) {
        plot_close();
        return true;
    }
    const bool page = ans >= 200 && ans <= 500;
    if (iocom.lplotop && page) return next_page();
    if (ans == 30 || page) plot_open(v);
    return true;
}

// ---- the menu ----------------------------------------------------------------
std::string vi6(int n) {
    return fmt_i(n, 6);
}
std::string vf(float x) {
    return fmt_f(x, 6, 3);
}

// The menu of one pass; its body only at output level 2.  The value rows
// ask and store their settings.
Menu analysis_menu(Fsxsttvisit& v) {
    Fsxsttanal& a = fsxsttanal;
    Menu m{kFsxsttanaly, "your choice", kMenuUnknown};
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.unknown = Unknown::pass;  // 100 .. 900 run as commands, shown or not
    m.text(kRule43).text("PLOT PARAMS").text("plot file name : " + std::string(trim(a.plotfile)));
    plot_items(m, {10, 11}, kWidth);
    m.item(12, "modify histograms ", "", kWidth).item(13, "modify axes ", "", kWidth);
    plot_items(m, {15}, kWidth);
    m.value(16, "superpose plots ", a.lsuperpose, "superpose plots").width(kWidth);
    m.item(17, "color code ", vi6(fsxsttparam1.icolorcode), kWidth);
    plot_items(m, {20, 30}, kWidth);
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("FAULT DATA PARAMETERS").text("For single fault analysis only:");
    m.value(51, "initial fault data ", v.ifault1, 6, "initial fault to analyze", 1, std::min(v.ifault2, kMaxFs))
        .width(kWidth);
    m.item(52, "final   fault data ", vi6(v.ifault2), kWidth).item(55, "fault & slip symbols ", "", kWidth);
    m.value(56, "plot fault id ", a.lfsid, 3, "whether to plot fault id number (0/1)", 0, 1).width(kWidth);
    m.value(57, "display both nodal planes ", a.lbothnp, "display both nodal planes").width(kWidth);
    m.value(58, "auto scale fault slip axis ", a.lautoaxfs, "whether auto-update axis (0/1)").width(kWidth);
    m.block([] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("STRESS TENSORS PARAMETERS").text("nb of tensors to display: " + vi6(ntens(v)));
    m.value(61, "initial tensor to display ", v.itens1, 6, "initial tensor to analyze", 1, std::min(v.itens2, kMaxStt))
        .width(kWidth);
    m.item(62, "final   tensor to display ", vi6(v.itens2), kWidth).item(65, "stress axis symbol ", "", kWidth);
    m.value(66, "plot stress id ", a.lsttid, 3, "whether to plot stress id number (0/1)", 0, 1).width(kWidth);
    m.value(68, "auto scale stress axis ", a.lautoaxstt, "whether auto-update axis (0/1)").width(kWidth);
    m.block([&v] {
        float pc = v.pc;
        int iglob = v.iglob, ifp = v.ifp, iftm = v.iftm;
        sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 10);
    });
    m.item(70, "modify inversion parameters", "", kWidth);
    m.text(kRule43).text("FRICTION PARAMETERS");
    m.item(81, "friction angle in deg ", vf(a.phifricdeg), kWidth);
    m.value(82, "friction coefficient ", a.xmufric, 6, 3, "friction coefficient", 0.0f, FLT_MAX).width(kWidth);
    m.item(83, "s0 when fixed (for mu) ", vf(a.s0fixed), kWidth);
    m.value(84, "number of friction lines ", a.nfricline, 3, "number of friction lines to plot", 0, 3).width(kWidth);
    // Shown with a third friction line only; chosen at any time.
    m.item(85, "s0 fracture (intermediate) ", vf(a.s0new), kWidth, a.nfricline > 2);
    m.text(kRule43).text("WRITE RESULTS TO FILE:");
    m.item(100, "Automatic full output ", "", kWidth).item(101, "Interactive output ", "", kWidth);
    m.text(kRule43).text("PLOTS:(fs = fault slip; st = stress tensor)");
    m.text("ALL TENSORS + ALL FAULTS").text(" Stereos fs + st +");
    m.item(200, "  Globl_err histo + r0 ", "", kWidth).item(201, "  Globl_err box   + r0 ", "", kWidth);
    m.text(" Error(fs,st)");
    m.item(210, "  full page ", "", kWidth).item(205, "  + Global Error ", "", kWidth);
    m.text("ONE TENSOR  + ALL FAULTS").text(" Stereos fs + st + Mohr +");
    m.item(300, "  Error histo ", "", kWidth).item(301, "  Error box ", "", kWidth);
    m.item(340, "  Mu activate (fs) ", "", kWidth).item(345, "  Error box + s0,mu activ ", "", kWidth);
    m.item(346, "  Error hst + s0,mu activ ", "", kWidth);
    m.text(" Stereos fs + st +");
    m.item(310, "  Error + Cum Error (fs) ", "", kWidth).item(320, "  Error + s0 activ  (fs) ", "", kWidth);
    m.item(330, "  Error + r0 match  (fs) ", "", kWidth).item(370, "  Error + rakes     (fs) ", "", kWidth);
    m.text(" 3 boxes");
    m.item(350, "  Drake P1 + P2 + Error ", "", kWidth).item(351, "  r0mtch + s0actv + Error ", "", kWidth);
    m.item(352, "  muactiv + rakes + Error ", "", kWidth).item(360, " Stereos fs by error ", "", kWidth);
    m.text("ONE FAULT  + ONE TENSOR");
    m.item(400, " r0 dependence ", "", kWidth).item(401, " r0 dependence ", "", kWidth);
    m.text(kRule43).item(99, "EXIT ", "", kWidth);
    return m;
}

// Item 17: the colour code of the faults, asked within 0..2 under its menu.
void colour_code_menu() {
    int& code = fsxsttparam1.icolorcode;
    Menu m{kFsxsttanaly, "color code", code};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 2;
    m.text(kRule43).text("current code = " + vi6(code));
    m.item(0, "no color ", "", kWidth).code_field(2);
    m.item(1, "color codes nodal plane # ", "", kWidth).code_field(2);
    m.item(2, "color codes misfit error ", "", kWidth).code_field(2);
    m.text(kRule43);
    code = m.ask();
}

void no_data() {
    warning_box(kFsxsttanaly, {Ln().j("number of fault data   =").i(fsblk1.nfs, 6).s,
                               Ln().j("number of saved tensor =").i(sttblk1.nstt, 6).s, "NO DATA ==> NO ACTION"});
}

// The histogram settings (item 12).
void histogram_menu() {
    int iswitch = 1;
    shstall(iswitch, 2);
}

// The refusal of a real at an open end of [lo, hi] (open_lo: lo itself
// refused, open_hi: hi itself): the question, the value and the interval in
// an error box, and a retry.
std::function<void(float)> refused_at_end(std::string_view prompt, float lo, float hi, bool open_lo, bool open_hi) {
    return [=](float x) {
        error_box(kFsxsttanaly, {Ln().j(prompt).s, Ln().j("value =").f(x, 10, 3).s,
                                 std::string(open_lo ? "outside (" : "outside [") + fmt_f(lo, 6, 3) + "," +
                                     fmt_f(hi, 6, 3) + (open_hi ? ")" : "]"),
                                 "==> RETRYING"});
    };
}

// An s0 in (0, 1]: 0 is refused and asked again.
float ask_s0(std::string_view prompt, float cur) {
    return ask_real_where(
        prompt, cur, 0.0f, 1.0f, [](float x) { return x > 0.0f; }, refused_at_end(prompt, 0.0f, 1.0f, true, false));
}

// The settings items past the value rows; false when ans is not one.
bool settings_item(Fsxsttvisit& v, int ans) {
    Fsxsttanal& a = fsxsttanal;
    const int nfs = std::min(fsblk1.nfs, kMaxFs);
    const int nstt = std::min(sttblk1.nstt, kMaxStt);
    switch (ans) {
        case 10:
        case 11:
        case 12:
        case 15:
        case 55:
        case 65:
            return stereo_settings_item(ans, histogram_menu);
        case 13:
            snaxis(2);
            return true;
        case 16:
        case 51:
        case 56:
        case 58:
        case 61:
        case 66:
        case 68:
        case 84:
            return true;  // value rows: the menu asked and stored them
        case 17:
            colour_code_menu();
            return true;
        case 52:
            if (nfs < v.ifault1) {
                no_data();
                return true;
            }
            v.ifault2 = ask_int("final fault to analyze", v.ifault2, v.ifault1, nfs);
            return true;
        case 57:
            plane_rule(v);
            return true;
        case 62:
            if (nstt < v.itens1) {
                no_data();
                return true;
            }
            v.itens2 = ask_int("final tensor to analyze", v.itens2, v.itens1, nstt);
            return true;
        case 70:
            sfsinv4(v.pc, v.iglob, v.ifp, v.iftm, iocom.lunout, 2);
            v.nupto = 0;
            plane_rule(v);
            return true;
        case 81: {
            // In [0, 90): 90 degrees would be an infinite coefficient.
            constexpr std::string_view kPrompt = "friction angle in degrees in [0,90]";
            a.phifricdeg = ask_real_where(
                kPrompt, a.phifricdeg, 0.0f, 90.0f, [](float x) { return x < 90.0f; },
                refused_at_end(kPrompt, 0.0f, 90.0f, false, true));
            a.phifric = rad(a.phifricdeg);
            a.xmufric = std::tan(a.phifric);
            return true;
        }
        case 82:
            a.phifric = std::atan(a.xmufric);
            a.phifricdeg = deg(a.phifric);
            return true;
        case 83:
            a.s0fixed = ask_s0("fixed s0 value in [0,1]", a.s0fixed);
            return true;
        case 85:
            a.s0new = ask_s0("s0 for new fracture in [0,1]", a.s0new);
            return true;
        default:
            return false;
    }
}

// ---- the result computation --------------------------------------------------
// Tensors nupto + 1 .. itens2 against every datum; false when the misfit
// evaluation refused them (its box said why).
bool compute(Fsxsttvisit& v) {
    if (v.nupto >= v.itens2) return true;
    submenuhead(kFsxsttanaly);
    say(kRule43);
    say("COMPUTATION OF");
    say("   Shear and normal stress");
    say("   Angle between shear stress and slip");
    say("   Predicted rake");
    say("   r0 to match rake");
    say("already done up to stress tensor # " + vi6(v.nupto));
    say("Starting new computation:");
    say("   from stress tensor  # " + vi6(v.nupto + 1));
    say("   up to stress tensor # " + vi6(v.itens2));
    sttonfs2(v.nupto + 1, v.itens2, 4);
    for (int t = v.nupto + 1; t <= v.itens2; ++t) {
        if (!fsxstt_current(t, 4)) {
            error_box(kFsxsttanaly, {"COMPUTATION NOT DONE", Ln().j("stress tensor #").i(t, 6).s, "===> NO ACTION"});
            return false;
        }
    }
    v.nupto = v.itens2;
    say("NEW COMPUTATION DONE");
    say(kRule43);
    return true;
}

bool one_tensor_command(int ans) {
    return option_in(ans, {300, 301, 310, 320, 330, 340, 345, 346, 350, 351, 352, 360, 370});
}

void startup() {
    submenuhead(kFsxsttanaly);
    say(pad("INITIALIZING PARAMETERS", 43));
    fsxsttanal_defaults();
}

// Entry checks and preparation of a visit; false when the data are refused.
bool enter(Fsxsttvisit& v) {
    if (!fault_columns(v)) {
        type_refused(kFsxsttanaly, fsblk2.typfsnam, fsblk1.idtypfs, fsblk1.itypfs, "NEED FAULT + SLIP DATA");
        return false;
    }
    if (!tensor_columns(v)) {
        type_refused(kFsxsttanaly, sttblk2.typsttnam, sttblk1.idtypstt, sttblk1.itypstt, "NEED R0 + AXIS DATA");
        return false;
    }
    ssubinfo(kFsxsttanaly.name, kFsxsttanaly.version, kFsxsttanaly.date, 1, 0);
    reset_page_settings();
    v.nupto = 0;
    v.itens1 = 1;
    if (sttblk1.nstt >= 1) {
        v.itens2 = std::min(sttblk1.nstt, kMaxStt);
    } else {
        warning_box(kFsxsttanaly, {Ln().j("number of saved tensor =").i(sttblk1.nstt, 6).s});
        v.itens2 = 1;
    }
    v.ifault1 = 1;
    if (fsblk1.nfs >= 1) {
        v.ifault2 = std::min(fsblk1.nfs, kMaxFs);
    } else {
        warning_box(kFsxsttanaly, {Ln().j("number of fault data =").i(fsblk1.nfs, 6).s});
        v.ifault2 = 1;
    }
    sfsinv4(v.pc, v.iglob, v.ifp, v.iftm, iocom.lunout, 3);
    plane_rule(v);
    if (iocom.lplotop) save_plot_attributes(v);
    return true;
}

// A drawing or writing command: 100 .. 900.
void run_command(Fsxsttvisit& v, int ans) {
    if (fsblk1.nfs < 1 || sttblk1.nstt < 1) {
        no_data();
        return;
    }
    if (!plot_rule(v, ans)) return;
    if (!compute(v)) return;
    v.namsetup.assign(25, ' ');
    v.namdaterr.assign(25, ' ');
    rfsinv1(v.namsetup, v.namdaterr);
    if (ans >= 200) number_axes(v);
    v.icommand = ans;
    if (ans == 200 || ans == 201 || ans == 205 || ans == 210) {
        alltensor_pages(v);
    } else if (one_tensor_command(ans)) {
        fsnx1stanalyse1(v);
        ssubinfo(kFsxsttanaly.name, kFsxsttanaly.version, kFsxsttanaly.date, 1, 0);
    } else if (ans == 400 || ans == 401) {
        r0_dependence_pages(v);
    } else if (ans == 100 || ans == 101) {
        fsxsttwrite(v.nupto, v.itens1, v.itens2, v.ifault1, v.ifault2, 302, ans == 100 ? 1 : 0);
        ssubinfo(kFsxsttanaly.name, kFsxsttanaly.version, kFsxsttanaly.date, 1, 0);
    }
}

}  // namespace

void fsxsttanalyse(int mode) {
    if (defaults_mode(mode)) {
        startup();
        return;
    }
    Fsxsttvisit v;
    if (!enter(v)) return;
    // One answer per pass: bounded by the dialog, whose end of input ends
    // the run.
    for (;;) {
        const int ans = analysis_menu(v).ask();
        if (ans == 99) break;
        if (settings_item(v, ans)) continue;
        if (ans >= 100 && ans <= 900) {
            run_command(v, ans);
        } else if (ans == 20 || ans == 30) {
            plot_rule(v, ans);
        }
    }
    if (iocom.lplotop) stextsize(v.textsize0, 1);
}

}  // namespace vok

// The analysis command: its settings, entry checks, menu and the result
// computation; the pages are in alltensor.cpp, onetensor.cpp and r0pages.cpp.
#include "analysis/fsxsttanalyse.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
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
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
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
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plotparam.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"
#include "stereo/symbols.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr int kWidth = 30;  // menu items: label, dots and code
const std::string kDash43(43, '-');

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
    bool ok = true;
    for (int i = 1; i <= 3; ++i) {
        v.jazs(i) = stt_col(b.ivazstt(i), 1);
        v.jpls(i) = stt_col(b.ivplstt(i), 1);
        ok = ok && v.jazs(i) > 0 && v.jpls(i) > 0;
    }
    v.jtheta = stt_col(b.ivtheta, 1);
    v.jphi = stt_col(b.ivphi, 1);
    v.jpsi = stt_col(b.ivpsi, 1);
    v.jr0 = stt_col(b.ivr0, 1);
    v.jftm = stt_col(b.ivftm, 1);
    v.jidstt = stt_col(b.ividstt, 2);
    return ok && v.jtheta > 0 && v.jphi > 0 && v.jpsi > 0 && v.jr0 > 0 && v.jftm > 0;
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
void item(std::string_view label, int code, std::string value = "") {
    std::string s = dotted(label, code, kWidth);
    if (!value.empty()) s += " " + value;
    say(s);
}
std::string vi6(int n) {
    return fmt_i(n, 6);
}
std::string vi3(int n) {
    return fmt_i(n, 3);
}
std::string vl(bool b) {
    return b ? "T" : "F";
}
std::string vf(float x) {
    return fmt_f(x, 6, 3);
}

void menu_body(const Fsxsttvisit& v) {
    const Fsxsttanal& a = fsxsttanal;
    say(kDash43);
    say("PLOT PARAMS");
    say("plot file name : " + std::string(trim(a.plotfile)));
    item("modify unit conversions ", 10);
    item("modify projection ", 11);
    item("modify histograms ", 12);
    item("modify axes ", 13);
    item("modify plot params ", 15);
    item("superpose plots ", 16, vl(a.lsuperpose));
    item("color code ", 17, vi6(fsxsttparam1.icolorcode));
    item("close file = end plot ", 20);
    item("open plot file  ", 30);
    int ilist = 0;
    fs_status(ilist, iocom.lunout, 1);
    say(kDash43);
    say("FAULT DATA PARAMETERS");
    say("For single fault analysis only:");
    item("initial fault data ", 51, vi6(v.ifault1));
    item("final   fault data ", 52, vi6(v.ifault2));
    item("fault & slip symbols ", 55);
    item("plot fault id ", 56, vi3(a.lfsid));
    item("display both nodal planes ", 57, vl(a.lbothnp));
    item("auto scale fault slip axis ", 58, vl(a.lautoaxfs));
    ilist = 0;
    stt_status(ilist, iocom.lunout, 1);
    say(kDash43);
    say("STRESS TENSORS PARAMETERS");
    say("nb of tensors to display: " + vi6(ntens(v)));
    item("initial tensor to display ", 61, vi6(v.itens1));
    item("final   tensor to display ", 62, vi6(v.itens2));
    item("stress axis symbol ", 65);
    item("plot stress id ", 66, vi3(a.lsttid));
    item("auto scale stress axis ", 68, vl(a.lautoaxstt));
    float pc = v.pc;
    int iglob = v.iglob, ifp = v.ifp, iftm = v.iftm;
    sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 10);
    item("modify inversion parameters", 70);
    say(kDash43);
    say("FRICTION PARAMETERS");
    item("friction angle in deg ", 81, vf(a.phifricdeg));
    item("friction coefficient ", 82, vf(a.xmufric));
    item("s0 when fixed (for mu) ", 83, vf(a.s0fixed));
    item("number of friction lines ", 84, vi3(a.nfricline));
    if (a.nfricline > 2) item("s0 fracture (intermediate) ", 85, vf(a.s0new));
    say(kDash43);
    say("WRITE RESULTS TO FILE:");
    item("Automatic full output ", 100);
    item("Interactive output ", 101);
    say(kDash43);
    say("PLOTS:(fs = fault slip; st = stress tensor)");
    say("ALL TENSORS + ALL FAULTS");
    say(" Stereos fs + st +");
    item("  Globl_err histo + r0 ", 200);
    item("  Globl_err box   + r0 ", 201);
    say(" Error(fs,st)");
    item("  full page ", 210);
    item("  + Global Error ", 205);
    say("ONE TENSOR  + ALL FAULTS");
    say(" Stereos fs + st + Mohr +");
    item("  Error histo ", 300);
    item("  Error box ", 301);
    item("  Mu activate (fs) ", 340);
    item("  Error box + s0,mu activ ", 345);
    item("  Error hst + s0,mu activ ", 346);
    say(" Stereos fs + st +");
    item("  Error + Cum Error (fs) ", 310);
    item("  Error + s0 activ  (fs) ", 320);
    item("  Error + r0 match  (fs) ", 330);
    item("  Error + rakes     (fs) ", 370);
    say(" 3 boxes");
    item("  Drake P1 + P2 + Error ", 350);
    item("  r0mtch + s0actv + Error ", 351);
    item("  muactiv + rakes + Error ", 352);
    item(" Stereos fs by error ", 360);
    say("ONE FAULT  + ONE TENSOR");
    item(" r0 dependence ", 400);
    item(" r0 dependence ", 401);
    say(kDash43);
    item("EXIT ", 99);
    menutail();
}

void colour_code_menu() {
    say(kDash43);
    say("current code = " + vi6(fsxsttparam1.icolorcode));
    say("no color ................... 0");
    say("color codes nodal plane # .. 1");
    say("color codes misfit error ... 2");
    say(kDash43);
    fsxsttparam1.icolorcode = ask_int("color code", fsxsttparam1.icolorcode, 0, 2);
}

void no_data() {
    warning_box(kFsxsttanaly, {Ln().a("number of fault data   =").i(fsblk1.nfs, 6).s,
                               Ln().a("number of saved tensor =").i(sttblk1.nstt, 6).s, "NO DATA ==> NO ACTION"});
}

// A real in [lo, hi] (hi excluded when open_hi), zero excluded when
// open_lo: asked again until one is given (the end of input ends the run).
float ask_bounded(std::string_view prompt, float cur, float lo, float hi, bool open_lo, bool open_hi) {
    for (;;) {
        const float x = ask_real(prompt, cur, lo, hi);
        if ((!open_lo || x > lo) && (!open_hi || x < hi)) return x;
        error_box(kFsxsttanaly, {Ln().a(prompt).s, Ln().a("value =").f(x, 10, 3).s,
                                 std::string(open_lo ? "outside (" : "outside [") + fmt_f(lo, 6, 3) + "," +
                                     fmt_f(hi, 6, 3) + (open_hi ? ")" : "]"),
                                 "==> RETRYING"});
    }
}

// Steps of a settings item; false when ans is not one.
bool settings_item(Fsxsttvisit& v, int ans) {
    Fsxsttanal& a = fsxsttanal;
    const int nfs = std::min(fsblk1.nfs, kMaxFs);
    const int nstt = std::min(sttblk1.nstt, kMaxStt);
    switch (ans) {
        case 10:
            svokplot(0);
            return true;
        case 11: {
            int iproj = 0;
            sspro(iproj, 2);
            return true;
        }
        case 12: {
            int iswitch = 1;
            shstall(iswitch, 2);
            return true;
        }
        case 13:
            snaxis(2);
            return true;
        case 15:
            splotparam2(0);
            return true;
        case 55:
            sfs(2);
            return true;
        case 65:
            sstt(2);
            return true;
        case 16:
            a.lsuperpose = ask_yes("superpose plots", a.lsuperpose);
            return true;
        case 17:
            colour_code_menu();
            return true;
        case 51:
            v.ifault1 = ask_int("initial fault to analyze", v.ifault1, 1, std::min(v.ifault2, kMaxFs));
            return true;
        case 52:
            if (nfs < v.ifault1) {
                no_data();
                return true;
            }
            v.ifault2 = ask_int("final fault to analyze", v.ifault2, v.ifault1, nfs);
            return true;
        case 56:
            a.lfsid = ask_int("whether to plot fault id number (0/1)", a.lfsid, 0, 1);
            return true;
        case 57:
            a.lbothnp = ask_yes("display both nodal planes", a.lbothnp);
            plane_rule(v);
            return true;
        case 58:
            a.lautoaxfs = ask_yes("whether auto-update axis (0/1)", a.lautoaxfs);
            return true;
        case 61:
            v.itens1 = ask_int("initial tensor to analyze", v.itens1, 1, std::min(v.itens2, kMaxStt));
            return true;
        case 62:
            if (nstt < v.itens1) {
                no_data();
                return true;
            }
            v.itens2 = ask_int("final tensor to analyze", v.itens2, v.itens1, nstt);
            return true;
        case 66:
            a.lsttid = ask_int("whether to plot stress id number (0/1)", a.lsttid, 0, 1);
            return true;
        case 68:
            a.lautoaxstt = ask_yes("whether auto-update axis (0/1)", a.lautoaxstt);
            return true;
        case 70:
            sfsinv4(v.pc, v.iglob, v.ifp, v.iftm, iocom.lunout, 2);
            v.nupto = 0;
            plane_rule(v);
            return true;
        case 81:
            a.phifricdeg = ask_bounded("friction angle in degrees in [0,90]", a.phifricdeg, 0.0f, 90.0f, false, true);
            a.phifric = rad(a.phifricdeg);
            a.xmufric = std::tan(a.phifric);
            return true;
        case 82:
            a.xmufric = ask_real("friction coefficient", a.xmufric, 0.0f, FLT_MAX);
            a.phifric = std::atan(a.xmufric);
            a.phifricdeg = deg(a.phifric);
            return true;
        case 83:
            a.s0fixed = ask_bounded("fixed s0 value in [0,1]", a.s0fixed, 0.0f, 1.0f, true, false);
            return true;
        case 84:
            a.nfricline = ask_int("number of friction lines to plot", a.nfricline, 0, 3);
            return true;
        case 85:
            a.s0new = ask_bounded("s0 for new fracture in [0,1]", a.s0new, 0.0f, 1.0f, true, false);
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
    say(kDash43);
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
            error_box(kFsxsttanaly, {"COMPUTATION NOT DONE", Ln().a("stress tensor #").i(t, 6).s, "===> NO ACTION"});
            return false;
        }
    }
    v.nupto = v.itens2;
    say("NEW COMPUTATION DONE");
    say(kDash43);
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
        warning_box(kFsxsttanaly, {Ln().a("number of saved tensor =").i(sttblk1.nstt, 6).s});
        v.itens2 = 1;
    }
    v.ifault1 = 1;
    if (fsblk1.nfs >= 1) {
        v.ifault2 = std::min(fsblk1.nfs, kMaxFs);
    } else {
        warning_box(kFsxsttanaly, {Ln().a("number of fault data =").i(fsblk1.nfs, 6).s});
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
    if (mode == 4 || mode == 5) {
        startup();
        return;
    }
    Fsxsttvisit v;
    if (!enter(v)) return;
    // One answer per pass: bounded by the dialog, whose end of input ends
    // the run.
    for (;;) {
        submenuhead(kFsxsttanaly);
        if (iocom.lwito(2)) menu_body(v);
        int ans = 0, ier = 0;
        ininteg1(ans, "your choice", ier);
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

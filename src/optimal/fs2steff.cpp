// The optimal-stress command: its menu, the tensors it builds from the
// fault-slip data and the names of the new tensor set.
#include "optimal/fs2steff.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "faults/simultfs.hpp"
#include "math/angles.hpp"
#include "math/euler.hpp"
#include "math/matrix.hpp"
#include "optimal/blocks.hpp"
#include "optimal/common.hpp"
#include "optimal/friction.hpp"
#include "optimal/optplot.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/stttype.hpp"

namespace vok {

namespace {

constexpr RoutineId kFs2steff{"fs2steff   ", " 1.0", "12-12-2026"};
constexpr int kPbt = 110;        // item: P, B, T axes (100: optimal stresses)
constexpr int kTypeXyz = 203;    // tensor type of data with x, y, z: Si(Euler)+r0+3cc
constexpr int kTypePlain = 200;  // Si(Euler)+r0

// The data range of one visit.
struct Range {
    int if1eff = 1;  // first datum
    int if2eff = 0;  // last datum
    int neff = 0;    // tensors a computation stores
};

// Columns of the new tensor set, 0 when missing.
struct TensorCols : SttTensorCols {
    int id = 0, label = 0;
    Arr1<int, 3> cc{};
    bool ok(int ncc) const {
        bool all = theta && phi && psi && r0 && ftm && id && label;
        for (int k = 1; k <= ncc; ++k) all = all && cc(k) != 0;
        return all;
    }
};

TensorCols tensor_cols() {
    const Sttblk1& b = sttblk1;
    TensorCols c;
    static_cast<SttTensorCols&>(c) = stt_tensor_cols();
    c.id = stt_col(b.ividstt, 2);
    c.label = stt_col(b.ivlabstt, 3);
    for (int k = 1; k <= b.nccstt && k <= 3; ++k) c.cc(k) = stt_col(b.ivccstt(k), 1);
    return c;
}

// The active plane, within the planes the data carry.
int active_plane() {
    return std::clamp(fsblk1.iplanfs, 1, std::clamp(fsblk1.nmultfs, 1, kMaxPlanFs));
}

// The working-space rule: at most 800 tensors.
void keep_within_table(Range& r) {
    if (r.neff <= kMaxStt) return;
    warning_box(kFs2steff,
                {Ln().j("Size of tensor array         =").i(kMaxStt, 6).s,
                 Ln().j("Initial fault slip to use    =").i(r.if1eff, 6).s,
                 Ln().j("Final   fault slip to use    =").i(r.if2eff, 6).s,
                 Ln().j("Number of tensors to store   =").i(r.neff, 6).s, "==> Working space is too small",
                 "==> RESET VALUES:", Ln().j("Final   fault slip to use    =").i(r.if1eff + kMaxStt - 1, 6).s,
                 Ln().j("Number of tensors to store   =").i(kMaxStt, 6).s});
    r.if2eff = r.if1eff + kMaxStt - 1;
    r.neff = kMaxStt;
}

// The menu of one pass; its body only at output level 2.
Menu steff_menu(const Range& r) {
    Steffset& s = steffset;
    Menu m = opt_menu(kFs2steff);
    opt_plot_section(m, s);
    opt_data_section(m, false);
    m.item(51, "initial fault data to use ", fmt_i(r.if1eff, 6), 30);
    m.item(52, "final   fault data to use", fmt_i(r.if2eff, 6), 30);
    opt_mark_items(m, s, false);
    m.block([] {
        int iplan = fsblk1.iplanfs;
        simultfs(iplan, 10);
    });
    m.item(60, "change active fault plane", "", 30);
    opt_data_section(m, true);
    m.text(Ln().j("nb that will be saved:").i(r.neff, 6).s);
    opt_mark_items(m, s, true);
    opt_friction_items(m, s);
    m.value(7, "arbitrary r0 ", s.r0arb, 6, 3, "arbitrary r0 value", 0.0f, 1.0f).width(30);
    opt_menu_foot(m, "COMPUTE OPTIMAL STRESS ", "COMPUTE P, B, T ");
    return m;
}

// Title and file name of the new set, made from the fault file's name and
// the active plane p.  The file name takes the file's own name, without its
// directories, so that it names a file beside the one the writer picks.
void name_new_set(int p) {
    Sttblk2& t = sttblk2;
    const std::string ptxt = opt_int_text(p, 6);
    const std::string_view file = textlen_view(fsblk2.filefs);
    t.titlestt = "Sf_p" + ptxt + "_" + std::string(file);
    std::string_view base = file;
    if (const std::size_t slash = base.find_last_of('/'); slash != std::string_view::npos)
        base = base.substr(slash + 1);
    t.filestt = std::string(base.substr(0, 15)) + ".Sef.p" + ptxt + ".txt";
}

void summary() {
    const Sttblk2& t = sttblk2;
    say(kRule43);
    say("OPTIMAL STRESS COMPUTED");
    say(kRule43);
    say(Ln().j("NB OF TENSORS SAVED  :").i(sttblk1.nstt, 6).s);
    say(Ln().j("new tensor file name :").a(textlen_view(t.filestt)).s);
    say(Ln().j("new tensor file title:").a(textlen_view(t.titlestt.view())).s);
    menutail();
}

void draw_page(const Range& r) {
    const Steffset& s = steffset;
    OptimalPage pg = opt_page(s);
    pg.fault_first = r.if1eff;
    pg.nfault = r.neff;
    pg.plane = active_plane();
    pg.tensor_first = 1;
    pg.tensor_last = sttblk1.nstt;
    pg.ncount = sttblk1.nstt;
    optimal_plot().page(pg);
}

}  // namespace

void steff_friction(const Friction& f) {
    Steffset& s = steffset;
    s.fric = f;
    s.steffang = -optimal_plane_angle(f);
    yrot(s.se, s.steffang);
}

bool steff_compute(int command, int f1, int f2) {
    const Steffset& s = steffset;
    const Fsblk1& fb = fsblk1;
    const bool xyz = fb.nccfs == 3;
    int id = xyz ? kTypeXyz : kTypePlain;
    stttype(id, 1);
    const TensorCols c = tensor_cols();
    const int jfid = fs_col(fb.ividfs, 2);
    if (!c.ok(xyz ? 3 : 0) || jfid == 0) {
        error_box(kFs2steff, {"DATA COLUMNS NOT SET UP", "===> EXITING WITHOUT ACTION"});
        return false;
    }
    const int p = active_plane();
    const bool pbt = command == kPbt;
    const Mat3& turn = pbt ? s.qe : s.se;
    const std::string_view prefix = pbt ? "PBT<-fs." : "Sf<-fs.";
    const int a = std::max(f1, 1);
    const int n = std::max(0, std::min({f2 - a + 1, fb.nfs - a + 1, kMaxStt}));

    Sttblk1& b = sttblk1;
    Sttblk2& t = sttblk2;
    submenuhead(kFs2steff);
    say(pbt ? "Computing: SG = EG*QE" : "Computing: SG = EG*SE");
    for (int i = 1; i <= n; ++i) {
        const int f = a + i - 1;
        m33x33(b.sgstt.ptr(1, 1, i), fb.egfs.ptr(1, 1, f, p), turn.ptr());
        b.rstt(i, c.r0) = s.r0arb;
        // Not evaluated yet: no misfit of an earlier set is left beside the new tensor.
        b.rstt(i, c.ftm) = 0.0f;
        b.istt(i, c.id) = fb.ifs(f, jfid);
        t.cstt(i, c.label) = std::string(prefix) + opt_int_text(fb.ifs(f, jfid), 6);
    }

    float* th = b.rstt.col(c.theta);
    float* ph = b.rstt.col(c.phi);
    float* ps = b.rstt.col(c.psi);
    say("Computing: SG -> Euler");
    {
        PauseOnce once;  // a vertical S1 is reported per datum
        se2312eu(th, ph, ps, b.sgstt.ptr(), n, kMaxStt);
    }
    say("Normalizing Euler's angles");
    say("S1 and S3 down");
    say("theta in [0,2pi[");
    say("phi   in [0,pi/2]");
    say("psi   in [-pi/2,pi/2]");
    eu2neu(th, ph, ps, n);
    eu2s13upeu(th, ph, ps, n);
    // theta = 2 pi (a rounded tiny negative angle) is theta = 0.
    for (int i = 0; i < n; ++i)
        if (th[i] >= anglerad.pi2pr) th[i] -= anglerad.pi2pr;
    say("Normalizing SG: Euler -> SG");
    eu2se231(b.sgstt.ptr(), th, ph, ps, n, kMaxStt);
    say("Computing: SG -> (azimuth,plunge)");
    sg2ap2(1, n);
    if (xyz)
        for (int k = 1; k <= 3; ++k) {
            const int jf = fs_col(fb.ivccfs(k), 1);
            for (int i = 1; i <= n; ++i) b.rstt(i, c.cc(k)) = jf ? fb.rfs(a + i - 1, jf) : 0.0f;
        }

    name_new_set(p);
    b.nstt = n;
    summary();
    return true;
}

void fs2steff(int mode) {
    Steffset& s = steffset;
    if (opt_start_up(mode, kFs2steff, s)) return;
    const Fsblk1& fb = fsblk1;
    if (!opt_source_ready(kFs2steff, fb.lfsflag(1), fs_summary(), "NEED FAULT + SLIP DATA", "NO FAULT DATA")) return;
    Range r;
    r.if2eff = fb.nfs;
    r.neff = fb.nfs;
    OptimalWindow win;
    opt_enter(kFs2steff, win);
    for (int pass = 0; pass < kOptMaxPasses; ++pass) {
        keep_within_table(r);
        const int ans = steff_menu(r).ask();
        switch (ans) {
            case 51:
            case 52:
                opt_ask_range(ans == 51, ans == 51 ? "initial fault data to use" : "final fault data to use", r.if1eff,
                              r.if2eff, fb.nfs, r.neff);
                break;
            case 60: {
                int iplan = fsblk1.iplanfs;
                simultfs(iplan, 2);
                break;
            }
            default:
                opt_settings_item(kFs2steff, ans, s, steff_friction);
                break;
        }
        win.after_item(ans, s.iplotdraw == 1, s.plotfile.view());
        if (ans == 99) break;
        if ((ans == kOptCompute1 || ans == kOptCompute2) && steff_compute(ans, r.if1eff, r.if2eff) && s.iplotdraw == 1)
            draw_page(r);
    }
    win.leave();
}

}  // namespace vok

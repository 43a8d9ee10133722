// The optimal-plane command: its menu, the fault data it builds from the
// stress tensors and the names of the new fault set.
#include "optimal/stt2cps.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fstype.hpp"
#include "math/matrix.hpp"
#include "optimal/blocks.hpp"
#include "optimal/common.hpp"
#include "optimal/friction.hpp"
#include "optimal/optplot.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr RoutineId kStt2cps{"stt2cps    ", " 1.0", "12-12-2026"};
constexpr int kNodal = 110;      // item: nodal planes (100: conjugate planes)
constexpr int kTypeXyz = 323;    // fault type of tensors with x, y, z: CPS+3D coord
constexpr int kTypePlain = 320;  // CPS: CONJUGATE PLANES+SLIP

// The tensor range of one visit.
struct Range {
    int it1cps = 1;  // first tensor
    int it2cps = 0;  // last tensor
    int ncps = 0;    // fault data a computation stores
};

// Columns of the new fault set, 0 when missing.
struct FaultCols {
    int id = 0, label = 0;
    Arr1<int, 2> azi{}, dip{}, rak{};
    Arr1<int, 3> cc{};
    // True only when the id and label columns and all six plane columns are set, plus the first
    // ncc coordinate columns; ncc 0 means coordinates are not required.
    bool ok(int ncc) const {
        bool all = id && label;
        for (int p = 1; p <= 2; ++p) all = all && azi(p) && dip(p) && rak(p);
        for (int k = 1; k <= ncc; ++k) all = all && cc(k) != 0;
        return all;
    }
};

FaultCols fault_cols() {
    const Fsblk1& b = fsblk1;
    FaultCols c;
    c.id = fs_col(b.ividfs, 2);
    c.label = fs_col(b.ivlabfs, 3);
    // Only two planes are looked up; when nmultfs is below 2 the second plane's columns stay 0 and
    // ok fails.
    for (int p = 1; p <= std::min(b.nmultfs, 2); ++p) {
        c.azi(p) = fs_col(b.ivazi(p), 1);
        c.dip(p) = fs_col(b.ivdip(p), 1);
        c.rak(p) = fs_col(b.ivrak(p), 1);
    }
    // At most three coordinate columns, matching the three tensor columns cps_compute copies from.
    for (int k = 1; k <= b.nccfs && k <= 3; ++k) c.cc(k) = fs_col(b.ivccfs(k), 1);
    return c;
}

// The working-space rule: at most 800 fault data.
void keep_within_table(Range& r) {
    // Example: tensors 1..1000 with kMaxFs 800 become 1..800 with ncps 800, and the warning box
    // shows the old values and the reset ones.
    if (r.ncps <= kMaxFs) return;
    warning_box(kStt2cps,
                {Ln().j("Initial stress tensor to use  =").i(r.it1cps, 6).s,
                 Ln().j("Final   stress tensor to use  =").i(r.it2cps, 6).s,
                 Ln().j("Size of fault slip array      =").i(kMaxFs, 6).s,
                 Ln().j("Number of fault slip to store =").i(r.ncps, 6).s, "==> fault slip array is too small",
                 "==> RESET VALUES:", Ln().j("Final   stress tensor to use  =").i(r.it1cps + kMaxFs - 1, 6).s,
                 Ln().j("Number of fault slip to store =").i(kMaxFs, 6).s});
    // Only the final tensor moves and the first stays, so the range holds exactly kMaxFs tensors.
    r.it2cps = r.it1cps + kMaxFs - 1;
    r.ncps = kMaxFs;
}

// The menu of one pass; its body only at output level 2.
Menu cps_menu(const Range& r) {
    Cpsset& s = cpsset;
    Menu m = opt_menu(kStt2cps);
    opt_plot_section(m, s);
    opt_data_section(m, false);
    m.text(Ln().j("nb that will be saved:").i(r.ncps, 6).s);
    opt_mark_items(m, s, false);
    opt_data_section(m, true);
    m.item(61, "Initial stress tensor ", fmt_i(r.it1cps, 6), 30);
    m.item(62, "Final   stress tensor ", fmt_i(r.it2cps, 6), 30);
    opt_mark_items(m, s, true);
    opt_friction_items(m, s);
    opt_menu_foot(m, "COMPUTE CONJUGATE PLANES ", "COMPUTE NODAL PLANES ");
    return m;
}

void name_columns(const FaultCols& c) {
    Fsblk2& t = fsblk2;
    // Indexed by plane minus one, then azimuth, dip and rake, so plane p's columns get the names
    // ending in _p.
    static constexpr std::string_view kNames[2][3] = {{"Strike_1", "Dip_1", "Rake_1"}, {"Strike_2", "Dip_2", "Rake_2"}};
    t.ifscolnam(c.id) = std::string_view("ID");
    t.cfscolnam(c.label) = std::string_view("label");
    for (int p = 1; p <= 2; ++p) {
        t.rfscolnam(c.azi(p)) = kNames[p - 1][0];
        t.rfscolnam(c.dip(p)) = kNames[p - 1][1];
        t.rfscolnam(c.rak(p)) = kNames[p - 1][2];
    }
}

void summary() {
    const Fsblk2& t = fsblk2;
    say(kRule43);
    say("CONJUGATE PLANES COMPUTED");
    say(kRule43);
    say(Ln().j("NB OF FAULT & SLIP DATA SAVED :").i(fsblk1.nfs, 6).s);
    say(Ln().j("new fault+slip data file name :").a(textlen_view(t.filefs)).s);
    say(Ln().j("new fault+slip data title:").a(textlen_view(t.titlefs.view())).s);
    menutail();
}

void draw_page(const Range& r) {
    const Cpsset& s = cpsset;
    // Starts from the settings' page layout and overrides only the data: all stored faults on
    // plane 1, and the pass's tensor range with ncps as the N count.
    OptimalPage pg = opt_page(s);
    pg.fault_first = 1;
    pg.nfault = fsblk1.nfs;
    pg.plane = 1;
    pg.tensor_first = r.it1cps;
    pg.tensor_last = r.it2cps;
    pg.ncount = r.ncps;
    optimal_plot().page(pg);
}

}  // namespace

void cps_friction(const Friction& f) {
    Cpsset& s = cpsset;
    s.fric = f;
    // The conjugate frames es0 are rebuilt from the new angle at once, so the next command 100
    // uses this friction; eq0 is not touched.
    s.cpsang = optimal_plane_angle(f);
    plane_pair(s.es0, s.cpsang);
}

bool cps_compute(int command, int it1, int it2) {
    const Cpsset& s = cpsset;
    const Sttblk1& tb = sttblk1;
    // Three tensor coordinate columns decide both the fault type and whether x, y and z are
    // copied.
    const bool xyz = tb.nccstt == 3;
    int id = xyz ? kTypeXyz : kTypePlain;
    fstype(id, 1);
    Fsblk1& b = fsblk1;
    Fsblk2& t = fsblk2;
    // Setting the type in force again keeps the earlier active plane.
    b.iplanfs = 1;
    const FaultCols c = fault_cols();
    const int jtid = stt_col(tb.ividstt, 2);
    Arr1<int, 3> tcc{};
    for (int k = 1; k <= 3 && xyz; ++k) tcc(k) = stt_col(tb.ivccstt(k), 1);
    // Checked before any datum is written, so a missing column leaves the fault rows as they were,
    // although the type was already set above.
    if (!c.ok(xyz ? 3 : 0) || (xyz && (!tcc(1) || !tcc(2) || !tcc(3)))) {
        error_box(kStt2cps, {"DATA COLUMNS NOT SET UP", "===> EXITING WITHOUT ACTION"});
        return false;
    }
    name_columns(c);

    const bool nodal = command == kNodal;
    // Command 110 takes the nodal frames eq0, and any other command takes the conjugate frames
    // es0.
    const Arr1<Mat3, 2>& planes = nodal ? s.eq0 : s.es0;
    const std::string_view prefix = nodal ? "NP<-PBT." : "Cj<-st.";
    const int a = std::max(it1, 1);
    // Clamped by the requested end, the tensors stored and the table size. Example: it1 0, it2 5
    // and nstt 3 give a 1 and n 3; it2 below it1 gives n 0 and an empty set.
    const int n = std::max(0, std::min({it2 - a + 1, tb.nstt - a + 1, kMaxFs}));

    submenuhead(kStt2cps);
    say(nodal ? "Computing: EQ = QG*ES" : "Computing: EG = SG*ES");
    for (int m = 1; m <= n; ++m) {
        const int it = a + m - 1;
        // Each datum's frame for plane p is the product of the tensor's frame sgstt and the fixed
        // frame of plane p, as the "EG = SG*ES" line reports.
        for (int p = 1; p <= 2; ++p) m33x33(b.egfs.ptr(1, 1, m, p), tb.sgstt.ptr(1, 1, it), planes(p).ptr());
        // With no id column, the tensor's index serves as its id.
        const int tid = jtid ? tb.istt(it, jtid) : it;
        b.ifs(m, c.id) = tid;
        t.cfs(m, c.label) = std::string(prefix) + opt_int_text(tid, 6);
    }
    t.titlefs =
        std::string(nodal ? "Nodal_plane_from_" : "Conjugate_from_") + std::string(textlen_view(sttblk2.filestt));
    say(nodal ? "Computing: EQ -> Strike, dip, rake" : "Computing: EG -> Strike, dip, rake");

    say("Normalizing:");
    say("  e3 down");
    say("  strike in [0,2pi[");
    say("  dip    in [0,pi/2]");
    say("  rake   in ]-pi,pi]");
    for (int p = 1; p <= 2; ++p) {
        say(Ln().j("Plane #").i(p, 4).s);
        float* eg = b.egfs.ptr(1, 1, 1, p);
        // The same pointer is both input and output, so the n frames are normalised in place
        // before being turned into angles.
        eg2eg3up(eg, eg, n, kMaxFs);
        fs_frames_to_angles(b.rfs.col(c.azi(p)), b.rfs.col(c.dip(p)), b.rfs.col(c.rak(p)), eg, n, kMaxFs);
    }
    // Coordinates are copied row for row from tensors a..a+n-1.
    if (xyz)
        for (int k = 1; k <= 3; ++k)
            for (int m = 1; m <= n; ++m) b.rfs(m, c.cc(k)) = tb.rstt(a + m - 1, tcc(k));

    t.filefs = "None_Generated";
    int ifile = 1;
    sinfinfo(t.filefs, t.titlefs.view(), ifile, 0);
    // The count is set only after every column has been filled.
    b.nfs = n;
    summary();
    return true;
}

void stt2cps(int mode) {
    Cpsset& s = cpsset;
    // When the start-up handling takes the call, neither the data check nor the menu runs.
    if (opt_start_up(mode, kStt2cps, s)) return;
    const Sttblk1& tb = sttblk1;
    if (!opt_source_ready(kStt2cps, tb.lsttflag(1), stt_summary(), "NEED STRESS AXIS DATA", "NO STRESS TENSOR DATA"))
        return;
    Range r;
    // The range starts as every stored tensor, and keep_within_table trims it before each menu.
    r.it2cps = tb.nstt;
    r.ncps = tb.nstt;
    OptimalWindow win;
    opt_enter(kStt2cps, win);
    // The loop is bounded by kOptMaxPasses even if 99 never comes.
    for (int pass = 0; pass < kOptMaxPasses; ++pass) {
        keep_within_table(r);
        const int ans = cps_menu(r).ask();
        switch (ans) {
            case 61:
            case 62:
                opt_ask_range(ans == 61, ans == 61 ? "initial stress tensor to use" : "final stress tensor to use",
                              r.it1cps, r.it2cps, tb.nstt, r.ncps);
                break;
            default:
                opt_settings_item(kStt2cps, ans, s, cps_friction);
                break;
        }
        // Runs before the compute below, so a computing answer's new page or newly opened plot is
        // ready when draw_page draws into it.
        win.after_item(ans, s.iplotdraw == 1, s.plotfile.view());
        if (ans == 99) break;
        // The page is drawn only when the compute succeeded and drawing is switched on.
        if ((ans == kOptCompute1 || ans == kOptCompute2) && cps_compute(ans, r.it1cps, r.it2cps) && s.iplotdraw == 1)
            draw_page(r);
    }
    win.leave();
}

}  // namespace vok

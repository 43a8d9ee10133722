// Misfit evaluation of a range of tensors against the fault-slip data: the
// checks, the set-up of one call, the messages and the per-tensor steps
// around the vectorised loops of kernel.cpp.
#include "misfit/sttonfs.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "math/angles.hpp"
#include "math/sort.hpp"
#include "misfit/blocks.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/kernel.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

constexpr RoutineId kSttonfs{"sttonfs    ", "14.6", "31-08-2005"};

// Array columns of one call.
struct Columns {
    int r0 = 0;            // rstt column of r0
    int ftm = 0;           // rstt column of the global misfit
    int rake[2] = {0, 0};  // rfs column of the rake of plane 1, 2
    int rkrg = 0;          // rfs column of the rake range (0: none)
};

enum class Entry { ok, no_slip, no_r0, no_data, tensor_range, plane_choice, error_type, columns };

// Array column of variable v when both the variable and its column exist, else 0.
template <class Vars>
int column_of(const Vars& jcol, int v, int ncols) {
    if (!jcol.valid(v)) return 0;
    const int c = jcol(v);
    return c >= 1 && c <= ncols ? c : 0;
}

bool slot_ok(int k) {
    return k >= 1 && k <= kNSlotFsxStt;
}
bool slots_set() {
    const Fsxsttblk& x = fsxsttblk;
    for (int p = 1; p <= 2; ++p)
        if (!slot_ok(x.kdrake(p)) || !slot_ok(x.ktau(p)) || !slot_ok(x.ksign(p)) || !slot_ok(x.kprake(p)) ||
            !slot_ok(x.kr0match(p)))
            return false;
    return slot_ok(x.kftm);
}

// What the evaluation needs on entry; fills the columns when all is there.
Entry check_entry(int i1, int i2, Columns& col) {
    const Fsblk1& fb = fsblk1;
    const Sttblk1& sb = sttblk1;
    const Fsinvblk& ib = fsinvblk;
    if (!fb.lfsflag(1)) return Entry::no_slip;
    if (!sb.lsttflag(2)) return Entry::no_r0;
    if (fb.nfs < 1 || fb.nfs > kMaxFs) return Entry::no_data;
    if (i1 <= i2 && (i1 < 1 || i2 > kMaxStt)) return Entry::tensor_range;
    if (fb.nmultfs < 1 || fb.nmultfs > kMaxPlanFs || ib.ifp2inva < 1 || ib.ifp2inva > kMaxPlaneChoice ||
        (ib.ifp2inva > 1 && fb.nmultfs < 2))
        return Entry::plane_choice;
    if (ib.iftm2inva < 1 || ib.iftm2inva > 3) return Entry::error_type;
    col = Columns{};
    col.r0 = column_of(sb.jsttacol, sb.ivr0, kMaxRColStt);
    col.ftm = column_of(sb.jsttacol, sb.ivftm, kMaxRColStt);
    bool ok = col.r0 > 0 && col.ftm > 0 && slots_set();
    for (int p = 1; p <= fb.nmultfs; ++p) {
        col.rake[p - 1] = fb.ivrak.valid(p) ? column_of(fb.jfsacol, fb.ivrak(p), kMaxRColFs) : 0;
        ok = ok && col.rake[p - 1] > 0;
    }
    if (fb.lfsflag(4)) {
        col.rkrg = column_of(fb.jfsacol, fb.ivrkrg, kMaxRColFs);
        ok = ok && col.rkrg > 0;
    }
    return ok ? Entry::ok : Entry::columns;
}

template <class Names, class Ids>
void type_lines(std::vector<std::string>& lines, const Names& names, const Ids& ids, int index) {
    lines.push_back(Ln().j("Data name =").a(names.valid(index) ? names(index).str() : std::string(25, ' ')).s);
    lines.push_back(Ln().j("Data ID   =").i(ids.valid(index) ? ids(index) : 0, 4).s);
}

// The warning box of a failed entry check.
void report_entry(Entry e, int i1, int i2, const Columns& col) {
    const Fsblk1& fb = fsblk1;
    const Sttblk1& sb = sttblk1;
    std::vector<std::string> lines;
    switch (e) {
        case Entry::no_slip:
            type_lines(lines, fsblk2.typfsnam, fb.idtypfs, fb.itypfs);
            lines.emplace_back("INCORRECT DATA TYPE");
            lines.emplace_back("NEED FAULT + SLIP DATA");
            break;
        case Entry::no_r0:
            type_lines(lines, sttblk2.typsttnam, sb.idtypstt, sb.itypstt);
            lines.emplace_back("INCORRECT DATA TYPE");
            lines.emplace_back("NEED R0 + AXIS DATA");
            break;
        case Entry::no_data:
            lines.push_back(Ln().j("total nb of data =").i(fb.nfs, 6).s);
            lines.emplace_back("NO FAULT DATA TO EVALUATE");
            break;
        case Entry::tensor_range:
            lines.push_back(Ln().j("first tensor #  =").i(i1, 6).s);
            lines.push_back(Ln().j("last tensor #   =").i(i2, 6).s);
            lines.emplace_back("TENSOR # OUTSIDE [1, " + std::to_string(kMaxStt) + "]");
            break;
        case Entry::plane_choice:
            lines.push_back(Ln().j("ifp2inva      =").i(fsinvblk.ifp2inva, 4).s);
            lines.push_back(Ln().j("with nmultfs =").i(fb.nmultfs, 4).s);
            lines.emplace_back("PLANE CHOICE WITHOUT MISFIT RULE FOR THESE DATA");
            break;
        case Entry::error_type:
            lines.push_back(Ln().j("iftm2inva   =").i(fsinvblk.iftm2inva, 4).s);
            lines.emplace_back("NO SUCH DATA ERROR TYPE");
            break;
        case Entry::columns:
            lines.push_back(Ln().j("r0 column        =").i(col.r0, 4).s);
            lines.push_back(Ln().j("misfit column    =").i(col.ftm, 4).s);
            for (int p = 1; p <= std::clamp(fb.nmultfs, 0, 2); ++p)
                lines.push_back(Ln().j(p == 1 ? "rake column 1    =" : "rake column 2    =").i(col.rake[p - 1], 4).s);
            if (fb.lfsflag(4)) lines.push_back(Ln().j("rake range column =").i(col.rkrg, 4).s);
            lines.push_back(Ln().j("result slots set =").a(slots_set() ? "T" : "F").s);
            lines.emplace_back("DATA COLUMNS NOT SET UP");
            break;
        case Entry::ok:
            break;
    }
    lines.emplace_back("===> EXITING WITHOUT ACTION");
    warning_box(kSttonfs, lines);
}

// "ftm", the plane choice, ".", the percentage with one decimal and "%".
void name_misfit_variable() {
    std::string plane(1, ' '), pct(5, ' ');
    int np = 0, nc = 0;
    intg2char(plane, np, 1, fsinvblk.ifp2inva);
    real2charf1(pct, nc, 1, 5, fsinvblk.pcdat2exp);
    sttblk2.varsttnam(sttblk1.ivftm) =
        "ftm" + plane.substr(0, static_cast<std::size_t>(np)) + "." + pct.substr(0, static_cast<std::size_t>(nc)) + "%";
}

std::uint32_t bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

// Copies n floats from from to to; true when the bits of any differed.
bool copy_changed(float* to, const float* from, int n) {
    const std::size_t size = static_cast<std::size_t>(n) * sizeof(float);
    if (std::memcmp(to, from, size) == 0) return false;
    std::memcpy(to, from, size);
    return true;
}

// Brings misfitcache.fs up to the fault frames, rakes and rake ranges of the fault set,
// and counts a new generation of the fault data when any of them differs.
void refresh_faults(const Columns& col) {
    const Fsblk1& b = fsblk1;
    FaultSoA& s = misfitcache.fs;
    const bool has_rkrg = col.rkrg > 0;
    bool diff = s.n != b.nfs || s.nplanes != b.nmultfs || s.has_rkrg != has_rkrg;
    if (diff) {
        s.n = b.nfs;
        s.nplanes = b.nmultfs;
        s.has_rkrg = has_rkrg;
    }
    for (int p = 0; p < s.nplanes; ++p) {
        // misfitcache.fs.e is misfitcache.egfs rearranged, over the same data at every call.
        if (copy_changed(misfitcache.egfs[p], b.egfs.ptr(1, 1, 1, p + 1), 9 * s.n)) {
            diff = true;
            for (int i = 0; i < s.n; ++i)
                for (int k = 0; k < 9; ++k) s.e[p][k][i] = misfitcache.egfs[p][9 * i + k];
        }
        diff = copy_changed(s.rake[p], b.rfs.col(col.rake[p]), s.n) || diff;
    }
    if (has_rkrg) diff = copy_changed(s.rkrg, b.rfs.col(col.rkrg), s.n) || diff;
    if (diff) ++fsxsttblk.fsgen;
}

// Stress frame (column by column) and r0 of tensor slot it.
Arr1<float, 10> tensor_inputs(int it, const Columns& col) {
    Arr1<float, 10> t;
    const float* sg = sttblk1.sgstt.ptr(1, 1, it);
    for (int k = 1; k <= 9; ++k) t(k) = sg[k - 1];
    t(10) = sttblk1.rstt(it, col.r0);
    return t;
}

bool same_bits(const Arr1<float, 10>& a, const Arr1<float, 10>& b) {
    for (int k = 1; k <= 10; ++k)
        if (bits(a(k)) != bits(b(k))) return false;
    return true;
}

bool stamp_matches(const FsxsttStamp& st, const Arr1<float, 10>& inputs) {
    return st.mode > 0 && st.fsgen == fsxsttblk.fsgen && st.ifp == fsinvblk.ifp2inva && st.iftm == fsinvblk.iftm2inva &&
           same_bits(st.tensor, inputs);
}

// Records the evaluation of tensor slot it in mode: from the same inputs
// the entries of a higher mode stay valid (they would come out the same).
void stamp_tensor(int it, int mode, const Columns& col) {
    FsxsttStamp& st = fsxsttblk.stamp(it);
    const Arr1<float, 10> inputs = tensor_inputs(it, col);
    st.mode = stamp_matches(st, inputs) ? std::max(st.mode, mode) : mode;
    st.fsgen = fsxsttblk.fsgen;
    st.ifp = fsinvblk.ifp2inva;
    st.iftm = fsinvblk.iftm2inva;
    st.tensor = inputs;
}

// Error boxes of the cosines beyond kCosLimit of tensor it, datum by datum
// and plane by plane (the planes of mask).
void report_cosines(int it, const TensorAxes& ax, int p1, int p2, unsigned mask) {
    for (int i = 0; i < misfitcache.fs.n; ++i) {
        for (int p = p1; p <= p2; ++p) {
            if ((mask & (1u << p)) == 0) continue;
            const Resolved r = resolve_one(misfitcache.fs, p - 1, i, ax);
            if (r.tau == 0.0f || !(std::fabs(r.c) > kCosLimit)) continue;
            error_box(kSttonfs, {"stress tensor # = " + fmt_i(it, 6), "fault slip    # = " + fmt_i(i + 1, 6),
                                 "tau13           = " + fmt_f(r.t1, 8, 5), "tau23           = " + fmt_f(r.t2, 8, 5),
                                 "tau             = " + fmt_f(r.tau, 8, 5), "cos(drake)      = " + fmt_f(r.c, 8, 5),
                                 "==> Set Drake   = " + fmt_f(r.c > 0.0f ? 0.0f : 180.0f, 8, 5)});
        }
    }
}

void report_rake_range() {
    const Fsblk1& fb = fsblk1;
    const int t = fsinvblk.iftm2inva;
    const DataSummary fs = fs_summary();
    warning_box(kSttonfs, {"inversion parameters:", Ln().j("iftm2inva   =").i(t, 4).s,
                           Ln().j("ftm type    =")
                               .a(fsinvblk.namftm2inv.valid(t) ? fsinvblk.namftm2inv(t).str() : std::string(21, ' '))
                               .s,
                           "with fault data:", Ln().j("Rake range  =").a(fb.lfsflag(4) ? "T" : "F").s,
                           Ln().j("Data name   =").a(fs.type_name).s, Ln().j("Data ID     =").i(fs.type_id, 4).s,
                           "==>INCORRECT DATA TYPE", "==>USING STANDARD RAKE ERROR INSTEAD"});
}

// The resets of the first tensor: more data to explain than data, and a
// global error switch other than 1 and 2.
void reset_global_rules(int nfs) {
    Fsinvblk& ib = fsinvblk;
    if (ib.nbdat2exp > nfs) {
        const std::string asked = Ln().j("nb of data to invert =").i(ib.nbdat2exp, 6).s;
        ib.nbdat2exp = nfs;
        error_box(kSttonfs, {Ln().j("total nb of data =").i(nfs, 6).s, asked,
                             Ln().j("==> reset nb of data to invert =").i(ib.nbdat2exp, 6).s});
    }
    if (ib.iftmg2inva != 1 && ib.iftmg2inva != 2) {
        const std::string asked = Ln().j("global error index =").i(ib.iftmg2inva, 4).s;
        ib.iftmg2inva = 1;
        error_box(kSttonfs, {asked, Ln().j("==> reset global error index =").i(ib.iftmg2inva, 4).s});
    }
}

// What every tensor of one call shares, fixed before the first tensor is
// evaluated (nexp and maximum after the first one): read only while the
// tensors after the first are evaluated, on whatever threads.
struct Call {
    Columns col;
    int m = 1;           // mode, 1..4
    int ifp = 1;         // plane choice
    int iftm = 1;        // data error type
    int p1 = 1, p2 = 1;  // planes resolved
    int nfs = 0;
    bool rake_range = false;
    float radtodeg = 0.0f, degtorad = 0.0f, period = 0.0f;
    int nexp = 0;          // data to explain, 1..nfs
    bool maximum = false;  // global error: maximum (else average)
};

// What the evaluation of one tensor leaves to be reported or finished on
// the calling thread: planes (bit p) with a cosine beyond kCosLimit, planes
// with predicted rakes left unreduced.
struct TensorFlags {
    unsigned bad = 0;
    unsigned unreduced = 0;
};
TensorFlags g_flags[kMaxStt + 1];

// Scratch of the ranking of the per-datum misfits, one per thread.
thread_local std::int32_t t_key[kMaxFs];

// Scratch of QuickMisfit, one per thread: the angles of both planes and the
// per-datum misfits of one tensor.
struct QuickRows {
    float drake[kMaxPlanFs][kMaxFs];
    float ftm[kMaxFs];
};
thread_local QuickRows t_rows;

// Resolves tensor t on the planes of the call and stores the quantities of
// the mode: touches only the entries of slot t.
TensorFlags resolve_tensor(const Call& c, int t) {
    auto& x = fsxsttblk.rfsxstt;
    const Fsxsttblk& xb = fsxsttblk;
    const float* sg = sttblk1.sgstt.ptr(1, 1, t);
    const TensorAxes ax{{sg[0], sg[1], sg[2]}, {sg[3], sg[4], sg[5]}, 1.0f - sttblk1.rstt(t, c.col.r0)};
    TensorFlags fl;
    for (int p = c.p1; p <= c.p2; ++p) {
        PlaneSlots s;
        s.drake = x.ptr(1, t, xb.kdrake(p));
        if (c.m >= 2) {
            s.tau = x.ptr(1, t, xb.ktau(p));
            s.sign = x.ptr(1, t, xb.ksign(p));
        }
        if (c.m >= 3) s.prake = x.ptr(1, t, xb.kprake(p));
        if (c.m >= 4) s.r0m = x.ptr(1, t, xb.kr0match(p));
        const PlaneFlags f = resolve_plane(misfitcache.fs, p - 1, ax, c.m, s, c.radtodeg, c.degtorad, c.period);
        if (f.bad_cosine) fl.bad |= 1u << p;
        if (f.unreduced) fl.unreduced |= 1u << p;
    }
    return fl;
}

// Per-datum misfits of tensor t (slot kftm).
void datum_misfits_of(const Call& c, int t) {
    auto& x = fsxsttblk.rfsxstt;
    const Fsxsttblk& xb = fsxsttblk;
    const float* d1 = x.ptr(1, t, xb.kdrake(1));
    const float* d2 = fsblk1.nmultfs >= 2 ? x.ptr(1, t, xb.kdrake(2)) : d1;
    datum_misfits(x.ptr(1, t, xb.kftm), d1, d2, c.nfs, c.ifp, c.iftm, c.rake_range ? misfitcache.fs.rkrg : nullptr,
                  c.radtodeg);
}

// Global misfit from the per-datum misfits ftm[0..nfs-1]: the average or
// the maximum over the nexp best-explained data.
float global_of(const float* ftm, int nfs, int nexp, bool maximum) {
    if (nexp == nfs) return maximum ? max0_floats(ftm, nfs) : sum_floats(ftm, nfs) / static_cast<float>(nexp);
    float sum = 0.0f, kth = 0.0f;
    smallest_k(ftm, nfs, nexp, sum, kth, t_key);
    return maximum ? (kth > 0.0f ? kth : 0.0f) : sum / static_cast<float>(nexp);
}

// Global misfit of tensor t into its misfit column, and its stamp.
void global_misfit_of(const Call& c, int t) {
    sttblk1.rstt(t, c.col.ftm) = global_of(fsxsttblk.rfsxstt.ptr(1, t, fsxsttblk.kftm), c.nfs, c.nexp, c.maximum);
    stamp_tensor(t, c.m, c.col);
}

// The boxes and the reductions that resolve_tensor left for tensor t.
void finish_flags(const Call& c, int t, const TensorFlags& fl) {
    if (fl.bad != 0) {
        const float* sg = sttblk1.sgstt.ptr(1, 1, t);
        const TensorAxes ax{{sg[0], sg[1], sg[2]}, {sg[3], sg[4], sg[5]}, 1.0f - sttblk1.rstt(t, c.col.r0)};
        report_cosines(t, ax, c.p1, c.p2, fl.bad);
    }
    // Predicted rakes the loop could not reduce (far out or not finite).
    auto& x = fsxsttblk.rfsxstt;
    for (int p = c.p1; p <= c.p2; ++p)
        if ((fl.unreduced & (1u << p)) != 0)
            moducr(x.ptr(1, t, fsxsttblk.kprake(p)), x.ptr(1, t, fsxsttblk.kprake(p)), c.period, c.nfs);
}

// Tensors a..b of a call, after the first: only the entries of their own
// slots are written, so that ranges may run at the same time.
void evaluate_rest(const Call& c, int a, int b) {
    for (int t = a; t <= b; ++t) {
        g_flags[t] = resolve_tensor(c, t);
        datum_misfits_of(c, t);
        global_misfit_of(c, t);
    }
}

}  // namespace

void sttonfs2(int i1, int i2, int mode) {
    sttonfs2(i1, i2, mode, TensorRangeRunner{});
}

void sttonfs2(int i1, int i2, int mode, const TensorRangeRunner& run) {
    Call c;
    const Entry e = check_entry(i1, i2, c.col);
    if (e != Entry::ok) {
        report_entry(e, i1, i2, c.col);
        return;
    }
    name_misfit_variable();
    if (i1 > i2) return;

    PauseOnce pause_once;
    const Fsblk1& fb = fsblk1;
    Fsinvblk& ib = fsinvblk;
    c.nfs = fb.nfs;
    c.m = mode >= 2 && mode <= 4 ? mode : 1;
    c.ifp = ib.ifp2inva;
    c.iftm = ib.iftm2inva;
    c.p1 = 1;
    c.p2 = fb.nmultfs;
    if (c.m == 1 && (c.ifp == 1 || c.ifp == 2)) c.p1 = c.p2 = c.ifp;
    c.rake_range = ib.iftm2inva == 3 && fb.lfsflag(4);
    c.radtodeg = anglerad.radtodeg;
    c.degtorad = anglerad.degtorad;
    c.period = rad(360.0f);
    refresh_faults(c.col);

    // The first tensor alone: its boxes come first, and the resets of the
    // global rules follow them and hold for every tensor of the call.
    finish_flags(c, i1, resolve_tensor(c, i1));
    if (ib.iftm2inva == 3 && !c.rake_range) report_rake_range();
    datum_misfits_of(c, i1);
    reset_global_rules(c.nfs);
    c.nexp = std::clamp(ib.nbdat2exp, 1, c.nfs);  // a share that leaves no datum still explains one
    c.maximum = ib.iftmg2inva == 2;
    global_misfit_of(c, i1);

    // The others, on the runner's threads; then their boxes in slot order.
    if (i2 > i1) {
        for (int t = i1 + 1; t <= i2; ++t) g_flags[t] = TensorFlags{};
        if (run)
            run(i1 + 1, i2, [&c](int a, int b) { evaluate_rest(c, a, b); });
        else
            evaluate_rest(c, i1 + 1, i2);
        for (int t = i1 + 1; t <= i2; ++t) finish_flags(c, t, g_flags[t]);
    }
    if (c.nexp < c.nfs) ranind(c.nfs, fsxsttblk.rfsxstt.ptr(1, i2, fsxsttblk.kftm), fsblk1.ifs.col(2));
}

bool QuickMisfit::prepare() {
    ready_ = false;
    Columns col;
    const Fsblk1& fb = fsblk1;
    const Fsinvblk& ib = fsinvblk;
    if (check_entry(1, 1, col) != Entry::ok) return false;
    rake_range_ = ib.iftm2inva == 3 && fb.lfsflag(4);
    // Boxes that sttonfs2 prints at every call, or before its first tensor.
    if (ib.iftm2inva == 3 && !rake_range_) return false;
    if (ib.nbdat2exp > fb.nfs || (ib.iftmg2inva != 1 && ib.iftmg2inva != 2)) return false;
    refresh_faults(col);
    nfs_ = fb.nfs;
    ifp_ = ib.ifp2inva;
    iftm_ = ib.iftm2inva;
    two_planes_ = fb.nmultfs >= 2;
    p1_ = 1;
    p2_ = fb.nmultfs;
    if (ifp_ == 1 || ifp_ == 2) p1_ = p2_ = ifp_;
    nexp_ = std::clamp(ib.nbdat2exp, 1, nfs_);
    maximum_ = ib.iftmg2inva == 2;
    radtodeg_ = anglerad.radtodeg;
    degtorad_ = anglerad.degtorad;
    period_ = rad(360.0f);
    ready_ = true;
    return true;
}

bool QuickMisfit::global(const float* sg, float r0, float& g) const {
    if (!ready_) return false;
    QuickRows& w = t_rows;
    const TensorAxes ax{{sg[0], sg[1], sg[2]}, {sg[3], sg[4], sg[5]}, 1.0f - r0};
    for (int p = p1_; p <= p2_; ++p) {
        PlaneSlots s;
        s.drake = w.drake[p - 1];
        if (resolve_plane(misfitcache.fs, p - 1, ax, 1, s, radtodeg_, degtorad_, period_).bad_cosine) return false;
    }
    // The angular misfit of a chosen plane is its angle: taken as it is.
    const float* ftm = w.ftm;
    if (iftm_ == 1 && (ifp_ == 1 || ifp_ == 2))
        ftm = w.drake[ifp_ - 1];
    else
        datum_misfits(w.ftm, w.drake[0], two_planes_ ? w.drake[1] : w.drake[0], nfs_, ifp_, iftm_,
                      rake_range_ ? misfitcache.fs.rkrg : nullptr, radtodeg_);
    g = global_of(ftm, nfs_, nexp_, maximum_);
    return true;
}

bool fsxstt_current(int it, int mode) {
    Columns col;
    if (!Arr1<int, kMaxStt>::valid(it) || check_entry(it, it, col) != Entry::ok) return false;
    refresh_faults(col);
    const int m = mode >= 2 && mode <= 4 ? mode : 1;
    const FsxsttStamp& st = fsxsttblk.stamp(it);
    return st.mode >= m && stamp_matches(st, tensor_inputs(it, col));
}

}  // namespace vok

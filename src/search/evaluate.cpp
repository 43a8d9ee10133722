/*
 * Guards and helpers that the tensor searches call around the misfit evaluation. misfit_inputs_ok
 * runs its checks in order and shows one warning box, for the first check that fails. build_frames
 * turns the stored Euler angles into stress frames. evaluate_misfits gives sttonfs2 a loop runner
 * that spreads the tensors over search_pool() in pieces of kGrain.
 */
#include "search/evaluate.hpp"

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "faults/blocks.hpp"
#include "math/euler.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/sttonfs.hpp"
#include "search/pool.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {
constexpr int kGrain = 8;  // tensors per piece of an evaluation (about 2 us each on 100 data)
}  // namespace

void no_slip_box(const RoutineId& who) {
    const Fsblk1& b = fsblk1;
    const int k = b.itypfs;
    // Each index is checked with valid(k) first, so a type index out of range still gives a box,
    // with an empty name and id 0.
    warning_box(who, {Ln().j("Data name =").a(fsblk2.typfsnam.valid(k) ? fsblk2.typfsnam(k).view() : "").s,
                      Ln().j("Data ID   =").i(b.idtypfs.valid(k) ? b.idtypfs(k) : 0, 6).s, "INCORRECT DATA TYPE",
                      "NEED FAULT + SLIP DATA", "===> EXITING WITHOUT ACTION"});
}

bool misfit_inputs_ok(const RoutineId& who) {
    const Fsblk1& fb = fsblk1;
    const Fsinvblk& ib = fsinvblk;
    if (!fb.lfsflag(1)) {
        no_slip_box(who);
        return false;
    }
    if (fb.nfs < 1 || ib.nbdat2exp < 1) {
        warning_box(who, {Ln().j("nb of fault data      =").i(fb.nfs, 6).s,
                          Ln().j("nb of data to explain =").i(ib.nbdat2exp, 6).s, "NO DATA TO EXPLAIN",
                          "===> EXITING WITHOUT ACTION"});
        return false;
    }
    // Choices above 1 need at least two planes per datum: for example, choice 2 with nmultfs 1 is
    // refused.
    if (ib.ifp2inva < 1 || ib.ifp2inva > kMaxPlaneChoice || (ib.ifp2inva > 1 && fb.nmultfs < 2)) {
        const int k = ib.ifp2inva;
        warning_box(who, {Ln().j("plane choice  =").i(k, 4).a(ib.namfp2inv.valid(k) ? ib.namfp2inv(k).view() : "").s,
                          Ln().j("with nmultfs  =").i(fb.nmultfs, 4).s, "NO MISFIT RULE FOR THIS PLANE CHOICE",
                          "===> EXITING WITHOUT ACTION"});
        return false;
    }
    return true;
}

void build_frames(int it1, int it2) {
    Sttblk1& b = sttblk1;
    const int jth = stt_col(b.ivtheta, 1), jph = stt_col(b.ivphi, 1), jps = stt_col(b.ivpsi, 1);
    if (it1 < 1 || it2 > kMaxStt || jth == 0 || jph == 0 || jps == 0) return;
    const float* th = b.rstt.col(jth);
    const float* ph = b.rstt.col(jph);
    const float* ps = b.rstt.col(jps);
    // The count is it2 - it1 + 1: slots 5..12 give 8 frames.
    eu2se231(b.sgstt.ptr(1, 1, it1), th + (it1 - 1), ph + (it1 - 1), ps + (it1 - 1), it2 - it1 + 1, kMaxStt + 1 - it1);
}

void evaluate_misfits(int it1, int it2, const std::function<bool()>& stop) {
    WorkerPool& pool = search_pool();
    // The loop is run synchronously by pool.run, so capturing stop by reference outlives every
    // piece.
    sttonfs2(it1, it2, 1,
             [&](int a, int z, const std::function<void(int, int)>& body) { pool.run(a, z, kGrain, body, stop); });
}

}  // namespace vok

// Misfit evaluation: stress tensors of the tensor set against every datum of
// the fault-slip set.
#pragma once

#include <functional>

namespace vok {

// Evaluates the tensor slots i1..i2 (none when i1 > i2) against the fault
// data 1..nfs, under the stored inversion parameters (sfsinv4, which the
// caller runs in a checking mode first).  For each tensor, datum and plane:
// the reduced tensor (principal values 1, 1 - r0, 0 along the columns of
// sgstt) is resolved on the plane of fault frame egfs; into fsxsttblk go
//   mode 1   the angle between shear stress and slip (degrees), for the
//            chosen plane only under plane choice 1 or 2, else every plane
//   mode 2   also the shear and normal stress, every plane
//   mode 3   also the predicted rake (radians, in (-pi, pi])
//   mode 4   also the matching r0
// (any other mode acts as 1), then the per-datum misfit (slot kftm) by the
// plane choice and data error type, and the global misfit (degrees) into
// the tensor's misfit column rstt(t, jsttacol(ivftm)): the average or the
// maximum over the nbdat2exp best-explained data (at least one).  When fewer
// than all data are explained, ifs(., 2) receives the rank list of the
// per-datum misfits of tensor i2.  varsttnam(ivftm) becomes "ftm", the plane
// choice, ".", the percentage and "%", cut to 10 characters.
//
// On entry: fault data without slip, tensors without r0, no fault data, a
// tensor slot outside 1..800, a plane choice outside 1..4 or above 1 for
// one-plane data, a data error type outside 1..3, or columns and result
// slots that are not set up each give a warning box and nothing is written.
// During the run: a cosine beyond 1.000001 in magnitude is reported (error
// box, the evaluation goes on); data error type 3 without rake ranges is
// reported once per call and the angular misfit kept; a number of data to
// explain above nfs is reset to nfs and a global error switch other than 1
// and 2 to 1, each with an error box, and stay reset.  Boxes pause at most
// once per call.
void sttonfs2(int i1, int i2, int mode);

// Runs body(a, b) on sub-ranges a..b that together cover i1..i2 once, in any
// order, possibly on several threads at the same time, and returns when
// every call has returned.
using TensorRangeRunner = std::function<void(int i1, int i2, const std::function<void(int a, int b)>& body)>;

// sttonfs2 with the tensors after the first evaluated through run (an empty
// run evaluates them in turn): every tensor writes only its own entries and
// ranks its per-datum misfits in a scratch array of its thread, so the
// values are those of sttonfs2 whatever the runner; the boxes of those
// tensors are shown after their evaluation, in slot order, on the calling
// thread, which gives the same messages in the same order.  A runner that
// leaves some range out (a run cut short) leaves those tensors' entries as
// they were; their boxes are then not shown.
void sttonfs2(int i1, int i2, int mode, const TensorRangeRunner& run);

// Global misfits in mode 1 for a search that draws many tensors and keeps
// the best: the values sttonfs2 would store in the misfit column, computed
// in scratch rows of the calling thread, so that any number of threads may
// evaluate at once.  The result table, its stamps, the rank list and the
// tensor set are left as they are.
class QuickMisfit {
  public:
    // Set up from the stored inversion parameters and the loaded fault data,
    // on one thread (the fault data are compared with what the last
    // evaluation read, as sttonfs2 does).  False, and no evaluation, when a
    // call of sttonfs2 would print something whatever its tensors: an entry
    // refused, data error type 3 without rake ranges, a number of data to
    // explain or a global error switch that it would reset.
    bool prepare();
    // Global misfit (degrees) of the tensor of stress frame sg (9 floats: S1,
    // S2, S3 column by column) and r0, as sttonfs2 would store it.  False
    // (g not set) when sttonfs2 would report the tensor (a cosine beyond its
    // limit), or when not prepared.  The fault data and parameters must stay
    // as they were at prepare.
    bool global(const float* sg, float r0, float& g) const;

  private:
    bool ready_ = false;
    int nfs_ = 0, ifp_ = 1, iftm_ = 1, p1_ = 1, p2_ = 1, nexp_ = 1;
    bool two_planes_ = false, rake_range_ = false, maximum_ = false;
    float radtodeg_ = 0.0f, degtorad_ = 0.0f, period_ = 0.0f;
};

// True when the entries of tensor slot it that an evaluation in mode writes
// come from an evaluation of the fault data, the stress frame and r0 of that
// slot, and the plane choice and data error type that are in force now: a
// reader of the result table re-evaluates the tensors for which it is false.
// (The fault data are compared with what the last evaluation read, so any
// change of the fault set is seen; the global misfit in the tensor set also
// depends on the percentage and the global error switch, which this test
// does not cover.)
bool fsxstt_current(int it, int mode);

}  // namespace vok

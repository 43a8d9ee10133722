// Completion of a fault-slip read: ranges, radians, frames, the second nodal
// plane, ids and the run-information record.
#include "faults/fscomplete.hpp"

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "math/angles.hpp"
#include "math/euler.hpp"

namespace vok {
namespace {

constexpr int kWorkCol = 10;  // real work column: minus the rake while frames are built

float* rcol(int var) {
    return fsblk1.rfs.col(fsblk1.jfsacol(var));
}

// Frame stack of plane p, datum 1 first.
float* frames(int p) {
    return fsblk1.egfs.ptr(1, 1, 1, p);
}

void reduce_rakes(float* col, float period, int n) {
    moducr(col, col, period, n);
}

void to_radians(float* col, int n) {
    deg2rad(col, col, n);
}

// Frames of plane p from its strike and dip and minus its rake (rake 0 for
// the plane-only types), through the work column.
void build_frames(int p, int n) {
    Fsblk1& b = fsblk1;
    float* work = b.rfs.col(kWorkCol);
    if (b.lfsflag(1)) {
        const float* rake = rcol(b.ivrak(p));
        for (int i = 0; i < n; ++i) work[i] = -rake[i];
    } else {
        for (int i = 0; i < n; ++i) work[i] = 0.0f;
    }
    eu2se123(frames(p), rcol(b.ivazi(p)), rcol(b.ivdip(p)), work, n, kMaxFs);
}

// Only plane 1 given: reduce and convert it, build its frame, and derive
// plane 2 from that frame.
void complete_one_plane(const FsReadSwitches& sw, float period, int n) {
    Fsblk1& b = fsblk1;
    float* azi1 = rcol(b.ivazi(1));
    float* dip1 = rcol(b.ivdip(1));
    float* rak1 = rcol(b.ivrak(1));
    say("Normalizing 1st nodal plane angles");
    fs_reduce_strikes(azi1, period, n);
    reduce_rakes(rak1, period, n);
    if (sw.ldegin) {
        say("1st plane strike,dip,rake -> radians");
        to_radians(azi1, n);
        to_radians(dip1, n);
        to_radians(rak1, n);
    }
    say("Computing EG matrix");
    build_frames(1, n);
    say("Computing 2nd nodal plane");
    p1eg2p2(frames(2), frames(1), n, kMaxFs);
    fs_frames_to_angles(rcol(b.ivazi(2)), rcol(b.ivdip(2)), rcol(b.ivrak(2)), frames(2), n, kMaxFs);
    say("Normalizing 2nd nodal plane angles");
    fsblk2.rfscolnam(b.jfsacol(b.ivazi(2))) = "strike.2";
    fsblk2.rfscolnam(b.jfsacol(b.ivdip(2))) = "dip.2";
    fsblk2.rfscolnam(b.jfsacol(b.ivrak(2))) = "rak.2";
}

// Every plane given: reduce and convert each, then build each frame.
void complete_all_planes(const FsReadSwitches& sw, float period, int n) {
    Fsblk1& b = fsblk1;
    if (!b.lfsflag(2)) return;
    const bool slip = b.lfsflag(1);
    const int planes = b.nmultfs < kMaxPlanFs ? b.nmultfs : kMaxPlanFs;
    say(slip ? "Normalizing strike, dip, rake" : "Normalizing strike, dip");
    for (int p = 1; p <= planes; ++p) {
        fs_reduce_strikes(rcol(b.ivazi(p)), period, n);
        if (slip) reduce_rakes(rcol(b.ivrak(p)), period, n);
    }
    if (sw.ldegin) {
        say("strike, dip, rake -> radians");
        for (int p = 1; p <= planes; ++p) {
            to_radians(rcol(b.ivazi(p)), n);
            to_radians(rcol(b.ivdip(p)), n);
            if (slip) to_radians(rcol(b.ivrak(p)), n);
        }
    }
    // Plane-only data get frames too (rake 0), so that nothing later draws
    // the frames of an earlier set.
    say(slip ? "Building EG: strike,dip,-rake -> EG" : "Building EG: strike,dip,rake=0 -> EG");
    for (int p = 1; p <= planes; ++p) build_frames(p, n);
}

}  // namespace

void fs_reduce_strikes(float* col, float period, int n) {
    modulr(col, col, period, n);
    for (int i = 0; i < n; ++i)
        if (col[i] >= period) col[i] = 0.0f;
}

void fs_frames_to_angles(float* azi, float* dip, float* rak, float* eg, int n, int ndim) {
    {
        PauseOnce once;  // a horizontal plane is reported per datum
        se1232eu(azi, dip, rak, eg, n, ndim);
    }
    for (int i = 0; i < n; ++i) rak[i] = -rak[i];  // the frame holds minus the rake
    fs_reduce_strikes(azi, anglerad.pi2pr, n);
    reduce_rakes(rak, anglerad.pi2pr, n);
}

void fs_complete(const FsReadSwitches& sw) {
    Fsblk1& b = fsblk1;
    const int n = b.nfs < kMaxFs ? b.nfs : kMaxFs;
    const float period = sw.ldegin ? 360.0f : anglerad.pi2pr;

    if (sw.lonenp && b.nmultfs == 2 && b.lfsflag(1))
        complete_one_plane(sw, period, n);
    else
        complete_all_planes(sw, period, n);

    if (b.lfsflag(3)) {
        say("Normalizing bedding strike, dip");
        fs_reduce_strikes(rcol(b.ivazst), period, n);
        if (sw.ldegin) {
            say("bedding strike, dip -> radians");
            to_radians(rcol(b.ivazst), n);
            to_radians(rcol(b.ivdipst), n);
        }
    }
    if (b.lfsflag(4) && sw.ldegin) {
        say("rake range -> radians");
        to_radians(rcol(b.ivrkrg), n);
    }
    if (sw.laddid) {
        say("Creating ID number");
        const int j = b.jfsacol(b.ividfs);
        fsblk2.ifscolnam(j) = "added id";
        for (int i = 1; i <= n; ++i) b.ifs(i, j) = i;
    }
    int ifile = 1;
    sinfinfo(fsblk2.filefs, fsblk2.titlefs.view(), ifile, 0);
    menutail();
}

}  // namespace vok

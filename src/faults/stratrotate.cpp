// Back-tilting of fault-slip data by the bedding.
#include "faults/stratrotate.hpp"

#include <string_view>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fsstatus.hpp"
#include "faults/fstype.hpp"
#include "math/matrix.hpp"

namespace vok {
namespace {

constexpr int kIdBedding = 150;
constexpr int kIdRotated = 200;

}  // namespace

// Normalises the frames in place by giving eg2eg3up the same array as source and destination.
void normegfs(float* egfs, int n, int nmax) {
    eg2eg3up(egfs, egfs, n, nmax);
}

// The three unnamed plane-1 angle arrays are not read. Each datum's 9-float frame in eg1 is turned
// about the bedding strike and written to eg2. The turned frames are then normalised and converted
// back into strike, dip and rake.
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float*, const float*, const float*,
                 const float* eg1, const float* azist, const float* dipst, int n, int nmax) {
    // A count above nmax is cut to nmax. A count of zero or less leaves every output untouched.
    if (n > nmax) n = nmax;
    if (n <= 0) return;
    Mat3 r;
    for (int i = 0; i < n; ++i) {
        // hrot turns by a positive angle so as to lower the side right of
        // the strike: minus the dip raises the bedding's dip side.
        hrot(r, azist[i], -dipst[i]);
        m33x33(eg2 + 9 * i, r.ptr(), eg1 + 9 * i);
    }
    normegfs(eg2, n, nmax);
    fs_frames_to_angles(azi2, dip2, rak2, eg2, n, nmax);
}

void fs_rotate_command(const RoutineId& caller) {
    Fsblk1& b = fsblk1;
    if (fs_summary().type_id != kIdBedding) {
        warning_box(caller, {"DATA TYPE = " + std::string(fsblk2.typfsnam(b.itypfs).view()),
                             "CANNOT ROTATE THIS DATA TYPE", "===> NO ACTION"});
        return;
    }
    // The extension to 200 must come first. It lays out plane 2 on variables 7..9, so ivazi(2),
    // ivdip(2) and ivrak(2) point at the new columns before the rotation writes into them.
    int id = kIdRotated;
    fstype(id, 11);
    say(kRule43);
    say("ROTATING DATA");
    // Maps a variable index to its rfs column through jfsacol.
    auto col = [&](int var) { return b.rfs.col(b.jfsacol(var)); };
    stratrotate(col(b.ivazi(2)), col(b.ivdip(2)), col(b.ivrak(2)), b.egfs.ptr(1, 1, 1, 2), col(b.ivazi(1)),
                col(b.ivdip(1)), col(b.ivrak(1)), b.egfs.ptr(1, 1, 1, 1), col(b.ivazst), col(b.ivdipst), b.nfs, kMaxFs);
    put(iocom.lunout, Ln().a("DONE:  nb of rotated data =").a(fmt_i(b.nfs, 4)));
    say(kRule43);
}

}  // namespace vok

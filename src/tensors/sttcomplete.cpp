// Completion of a tensor read: whatever the file gave (Euler angles, three
// axes, or P and T only) becomes the stored form: radians, Euler angles with
// S1 and S3 pointing down, frames built from the Euler angles and the axes
// recomputed from the frames.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/euler.hpp"
#include "math/matrix.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttread.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

// Why the stored axes may differ from the file's: printed once per read
// when some axes of the file are not perpendicular.
constexpr std::string_view kNotice[] = {
    " Found non orthogonal Si axis",
    "=> these errors in data are not ",
    "   taken into account because",
    "   only S1 azimuth and plunge",
    "   and  either S2 azimuth",
    "        or     S2 plunge",
    "   are used to build the S frame",
    "=> To evaluate this correction",
    "   output the current stress axis",
    "   azimuth and plunge in a file",
    "   and compare them",
    "   with the input file values",
};

// Axis data to Euler angles (radians) in the columns theta, phi, psi.
void axes_to_euler(const SttAxisCols& ax, int ifmt, float* theta, float* phi, float* psi) {
    Sttblk1& b = sttblk1;
    const int n = b.nstt;
    const bool pt = stt_ptonly_format(stt_summary().type_id, ifmt);
    auto col = [&](int j) { return b.rstt.col(j); };

    say("Converting azimuth, plunge to radians");
    for (int k = 1; k <= 3; ++k) {
        if (pt && k == 2) continue;
        deg2rad(col(ax.jazs(k)), col(ax.jazs(k)), n);
        deg2rad(col(ax.jpls(k)), col(ax.jpls(k)), n);
    }

    say("Building SG:");
    if (pt) {
        say("    S1,S3 (azimuth,plunge) -> Coords");
        say("    S2 = S3 x S1");
        ap132sg(1, n);
        say("    S2 coords -> (azimuth,plunge)");
        for (int i = 1; i <= n; ++i) {
            const float* s2 = &b.sgstt(1, 2, i);
            cc2lln(&b.rstt(i, ax.jazs(2)), &b.rstt(i, ax.jpls(2)), s2, s2 + 1, s2 + 2, 1);
        }
    } else {
        say("    S1,S2,S3 (azimuth,plunge) -> SG");
        ap2sg2(1, n);
    }

    int ier = 0;
    m33corth2(b.sgstt.ptr(), 1, n, sttreadset.tolorth1, sttreadset.tolorth2, ier);
    if (ier == 2) {
        warning_box(kSttread, std::vector<std::string>(std::begin(kNotice), std::end(kNotice)));
    } else if (ier == 1) {
        const std::string dashes(33, '-');
        say(dashes);
        for (std::string_view line : kNotice) say(line);
        say(dashes);
    }

    // S1 and S2 only; an S2 off perpendicular is projected on the plane
    // normal to S1 (and reported beyond 2 degrees).
    say("Computing: (azimuth,plunge) -> Euler");
    ap2eu231(theta, phi, psi, col(ax.jazs(1)), col(ax.jpls(1)), col(ax.jazs(2)), col(ax.jpls(2)), n, kMaxStt);
}

}  // namespace

void sttcomplete(int ifmt) {
    Sttblk1& b = sttblk1;
    const int n = b.nstt;
    const int id = stt_summary().type_id;
    SttAxisCols ax;
    const int jt = stt_col(b.ivtheta, 1), jp = stt_col(b.ivphi, 1), js = stt_col(b.ivpsi, 1);
    if (!stt_axis_cols(ax) || jt == 0 || jp == 0 || js == 0) {
        menutail();
        return;
    }
    float* theta = b.rstt.col(jt);
    float* phi = b.rstt.col(jp);
    float* psi = b.rstt.col(js);
    PauseOnce once;

    if (id >= 250) {
        axes_to_euler(ax, ifmt, theta, phi, psi);
    } else {
        say("Converting Euler angles to radians");
        deg2rad(theta, theta, n);
        deg2rad(phi, phi, n);
        deg2rad(psi, psi, n);
    }

    say("Normalizing Euler's angles");
    say("S1 and S3 down");
    say("theta in [0,2pi[");
    say("phi   in [0,pi/2]");
    say("psi   in [-pi/2,pi/2]");
    eu2neu(theta, phi, psi, n);
    eu2s13upeu(theta, phi, psi, n);
    // theta = 2 pi (a rounded tiny negative angle) is theta = 0.
    for (int i = 0; i < n; ++i)
        if (theta[i] >= anglerad.pi2pr) theta[i] -= anglerad.pi2pr;

    say("Building SG: Euler -> SG");
    eu2se231(b.sgstt.ptr(), theta, phi, psi, n, kMaxStt);

    say("Computing: SG -> (azimuth,plunge)");
    say("Normalizing in [0,360[, [-90,+90]");
    sg2ap2(1, n);
    menutail();
}

}  // namespace vok

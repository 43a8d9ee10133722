// Drawing of great circles.
#include <string>

#include "axes/blocks.hpp"
#include "axes/runpoint.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/greatcircle.hpp"

namespace vok {

namespace {

constexpr RoutineId kDspmg2gc{"dspmg2gc   ", " 8.0", "08-10-2009"};
// The running point from t1 to t2 with the stored count (a count the
// running point corrects is written back into the setting), and the
// running parameter's cosines and sines in xp, yp, shared by every plane of
// the call.
int set_up(float t1, float t2) {
    scptnp(dspgcbk.npgc, 1);
    scptif(t1, t2, 1);
    scptend(101, 1);
    gc_parameter_table(cc2dbuff.xp.ptr(), cc2dbuff.yp.ptr(), ptblock.np, ptblock.pti, ptblock.ptf);
    return ptblock.np;
}

// Half circles of planes by strike and dip; before plane i, each(i) may
// change the line colour or the subplot.
template <class Each>
void draw_planes(const float* azi, const float* dip, int n, Each each) {
    const int np = set_up(0.0f, anglerad.pir);
    float* x = cc3dbuff.xe.ptr();
    float* y = cc3dbuff.ye.ptr();
    for (int i = 0; i < n; ++i) {
        gc_plane_net(x, y, cc3dbuff.ze.ptr(), cc2dbuff.xp.ptr(), cc2dbuff.yp.ptr(), np, azi[i], dip[i]);
        each(i);
        usline(x, y, np);
    }
}

}  // namespace

void dspgcfadn(const float* azi, const float* dip, int n) {
    draw_planes(azi, dip, n, [](int) {});
}

void dspgcfadcn(const float* azi, const float* dip, int* icol, int n) {
    int saved = 0;
    slinecolor(saved, 3);
    int last = saved;
    draw_planes(azi, dip, n, [&](int i) {
        if (icol[i] != last) {
            slinecolor(icol[i], 1);
            last = icol[i];
        }
    });
    slinecolor(saved, 1);
}

void dspgcfadsn(const float* azi, const float* dip, const int* isub, int n) {
    draw_planes(azi, dip, n, [isub](int i) {
        int s = isub[i];
        ssubplot(s, 1);
    });
}

void dspmg2gc(const float* mg1, int n, int itype) {
    if (itype != 3) {
        warning_box(kDspmg2gc, {"itype = " + fmt_i(itype, 3), "NOT in [3,3]", "=> NO ACTION"});
        return;
    }
    const int np = set_up(kBoundEps, angleradi.piri);
    static int hemi[kMp];  // hemisphere flags of the points, never the caller's storage
    float* x = cc3dbuff.xe.ptr();
    float* y = cc3dbuff.ye.ptr();
    int up = 0, first = 0;
    float first_e3z = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float* m = mg1 + 9 * i;
        if (!gc_frame_net(x, y, cc3dbuff.ze.ptr(), hemi, cc2dbuff.xp.ptr(), cc2dbuff.yp.ptr(), np, m) && up++ == 0) {
            first = i + 1;
            first_e3z = m[8];
        }
        usline(x, y, np);
    }
    if (up > 0)
        warning_box(kDspmg2gc,
                    {"data number= " + fmt_i(first, 3), "e3z = " + fmt_f(first_e3z, 10, 3), "=> unexpected e3z < 0",
                     "=> circle in upper hemisphere ?", "nb of such data = " + fmt_i(up, 3)});
}

}  // namespace vok

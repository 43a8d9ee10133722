// Stereonets of the analysis pages: the axis marks and the nets of the
// fault-slip data, drawn on the stereonet library's projection, frame, great
// circles and marks and on the plot core's symbols.
#include <algorithm>
#include <string>

#include "analysis/pages.hpp"
#include "faults/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"

namespace vok {

namespace {

constexpr int kRadialLine = 100, kRadialArrow = 101;
constexpr float kRadial = 0.2f;         // length of a radial mark, net units
constexpr int kGreatCirclePoints = 40;  // points per great circle of the fault nets

const char* const kKindTitle[] = {"FAULT & SLIP", "POLES OF PLANES", "SLIPS"};

}  // namespace

void axis_mark(float az, float pl, int id, bool labelled) {
    int isym = 0, ialt = 0;
    sdspaxsymb(isym, ialt, 3);
    const bool folded = fold_axis(az, pl);
    float x = 0.0f, y = 0.0f;
    spron(&x, &y, &az, &pl, 1);
    int sym = folded ? (labelled ? ialt : -isym) : isym;
    if (isym == kRadialLine || isym == kRadialArrow) {
        float xf = 0.0f, yf = 0.0f;
        radial_end(x, y, folded ? -kRadial : kRadial, xf, yf);
        const float lx[2] = {x, xf}, ly[2] = {y, yf};
        usline(lx, ly, 2);
        return;
    }
    int type0 = 0;
    ssymboltype(type0, 3);
    ssymboltype(sym, 1);
    if (labelled)
        ussymnb(&x, &y, &id, 1);
    else
        ussymbol(&x, &y, 1);
    ssymboltype(type0, 1);
}

void fault_net(const FaultNet& n, const Fsxsttvisit& v) {
    const Fsblk1& b = fsblk1;
    const int nfs = std::min(std::max(b.nfs, 0), kMaxFs);
    const int p = n.plane;
    int isub = n.isub;
    ssubplot(isub, 1);
    srepstereo0(7);
    stereo_label(4, kKindTitle[std::clamp(n.kind, 1, 3) - 1]);
    stereo_label(5, fsblk2.titlefs.str());
    stereo_label(6, fsblk2.filefs);
    stereo_label(3, "N = " + std::to_string(b.nfs));
    repstereo();
    // The data of this net: all, one, or those selected for this subplot.
    Arr1<float, kMaxFs> azi{}, dip{};
    Arr1<int, kMaxFs> col{};
    Arr1<int, kMaxFs> which{};
    int m = 0;
    for (int i = 1; i <= nfs; ++i) {
        if (n.only > 0 && i != n.only) continue;
        if (n.sel && (*n.sel)(i) != n.isub) continue;
        which(++m) = i;
        azi(m) = b.rfs(i, v.jazi(p));
        dip(m) = b.rfs(i, v.jdip(p));
        col(m) = n.icol ? (*n.icol)(i) : 1;
    }
    if (n.kind == 1) {
        int ngc = kGreatCirclePoints;
        sdspgc(ngc, 1);
        if (n.icol)
            dspgcfadcn(azi.ptr(), dip.ptr(), col.ptr(), m);
        else
            dspgcfadn(azi.ptr(), dip.ptr(), m);
    }
    int isym0 = 0, ialt0 = 0;
    sdspaxsymb(isym0, ialt0, 3);
    int s1 = n.sym1, s2 = n.sym2;
    sdspaxsymb(s1, s2, 1);
    for (int k = 1; k <= m; ++k) {
        const int i = which(k);
        float az = 0.0f, pl = 0.0f;
        if (n.kind == 2)
            pole_of_plane(azi(k), dip(k), az, pl);
        else
            slip_of_fault(azi(k), dip(k), b.rfs(i, v.jrak(p)), az, pl);
        axis_mark(az, pl, v.jidfs > 0 ? b.ifs(i, v.jidfs) : 0, n.labelled);
    }
    sdspaxsymb(isym0, ialt0, 1);
}

}  // namespace vok

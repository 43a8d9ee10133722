// Stereonets of the analysis pages: the fault-slip data of one plane handed
// to the stereonet library's fault-set nets, and the tensor axes to its axis
// drawers.
#include <algorithm>

#include "analysis/pages.hpp"
#include "faults/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/transform.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"

namespace vok {

void axis_marks(const float* az, const float* pl, const int* ids, int n, bool labelled) {
    if (labelled)
        dspaxfapin(az, pl, ids, n);
    else
        dspaxfapn(az, pl, n);
}

void fault_net(const FaultNet& n, const Fsxsttvisit& v) {
    const Fsblk1& b = fsblk1;
    const int nfs = std::clamp(b.nfs, 0, kMaxFs);
    const int p = n.plane;
    // The columns of plane p, contiguous: every datum, or datum `only`.
    Arr1<float, kMaxFs> azi{}, dip{}, rak{};
    Arr1<int, kMaxFs> ids{}, col{}, sel{};
    int m = 0;
    for (int i = 1; i <= nfs; ++i) {
        if (n.only > 0 && i != n.only) continue;
        ++m;
        azi(m) = b.rfs(i, v.jazi(p));
        dip(m) = b.rfs(i, v.jdip(p));
        rak(m) = b.rfs(i, v.jrak(p));
        ids(m) = v.jidfs > 0 ? b.ifs(i, v.jidfs) : 0;
        if (n.icol) col(m) = (*n.icol)(i);
        if (n.sel) sel(m) = (*n.sel)(i);
    }
    const int isymb[2] = {n.sym1, n.sym2};
    const int label = n.labelled ? 1 : 0;
    const std::string title1 = fsblk2.titlefs.str();
    int kind = n.kind;
    if (n.sel) {
        // Each frame with the count of its own net, then the data.
        if (kind < 1 || kind > 4) kind = 1;
        float h0 = 0, h = n.label_height;
        if (h > 0.0f) {
            stextsize(h0, 3);
            stextsize(h, 1);
        }
        for (std::size_t k = 0; k < n.frames.size(); ++k) {
            int isub = n.frames[k];
            ssubplot(isub, 1);
            spfslabels(kind, true, n.counts[k], title1, fsblk2.filefs);
            repstereo();
        }
        if (h > 0.0f) stextsize(h0, 1);
        spfsadris(kind, n.frames.data(), 0, isymb, label, azi.ptr(), dip.ptr(), rak.ptr(), ids.ptr(), sel.ptr(), m,
                  title1, fsblk2.filefs);
    } else if (n.icol) {
        spfsadric(kind, n.isub, isymb, n.labelled ? 3 : 2, azi.ptr(), dip.ptr(), rak.ptr(), ids.ptr(), col.ptr(), m,
                  title1, fsblk2.filefs);
    } else {
        spfsadri(kind, n.isub, isymb, label, azi.ptr(), dip.ptr(), rak.ptr(), ids.ptr(), m, title1, fsblk2.filefs);
    }
}

}  // namespace vok

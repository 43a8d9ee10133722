// The result page of the optimal-stress and optimal-plane commands: the
// captions of the run and of both data sets across the top, three stereonets
// of the fault set (planes with their slips, poles, slips) in the left
// column and one of each principal stress axis in the right column, all
// lower-hemisphere nets in the stored projection.
#include <algorithm>
#include <string>
#include <string_view>

#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "optimal/common.hpp"
#include "optimal/optplot.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/transform.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr int kCaptionSubplot = 16;                               // the whole page, 1 cm per unit
constexpr float kCaptionY = 28.0f;                                // cm, top line of the three caption blocks
constexpr float kRunX = 10.5f, kFaultX = 2.0f, kTensorX = 19.0f;  // cm
constexpr int kCentred = -2, kLeft = -1, kRight = -3;             // text alignments, blanks ignored

void captions() {
    int isub = kCaptionSubplot;
    ssubplot(isub, 1);
    int j0 = 0, j = 0;
    stextalign(j0, 3);
    j = kCentred;
    stextalign(j, 1);
    cmplotruninfo0(kRunX, kCaptionY);
    j = kLeft;
    stextalign(j, 1);
    cmplotdatainfo0(fs_summary(), kFaultX, kCaptionY);
    j = kRight;
    stextalign(j, 1);
    cmplotdatainfo0(stt_summary(), kTensorX, kCaptionY);
    stextalign(j0, 1);
}

// Frame label index (1..6), switched on, to text.
void frame_label(int index, std::string_view text) {
    std::string t(text);
    int on = 1, idx = index;
    srepstereolabel1(t, on, idx, 1);
}

// One stereonet of the fault set in subplot isub: kind 1 the planes as
// great circles with their slips, 2 their poles, 3 their slips; the fault
// symbol pair of the kind; the ids when labelled.
void fault_net(int kind, const OptimalPage& p) {
    const Fsblk1& b = fsblk1;
    const int plane = std::clamp(p.plane, 1, kMaxPlanFs);
    const int jazi = fs_col(b.ivazi(plane), 1), jdip = fs_col(b.ivdip(plane), 1);
    const int jrak = b.lfsflag(1) ? fs_col(b.ivrak(plane), 1) : 0;
    const int jid = fs_col(b.ividfs, 2);
    const int first = std::max(p.fault_first, 1);
    const int n = jazi && jdip && jrak && jid ? std::max(0, std::min(p.nfault, kMaxFs - first + 1)) : 0;
    const int row = std::min(first, kMaxFs);
    const int isymb[2] = {b.isymbfs(2 * kind - 1), b.isymbfs(2 * kind)};
    int k = kind;
    spfsadri(k, p.isubplt(kind), isymb, p.fault_ids ? 1 : 0, b.rfs.ptr(row, std::max(jazi, 1)),
             b.rfs.ptr(row, std::max(jdip, 1)), b.rfs.ptr(row, std::max(jrak, 1)), b.ifs.ptr(row, std::max(jid, 1)), n,
             fsblk2.titlefs.trimmed(), fsblk2.filefs);
}

// The net of axis k (1..3) of the tensors of the page.
void axis_net(int k, const OptimalPage& p) {
    const Sttblk1& b = sttblk1;
    int isub = p.isubplt(k + 3);
    ssubplot(isub, 1);
    frame_label(4, p.plotnam(k).trimmed());
    repstereo();
    int sym1 = b.isymbstt(2 * k - 1), sym2 = b.isymbstt(2 * k);
    sdspaxsymb(sym1, sym2, 1);
    const int jaz = stt_col(b.ivazstt(k), 1), jpl = stt_col(b.ivplstt(k), 1), jid = stt_col(b.ividstt, 2);
    const int first = std::max(p.tensor_first, 1);
    const int n = std::max(0, std::min(p.tensor_last - first + 1, kMaxStt - first + 1));
    if (jaz == 0 || jpl == 0 || n == 0) return;
    if (p.tensor_ids && jid != 0)
        dspaxfapin(b.rstt.ptr(first, jaz), b.rstt.ptr(first, jpl), b.istt.ptr(first, jid), n);
    else
        dspaxfapn(b.rstt.ptr(first, jaz), b.rstt.ptr(first, jpl), n);
}

}  // namespace

void optimal_page(const OptimalPage& p) {
    captions();
    for (int k = 1; k <= 3; ++k) fault_net(k, p);
    // The frame labels of the axis nets: the tensor file, title and count.
    srepstereo0(7);
    frame_label(6, sttblk2.filestt);
    frame_label(5, sttblk2.titlestt.trimmed());
    frame_label(3, ("N = " + std::to_string(p.ncount)).substr(0, 9));
    for (int k = 1; k <= 3; ++k) axis_net(k, p);
}

}  // namespace vok

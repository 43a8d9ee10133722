// The result page of the optimal-stress and optimal-plane commands: the
// captions of the run and of both data sets across the top, three stereonets
// of the fault set (planes with their slips, poles, slips) in the left
// column and one of each principal stress axis in the right column, all
// lower-hemisphere nets in the stored projection.
#include <algorithm>
#include <string>
#include <string_view>

#include "axes/figures.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "optimal/common.hpp"
#include "optimal/optplot.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr int kCaptionSubplot = 16;                               // the whole page, 1 cm per unit
constexpr float kCaptionY = 28.0f;                                // cm, top line of the three caption blocks
constexpr float kRunX = 10.5f, kFaultX = 2.0f, kTensorX = 19.0f;  // cm
constexpr int kCentred = -2, kLeft = -1, kRight = -3;             // text alignments, blanks ignored
constexpr int kGreatCirclePoints = 40;
constexpr float kRadial = 0.2f;  // net units, length of a radial mark
constexpr int kRadialLine = 100, kRadialArrow = 101, kMaxSymbol = 99;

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

// Marks of n directions (azimuth az, plunge pl, radians) with the stored
// stereonet symbol pair: a symbol from -99 to 99 at each projected
// direction, numbered with ids when given; an upward direction at its
// antipode with the alternate symbol, or, unnumbered and with
// negate_folded, with the standard one negated (filled for open).  Symbols
// 100 and 101: a radial line or arrow 0.2 net units long, outward, inward
// for an antipode; never numbered.  Any other symbol: nothing.
void marks(const float* az, const float* pl, const int* ids, int n, bool negate_folded) {
    int std_symbol = 0, alt_symbol = 0;
    sdspaxsymb(std_symbol, alt_symbol, 3);
    const bool radial = std_symbol == kRadialLine || std_symbol == kRadialArrow;
    if (!radial && (std_symbol < -kMaxSymbol || std_symbol > kMaxSymbol)) return;
    int type0 = 0;
    ssymboltype(type0, 3);
    for (int i = 0; i < n; ++i) {
        float a = az[i], p = pl[i], x = 0, y = 0;
        const bool folded = fold_axis(a, p);
        spron(&x, &y, &a, &p, 1);
        if (radial) {
            float xf = 0, yf = 0;
            radial_end(x, y, folded ? -kRadial : kRadial, xf, yf);
            if (std_symbol == kRadialArrow)
                usarrow1(&x, &y, &xf, &yf, 1);
            else {
                const float xs[2] = {x, xf}, ys[2] = {y, yf};
                usline(xs, ys, 2);
            }
            continue;
        }
        int type = folded ? (ids == nullptr && negate_folded ? -std_symbol : alt_symbol) : std_symbol;
        ssymboltype(type, 1);
        if (ids != nullptr)
            ussymnb(&x, &y, ids + i, 1);
        else
            ussymbol(&x, &y, 1);
    }
    ssymboltype(type0, 1);
}

// One stereonet of the fault set in subplot isub: kind 1 the planes as
// great circles with their slips, 2 their poles, 3 their slips; symbol
// pair sym1, sym2; the ids when labelled.
void fault_net(int kind, const OptimalPage& p, int sym1, int sym2) {
    static constexpr std::string_view kKindName[] = {"FAULT & SLIP", "POLES OF PLANES", "SLIPS"};
    const Fsblk1& b = fsblk1;
    int isub = p.isubplt(kind);
    ssubplot(isub, 1);
    srepstereo0(7);
    frame_label(4, kKindName[kind - 1]);
    frame_label(5, fsblk2.titlefs.trimmed());
    frame_label(6, fsblk2.filefs);
    frame_label(3, "N = " + std::to_string(std::min(p.nfault, 99999)));
    repstereo();

    const int plane = std::clamp(p.plane, 1, kMaxPlanFs);
    const int jazi = opt_fs_col(b.ivazi(plane), 1), jdip = opt_fs_col(b.ivdip(plane), 1);
    const int jrak = b.lfsflag(1) ? opt_fs_col(b.ivrak(plane), 1) : 0;
    const int jid = opt_fs_col(b.ividfs, 2);
    const int first = std::max(p.fault_first, 1);
    const int n = std::max(0, std::min(p.nfault, kMaxFs - first + 1));
    if (jazi == 0 || jdip == 0 || n == 0) return;
    const float* azi = b.rfs.ptr(first, jazi);
    const float* dip = b.rfs.ptr(first, jdip);
    const int* ids = p.fault_ids && jid != 0 ? b.ifs.ptr(first, jid) : nullptr;

    sdspaxsymb(sym1, sym2, 1);
    if (kind == 1) {
        int np = kGreatCirclePoints;
        sdspgc(np, 1);
        dspgcfadn(azi, dip, n);
    }
    float az[kMaxFs], pl[kMaxFs];
    if (kind == 2) {
        for (int i = 0; i < n; ++i) (void)pole_of_plane(azi[i], dip[i], az[i], pl[i]);
        marks(az, pl, ids, n, true);
    } else if (jrak != 0) {
        const float* rak = b.rfs.ptr(first, jrak);
        for (int i = 0; i < n; ++i) slip_of_fault(azi[i], dip[i], rak[i], az[i], pl[i]);
        marks(az, pl, ids, n, false);
    }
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
    const int* ids = p.tensor_ids && jid != 0 ? b.istt.ptr(first, jid) : nullptr;
    marks(b.rstt.ptr(first, jaz), b.rstt.ptr(first, jpl), ids, n, true);
}

}  // namespace

void optimal_page(const OptimalPage& p) {
    captions();
    for (int k = 1; k <= 3; ++k) fault_net(k, p, fsblk1.isymbfs(2 * k - 1), fsblk1.isymbfs(2 * k));
    // The frame labels of the axis nets: the tensor file, title and count.
    srepstereo0(7);
    frame_label(6, sttblk2.filestt);
    frame_label(5, sttblk2.titlestt.trimmed());
    frame_label(3, ("N = " + std::to_string(p.ncount)).substr(0, 9));
    for (int k = 1; k <= 3; ++k) axis_net(k, p);
}

}  // namespace vok

// Stereonet panel of the stress tensor display: S1, S2 and S3 of the
// displayed tensors, each on its own net.
#include <string>

#include "axes/figures.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"
#include "tensordisplay/panels.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

constexpr float kRadial = 0.2f;  // length of a radial mark, net radii

// Marks n projected axes (x, y on the net; ihemi 1 pointing down, 2 drawn at
// its antipode) with the symbol pair isymstd, isymalt; ids (may be null)
// beside the symbols.  Symbol 100 is a radial line, 101 a radial arrow,
// outwards for downward axes and inwards for folded ones.  The symbol type in
// force is restored.
void mark_axes(const float* x, const float* y, const int* ihemi, const int* ids, int n, int isymstd, int isymalt) {
    int saved = 0;
    ssymboltype(saved, 3);
    for (int k = 0; k < n; ++k) {
        const bool up = ihemi[k] == 2;
        int sym = up ? isymalt : isymstd;
        if (sym == 100 || sym == 101) {
            float xf = 0, yf = 0;
            radial_end(x[k], y[k], up ? -kRadial : kRadial, xf, yf);
            if (sym == 101) {
                usarrow1(&x[k], &y[k], &xf, &yf, 1);
            } else {
                const float lx[2] = {x[k], xf}, ly[2] = {y[k], yf};
                usline(lx, ly, 2);
            }
            continue;
        }
        ssymboltype(sym, 1);
        if (ids)
            ussymnb(&x[k], &y[k], &ids[k], 1);
        else
            ussymbol(&x[k], &y[k], 1);
    }
    ssymboltype(saved, 1);
}

}  // namespace

void panel_stereonets(const SttView& v, int command) {
    Sttblk1& b = sttblk1;
    static constexpr const char* kNames[3] = {"S1", "S2", "S3"};
    static constexpr int kSubplots[3] = {6, 5, 4};
    // Corner labels: the file at the upper left, the title at the lower left,
    // the size of the whole set at the upper right.
    srepstereo0(7);
    auto label = [](std::string text, int index) {
        int on = 1, idx = index;
        srepstereolabel1(text, on, idx, 1);
    };
    label(sttblk2.filestt, 6);
    label(sttblk2.titlestt.str(), 5);
    label("N = " + std::to_string(b.nstt), 3);
    for (int i = 1; i <= 3; ++i) {
        int isub = kSubplots[i - 1];
        ssubplot(isub, 1);
        label(kNames[i - 1], 4);
        repstereo();
        int lower = b.isymbstt(2 * i - 1), upper = b.isymbstt(2 * i);
        sdspaxsymb(lower, upper, 1);
        float* x = b.rstt.ptr(v.i1, 16);
        float* y = b.rstt.ptr(v.i1, 17);
        int* ihemi = b.istt.ptr(v.i1, 4);
        if (command == 102) {
            spmg2cc(x, y, ihemi, b.sgstt.ptr(1, 1, v.i1), v.n(), i);
        } else {
            // From the stored angles: an upward axis by its antipode.
            for (int k = v.i1; k <= v.i2; ++k) {
                float az = b.rstt(k, v.jazs(i)), pl = b.rstt(k, v.jpls(i));
                b.istt(k, 4) = fold_axis(az, pl) ? 2 : 1;
                spron(&b.rstt(k, 16), &b.rstt(k, 17), &az, &pl, 1);
            }
        }
        const bool ids = v.iplotid == 1 && v.jid != 0;
        mark_axes(x, y, ihemi, ids ? b.istt.ptr(v.i1, v.jid) : nullptr, v.n(), lower, upper);
    }
}

}  // namespace vok

// Stereonet panel of the stress tensor display: S1, S2 and S3 of the
// displayed tensors, each on its own net.
#include <string>

#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"
#include "tensordisplay/panels.hpp"
#include "tensors/blocks.hpp"

namespace vok {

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
        if (command == 102) {
            spmg2cc(b.rstt.ptr(v.i1, 16), b.rstt.ptr(v.i1, 17), b.istt.ptr(v.i1, 4), b.sgstt.ptr(1, 1, v.i1),
                    v.n(), i);
        }
    }
}

}  // namespace vok

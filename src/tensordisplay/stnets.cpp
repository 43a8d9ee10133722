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
    // the number of tensors drawn at the upper right.
    srepstereo0(7);
    auto label = [](std::string text, int index) {
        int on = 1, idx = index;
        srepstereolabel1(text, on, idx, 1);
    };
    label(sttblk2.filestt, 6);
    label(sttblk2.titlestt.str(), 5);
    label("N = " + std::to_string(v.n()), 3);
    for (int i = 1; i <= 3; ++i) {
        int isub = kSubplots[i - 1];
        ssubplot(isub, 1);
        label(kNames[i - 1], 4);
        repstereo();
        float left = 0, right = 0;
        repstereo_extent(left, right);
        panel_room().right_col_left(isub - 3) = left;
        int lower = b.isymbstt(2 * i - 1), upper = b.isymbstt(2 * i);
        sdspaxsymb(lower, upper, 1);
        const bool ids = v.iplotid == 1 && v.jid != 0;
        const int* id = ids ? b.istt.ptr(v.i1, v.jid) : nullptr;
        if (command == 102) {
            float* x = b.rstt.ptr(v.i1, 16);
            float* y = b.rstt.ptr(v.i1, 17);
            int* ihemi = b.istt.ptr(v.i1, 4);
            spmg2cc(x, y, ihemi, b.sgstt.ptr(1, 1, v.i1), v.n(), i);
            if (ids)
                daxi1(x, y, ihemi, id, v.n());
            else
                dax1(x, y, ihemi, v.n());
        } else {
            const float* az = b.rstt.ptr(v.i1, v.jazs(i));
            const float* pl = b.rstt.ptr(v.i1, v.jpls(i));
            if (ids)
                dspaxfapin(az, pl, id, v.n());
            else
                dspaxfapn(az, pl, v.n());
        }
    }
}

}  // namespace vok

// The captions at the top of the analysis pages.
#include "analysis/pages.hpp"
#include "faults/fsstatus.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/transform.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

void align(int j) {
    stextalign(j, 1);
}

}  // namespace

void page_captions(const PageCaptions& c) {
    int isub = 16;
    ssubplot(isub, 1);
    int align0 = 0;
    stextalign(align0, 3);
    if (c.run) {
        align(-2);
        cmplotruninfo10(10.5f, 28.0f, c.icommand);
    }
    if (c.fault) {
        align(-1);
        if (c.ifs > 0)
            cmplotdatainfo1(fs_summary(), c.ifs, 2.0f, 28.0f);
        else
            cmplotdatainfo0(fs_summary(), 2.0f, 28.0f);
    }
    if (c.tensor) {
        align(-3);
        if (c.it > 0)
            cmplotdatainfo1(stt_summary(), c.it, 19.0f, 28.0f);
        else
            cmplotdatainfo0(stt_summary(), 19.0f, 28.0f);
    }
    stextalign(align0, 1);
}

}  // namespace vok

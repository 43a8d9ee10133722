// The captions at the top of the analysis pages.
#include <string>

#include "analysis/pages.hpp"
#include "faults/fsstatus.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

void align(int j) {
    stextalign(j, 1);
}

// Width a data caption's line may take, cm: the side columns end short of
// the run information centred between them.
constexpr float kSideCaption = 5.0f;

// The summary with its title cut to the width of a side column (captions
// are drawn at half the current text height).
DataSummary fitted(DataSummary d) {
    std::size_t n = d.title.find_last_not_of(' ');
    n = n == std::string::npos ? 0 : n + 1;
    while (n > 0 && 0.5f * cmtextwidth("Title: " + d.title.substr(0, n)) > kSideCaption) --n;
    d.title.resize(n);
    return d;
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
            cmplotdatainfo1(fitted(fs_summary()), c.ifs, 2.0f, 28.0f);
        else
            cmplotdatainfo0(fitted(fs_summary()), 2.0f, 28.0f);
    }
    if (c.tensor) {
        align(-3);
        if (c.it > 0)
            cmplotdatainfo1(fitted(stt_summary()), c.it, 19.0f, 28.0f);
        else
            cmplotdatainfo0(fitted(stt_summary()), 19.0f, 28.0f);
    }
    stextalign(align0, 1);
}

}  // namespace vok

// The caption block of the fault display pages: run and data information at
// the top of the page, and the name of the planes drawn.
#include <algorithm>
#include <string>

#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"

namespace vok {
namespace {

bool in(int page, std::initializer_list<int> pages) {
    for (int p : pages)
        if (p == page) return true;
    return false;
}

// Draws text at (x, y) cm with alignment align, restoring the alignment.
template <class Draw>
void aligned(int align, Draw draw) {
    int saved = 0;
    stextalign(saved, 3);
    stextalign(align, 1);
    draw();
    stextalign(saved, 1);
}

}  // namespace

void caption_stage(const FsdPass& pass) {
    const int page = pass.choice;
    if (!in(page, {100, 101, 102, 105, 110, 111, 120, 121, 130, 150, 151, 152,
                   200, 210, 220, 230, 300, 301, 310, 311, 312, 314, 315, 320}))
        return;
    int isub = 16;
    ssubplot(isub, 1);
    aligned(-3, [page] { cmplotruninfo10(19.0f, 28.0f, page); });
    aligned(-1, [] { cmplotdatainfo0(fs_summary(), 2.0f, 28.0f); });
    const Fsblk1& b = fsblk1;
    if (in(page, {300, 301})) {
        const int np = b.nmultfs == 2 ? 2 : 1;
        for (int p = 1; p <= np; ++p)
            aligned(-2, [p] { cmtext2(p == 1 ? 6.5f : 14.5f, 26.5f, fsblk2.fsfsnam(p).view()); });
    } else if (page != 230) {
        // The name of the planes drawn heads the page, centred above the two
        // caption blocks: between them it would run into their longer lines.
        // Its baseline keeps a caption height above the blocks' first line
        // (captions are half the text height), its descent a quarter of the
        // text height.
        float h = 0;
        stextsize(h, 3);
        const float y = 28.0f + 1.5f * std::max(0.5f * h, 0.02f) + 0.25f * h;
        const bool both = in(page, {310, 311, 312, 314, 315, 320});
        const int ip = b.iplanfs >= 1 && b.iplanfs <= kMaxPlanFs ? b.iplanfs : 1;
        aligned(-2, [both, ip, y] {
            if (both)
                cmtext2(10.5f, y, "Both nodal planes together");
            else
                cmtext2(10.5f, y, fsblk2.fsfsnam(ip).view());
        });
    }
}

}  // namespace vok

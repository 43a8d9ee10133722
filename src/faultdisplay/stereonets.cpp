// Stereonet stage of the fault display pages.
#include "console/menu.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

// Page 316 needs focal mechanisms or conjugate planes: slip, two planes and
// one of their type ids.
bool beach_ball_data() {
    const Fsblk1& b = fsblk1;
    const int id = fs_summary().type_id;
    return b.lfsflag(1) && b.nmultfs == 2 && (id == 300 || id == 313 || id == 320 || id == 323);
}

}  // namespace

void stereo_stage(FsdPass& pass) {
    if (pass.choice == 316 && !beach_ball_data()) say("No beach ball plots for this type of data");
}

}  // namespace vok

// Blocks of the misfit library that its handlers keep between calls, and the
// reset of every misfit block.  The inversion parameters (fsinvblk,
// fsinv.hpp) and the fault x tensor table (fsxsttblk, fsxstt.hpp) are the
// library's shared blocks; the block below is its own working copy.
#pragma once

#include "faults/blocks.hpp"
#include "misfit/kernel.hpp"

namespace vok {

// The fault data as the last misfit evaluation read them, in the layout of
// the vectorised loops, and the fault frames as the fault set stores them (9
// floats per datum and plane).  Every evaluation compares the fault set with
// them in one contiguous pass per column and rebuilds fs only when it changed.
struct Misfitcache {
    FaultSoA fs;
    float egfs[kMaxPlanFs][9 * kMaxFs]{};
    // Back to the start-up state, in place.
    void reset();
};
extern Misfitcache misfitcache;

// Every block of the misfit library to its start-up value, then the start-up
// of its handlers without a word.
void misfit_reset();

}  // namespace vok

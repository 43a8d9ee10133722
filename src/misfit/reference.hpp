// The misfit evaluation of one tensor written out step by step, one datum and
// plane at a time, with the library's 3 x 3 product, clamped inverse cosine,
// centred modulo and index sort, and the misfits added in rank order.  It is
// the yardstick of the vectorised evaluation in the tests and its scalar
// baseline in the benchmark.
#pragma once

#include "console/arr.hpp"
#include "faults/blocks.hpp"
#include "misfit/fsxstt.hpp"

namespace vok {

// Results of one tensor: slot(datum, slot) as rfsxstt(datum, tensor, slot)
// (only the slots and planes that the mode computes are written), and the
// global misfit in degrees.
struct MisfitRef {
    Arr2<float, kMaxFs, kNSlotFsxStt> slot{};
    float global = 0.0f;
};

// Evaluates tensor slot it in mode 1..4 against the loaded fault data under
// the stored inversion parameters, as sttonfs2 does, into out.  Reads the
// blocks only; prints nothing.  The caller ensures what sttonfs2 checks on
// entry (slip and r0 present, 1 <= nfs, valid plane choice and columns).
// A number of data to explain above nfs counts as nfs, below 1 as 1.
void sttonfs_ref(int it, int mode, MisfitRef& out);

}  // namespace vok

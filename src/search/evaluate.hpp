// What the tensor searches share: the checks of the data to explain and the
// evaluation of a stretch of tensor slots on the threads of search_pool().
#pragma once

#include <functional>

#include "console/boxes.hpp"

namespace vok {

// The warning box of a fault set without slip ("INCORRECT DATA TYPE",
// "NEED FAULT + SLIP DATA", "===> EXITING WITHOUT ACTION"), headed by who.
void no_slip_box(const RoutineId& who);

// True when the fault set and the stored inversion parameters let the
// misfit evaluation explain some data: slip present, at least one datum to
// explain, and a plane choice with a misfit rule for these data.
// Otherwise a warning box headed by who says why ("NO DATA TO EXPLAIN", or
// "NO MISFIT RULE FOR THIS PLANE CHOICE") and false.
bool misfit_inputs_ok(const RoutineId& who);

// Stress frames of tensor slots it1..it2 (1 <= it1, it2 <= 800) from their
// Euler angles (eu2se231); nothing when the type lacks the angles.  Done
// on the calling thread: 800 frames take less time than waking the pool.
void build_frames(int it1, int it2);

// Global misfits of tensor slots it1..it2 in mode 1 (sttonfs2), the tensors
// spread over the pool: the same values and messages on any number of
// threads.  When stop is given and returns true, the pieces not begun are
// skipped (their slots keep what they held).
void evaluate_misfits(int it1, int it2, const std::function<bool()>& stop = {});

}  // namespace vok

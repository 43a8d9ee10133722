// Random search of reduced stress tensors (main menu 250): tensors drawn at
// random are evaluated against the fault-slip data set, and the ones of
// smallest global misfit become the new stress tensor data set.
#pragma once

namespace vok {

// Random reduced tensors into slots i1..i2 (1-based; slot i at index i - 1)
// of arrays of nmax: four uniform numbers u1..u4 per slot, drawn in this
// order and slot after slot, give theta = 2 pi u1 in [0, 2 pi], phi =
// acos(1 - u2) in [0, pi/2], psi = pi u3 - pi/2 in [-pi/2, pi/2] (radians)
// and r0 = u4 in [0, 1].  Since cos phi is uniform, S1 (the third column of
// Rz(theta) Rx(phi) Rz(psi)) is spread evenly over the lower hemisphere,
// and psi turns S2 and S3 about it over half a turn.  Other slots are left
// as they are; nothing happens when i1 > i2, and a range that leaves
// 1..nmax is cut to it.
void sttrand3(float* th, float* ph, float* ps, float* r0, int nmax, int i1, int i2);

// Handler of main menu 250.  Modes 4 and 5: the settings back to their
// defaults, with the menu head and "INITIALIZING RANDOM TENSOR PARAMETERS".
// Any other mode: a fault set without slip is refused with a warning box;
// otherwise the menu runs until 99.
void sttransearch(int mode);

// What a run of the search did.
struct SearchOutcome {
    bool ran = false;          // false: refused (a box said why), nothing changed
    int tried = 0;             // tensors drawn and evaluated
    bool interrupted = false;  // stopped early by Ctrl-C, the best so far kept
};

// One run (item 100 of the menu) with the stored settings and inversion
// parameters, which the caller has checked against the fault set
// (sfsinv4, mode 2 or 3).  Refused with a warning box, changing nothing,
// when the fault set carries no slip, when no datum is to be explained (no
// data, or a percentage that leaves none: "NO DATA TO EXPLAIN") and for a
// plane choice without a misfit rule (5).  Otherwise the tensor set becomes
// the nsave best of ntry random tensors (type 200, in increasing misfit),
// named after the fault set.
//
// Tensors are drawn in batches that fit the 800 tensor slots: the best so
// far stay in slots 1..nsave, each later batch is drawn above them.  The
// random numbers of a batch are drawn in order on the calling thread, the
// batch is evaluated on the threads of search_pool(), then ranked: the
// result does not depend on the number of threads.  Ctrl-C stops the search
// after the batch in progress ("INTERRUPTED", the best so far kept); a
// second Ctrl-C ends the program in order (RunStop, status 130).
SearchOutcome search_run();

}  // namespace vok

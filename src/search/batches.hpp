// The drawing loop of the random search: random tensors drawn in batches
// that fit the tensor slots, evaluated, counted into the histograms, drawn
// on the live page, and ranked so that slots 1..nsave hold the best so far.
//
// The random numbers are drawn in order on the calling thread, a group of
// batches ahead; everything the tensors of a group need after the draw
// (angles, stress frames, global misfits, the axes that the live page
// draws, the histogram bins of their values, the best misfit of each
// piece) is computed on the threads of search_pool() while the calling
// thread finishes the batches before them (copies them into their slots,
// prints, draws, ranks).  What the loop leaves, prints and draws is that of
// the batches done one after the other, on any number of threads: a batch
// that would print a box (a cosine beyond its limit, an axis not of unit
// length) is evaluated again as before, in its turn; the result table
// holds the entries of the batches that were last to write them; a run cut
// short by Ctrl-C gives the generator back its state after the last batch
// done.
#pragma once

namespace vok {

// What one run draws and keeps.
struct BatchPlan {
    int ntry = 0;       // tensors to draw
    int nsave = 1;      // tensors kept, in slots 1..nsave
    int ntir = 1;       // batches
    bool draw = false;  // the live page is drawn
    // rstt columns of the Euler angles, r0 and global misfit of the new set.
    int theta = 0, phi = 0, psi = 0, r0 = 0, ftm = 0;
};

struct BatchOutcome {
    int tried = 0;             // tensors drawn and evaluated
    bool interrupted = false;  // stopped after a batch by Ctrl-C
};

// Runs the batches of a search (see ransearch.hpp, search_run): for each,
// its progress line "itir nt1 it1 it2", then its evaluation, drawing,
// histogram values and ranking.  Ctrl-C stops after the batch in progress
// ("INTERRUPTED"); a second one ends the program in order (RunStop, status
// 130).
BatchOutcome run_batches(const BatchPlan& p);

// The Euler angles (radians) and r0 of a random tensor from its four
// uniform numbers u[0..3] in [0, 1] (see sttrand3).
void tensor_from_uniforms(const float* u, float& theta, float& phi, float& psi, float& r0);

}  // namespace vok

// Settings of the tensor search commands: the random search (main menu 250)
// keeps them for the whole run; its start-up call (mode 5) sets them.
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// Settings of the random tensor search.
struct Ransearch {
    int nsave = 5;       // tensors kept: 1..ntry, and 1..799 when ntry > 800
    int ntry = 1000;     // tensors drawn: nsave..1000000000
    int nhstep = 100;    // histograms redrawn every nhstep tensors; 0: at the end only
    int iplotdraw = 1;   // 1: live plot page while drawing
    int iplotfsid = 1;   // 1: faults of the live page labelled with their ids
    FText<50> plotfile;  // plot name handed to the plot opening
    Arr1<FText<10>, 4> plotnam{};  // stereonet labels: 2..4 those of S1, S2, S3 (1 not used)
    int ihststyle = 0;             // plot style given to the two histograms (0: outline of the bin tops)

    Ransearch();
};
extern Ransearch ransearch;

// Start-up state of the library's blocks, silently.
void search_reset();

}  // namespace vok

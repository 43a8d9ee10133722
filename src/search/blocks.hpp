// Settings of the tensor search commands, kept for the whole run: the
// random search (main menu 250) and the optimisation (260); the start-up
// call (mode 5) of each sets its own.
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// Settings of the random tensor search.
struct Ransearch {
    int nsave = 5;                 // tensors kept: 1..ntry, and 1..799 when ntry > 800
    int ntry = 1000;               // tensors drawn: nsave..1000000000
    int nhstep = 100;              // histograms redrawn every nhstep tensors; 0: at the end only
    int iplotdraw = 1;             // 1: live plot page while drawing
    int iplotfsid = 1;             // 1: faults of the live page labelled with their ids
    FText<50> plotfile;            // plot name handed to the plot opening
    Arr1<FText<10>, 4> plotnam{};  // stereonet labels: 2..4 those of S1, S2, S3 (1 not used)
    int ihststyle = 0;             // plot style given to the two histograms (0: outline of the bin tops)

    Ransearch();
};
extern Ransearch ransearch;

// Settings of the tensor optimisation (main menu 260).
struct Optimset {
    FText<50> plotfile;            // plot name handed to the plot opening
    int iplotdraw = 1;             // 1: the scans are drawn while they run
    int iplotfsid = 1;             // 1: faults labelled with their ids on the plots
    int iplotsttid = 1;            // 1: tensors labelled with their ids on the plots
    bool lbothnp = false;          // both nodal planes of the faults drawn
    bool lsuperpose = true;        // the tensors of one run drawn on one page
    Arr1<FText<2>, 3> plotnam{};   // labels of the S1, S2, S3 stereonets
    Arr1<int, 3> isub{{6, 2, 5}};  // subplots of the S1, S2, S3 stereonets
    int icolinit = 4;              // colour of the stored tensors' symbols (blue)
    int icolfinal = 2;             // colour of the optimised tensors' symbols (red)

    Optimset();
};
extern Optimset optimset;

// Start-up state of the library's blocks, silently.
void search_reset();

}  // namespace vok

// Settings of the optimal-stress command (main menu 255) and of the
// optimal-plane command (main menu 155), kept for the whole run; the
// start-up call (mode 5) of each sets its own.
//
// Both commands rest on the Coulomb criterion: with a friction coefficient
// mu and the friction angle phi = atan(mu), the planes most prone to slip
// contain S2 and make the angle pi/4 - phi/2 with S1, on both sides of it
// (Jaeger, Cook and Zimmerman 2007, Fundamentals of rock mechanics, 4.6).
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// Friction set-up: one copy per command.  The three members always agree:
// fricphi = atan(fricmu), fricdeg = fricphi in degrees, fricmu >= 0 and
// finite, fricdeg in [0, 90).
struct Friction {
    float fricmu = 0.6f;         // friction coefficient
    float fricphi = 0.5404195f;  // friction angle, radians
    float fricdeg = 30.963757f;  // friction angle, degrees
};

// Settings that both commands keep, each its own copy.
struct OptimalSettings {
    Friction fric;                             // items 5 and 6
    int iplotdraw = 1;                         // 1: a computation draws its page (item 14)
    int iplotfsid = 1;                         // 1: faults labelled with their ids (item 54)
    int iplotsttid = 1;                        // 1: stress axes labelled with the tensor ids (item 64)
    Arr1<int, 6> isubplt{{3, 2, 1, 6, 5, 4}};  // subplots: planes+slips, poles, slips, S1, S2, S3
    Arr1<FText<10>, 3> plotnam{};              // labels of the S1, S2, S3 nets: "S1", "S2", "S3"
    FText<50> plotfile;                        // plot name handed to the plot opening (blank)

    OptimalSettings();
};

// Settings of the optimal stresses (fs2steff).
struct Steffset : OptimalSettings {
    float r0arb = 0.5f;     // r0 of every new tensor (item 7), [0, 1]
    float steffang = 0.0f;  // fricphi/2 - pi/4, radians: the turn from a fault frame to its stress frame
    Mat3 se{};              // Ry(steffang): fault frame -> optimal stress frame
    Mat3 qe{};              // Ry(-pi/4): fault frame -> P, B, T frame; never recomputed

    Steffset();
};
extern Steffset steffset;

// Settings of the optimal planes (stt2cps).
struct Cpsset : OptimalSettings {
    float cpsang = 0.0f;  // pi/4 - fricphi/2, radians: angle of each conjugate plane with S1
    Arr1<Mat3, 2> es0{};  // frames of the two conjugate planes in the stress frame
    Arr1<Mat3, 2> eq0{};  // frames of the two nodal planes (at pi/4); never recomputed

    Cpsset();
};
extern Cpsset cpsset;

// Start-up state of the library's blocks, silently.
void optimal_reset();

}  // namespace vok

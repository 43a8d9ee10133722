// Optimisation of stored stress tensors one parameter at a time (main menu
// 260): for each stored tensor of a range, one of r0, theta, phi, psi is
// scanned over a regular grid while the other three stay, and the best
// variant is appended to the tensor set.
#pragma once

#include "tensors/sttframes.hpp"

namespace vok {

// Handler of main menu 260.  Modes 4 and 5: the settings back to their
// defaults, with the menu head and "INITIALIZING PARAMETERS".  Any other
// mode: fault data without slip, a tensor type other than 200, 202, 203,
// 250, 252, 253 and an empty tensor set are refused with a warning box;
// otherwise the menu runs until 99.
void sttoptim(int mode);

// One run over stored tensors it1..it2 (1 <= it1 <= it2 <= nstt): command
// 100 scans r0 over [0, 1], 200 theta over [0, 2 pi], 300 phi over
// [0, pi/2], 400 psi over [-pi/2, pi/2], on ntry >= 2 grid points with both
// ends.  The grid is built and evaluated in the slots above the nsave =
// nstt + it2 - it1 + 1 tensors the set holds after the run; the caller
// keeps nsave + ntry <= 800.  The best variant of stored tensor it (a grid
// tensor of strictly smaller misfit, the lowest slot among equals, or else
// a copy of it) goes to slot nstt + it - it1 + 1, with that slot as id and
// the label "#it" and the run title; then nstt = nsave.  Prints a table
// per tensor and the summary.  Refused (box, nothing changed) as the
// random search is, when there is no datum to explain or the plane choice
// has no misfit rule; then returns false.
bool optim_run(int command, int it1, int it2, int ntry);

// The column of c a command scans: 100 r0, 200 theta, 300 phi, any other
// psi (0 when the tensor type lays it out nowhere).
int optim_scanned_col(const SttTensorCols& c, int command);

}  // namespace vok

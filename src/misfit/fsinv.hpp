// Inversion parameters: how the angular misfits of one tensor against the
// fault-slip data become one global misfit.
//
//   plane choice ifp2inva      1 plane 1, 2 plane 2, 3 mean of both planes,
//                              4 the better plane (5 "Input nb" is named but
//                              has no misfit rule: it is never accepted)
//   data error type iftm2inva  1 rake difference, 2 slip sense (0 or 180),
//                              3 rake difference less the datum's rake range
//   global error iftmg2inva    1 average, 2 maximum, over the best-explained
//   percentage pcdat2exp       share of the data (0..100), which gives
//   nbdat2exp                  the number of data to explain for the fault
//                              set loaded when it was last recomputed
//
// Every other subsystem reaches the block through sfsinv4 and rfsinv1 only;
// the misfit evaluation reads it and may reset nbdat2exp (to nfs, when
// larger) and iftmg2inva (to 1, when neither 1 nor 2).
#pragma once

#include <string>

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

constexpr int kMaxPlaneChoice = 4;  // highest plane choice with a misfit rule

// Default values are the zeroed start-up storage; sfsinv4(..., 5) fills it.
struct Fsinvblk {
    float pcdat2exp = 0.0f;            // percentage of data to explain, 0..100
    int nbdat2exp = 0;                 // number of data to explain
    int ifp2inva = 0;                  // plane choice, 1..4
    int iftmg2inva = 0;                // global error switch, 1 or 2
    int iftm2inva = 0;                 // data error type, 1..3
    Arr1<FText<21>, 5> namfp2inv{};    // names of the plane choices
    Arr1<FText<21>, 2> namftmg2inv{};  // names of the global error switch values
    Arr1<FText<21>, 3> namftm2inv{};   // names of the data error types
    FText<23> namsetup2inv;            // name of the whole set-up ("100% Avg P1 rake diff")
    FText<16> namdaterr2inv;           // name of the data-error set-up ("P1 rake diff")
};
extern Fsinvblk fsinvblk;

// The inversion parameters: pc (percentage), iglob (global error switch),
// ifp2inva (plane choice), iftm2inva (data error type) are in/out and hold
// the stored values on return; iunit is the unit of the mode-10 listing.
//   mode 5   defaults (100 %, 1, 1, 1, nbdat2exp 0) with the initialisation lines
//   mode 4   the same, then the menu
//   mode 3   the stored values through the data checks
//   mode 2   the same, then the menu
//   mode 10  listing of the stored values on iunit; nothing stored
//   other    the caller's values through the range checks and the data
//            checks, then the menu when mode is even
// Range checks: a percentage outside 0..100 or not finite becomes 100, a
// plane choice outside 1..4, a data error type outside 1..3 or a global
// error switch outside 1..2 becomes 1, each with a warning box.  Data checks:
// a plane choice above 1 for one-plane data becomes 1, type 3 without a rake
// range in the data becomes 1 (warning boxes), and nbdat2exp is recomputed
// from nfs.  The values are stored and the set-up names rebuilt on return.
void sfsinv4(float& pc, int& iglob, int& ifp2inva, int& iftm2inva, int iunit, int mode);

// The set-up names, cut or blank-filled to the length of each text.
void rfsinv1(std::string& namsetup, std::string& namdaterr);

// Number of data to explain: the integer part of nfs pc / 100 + eps, in
// single precision (eps 0.0001 in the data checks, 0.001 after a menu edit);
// 0 for a percentage that is not a number.
int data_to_explain(int nfs, float pc, float eps);

}  // namespace vok

// The histogram table and the application's histogram numbers.
//
// blkhst8 holds every histogram of the program: ten histograms, each attached
// to one of ten x axes that carry the bin bounds.  Several histograms may share
// one axis (they then share its bins); the x label belongs to the histogram
// (its frame label 5).  Other libraries never touch the table directly: they
// name a histogram by its number (1 to 10) and call the routines of this
// library.
//
// A histogram number nb is valid when 1 <= nb <= ncurhst0.  X axes are reached
// only through ixhst0(nb) and are not limited by the number in use.  For every
// axis 1 <= nbinhst0 <= 180 and bounds 1 .. nbinhst0 + 1 ascend; bin j runs
// from bound j to bound j + 1 (the last bin includes its upper bound).
//
// Units.  X values (bounds, values added, sum, average) are in the unit of the
// counted quantity; the application's angle histograms use degrees, which the
// area weighting requires.  Y values (y range, mode, minimum) are counts, the
// range held as reals.
//
// State code itypehst0: -1 not filled since the table defaults, 0 cleared,
// 1 values added, 2 completed, 11 filled by plunge weighting, 12 filled by dip
// weighting.
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

constexpr int kMaxHst = 10;      // histograms
constexpr int kMaxHstX = 10;     // x axes
constexpr int kMaxHstBin = 180;  // bins per x axis (181 bounds)
constexpr int kHstLabels = 8;    // frame labels per histogram
constexpr int kLenHstLabel = 25;

using HstLabel = FText<kLenHstLabel>;

// Histogram table.  Members marked "kept" are not touched by the table
// defaults (zero at program start).
struct Blkhst8 {
    Arr2<float, kMaxHstBin + 1, kMaxHstX> xbndhst0{};  // bin bounds per axis, ascending
    Arr1<float, kMaxHst> ymaxhst0{};                   // top of the y axis, counts
    Arr1<float, kMaxHst> yminhst0{};                   // bottom of the y axis, counts
    Arr1<float, kMaxHst> sumhst0{};                    // sum of the kept values (kept)
    Arr1<float, kMaxHst> avghst0{};                    // average of the kept values (kept)
    Arr1<float, kMaxHst> stdhst0{};                    // standard deviation: never computed, stays 0
    // Bin weights of the area weighting that filled each histogram (its state
    // 11 or 12); kept per histogram so that a report never shows the weights of
    // one weighting beside the counts of another histogram.
    Arr2<float, kMaxHstBin, kMaxHst> weight1{};
    Arr2<int, kMaxHstBin, kMaxHst> nycthst0{};        // count of each bin (kept)
    Arr1<int, kMaxHst> ntothst0{};                    // number of kept values (kept)
    Arr1<int, kMaxHst> nrejhst0{};                    // number of rejected values (kept)
    Arr1<int, kMaxHst> modehst0{};                    // largest bin count (kept)
    Arr1<int, kMaxHst> minihst0{};                    // smallest bin count (kept)
    Arr1<int, kMaxHst> ixhst0{};                      // x axis of each histogram, 1..10
    Arr1<int, kMaxHst> itypehst0{};                   // state code (see above)
    Arr1<int, kMaxHst> nyextyphst0{};                 // y-extrema method 0..3 applied at completion
    Arr1<int, kMaxHst> nytichst0{};                   // y major tick interval, set by the frame drawing
    Arr1<int, kMaxHst> nylabhst0{};                   // y major ticks per number, set by the frame drawing
    Arr1<int, kMaxHstX> nbinhst0{};                   // bins of each axis, 1..180
    Arr1<int, kMaxHstX> nxtichst0{};                  // bins per major tick of each axis
    Arr1<int, kMaxHstX> nxlabhst0{};                  // major intervals between labels of each axis
    Arr1<int, kMaxHst> ipltypehst0{};                 // plot type: 1 x-y, 2..9 rose diagrams
    Arr1<int, kMaxHst> iplstylehst0{};                // plot style 0, 1, 10, 11 or 12
    Arr1<int, kMaxHst> iplflcolhst0{};                // fill colour index of the plot core
    int ncurhst0 = 0;                                 // histograms in use, 0..10
    Arr2<bool, kHstLabels, kMaxHst> onlabelhst0{};    // draw switch of each frame label
    Arr2<HstLabel, kHstLabels, kMaxHst> labelhst0{};  // frame label texts
};
extern Blkhst8 blkhst8;

// The application's histogram numbers: which histogram counts which quantity.
// Zero until the start-up call of svokhst fills them.
struct Vokhisblk {
    int ihstazi = 0;   // strike or azimuth (4)
    int ihstdip = 0;   // dip or plunge (5)
    int ihstrak = 0;   // rake (6)
    int ihstr0 = 0;    // r0 (1)
    int ihstmis = 0;   // misfit angle (2)
    int ihstavm = 0;   // average misfit angle (3)
    int ihstlon = 0;   // longitude, X (7)
    int ihstlat = 0;   // latitude, Y (8)
    int ihstdep = 0;   // depth, Z (9)
    int ihstdip2 = 0;  // area-weighted dip or plunge (10), on the axis of ihstdip
};
extern Vokhisblk vokhisblk;

// Both blocks back to their program-start values, then the silent start-up
// set-up of the application's histograms (svokhst in mode 5).
void histo_reset();

}  // namespace vok

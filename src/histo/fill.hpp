// Filling a histogram: emptying, counting values into the bins, completing
// with the statistics, and the area weighting of dip and plunge histograms.
//
// Protocol for one histogram nb: hstclear(nb); hstadd(values, n, nb) once or
// many times; hstcompend(nb); then optionally the report or the weighting;
// then ghstsize for the extent, and the frame and value drawing.
#pragma once

#include <cstdint>

#include "histo/blocks.hpp"

namespace vok {

// Empties histogram nb: all its bin counts, the numbers of kept and rejected
// values, mode and minimum become 0, sum and average 0.0, the state code 0.
// nb outside 1..number in use: error box, nothing cleared.
void hstclear(int nb);

// Counts values[0..n-1] (the x axis unit) into the bins of histogram nb: bin k
// takes bound k <= v < bound k+1, the last bin its upper bound too.  A value
// within 2e-6 of the range goes to the end bin silently, one within 1e-5 with
// a warning; farther (and NaN) it is rejected.  Out-of-range values are
// reported in one box per call.  The sum grows by each kept value.  The state
// code becomes 1 (also for n <= 0).  nb outside 1..number in use: error box,
// nothing counted.
void hstadd(const float* values, int n, int nb);
inline void hstadd(float value, int nb) {
    hstadd(&value, 1, nb);
}

// The bins of one histogram as hstadd counts values into them, copied so
// that several threads may look values up while the histogram fills: a
// search bins its values where it computes them and adds them in order
// with hstadd_binned.
class HstBins {
  public:
    // Copies the bounds of histogram nb; false (and bin 0 for every value)
    // when nb is not a histogram in use.
    bool set(int nb);
    // The bin (1..nbin) in which hstadd counts v without a word; 0 for a
    // value that it would reject or count with a warning.
    int bin(float v) const;

  private:
    int nbin_ = 0;
    float warn_lo_ = 0.0f, warn_hi_ = 0.0f;
    bool sorted_ = false;  // bounds in increasing order: the bin by bisection
    float bound_[kMaxHstBin + 1]{};
};

// Adds values[0..n-1] to histogram nb as hstadd does, given their bins
// (HstBins::bin of each, set from nb): the same counts, number kept, sum
// (value after value) and state code.  A bin 0 (a value hstadd would report)
// hands the whole call to hstadd, which reports it.
void hstadd_binned(const float* values, const std::uint8_t* bins, int n, int nb);

// Degrees of an angle held in radians, for counting: of the degree values
// that the readers' conversion (rad) turns into a, the one with the fewest
// decimals (up to 4), so that a strike read as 10 is counted as 10 and opens
// the bin 10..15 (deg(a) in single precision gives 9.999999).  An angle no
// such decimal gives (a computed one) comes back as a / degtorad rounded once;
// a value that is not finite as deg(a).  The array form converts n values.
float deg_as_read(float a);
void deg_as_read(float* out, const float* a, int n);

// Completes histogram nb: mode (largest count), minimum (smallest count),
// average (0.0 with an error box when no value was kept) and the y range by
// its y-extrema method (1 ymax := mode, 2 ymin := minimum, 3 both, else
// unchanged); state code 2.
void hstcompend(int nb);

// Area weighting: fills histogram nbw from the counts of histogram nbi (a
// plunge or dip histogram in degrees, state code >= 1, on the same x axis),
// each count multiplied by area(reference bin) / area(bin) and rounded, where
// a plunge band X1..X2 has area sin X2 - sin X1 (reference: the first bin) and
// a dip band cos X1 - cos X2 (reference: the last bin).  itype 1 plunge, 2 dip.
// The weights are kept with nbw (weight1 of nbw) for the report.  The sum and
// average are copied from nbi, the y range follows nbw's method, the state code
// becomes 11 or 12 and label 8 says how it was weighted.  Every refused call
// (bad numbers, nbw == nbi, unfilled source, different axes, bad type, a bin
// whose area is not positive) is reported; false then, and nbw is not a
// weighted histogram (left alone, or empty with state 0 after an area failure).
bool hstweight(int nbw, int nbi, int itype);

}  // namespace vok

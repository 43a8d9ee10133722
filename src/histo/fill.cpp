// Emptying, filling and completing one histogram.
#include "histo/fill.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/fmt.hpp"
#include "histo/common.hpp"
#include "math/angles.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kHstclear{"hstclear   ", " 4.2", "03-09-2009"};
constexpr RoutineId kHstadd{"hstadd     ", " 4.3", "03-09-2009"};
constexpr RoutineId kHstcompend{"hstcompend ", " 1.2", "04-09-2009"};

// Tolerances about the lowest and highest bound: values closer than kQuiet go
// to the end bin silently, those closer than kReject with a warning.
constexpr float kReject = 0.00001f;
// With a lowest bound of 0, the value -1e-6 goes to bin 1 silently, -5e-6 goes to bin 1 with a
// warning, and -2e-5 is rejected.
constexpr float kQuiet = 0.000002f;

// Values of one kind of out-of-range case met in one call.
struct Outside {
    int n = 0;
    float first = 0.0f;
    void add(float v) {
        // The post-increment tests the old count, so only the first value of the case is stored.
        if (n++ == 0) first = v;
    }
};

// One block of the summary box, added to its lines: the lines of the case,
// with the number of values and the first of them when there were several.
void outside_block(std::vector<std::string>& lines, const Outside& o, int nb, std::string_view title,
                   std::string_view title2, std::string_view bound_label, float bound, std::string_view result) {
    // An empty case adds no lines, so the summary holds only the cases actually met.
    if (o.n == 0) return;
    lines.emplace_back(title);
    if (!title2.empty()) lines.emplace_back(title2);
    lines.push_back(li("Histogram number =", nb));
    lines.push_back(Ln().a("X axis label     =").a(blkhst8.labelhst0(5, nb).view()).s.substr(1));
    lines.push_back(lr(bound_label, bound));
    // A single value is shown as itself; for several, the count and the first value are shown, and
    // the result is marked as applying to each.
    if (o.n == 1) {
        lines.push_back(lr("Value            =", o.first));
        lines.emplace_back(result);
    } else {
        lines.push_back(li("Number of values =", o.n, 8));
        lines.push_back(lr("First value      =", o.first));
        lines.push_back(std::string(result) + " (each)");
    }
}

}  // namespace

void hstclear(int nb) {
    if (!check_exit(kHstclear, nb, Order::A, "==> EXITING WITHOUT ACTION")) return;
    clear_counts(nb);
}

void hstadd(const float* values, int n, int nb) {
    if (!check_exit(kHstadd, nb, Order::A, "==> EXITING WITHOUT ACTION")) return;
    Blkhst8& t = blkhst8;
    // Bounds come from the histogram's x axis, which may be shared, while counts, sum and
    // rejections belong to histogram nb.
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    const float* b = t.xbndhst0.col(ix);  // b[j-1] is bound j
    const float lo = b[0], hi = b[nbin];
    const float rej_lo = lo - kReject, warn_lo = lo - kQuiet;
    const float warn_hi = hi + kQuiet, rej_hi = hi + kReject;
    int* count = t.nycthst0.col(nb);
    Outside below_rej, below_warn, above_warn, above_rej;
    for (int i = 0; i < n; ++i) {
        const float v = values[i];
        int bin = 0;
        // Values below the lowest bound by more than kReject are counted as rejected and add
        // nothing to the bins or the sum.
        if (v < rej_lo) {
            below_rej.add(v);
            ++t.nrejhst0(nb);
            continue;
        }
        if (v < warn_lo) {
            below_warn.add(v);
            bin = 1;
        } else {
            // A value at or above warn_lo takes the first bound above it, starting at bound 2;
            // with bounds 0, 10, 20 the value 10 fails 10 < 10, passes 10 < 20 and lands in bin 2.
            for (int j = 2; j <= nbin + 1; ++j)
                if (v < b[j - 1]) {
                    bin = j - 1;
                    break;
                }
            // No bound exceeds v, so v is at or above the highest bound, or NaN; the negated test
            // rejects NaN, and a value within kReject goes to the last bin.
            if (bin == 0) {
                if (!(v <= rej_hi)) {  // also NaN
                    above_rej.add(v);
                    ++t.nrejhst0(nb);
                    continue;
                }
                if (v > warn_hi) above_warn.add(v);
                bin = nbin;
            }
        }
        ++count[bin - 1];
        ++t.ntothst0(nb);
        t.sumhst0(nb) += v;
    }
    // The state becomes 1 even when every value was rejected or n <= 0.
    t.itypehst0(nb) = 1;
    const bool rejected = below_rej.n + above_rej.n > 0;
    if (!rejected && below_warn.n + above_warn.n == 0) return;
    std::vector<std::string> lines;
    outside_block(lines, below_rej, nb, "VALUE BELOW LOWEST HISTOGRAM BIN", "", "Lowest bin value =", lo,
                  "==> Value is discarded");
    outside_block(lines, below_warn, nb, "Value below lowest histogram bin", " but close enough",
                  "lowest bin value =", lo, "==> Value added to first bin");
    outside_block(lines, above_warn, nb, "Value above highest histogram bin", " but close enough",
                  "highest bin value =", hi, "==> Value added to last bin");
    outside_block(lines, above_rej, nb, "VALUE ABOVE HIGHEST HISTOGRAM BIN", "", "highest bin value =", hi,
                  "==> Value is discarded");
    // Any rejection turns the whole summary into an error box, including its warning blocks.
    if (rejected)
        error_box(kHstadd, lines);
    else
        warning_box(kHstadd, lines);
}

// Tries 0 to 4 decimals of the exact double quotient and returns the first rounding whose rad()
// reproduces a bit for bit; for a = rad(10), d is about 9.9999 and its 0-decimal rounding 10 maps
// back to a.
float deg_as_read(float a) {
    if (!std::isfinite(a)) return deg(a);
    const double d = static_cast<double>(a) / static_cast<double>(anglerad.degtorad);
    double scale = 1.0;
    for (int decimals = 0; decimals <= 4; ++decimals, scale *= 10.0) {
        const float c = static_cast<float>(std::nearbyint(d * scale) / scale);
        if (rad(c) == a) return c;
    }
    return static_cast<float>(d);
}

void deg_as_read(float* out, const float* a, int n) {
    for (int i = 0; i < n; ++i) out[i] = deg_as_read(a[i]);
}

bool HstBins::set(int nb) {
    // nbin_ is reset first, so a failed set leaves bin() returning 0 for every value.
    nbin_ = 0;
    if (!nb_valid(nb)) return false;
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    if (nbin < 1 || nbin > kMaxHstBin) return false;
    const float* b = t.xbndhst0.col(ix);
    sorted_ = true;
    for (int j = 0; j <= nbin; ++j) {
        bound_[j] = b[j];
        // The negated test also marks NaN bounds as unsorted, so lookup falls back to the same
        // linear scan that hstadd uses.
        if (j > 0 && !(b[j - 1] <= b[j])) sorted_ = false;
    }
    // Only the quiet margin is kept: values beyond it get bin 0, so hstadd_binned passes them to
    // hstadd for its warning or rejection.
    warn_lo_ = b[0] - kQuiet;
    warn_hi_ = b[nbin] + kQuiet;
    nbin_ = nbin;
    return true;
}

// hstadd's choice for a value at or above the lowest bound less kQuiet: the
// first bin k whose upper bound exceeds v, else the last bin for a value
// within kQuiet above the highest bound.
int HstBins::bin(float v) const {
    if (nbin_ < 1 || !(v >= warn_lo_)) return 0;  // also NaN
    int k = 0;
    if (sorted_) {
        // upper_bound over bounds 2 to nbin+1 returns the index of the first bound above v, which
        // is the bin number; with bounds 0, 10, 20 the value 10 gives index 2.
        k = static_cast<int>(std::upper_bound(bound_ + 1, bound_ + nbin_ + 1, v) - bound_);
    } else {
        k = 1;
        while (k <= nbin_ && !(v < bound_[k])) ++k;
    }
    if (k <= nbin_) return k;
    // k is nbin+1 when v is at or above the top bound; such a value is kept silently only within
    // kQuiet.
    return v <= warn_hi_ ? nbin_ : 0;
}

void hstadd_binned(const float* values, const std::uint8_t* bins, int n, int nb) {
    Blkhst8& t = blkhst8;
    // An invalid nb gives nbin 0, so every bin fails the check and hstadd reports the number.
    const int nbin = nb_valid(nb) ? t.nbinhst0.at(t.ixhst0.at(nb)) : 0;
    // n <= 0 is also handed to hstadd, so the checks and the state update stay the same as for a
    // direct call.
    bool quiet = n > 0;
    for (int i = 0; i < n && quiet; ++i) quiet = bins[i] >= 1 && bins[i] <= nbin;
    if (!quiet) {
        hstadd(values, n, nb);
        return;
    }
    int* count = t.nycthst0.col(nb);
    // Summing into a float value by value, in order, reproduces hstadd's rounding of the sum.
    float sum = t.sumhst0(nb);
    for (int i = 0; i < n; ++i) {
        ++count[bins[i] - 1];
        sum += values[i];
    }
    t.sumhst0(nb) = sum;
    t.ntothst0(nb) += n;
    t.itypehst0(nb) = 1;
}

void hstcompend(int nb) {
    if (!check_exit(kHstcompend, nb, Order::A, "==> EXITING WITHOUT ACTION")) return;
    Blkhst8& t = blkhst8;
    const int nbin = t.nbinhst0.at(t.ixhst0.at(nb));
    // mode starts from the stored mode (0 after hstclear) and mini from the count of bin 1.
    int mode = t.modehst0(nb), mini = t.nycthst0(1, nb);
    for (int j = 1; j <= nbin; ++j) {
        mode = std::max(mode, t.nycthst0(j, nb));
        mini = std::min(mini, t.nycthst0(j, nb));
    }
    t.modehst0(nb) = mode;
    t.minihst0(nb) = mini;
    // Rejected values do not count here; the average uses only the kept values.
    if (t.ntothst0(nb) > 0) {
        t.avghst0(nb) = t.sumhst0(nb) / static_cast<float>(t.ntothst0(nb));
    } else {
        t.avghst0(nb) = 0.0f;
        error_box(kHstcompend,
                  {li("histogram nb           =", nb), li("nb of retained data    =", t.ntothst0(nb)),
                   li("nb of rejected data    =", t.nrejhst0(nb)), lr("==> SETTING AVERAGE    =", t.avghst0(nb))});
    }
    // For example, method 3 with counts 2, 7, 4 sets ymin to 2 and ymax to 7; method 0 leaves the
    // range as it is.
    const int m = t.nyextyphst0(nb);
    if (m == 2 || m == 3) t.yminhst0(nb) = static_cast<float>(mini);
    if (m == 1 || m == 3) t.ymaxhst0(nb) = static_cast<float>(mode);
    t.itypehst0(nb) = 2;
}

}  // namespace vok

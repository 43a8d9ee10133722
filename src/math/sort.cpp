#include "math/sort.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kRanind{"ranind     ", "1.00", "12-12-2026"};

// Pending segments: the larger part of each split waits here while the
// smaller is worked, so at most log2(n) + 1 wait at once; 64 hold any int n.
constexpr int kMaxPending = 64;

// Splits the segment idx[l..r] (0-based, l < r) at the mean of its values:
// entries with values at most the mean end on the left.  Returns false when
// all values are equal (the segment is finished as it stands); else sets j,
// the last entry of the left part (l <= j < r).
//
// The mean of values a few units in the last place apart can round onto the
// largest of them (1 + 2^-22 and 1 + 2^-23 give 1 + 2^-22), and a sum can
// overflow or meet infinities of both signs: such a mean would split nothing
// off, so the smallest values are split off instead.
bool split_at_mean(const float* x, int* idx, int l, int r, int& j) {
    float sum = 0.0f;
    float lo = x[idx[l] - 1], hi = lo;
    for (int i = l; i <= r; ++i) {
        const float v = x[idx[i] - 1];
        sum += v;
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    if (!(lo < hi)) return false;
    float mean = sum / static_cast<float>(r - l + 1);
    if (!(mean >= lo && mean < hi)) mean = lo;
    j = r;
    for (int i = l; i <= r; ++i) {
        if (!(x[idx[i] - 1] > mean)) continue;
        int p = j;
        while (p > i && !(x[idx[p] - 1] <= mean)) --p;
        if (p <= i) {  // no partner left
            j = i - 1;
            return true;
        }
        const int t = idx[i];
        idx[i] = idx[p];
        idx[p] = t;
        j = p - 1;
        if (!(i < j)) return true;
    }
    return false;
}

}  // namespace

void ranind(int n, const float* x, int* idx) {
    if (n <= 0) return;
    // Indices of numbers first in index order, then those of NaNs.
    int m = 0;
    for (int k = 1; k <= n; ++k)
        if (!std::isnan(x[k - 1])) idx[m++] = k;
    if (m < n) {
        int q = m;
        for (int k = 1; k <= n; ++k)
            if (std::isnan(x[k - 1])) idx[q++] = k;
        warning_box(kRanind, {"values not a number = " + fmt_i(n - m, 6), "==> sorted after the numbers"});
    }

    // Each segment is split independently of the others, so the order in
    // which waiting segments are taken does not change the result.
    int pl[kMaxPending], pr[kMaxPending];
    int top = 0;
    int l = 0, r = m - 1;
    for (;;) {
        int j = 0;
        if (l < r && split_at_mean(x, idx, l, r, j)) {
            if (l >= j) {  // left part of one entry: it is in place
                ++l;
                continue;
            }
            // Work the smaller part now, keep the larger one waiting.
            if (j - l <= r - j - 1) {
                pl[top] = j + 1, pr[top] = r, ++top;
                r = j;
            } else {
                pl[top] = l, pr[top] = j, ++top;
                l = j + 1;
            }
            continue;
        }
        if (top == 0) return;
        --top;
        l = pl[top];
        r = pr[top];
    }
}

}  // namespace vok

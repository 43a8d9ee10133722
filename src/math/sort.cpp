#include "math/sort.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kRanind{"ranind     ", "1.00", "12-12-2026"};

// Pending segments: the larger part of each split waits here while the
// smaller is worked, so at most log2(n) + 1 wait at once; 64 hold any int n.
constexpr int kMaxPending = 64;

// Splits the segment idx[l..r] (0-based, l < r) at the mean of its values:
// entries with values at most the mean end on the left.  Returns false when
// no value exceeds the mean (the segment is finished as it stands); else
// sets j, the last entry of the left part (j = l - 1 when the scan found no
// value at most the mean to the right of the first one above it).
bool split_at_mean(const float* x, int* idx, int l, int r, int& j) {
    float sum = 0.0f;
    for (int i = l; i <= r; ++i) sum += x[idx[i] - 1];
    const float mean = sum / static_cast<float>(r - l + 1);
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
        warninghead(kRanind);
        put(iocom.lunout, Ln().a("values not a number =").i(n - m, 6));
        put(iocom.lunout, Ln().a("==> sorted after the numbers"));
        warningtail00();
    }

    // Each segment is split independently of the others, so the order in
    // which waiting segments are taken does not change the result.
    int pl[kMaxPending], pr[kMaxPending];
    int top = 0;
    int l = 0, r = m - 1;
    for (;;) {
        int j = 0;
        if (l < r && split_at_mean(x, idx, l, r, j)) {
            if (l >= j) {  // left part of at most one entry: it is in place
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

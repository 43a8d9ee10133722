// Sort of the tensor set by misfit.
#include "tensors/sttsort.hpp"

#include <algorithm>
#include <cmath>

#include "console/typeselect.hpp"
#include "math/sort.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"

namespace vok {

namespace {

constexpr int kRankCol = 4;   // istt work column: the rank index
constexpr int kWorkCol = 16;  // rstt work column: the values being moved

bool same_misfit(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Puts the slots of equal misfit of the rank index p (1..n) in slot order.
void stable_ties(const float* ftm, int* p, int n) {
    int a = 0;
    while (a < n) {
        int b = a + 1;
        while (b < n && same_misfit(ftm[p[b] - 1], ftm[p[a] - 1])) ++b;
        std::sort(p + a, p + b);
        a = b;
    }
}

}  // namespace

void sttsort(int nkeep, int n) {
    Sttblk1& b = sttblk1;
    if (nkeep < 1 || nkeep > n || n > kMaxStt) return;
    const SttTensorCols cols = stt_tensor_cols();
    if (!cols.complete()) return;
    const int jftm = cols.ftm;

    int* p = b.istt.col(kRankCol);
    float* work = b.rstt.col(kWorkCol);
    const float* ftm = b.rstt.col(jftm);
    ranind(n, ftm, p);
    stable_ties(ftm, p, n);

    for (int j : cols.all()) orderline(b.rstt.col(j), work, p, kMaxStt, 1, nkeep, 1);
    ordercol(b.sgstt.ptr(), work, p, 9, kMaxStt, 9, nkeep);
}

}  // namespace vok

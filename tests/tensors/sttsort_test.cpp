#include "tensors/sttsort.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "stt_fixture.hpp"

namespace vok {
namespace {

using test::TensorTest;

// Type 253: misfit in rstt column 14, x, y, z in 8..10, theta..psi in 11..13.
class Sttsort : public TensorTest {
  protected:
    void SetUp() override {
        TensorTest::SetUp();
        set_type(253);
    }
    // Tensor i carries its own number in every moved column and frame
    // element (tag = 100 i + column), and the misfit m.
    static void fill(int i, float m) {
        Sttblk1& b = sttblk1;
        for (int j = 1; j <= 13; ++j) b.rstt(i, j) = static_cast<float>(100 * i + j);
        b.rstt(i, 14) = m;
        for (int e = 1; e <= 9; ++e) b.sgstt.ptr()[9 * (i - 1) + e - 1] = static_cast<float>(1000 * i + e);
        b.istt(i, 1) = i;
        sttblk2.cstt(i, 1) = "T" + std::to_string(i);
    }
    // Slot s holds the whole tensor t (angles, r0, misfit, frame), while
    // its coordinates, id and label are still those of slot s.
    static void expect_slot_holds(int s, int t, float m) {
        SCOPED_TRACE("slot " + std::to_string(s) + " tensor " + std::to_string(t));
        const Sttblk1& b = sttblk1;
        for (int j : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}) EXPECT_EQ(b.rstt(s, j), 100 * t + j) << j;
        for (int j : {8, 9, 10}) EXPECT_EQ(b.rstt(s, j), 100 * s + j) << j;
        if (std::isnan(m))
            EXPECT_TRUE(std::isnan(b.rstt(s, 14)));
        else
            EXPECT_EQ(b.rstt(s, 14), m);
        for (int e = 1; e <= 9; ++e) EXPECT_EQ(b.sgstt.ptr()[9 * (s - 1) + e - 1], 1000 * t + e) << e;
        EXPECT_EQ(b.istt(s, 1), s);
        EXPECT_EQ(sttblk2.cstt(s, 1), "T" + std::to_string(s));
    }
};

TEST_F(Sttsort, WholeSetByIncreasingMisfitTiesInSlotOrderNanLast) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> m = {30, nan, 10, 20, 10, 5, nan, 10};
    const int n = static_cast<int>(m.size());
    for (int i = 1; i <= n; ++i) fill(i, m[static_cast<std::size_t>(i - 1)]);
    sttsort(n, n);
    const int order[] = {6, 3, 5, 8, 4, 1, 2, 7};
    for (int s = 1; s <= n; ++s) {
        const int t = order[s - 1];
        expect_slot_holds(s, t, m[static_cast<std::size_t>(t - 1)]);
        EXPECT_EQ(sttblk1.istt(s, 4), t);  // the rank index
    }
}

TEST_F(Sttsort, KeepsTheBestAndLeavesTheRestAlone) {
    const float m[] = {9, 8, 7, 6, 5, 4};
    for (int i = 1; i <= 6; ++i) fill(i, m[i - 1]);
    sttblk1.istt(7, 4) = -1;
    sttsort(2, 6);
    expect_slot_holds(1, 6, 4);
    expect_slot_holds(2, 5, 5);
    for (int s = 3; s <= 6; ++s) expect_slot_holds(s, s, m[s - 1]);
    EXPECT_EQ(sttblk1.istt(7, 4), -1);  // beyond n: untouched

    // Equal misfits straddling nkeep: the earlier slot is kept.
    for (int i = 1; i <= 4; ++i) fill(i, i == 1 ? 3.0f : 1.0f);
    sttsort(2, 4);
    expect_slot_holds(1, 2, 1);
    expect_slot_holds(2, 3, 1);
    EXPECT_EQ(out(), "");
}

TEST_F(Sttsort, SingleTensorAndBadCountsChangeNothing) {
    fill(1, 2);
    fill(2, 1);
    sttsort(1, 1);
    expect_slot_holds(1, 1, 2);
    sttsort(3, 2);  // nkeep > n
    sttsort(0, 2);
    expect_slot_holds(1, 1, 2);
    int id = 0;
    stttype(id, 1);  // type 0: no misfit column
    sttsort(2, 2);
    expect_slot_holds(1, 1, 2);
}

}  // namespace
}  // namespace vok

/*
 * Tests the index sort ranind and the generators rand and random_int, with saving and restoring of
 * the generator state. ranind is called through sorted_idx, which returns a vector of 1-based
 * indices that lists x in ascending order, so each case is compared as that permutation. Fixed
 * cases pin down the order of ties, edge values, infinities and NaNs. Seeded random and geometric
 * inputs are checked for ascending order and for each index appearing exactly once. Every ranind
 * test checks its printed output at the end: empty, except for the NaN case, which expects one
 * warning.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "math/random.hpp"
#include "math/sort.hpp"
#include "math_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;
using test::MathTest;

using SortTest = MathTest;

// Calls ranind on x and returns its index list. The extra trailing entry holds -7, and the check
// after the call shows that ranind wrote only x.size() entries. Indices are 1-based: for x = {3,
// 1, 2} the result is {2, 3, 1}, because x[1] = 1, x[2] = 2 and x[0] = 3.
std::vector<int> sorted_idx(const std::vector<float>& x) {
    std::vector<int> idx(x.size() + 1, -7);  // one spare entry, not to be written
    ranind(static_cast<int>(x.size()), x.data(), idx.data());
    EXPECT_EQ(idx.back(), -7);
    idx.pop_back();
    return idx;
}

// The order among equal values follows the mean-split method.
TEST_F(SortTest, RanindOrders) {
    // Each case pairs an input with its expected 1-based index order. The order among ties is set
    // by the algorithm, not by input position: {2, 2, 2, 1} gives {4, 2, 3, 1} rather than the
    // stable {4, 1, 2, 3}.
    struct {
        std::vector<float> x;
        std::vector<int> idx;
    } cases[] = {
        {{3, 1, 2}, {2, 3, 1}},
        {{2, 1}, {2, 1}},
        {{4, 3, 2, 1}, {4, 3, 2, 1}},
        {{5, 5, 1}, {3, 2, 1}},
        {{2, 1, 1}, {3, 2, 1}},
        {{2, 2, 2, 1}, {4, 2, 3, 1}},
        {{10, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {9, 2, 3, 4, 5, 6, 7, 8, 10, 1}},
        {{3, 1, 3, 2, 1}, {5, 2, 4, 3, 1}},
        {{7, 7, 7, 7}, {1, 2, 3, 4}},
        {{42}, {1}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.x));
        EXPECT_EQ(sorted_idx(c.x), c.idx);
    }
    // A count of 0 with a null array must write nothing and print nothing. The sentinel in idx[0]
    // shows that no entry was touched.
    int idx[1] = {-7};
    ranind(0, nullptr, idx);
    EXPECT_EQ(idx[0], -7);
    EXPECT_EQ(out(), "");
}

// The rand(9) call reseeds, so all three passes see the same draws on every run. Pass 0 gives
// spread values in [0, 180]. Pass 1 gives the integers 0 to 4, with many ties. Pass 2 gives a
// strictly decreasing series, from 1.1^800 down to 1.1.
TEST_F(SortTest, RanindSortsRandomAndGeometricSpreads) {
    rand(9);
    std::vector<float> x(800);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        for (std::size_t k = 0; k < x.size(); ++k) {
            if (pass == 0) x[k] = rand(0) * 180;
            if (pass == 1) x[k] = std::floor(rand(0) * 5);  // many ties
            // Values growing geometrically over many orders of magnitude: the
            // case that nests segments deepest.
            if (pass == 2) x[k] = std::pow(1.1f, static_cast<float>(x.size() - k));
        }
        const std::vector<int> idx = sorted_idx(x);
        // seen counts how often each 1-based index occurs, and slot 0 is left unused. With the
        // range asserts, every slot 1 to 800 holding exactly 1 proves that idx is a permutation.
        std::vector<int> seen(x.size() + 1, 0);
        for (std::size_t k = 0; k < idx.size(); ++k) {
            ASSERT_GE(idx[k], 1);
            ASSERT_LE(idx[k], static_cast<int>(x.size()));
            ++seen[static_cast<std::size_t>(idx[k])];
            if (k > 0) {
                // Adjacent indices, shifted back to 0-based, must point at non-decreasing values.
                EXPECT_LE(x[static_cast<std::size_t>(idx[k - 1] - 1)], x[static_cast<std::size_t>(idx[k] - 1)]);
            }
        }
        for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], 1);
    }
    EXPECT_EQ(out(), "");
}

// Values whose mean rounds onto the largest of them (a few units in the last
// place apart), whose sum overflows, or infinities: sorted all the same.
TEST_F(SortTest, RanindSortsWhereTheMeanReachesAnEnd) {
    const float e = std::numeric_limits<float>::epsilon();
    const float inf = std::numeric_limits<float>::infinity();
    // The cases are neighbouring floats near 1 and near 64, large finite values whose float sum
    // overflows, and infinities of both signs. In {1, -inf, 0, inf, -3e38} the order is -inf,
    // -3e38, 0, 1, inf, which gives {2, 5, 3, 1, 4}.
    struct {
        std::vector<float> x;
        std::vector<int> idx;
    } cases[] = {
        {{1 + 2 * e, 1 + e}, {2, 1}},
        {{64 * (1 + 2 * e), 64, 64 * (1 + e), 64 * (1 + 2 * e)}, {2, 3, 1, 4}},
        {{3e38f, 2e38f, 1, 3e38f}, {3, 2, 1, 4}},
        {{inf, 2, 1}, {3, 2, 1}},
        {{1, -inf, 0, inf, -3e38f}, {2, 5, 3, 1, 4}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.x));
        EXPECT_EQ(sorted_idx(c.x), c.idx);
    }
    // Runs of neighbouring floats at many magnitudes.
    rand(5);
    // Each pass sets 13 values to base raised by 0 to 3 ulps, since rand(0) * 3.99 truncates to 0
    // to 3. Over 40 passes, base cycles through 2^-20 to 2^19, so each run holds at most four
    // distinct adjacent floats.
    std::vector<float> x(13);
    for (int pass = 0; pass < 500; ++pass) {
        const float base = std::ldexp(1.0f, pass % 40 - 20);
        for (float& v : x) {
            v = base;
            for (int k = static_cast<int>(rand(0) * 3.99f); k > 0; --k) v = std::nextafter(v, inf);
        }
        const std::vector<int> idx = sorted_idx(x);
        for (std::size_t k = 1; k < idx.size(); ++k)
            ASSERT_LE(x[static_cast<std::size_t>(idx[k - 1] - 1)], x[static_cast<std::size_t>(idx[k] - 1)])
                << "pass " << pass;
    }
    EXPECT_EQ(out(), "");
}

// The finite values come first in order (indices 3, 5, 2 for the values 1, 2, 3). The two NaN
// positions 1 and 4 follow in input order. A single warning reports the count of 2.
TEST_F(SortTest, RanindPutsNansLastWithOneReport) {
    EXPECT_EQ(sorted_idx({NAN, 3, 1, NAN, 2}), (std::vector<int>{3, 5, 2, 1, 4}));
    const std::string o = out();
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_TRUE(has(o, " values not a number =      2\n")) << o;
}

TEST(rand, DrawsOnTheGridAndRestartsFromASeed) {
    // A nonzero argument reseeds, and the check below shows that rand(1) returns 0. rand(0) gives
    // the next draw. Reseeding with the same seed replays the sequence, and seed 2 gives a
    // different first draw.
    rand(1);
    float first[5];
    for (float& f : first) f = rand(0);
    for (int k = 0; k < 100; ++k) rand(0);
    EXPECT_EQ(rand(1), 0.0f);
    for (float f : first) EXPECT_EQ(rand(0), f);
    rand(2);
    EXPECT_NE(rand(0), first[0]);

    random_seed(kRandomStartSeed);
    // A million random_int draws from the start seed must each lie in [-32767, 32767], and
    // together they must reach both ends.
    int lo = 0, hi = 0;
    double sum = 0;
    constexpr int kDraws = 1'000'000;
    for (int k = 0; k < kDraws; ++k) {
        const int r = random_int();
        ASSERT_GE(r, -32767);
        ASSERT_LE(r, 32767);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
        sum += r;
    }
    EXPECT_EQ(lo, -32767);
    EXPECT_EQ(hi, 32767);
    // A uniform spread over ±32767 has a standard deviation of about 65534 / sqrt(12) ≈ 18918.
    // Over 10^6 draws the standard error is about 19, so 60 is roughly three times that.
    EXPECT_NEAR(sum / kDraws, 0.0, 60.0);  // 3 standard errors
    // A state taken and given back: the same numbers again.
    const RandomState at = random_state();
    for (float& f : first) f = rand(0);
    (void)random_int();
    // Restoring the saved state rewinds past the five rand(0) draws and the random_int draw, so
    // the same five values come out again.
    set_random_state(at);
    for (float f : first) EXPECT_EQ(rand(0), f);

    // After rand(3), each draw times 65534 must land within 0.01 of an integer. So rand(0) gives
    // multiples of 1/65534 in [0, 1].
    rand(3);
    for (int k = 0; k < 1000; ++k) {
        const float u = rand(0);
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const float g = u * 65534.0f;
        EXPECT_NEAR(g, std::round(g), 0.01f);
    }
}

}  // namespace
}  // namespace vok

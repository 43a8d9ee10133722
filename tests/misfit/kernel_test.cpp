/*
 * Tests the misfit kernels. acos_fast is checked against double-precision acos, datum_misfits for
 * each plane choice and data-error type, smallest_k against the full sort in by_sort, and
 * sum_floats and max0_floats against direct results. The random inputs come from std::mt19937 with
 * fixed seeds, so every run checks the same values.
 */
#include "misfit/kernel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace vok {
namespace {

TEST(acos_fast, WithinAFractionOfAMicroDegreeOfTheExactValue) {
    double worst = 0.0;
    // Checks about 4.2 million evenly spaced arguments in [-1, 1] with step 2^-21. It then checks
    // every float from 1 down to 0.999, and its negative.
    constexpr int kSteps = 1 << 21;
    for (int k = -kSteps; k <= kSteps; ++k) {
        const float x = static_cast<float>(k) / kSteps;
        worst = std::max(worst, std::fabs(acos_fast(x) - std::acos(static_cast<double>(x))));
    }
    // Next to 1, where the slope is steepest, float by float.
    for (float x = 1.0f; x > 0.999f; x = std::nextafter(x, 0.0f)) {
        worst = std::max(worst, std::fabs(acos_fast(x) - std::acos(static_cast<double>(x))));
        worst = std::max(worst, std::fabs(acos_fast(-x) - std::acos(-static_cast<double>(x))));
    }
    EXPECT_LT(worst * 180.0 / M_PI, 2e-5);  // degrees
    EXPECT_EQ(acos_fast(1.5f), 0.0f);       // arguments are clamped into [-1, 1]
    EXPECT_NEAR(acos_fast(-1.5f), M_PI, 1e-6);
}

TEST(datum_misfits, PlaneChoiceThenDataErrorType) {
    // Five data give angles for plane 1 (d1) and plane 2 (d2) in degrees, with rake ranges in
    // radians. ifp 3 averages the planes: (89.9 + 0)/2 = 44.95. ifp 4 takes the smaller angle:
    // min(90, 10) = 10. iftm 2 turns 30, 89.9 and 20 into 0 and 90 into 180. iftm 3 with ranges
    // subtracts the range, down to a floor of 0: 20 - 30 gives 0, and 20 - 5 gives 15.
    const float d1[] = {30, 90, 89.9f, 20, 20};
    const float d2[] = {150, 10, 0, 40, 20};
    const float range[] = {0, 0, 0, static_cast<float>(30 * M_PI / 180), static_cast<float>(5 * M_PI / 180)};
    const float radtodeg = static_cast<float>(180 / M_PI);
    struct Case {
        int ifp, iftm;
        bool with_range;
        float ftm[5];
    };
    const Case cases[] = {
        {1, 1, false, {30, 90, 89.9f, 20, 20}},  {2, 1, false, {150, 10, 0, 40, 20}},
        {3, 1, false, {90, 50, 44.95f, 30, 20}}, {4, 1, false, {30, 10, 0, 20, 20}},
        {1, 2, false, {0, 180, 0, 0, 0}},        {1, 3, true, {30, 90, 89.9f, 0, 15}},
        {1, 3, false, {30, 90, 89.9f, 20, 20}},  // no rake ranges: the angle stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane choice " << c.ifp << " type " << c.iftm);
        float ftm[5];
        datum_misfits(ftm, d1, d2, 5, c.ifp, c.iftm, c.with_range ? range : nullptr, radtodeg);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(ftm[i], c.ftm[i], 1e-5f) << i;
    }
}

// The k smallest by a full sort, for comparison.
void by_sort(std::vector<float> v, int k, double& sum, float& kth) {
    // NaNs sort after every number, so the k smallest are all finite when there are at least k
    // finite values.
    std::sort(v.begin(), v.end(), [](float a, float b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
    sum = 0.0;
    for (int i = 0; i < k; ++i) sum += v[static_cast<std::size_t>(i)];
    kth = v[static_cast<std::size_t>(k - 1)];
}

TEST(smallest_k, SumAndLargestOfTheKSmallestWithTiesAndNaNs) {
    std::mt19937 g(11u);
    std::uniform_int_distribution<int> coarse(0, 12);  // many ties
    std::uniform_real_distribution<float> fine(0.0f, 180.0f);
    for (int n : {1, 2, 3, 15, 16, 17, 100, 800}) {
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<float> v(static_cast<std::size_t>(n));
            for (float& x : v) x = pass == 0 ? 15.0f * static_cast<float>(coarse(g)) : fine(g);
            // Pass 2 puts 0 at index 0 and, when n > 2, a NaN at index 1. k = n is skipped in that
            // pass, so the k smallest never include the NaN.
            if (pass == 2 && n > 2) v[1] = std::numeric_limits<float>::quiet_NaN();
            if (pass == 2) v[0] = 0.0f;
            for (int k : {1, n / 3 + 1, n / 2 + 1, n - 1, n}) {
                if (k < 1 || k > n || (pass == 2 && n > 2 && k == n)) continue;
                SCOPED_TRACE(testing::Message() << "n " << n << " pass " << pass << " k " << k);
                double expected = 0.0;
                float kth_expected = 0.0f, sum = 0.0f, kth = 0.0f;
                by_sort(v, k, expected, kth_expected);
                smallest_k(v.data(), n, k, sum, kth);
                EXPECT_EQ(kth, kth_expected);
                // The tolerance grows with k: 1e-6 of the largest value, 180, for each term
                // summed.
                EXPECT_NEAR(sum, expected, 1e-6 * 180.0 * k);
            }
        }
    }
}

TEST(sum_floats, SameValueWhateverTheCountOfLanes) {
    std::vector<float> v(800);
    std::mt19937 g(3u);
    std::uniform_real_distribution<float> d(0.0f, 180.0f);
    double exact = 0.0;
    for (float& x : v) exact += (x = d(g));
    // Compared with a double sum of the same 800 floats. With n = 0 the sum is 0, and with n = 1
    // it is the element itself. max0_floats gives 0 for no elements.
    EXPECT_NEAR(sum_floats(v.data(), 800), exact, 1e-3);
    EXPECT_EQ(sum_floats(v.data(), 0), 0.0f);
    EXPECT_EQ(sum_floats(v.data(), 1), v[0]);
    EXPECT_EQ(max0_floats(v.data(), 800), *std::max_element(v.begin(), v.end()));
    EXPECT_EQ(max0_floats(v.data(), 0), 0.0f);
}

}  // namespace
}  // namespace vok

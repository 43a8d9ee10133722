/*
 * Checks misfit classes, activation values, plot axis ranges, friction s0 and the traction split
 * against hand-worked numbers. An s0 or mu that cannot activate a plane comes back as a flag
 * value, and the axis helpers skip NaN. traction_split gives two vectors a and b per plane whose
 * combination a - r0 b must equal the reduced traction for any r0, and r0_samples samples r0 from
 * exactly 0 to exactly 1 over such a and b.
 */
#include "analysis/quantities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "analysis/analysis_fixture.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

using test::Vec;

// A misfit equal to a bound (5, 15, 180) stays in the lower class, while 5.01 moves up; values
// below 0, above 180 or NaN give class 0 and colour 7.
TEST(misfit_class, BoundsFallIntoTheLowerClassAndStrayValuesIntoNone) {
    const Fsxsttparam1 par;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float m;
        int k, colour;
    } cases[] = {{0.0f, 1, 4},   {5.0f, 1, 4},    {5.01f, 2, 6},  {15.0f, 2, 6}, {29.9f, 3, 3},
                 {180.0f, 4, 8}, {180.01f, 0, 7}, {-0.01f, 0, 7}, {nan, 0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        EXPECT_EQ(misfit_class(c.m, par), c.k);
        EXPECT_EQ(class_colour(c.m, par), c.colour);
    }
}

TEST(activation, S0AndMuToActivateWithTheirFlags) {
    // The normal along S1 (tau 0, sigma_n 1): no s0 activates it.
    EXPECT_FLOAT_EQ(s0_to_activate(0.0f, 1.0f, 0.6f), kS0Above);
    // A point on the line through the origin (s0 = 1): tau = mu sigma_n.
    EXPECT_NEAR(s0_to_activate(0.3f, 0.5f, 0.6f), 0.6f / (0.3f + 0.3f), 1e-6f);
    EXPECT_FLOAT_EQ(s0_to_activate(0.0f, 0.0f, 0.0f), kS0Above);  // zero denominator
    EXPECT_FLOAT_EQ(s0_to_activate(0.2f, 0.5f, 0.0f), 0.0f);
    // mu: the slope through s0 and the point; denominators at or below 1e-6
    // and slopes above the cap are flagged.
    EXPECT_NEAR(mu_to_activate(0.3f, 0.5f, 1.0f), 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(mu_to_activate(0.3f, 0.0f, 1.0f), kMuAbove);
    EXPECT_FLOAT_EQ(mu_to_activate(0.5f, 0.0f, 0.95f), kMuAbove);
    EXPECT_FLOAT_EQ(mu_to_activate(0.3f, 0.5f, 1.8f), kMuAbove);  // 5.4 above the cap
}

// NaN entries are passed over: minima 0.7 and 0.55 give s0 axis starts 0.6 and 0.5, maxima 1.0 and
// 1.23 give mu axis ends 1.1 and 1.3, and a lone kMuAbove ends the mu axis at kMuCap + 0.1.
TEST(activation, AxisRanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float s0a[] = {0.7f, 0.9f, nan};
    const float s0b[] = {0.7f, 0.55f};
    EXPECT_FLOAT_EQ(s0_axis_min(s0a, 3), 0.6f);
    EXPECT_FLOAT_EQ(s0_axis_min(s0b, 2), 0.5f);
    const float mua[] = {0.2f, 1.0f, nan};
    const float mub[] = {1.23f, 0.4f};
    const float muc[] = {kMuAbove};
    EXPECT_FLOAT_EQ(mu_axis_max(mua, 3), 1.1f);
    EXPECT_FLOAT_EQ(mu_axis_max(mub, 2), 1.3f);
    EXPECT_FLOAT_EQ(mu_axis_max(muc, 1), kMuCap + 0.1f);
    // Exactly 60 is lifted to 90 but 59 only to 60, and a NaN total falls back to 30.
    EXPECT_FLOAT_EQ(cumulative_top(60.0f), 90.0f);
    EXPECT_FLOAT_EQ(cumulative_top(59.0f), 60.0f);
    EXPECT_FLOAT_EQ(cumulative_top(nan), 30.0f);
    const float g[] = {nan, 12.7f, 3.2f, 45.0f};
    int lo = -1, hi = -1;
    // The NaN first entry is passed over, so the finite values 3.2 to 45 give the integer range 3
    // to 46.
    misfit_axis_range(g, 4, lo, hi);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 46);
    misfit_axis_range(g, 1, lo, hi);  // no finite value
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    const float m[] = {10.0f, nan, 5.0f};
    float cum[3];
    // The NaN in the middle adds nothing to the running sum, so the last entry is 10 + 5 = 15.
    cumulative_misfit(cum, m, 3);
    EXPECT_FLOAT_EQ(cum[2], 15.0f);
}

TEST(friction_s0, LinesOneToThreeAndTheOthersKept) {
    Arr1<float, 3> s0{{9.0f, 9.0f, 9.0f}};
    // Entries are 1-based and prefilled with 9 so the checks can see which ones are written:
    // entries 1 and 2 change, entry 3 keeps its 9.
    friction_s0(rad(30.0f), 0.8f, 2, s0);
    EXPECT_NEAR(s0(1), 2.0f * 0.5f / 1.5f, 1e-6f);
    EXPECT_FLOAT_EQ(s0(2), 1.0f);
    EXPECT_FLOAT_EQ(s0(3), 9.0f);
}

// Frames stored column by column.
void store(float* f, const Vec& a, const Vec& b, const Vec& c) {
    test::store_frame(f, a, b, c);
}

TEST(traction_split, KnownPairs) {
    const Vec s1{1, 0, 0}, s2{0, 1, 0}, s3{0, 0, 1};
    float sg[9], eg[9], a[3], b[3];
    store(sg, s1, s2, s3);
    const struct {
        Vec e1, e3;
        float a[3], b[3];
    } cases[] = {
        {{0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},  // normal S3: the plane holds S1 and S2
        {{0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}},  // normal S1
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}},  // normal S2: (1 - r0) on the normal
    };
    for (const auto& c : cases) {
        // e3 × e1 is the e2 that completes a right-handed frame with e3 as the plane normal.
        store(eg, c.e1, test::cross(c.e3, c.e1), c.e3);
        traction_split(eg, sg, a, b);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a[i], c.a[i], 1e-6f);
            EXPECT_NEAR(b[i], c.b[i], 1e-6f);
        }
    }
    // A plane at 45 degrees to S1 and S3, slip down the dip of S1 - S3.
    const double h = std::sqrt(0.5);
    store(eg, {h, 0, -h}, {0, 1, 0}, {h, 0, h});
    traction_split(eg, sg, a, b);
    EXPECT_NEAR(a[0], 0.5f, 1e-6f);  // shear 0.5 along the slip, whatever r0
    EXPECT_NEAR(a[2], 0.5f, 1e-6f);
    EXPECT_NEAR(b[0], 0.0f, 1e-6f);
}

TEST(traction_split, EqualsTheReducedTractionForEveryR0) {
    std::mt19937 g(7);
    for (int k = 0; k < 20; ++k) {
        const Vec s1 = test::random_unit(g), s2 = test::random_perpendicular(g, s1);
        const Vec s[3] = {s1, s2, test::cross(s1, s2)};
        const Vec n = test::random_unit(g), e1 = test::random_perpendicular(g, n);
        const Vec e2 = test::cross(n, e1);
        float sg[9], eg[9], a[3], b[3];
        store(sg, s[0], s[1], s[2]);
        store(eg, e1, e2, n);
        traction_split(eg, sg, a, b);
        // a and b are computed once, without r0, and then checked at three r0 values, so the
        // traction must be linear in r0.
        for (double r0 : {0.0, 0.37, 1.0}) {
            const Vec t = test::reduced_traction(s, r0, n);
            EXPECT_NEAR(a[0] - r0 * b[0], test::dot(t, e1), 1e-5);
            EXPECT_NEAR(a[1] - r0 * b[1], test::dot(t, e2), 1e-5);
            EXPECT_NEAR(a[2] - r0 * b[2], test::dot(t, n), 1e-5);
        }
    }
}

TEST(r0_samples, EndsAreExactAndAPlaneWithoutShearKeepsItsRakeLessAQuarterTurn) {
    const float a[3] = {0.3f, 0.1f, 0.6f}, b[3] = {0.2f, -0.1f, 0.4f};
    R0Samples s;
    r0_samples(a, b, 0.0f, 0.6f, s);
    EXPECT_EQ(s.r0(1), 0.0f);
    EXPECT_EQ(s.r0(kNR0), 1.0f);
    EXPECT_FLOAT_EQ(s.t1(kNR0), a[0] - b[0]);
    EXPECT_FLOAT_EQ(s.t3(kNR0), a[2] - b[2]);
    const float z[3] = {0, 0, 0};
    // With zero a and b there is no shear, and a rake of 100 degrees comes back as 10 at the
    // samples checked, with s0 1 for mu 0.6.
    r0_samples(z, z, rad(100.0f), 0.6f, s);
    for (int k : {1, 50, kNR0}) {
        EXPECT_NEAR(s.rake(k), rad(10.0f), 1e-6f);
        EXPECT_FLOAT_EQ(s.s0(k), 1.0f);
    }
    // With mu 0 the s0 at the first sample is the kS0Above flag instead of 1.
    r0_samples(z, z, rad(-120.0f), 0.0f, s);
    EXPECT_NEAR(s.rake(1), rad(150.0f), 1e-5f);  // -210 reduced into (-180, 180]
    EXPECT_FLOAT_EQ(s.s0(1), kS0Above);
}

}  // namespace
}  // namespace vok

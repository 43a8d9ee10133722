/*
 * Checks the angle routines in the vok library. It covers the constants that trigoset stores,
 * in-place conversion of arrays between degrees and radians, and reduction of angles into fixed
 * intervals. It also covers polar angles and the clamped acos and asin. Each MathTest case starts
 * from fresh angle blocks. The tests read the console back with out() and expect only the text
 * printed by the step just before.
 */
#include "math/angles.hpp"

#include <cmath>
#include <limits>

#include "math_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;
using test::MathTest;

using AnglesTest = MathTest;

TEST_F(AnglesTest, TrigosetStoresTheSinglePrecisionConstants) {
    // Zeroing both blocks first means the checks prove that trigoset wrote each field, rather than
    // leaving the fixture's start-up values in place.
    anglerad = Anglerad{0, 0, 0, 0, 0, 0, 0, 0, 0};
    angleradi = Angleradi{0, 0, 0, 0, 0, 0, 0};
    trigoset();
    const std::string o = out();
    EXPECT_TRUE(has(o, "subroutine trigoset")) << o;
    EXPECT_TRUE(has(o, "\n Initializing /trig/ block\n Initializing /anglerad/ block\n")) << o;
    EXPECT_EQ(anglerad.pi4r, 0.78539819f);
    EXPECT_EQ(anglerad.pi3r, 1.0471976f);
    EXPECT_EQ(anglerad.pi2r, 1.5707964f);
    EXPECT_EQ(anglerad.pi34r, 2.3561945f);
    EXPECT_EQ(anglerad.pir, 3.1415927f);
    EXPECT_EQ(anglerad.pi32r, 4.7123890f);
    EXPECT_EQ(anglerad.pi2pr, 6.2831855f);
    EXPECT_EQ(anglerad.degtorad, 0.017453292f);
    // 180/pi divided from the stored pi: one float below the nearest to 180/pi.
    EXPECT_EQ(anglerad.radtodeg, 57.295776f);
    // The expected value is one float below the float nearest to 180/pi, which comes from dividing
    // by the stored single-precision pi.
    EXPECT_EQ(anglerad.radtodeg, std::nextafter(static_cast<float>(180.0 / M_PI), 0.0f));
    // Per these checks, pi2ri is pi/2 less 1e-5 and pi2prs is 2pi plus 1e-5, both in float.
    EXPECT_EQ(angleradi.pi2ri, 1.5707964f - 0.00001f);
    EXPECT_EQ(anglerads.pi2prs, 6.2831855f + 0.00001f);
    // What the fault and tensor readers rely on.
    EXPECT_EQ(anglerad.pi3r, rad(60.0f));
    EXPECT_EQ(anglerad.pi2r, rad(90.0f));
}

TEST_F(AnglesTest, ConvertsArraysInPlace) {
    float a[3] = {180.0f, -90.0f, 0.0f};
    // Input and output are the same array. The values convert exactly: 180 gives pir and -90 gives
    // -pi2r.
    deg2rad(a, a, 3);
    EXPECT_EQ(a[0], anglerad.pir);
    EXPECT_EQ(a[1], -anglerad.pi2r);
    // Only the first two elements go back to degrees. They match to within 1e-4 rather than
    // exactly, because radtodeg is one float off.
    rad2deg(a, a, 2);
    EXPECT_NEAR(a[0], 180.0f, 1e-4f);
    EXPECT_NEAR(a[1], -90.0f, 1e-4f);
    deg2rad(a, a, 0);
    EXPECT_NEAR(a[0], 180.0f, 1e-4f);  // n = 0 leaves the output
}

// One reduction case: the value given and the value expected.
struct Red {
    float in, out;
};

TEST_F(AnglesTest, ModulrAndModucrReduceIntoTheirIntervals) {
    // Reduction into [0, 360): 725 gives 5 and -90 gives 270. For -0.00001, adding 360 rounds to
    // 360.0f in float, so 360 is expected.
    const Red modr[] = {{360, 0}, {725, 5}, {-90, 270}, {-360, 0}, {-0.00001f, 360}, {10.5f, 10.5f}, {0, 0}};
    for (const Red& c : modr) {
        SCOPED_TRACE(c.in);
        float v = 0;
        // The output goes to a separate variable. na360 must give the same result in place.
        modulr(&v, &c.in, 360.0f, 1);
        EXPECT_EQ(v, c.out);
        float a = c.in;
        na360(a);
        EXPECT_EQ(a, c.out);
    }
    // Centred reduction into (-180, 180]: -180 gives 180, 190 gives -170, -540 gives 180 and 721
    // gives 1.
    const Red modc[] = {{180, 180}, {-180, 180}, {190, -170}, {360, 0}, {-540, 180}, {-179, -179}, {721, 1}};
    for (const Red& c : modc) {
        SCOPED_TRACE(c.in);
        float v = 0;
        moducr(&v, &c.in, 360.0f, 1);
        EXPECT_EQ(v, c.out);
    }
    float v = 0, x = 190.0f;
    // With the lower end set at -180, modulro gives the same -170 for 190 as moducr.
    modulro(&v, &x, 360.0f, -180.0f, 1);
    EXPECT_EQ(v, -170.0f);
    EXPECT_EQ(out(), "");
}

TEST_F(AnglesTest, ModuriGivesACyclicIndex) {
    // Period 3 yields indices 1 to 3: multiples of 3, including 0 and -3, give 3. For example, -1
    // gives 2 and 4 gives 1.
    const int in[] = {4, 3, 6, 0, -1, -3, 1};
    const int want[] = {1, 3, 3, 3, 2, 3, 1};
    int got[7];
    moduri(got, in, 3, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], want[i]) << in[i];
}

TEST_F(AnglesTest, NormalisesSingleAngles) {
    struct {
        void (*f)(float&);
        float in, out;
    } cases[] = {{na180, -180, 180}, {na180, 540, 180}, {na180, 181, -179}, {na180, -179, -179},
                 {na90, 90, 90},     {na90, -90, 90},   {na90, 135, -45},   {na90, -270.5f, 89.5f}};
    // na180 reduces into (-180, 180] and na90 into (-90, 90]. For example, 135 gives -45, and
    // -270.5 gives 89.5 after three half turns.
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        float a = c.in;
        c.f(a);
        EXPECT_EQ(a, c.out);
    }
    // A whole number of half turns gives +0, never -0.
    for (float x : {-180.0f, -360.0f, 540.0f}) {
        SCOPED_TRACE(x);
        float a = x;
        na90(a);
        EXPECT_EQ(a, 0.0f);
        EXPECT_FALSE(std::signbit(a));
    }
    // Magnitudes where adding 180 no longer changes a float end at once.
    for (float big : {3e9f, -1e30f, 3.4e38f}) {
        SCOPED_TRACE(big);
        float a = big;
        na90(a);
        // Only the range is checked, because the exact result at these magnitudes depends on float
        // spacing.
        EXPECT_GT(a, -90.0f);
        EXPECT_LE(a, 90.0f);
    }
    float r[2] = {-anglerad.pir, anglerad.pi2pr};
    // napin takes -pi to +pi, and na2pin takes 2pi to exactly 0.
    napin(r, r, 1);
    EXPECT_EQ(r[0], anglerad.pir);
    na2pin(r + 1, r + 1, 1);
    EXPECT_EQ(r[1], 0.0f);
    EXPECT_EQ(out(), "");
}

// Reductions never loop: non-finite values and bad periods are returned as
// given, with one box per call.
TEST_F(AnglesTest, BadValuesAndPeriodsAreLeftAndReported) {
    const float inf = std::numeric_limits<float>::infinity();
    float a = inf;
    na90(a);
    EXPECT_EQ(a, inf);
    EXPECT_EQ(count(out(), "WARNING"), 1);

    float x[4] = {725, NAN, -inf, -90};
    // The finite entries are still reduced while NaN and -inf pass through. One box counts both
    // bad values.
    modulr(x, x, 360.0f, 4);
    EXPECT_EQ(x[0], 5.0f);
    EXPECT_TRUE(std::isnan(x[1]));
    EXPECT_EQ(x[2], -inf);
    EXPECT_EQ(x[3], 270.0f);
    std::string o = out();
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_TRUE(has(o, "values not finite =      2")) << o;

    float y[2] = {725, -90};
    // A zero period leaves every value as given, and the box names the routine.
    moducr(y, y, 0.0f, 2);
    EXPECT_EQ(y[0], 725.0f);
    EXPECT_EQ(y[1], -90.0f);
    o = out();
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_TRUE(has(o, "moducr")) << o;

    int k[2] = {4, -1};
    moduri(k, k, 0, 2);
    EXPECT_EQ(k[0], 4);
    EXPECT_EQ(k[1], -1);
    EXPECT_EQ(count(out(), "WARNING"), 1);
}

TEST_F(AnglesTest, PolarAngleQuadrants) {
    struct {
        float x, y, d;
    } cases[] = {{0, 0, 90}, {0, -1, -90}, {1, 1, 45}, {-1, 0, 180}, {-1, 1, 135}, {-1, -1, -135}};
    // Each case gives (x, y) and the expected angle from the x axis. Both forms must agree through
    // rad. The origin counts as 90 degrees, and (-1, 0) gives +180 rather than -180.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_NEAR(pangledeg(c.x, c.y), c.d, 1e-4f);
        EXPECT_NEAR(panglerad(c.x, c.y), rad(c.d), 1e-6f);
    }
    EXPECT_EQ(panglerad(0, 0), anglerad.pi2r);
    // A point just below the negative x axis stays near -180 and is not wrapped to +180.
    const float near = pangledeg(-1.0f, -0.000001f);
    EXPECT_GT(near, -180.0f);
    EXPECT_LT(near, -179.9999f);
}

// Arguments are clamped to [-1, 1]: 1.0000001 gives 0 and -3 gives acos(-1). NaN still comes out
// as NaN.
TEST(acos_c, ClampsItsArgument) {
    EXPECT_EQ(acos_c(1.0000001f), 0.0f);
    EXPECT_EQ(acos_c(-3.0f), std::acos(-1.0f));
    EXPECT_EQ(asin_c(2.0f), std::asin(1.0f));
    EXPECT_TRUE(std::isnan(asin_c(NAN)));
}

}  // namespace
}  // namespace vok

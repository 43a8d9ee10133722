#include "math/euler.hpp"

#include <cmath>

#include "math/coord.hpp"
#include "math/random.hpp"
#include "math_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;
using test::MathTest;

using EulerTest = MathTest;

// Frame i of a stack, element (row, col).
float at(const float* se, int row, int col, int i = 1) {
    return se[9 * (i - 1) + (row - 1) + 3 * (col - 1)];
}

void expect_col(const float* se, int col, float n, float e, float d, float tol = 1e-6f) {
    EXPECT_NEAR(at(se, 1, col), n, tol) << "column " << col;
    EXPECT_NEAR(at(se, 2, col), e, tol) << "column " << col;
    EXPECT_NEAR(at(se, 3, col), d, tol) << "column " << col;
}

float centred(float a) {  // a reduced into (-pi, pi]
    napin(&a, &a, 1);
    return a;
}

// Differences of angles, modulo 2 pi.
::testing::AssertionResult same_angle(float a, float b, float tol) {
    const float d = std::fabs(centred(a - b));
    if (d <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d;
}

TEST_F(EulerTest, BuildsTheFramesOfZeroAnglesAndOfAVerticalPlane) {
    float se[9];
    const float z = 0;
    eu2se123(se, &z, &z, &z, 1, 1);
    expect_col(se, 1, 1, 0, 0, 0);
    expect_col(se, 2, 0, 1, 0, 0);
    expect_col(se, 3, 0, 0, 1, 0);
    eu2se231(se, &z, &z, &z, 1, 1);
    expect_col(se, 1, 0, 0, 1, 0);  // S1 straight down
    expect_col(se, 2, 1, 0, 0, 0);  // S2 North
    expect_col(se, 3, 0, 1, 0, 0);  // S3 East
    // Strike 0, dip 90, rake 0 (psi = -rake).
    const float dip = anglerad.pi2r;
    eu2se123(se, &z, &dip, &z, 1, 1);
    expect_col(se, 1, 1, 0, 0);
    expect_col(se, 2, 0, 0, 1);
    expect_col(se, 3, 0, -1, 0);
    float v[3];
    const float e[3] = {0.4f, 1.1f, -2.0f};
    euler2(v, e);
    eu2se123(se, &e[0], &e[1], &e[2], 1, 1);
    expect_col(se, 1, v[0], v[1], v[2], 0);
}

// Random frames come back through the inverse routines: the angles, reduced
// into (-pi, pi], away from the vertical where acos loses digits.
TEST_F(EulerTest, RandomFramesRoundTripThroughTheirAngles) {
    constexpr int kN = 500;
    static float th[kN], ph[kN], ps[kN], se[9 * kN], t2[kN], p2[kN], s2[kN];
    rand(7);
    for (int i = 0; i < kN; ++i) {
        th[i] = (2 * rand(0) - 1) * 10.0f;
        ph[i] = 0.02f + rand(0) * (anglerad.pir - 0.04f);
        ps[i] = (2 * rand(0) - 1) * 10.0f;
    }
    for (int order : {123, 231}) {
        SCOPED_TRACE(order);
        (order == 123 ? eu2se123 : eu2se231)(se, th, ph, ps, kN, kN);
        (order == 123 ? se1232eu : se2312eu)(t2, p2, s2, se, kN, kN);
        for (int i = 0; i < kN; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(p2[i], ph[i], 2e-4f);
            EXPECT_TRUE(same_angle(t2[i], th[i], 2e-3f));
            EXPECT_TRUE(same_angle(s2[i], ps[i], 2e-3f));
            EXPECT_GT(t2[i], -anglerad.pir);
            EXPECT_LE(s2[i], anglerad.pir);
        }
    }
    EXPECT_EQ(out(), "");
}

struct Vertical {
    float x;           // the critical element as given
    float stored;      // as left in the frame
    const char* kind;  // box kind, or nullptr
    const char* line;  // the value line
};

TEST_F(EulerTest, VerticalFramesAreResetReportedAndConverted) {
    const Vertical cases[] = {
        {1.0000005f, 1, "WARNING", " 1 < se(3,3) =  1.00000 < 1+eps\n"},
        {1.00001f, 1, "ERROR", " 1 < se(3,3) =  1.00001\n"},
        {-1.0000005f, -1, "WARNING", " -1-eps < se(3,3) = -1.00000 < -1\n"},
        {-1.5f, -1, "ERROR", " se(3,3) = -1.50000 < -1\n"},
        {1, 1, nullptr, nullptr},
        {-1, -1, nullptr, nullptr},
    };
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    for (const Vertical& v : cases) {
        SCOPED_TRACE(v.x);
        float se[9] = {c, s, 0, -s, c, 0, 0, 0, v.x};
        float t, p, q;
        se1232eu(&t, &p, &q, se, 1, 1);
        EXPECT_EQ(se[8], v.stored);
        EXPECT_EQ(t, 0.0f);
        EXPECT_EQ(p, v.stored > 0 ? 0.0f : std::acos(-1.0f));
        EXPECT_NEAR(q, v.stored > 0 ? 0.3f : -0.3f, 1e-6f);
        const std::string o = out();
        if (!v.kind) {
            EXPECT_EQ(o, "");
            continue;
        }
        EXPECT_EQ(count(o, v.kind), 1) << o;
        EXPECT_TRUE(has(o, " data number =      1\n Vertical s3\n" + std::string(v.line))) << o;
        EXPECT_TRUE(has(o, " ===> reset se(3,3) = " + std::string(v.stored > 0 ? " 1.00000" : "-1.00000"))) << o;
    }
    // The stress frame reports its first column.
    float se[9] = {0, 0, -1.0000005f, 1, 0, 0, 0, -1, 0};
    float t, p, q;
    se2312eu(&t, &p, &q, se, 1, 1);
    EXPECT_EQ(se[2], -1.0f);
    EXPECT_TRUE(has(out(), " Vertical s1\n -1-eps < se(3,1) = -1.00000 < -1\n"));
    // A frame pointing straight up is rebuilt from its angles.
    float rebuilt[9];
    eu2se231(rebuilt, &t, &p, &q, 1, 1);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(rebuilt[k], se[k], 1e-6f) << k;
    // Not a number: nothing reset, nothing reported.
    float sn[9] = {1, 0, 0, 0, 1, 0, 0, 0, NAN};
    se1232eu(&t, &p, &q, sn, 1, 1);
    EXPECT_TRUE(std::isnan(p));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(out(), "");
}

TEST_F(EulerTest, HorizontalPlaneGivesTheSumOfItsAngles) {
    float se[9], t, p, q;
    const float th = 2.0f, ph = 0.0f, ps = 1.5f;
    eu2se123(se, &th, &ph, &ps, 1, 1);
    se1232eu(&t, &p, &q, se, 1, 1);
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(p, 0.0f);
    EXPECT_TRUE(same_angle(q, th + ps, 1e-6f));
    EXPECT_LE(q, anglerad.pir);
}

// Axes (azimuth, plunge) of the columns of a stress frame.
void axes_of(const float* se, float* az, float* pl) {
    for (int k = 0; k < 3; ++k) {
        const float* v = se + 3 * k;
        xy2t(&az[k], &v[0], &v[1], 1);
        pl[k] = asin_c(v[2]);
    }
}

// Random stress frames come back from the axes S1 and S2: the same S2, and
// S1 taken downward.
TEST_F(EulerTest, RandomStressAxesRoundTripThroughAp2eu231) {
    rand(11);
    for (int n = 0; n < 2000; ++n) {
        const float th = rand(0) * 12 - 6, ph = rand(0) * anglerad.pir, ps = rand(0) * 12 - 6;
        float se[9], az[3], pl[3];
        eu2se231(se, &th, &ph, &ps, 1, 1);
        axes_of(se, az, pl);
        float t, p, q, a2 = az[1], p2 = pl[1];
        ap2eu231(&t, &p, &q, &az[0], &pl[0], &a2, &p2, 1, 1);
        SCOPED_TRACE(testing::Message() << "theta " << th << " phi " << ph << " psi " << ps);
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, anglerad.pi2pr);
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, anglerad.pi2r);
        float back[9];
        eu2se231(back, &t, &p, &q, 1, 1);
        const float sign = se[2] < 0 ? -1.0f : 1.0f;  // S1 pointing up comes back down
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(back[k], sign * se[k], 2e-4f) << "S1 " << k;
            EXPECT_NEAR(back[3 + k], se[3 + k], 2e-4f) << "S2 " << k;
        }
    }
    EXPECT_EQ(out(), "");
}

TEST_F(EulerTest, Ap2eu231Cases) {
    const float d2r = anglerad.degtorad;
    // S1 straight down: phi = 0, psi = direction of S2 seen from theta.
    float az1 = 0, pl1 = anglerad.pi2r, az2 = 30 * d2r, pl2 = 0, t, p, q;
    ap2eu231(&t, &p, &q, &az1, &pl1, &az2, &pl2, 1, 1);
    EXPECT_EQ(p, 0.0f);
    EXPECT_NEAR(t, anglerad.pi2r, 1e-6f);
    EXPECT_NEAR(q, -60 * d2r, 1e-5f);

    // S2 given with a plunge of 100 degrees is folded in the caller's arrays.
    az1 = 0, pl1 = 0, az2 = 90 * d2r, pl2 = 100 * d2r;
    ap2eu231(&t, &p, &q, &az1, &pl1, &az2, &pl2, 1, 1);
    EXPECT_NEAR(pl2, 80 * d2r, 1e-6f);
    EXPECT_NEAR(az2, 270 * d2r, 1e-5f);
    EXPECT_EQ(out(), "");

    // S2 10 degrees off perpendicular: projected, with a warning.
    az1 = 0, pl1 = anglerad.pi2r, az2 = 30 * d2r, pl2 = 10 * d2r;
    ap2eu231(&t, &p, &q, &az1, &pl1, &az2, &pl2, 1, 1);
    EXPECT_NEAR(q, -60 * d2r, 1e-5f);
    std::string o = out();
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_TRUE(has(o, " angle (S1,S2) =   80.000\n S2 is not perpendicular to S1\n")) << o;
    // One degree off: projected silently.
    pl2 = 1 * d2r;
    ap2eu231(&t, &p, &q, &az1, &pl1, &az2, &pl2, 1, 1);
    EXPECT_NEAR(q, -60 * d2r, 1e-5f);
    EXPECT_EQ(out(), "");
    // S2 along S1: psi = 0 with a warning.
    pl2 = 90 * d2r;
    ap2eu231(&t, &p, &q, &az1, &pl1, &az2, &pl2, 1, 1);
    EXPECT_EQ(q, 0.0f);
    EXPECT_TRUE(has(out(), "S2 is parallel to S1"));
}

TEST_F(EulerTest, NormalisedAnglesKeepTheFrameOrItsAxes) {
    const Anglerad& k = anglerad;
    float t = k.pi2r, p = k.pi32r, q = 0;
    eu2neu(&t, &p, &q, 1);
    EXPECT_NEAR(t, k.pi32r, 1e-6f);
    EXPECT_NEAR(p, k.pi2r, 1e-6f);
    EXPECT_EQ(q, k.pir);
    t = k.pir, p = 4.0f, q = 0;
    eu2neu(&t, &p, &q, 1);
    EXPECT_EQ(t, k.pi2pr);

    t = k.pi2r, p = 2 * k.pi3r, q = k.pi4r;
    eu2s13upeu(&t, &p, &q, 1);
    EXPECT_NEAR(t, k.pi32r, 1e-6f);
    EXPECT_NEAR(p, k.pi3r, 1e-6f);
    EXPECT_EQ(q, -k.pi4r);
    t = 1, p = 1, q = k.pi34r;
    eu2s13upeu(&t, &p, &q, 1);
    EXPECT_EQ(t, 1.0f);
    EXPECT_EQ(p, 1.0f);
    EXPECT_NEAR(q, -k.pi4r, 1e-6f);

    // Random triples: eu2neu keeps the frame, eu2s13upeu the axes as lines
    // with S1 and S3 not pointing up.
    rand(3);
    for (int n = 0; n < 500; ++n) {
        float a[3] = {rand(0) * 40 - 20, rand(0) * 40 - 20, rand(0) * 40 - 20}, b[3];
        float f0[9], f1[9], f2[9];
        eu2se231(f0, &a[0], &a[1], &a[2], 1, 1);
        for (int j = 0; j < 3; ++j) b[j] = a[j];
        eu2neu(&b[0], &b[1], &b[2], 1);
        eu2se231(f1, &b[0], &b[1], &b[2], 1, 1);
        for (int j = 0; j < 9; ++j) EXPECT_NEAR(f1[j], f0[j], 2e-5f) << n;
        eu2s13upeu(&b[0], &b[1], &b[2], 1);
        EXPECT_LE(b[1], k.pi2r);
        EXPECT_LE(std::fabs(b[2]), k.pi2r);
        eu2se231(f2, &b[0], &b[1], &b[2], 1, 1);
        for (int c = 0; c < 3; ++c) {
            const float dot = f2[3 * c] * f0[3 * c] + f2[3 * c + 1] * f0[3 * c + 1] + f2[3 * c + 2] * f0[3 * c + 2];
            EXPECT_NEAR(std::fabs(dot), 1.0f, 2e-5f) << n;
        }
        EXPECT_GE(f2[2], -1e-6f);  // S1 down
        EXPECT_GE(f2[8], -1e-6f);  // S3 down
    }
    EXPECT_EQ(out(), "");
}

}  // namespace
}  // namespace vok

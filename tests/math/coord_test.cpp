/*
 * Checks the coordinate routines. These convert unit vectors to longitude and latitude and back,
 * apply the frame change held in a2b.ab, and run smatab33's modes and keyboard menu. They also
 * cover polar conversion, local frames from ll2g2g1, and point lists on small and great circles.
 * Matrices are indexed from 1 as (row, column).
 */
#include "math/coord.hpp"

#include <cmath>

#include "math/random.hpp"
#include "math_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;
using test::MathTest;

using CoordTest = MathTest;

// Sets m to the 3x3 identity, with indices from 1.
void identity_of(Mat3& m) {
    m.fill(0);
    m(1, 1) = m(2, 2) = m(3, 3) = 1;
}

TEST_F(CoordTest, LongitudeAndLatitudeOfUnitVectors) {
    const float pi = anglerad.pir, h = anglerad.pi2r;
    struct {
        float x, y, z, lon, lat;
    } cases[] = {{0, 0, 1, 0, h},        {0, 0, -1, 0, -h},      {-1, 0, 0, pi, 0}, {0, -1, 0, -h, 0},
                 {1.00002f, 0, 0, 0, 0}, {1.00003f, 0, 0, 0, 0}, {0, 1, 0, h, 0}};
    // Z up gives latitude pi/2, and (-1, 0, 0) gives longitude pi. Lengths of 1.00002 and 1.00003
    // convert without any output, as the empty check below requires.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
        // Both outputs start at 9, so a value the routine fails to write shows up as a failure.
        float lon = 9, lat = 9;
        cc2lln(&lon, &lat, &c.x, &c.y, &c.z, 1);
        EXPECT_EQ(lon, c.lon);
        EXPECT_EQ(lat, c.lat);
    }
    EXPECT_EQ(out(), "");
}

TEST_F(CoordTest, VectorsOffUnitLengthAreNormalisedAndReported) {
    // The four vectors are: length 2, two zero vectors, and the unit vector (0.6, 0.8, 0). The
    // first is reported with loop index 1 of 4 and then normalised.
    const float x[4] = {2, 0, 0, 0.6f}, y[4] = {0, 0, 0, 0.8f}, z[4] = {0, 0, 0, 0};
    float lon[4], lat[4];
    cc2lln(lon, lat, x, y, z, 4);
    const std::string o = out();
    EXPECT_TRUE(has(o,
                    " Expecting unitary V = (Vx,Vy,Vz)\n Loop final   index =      4\n"
                    " Loop current index =      1\n Vx =   2.0000 Vy =   0.0000 Vz =   0.0000\n"
                    " ||V|| =   2.0000\n V is not unitary\n ==> Normalizing it to 1\n"))
        << o;
    // Two zero vectors: (0, 0) and one box for the call.
    EXPECT_EQ(count(o, "WARNING"), 2);
    EXPECT_TRUE(has(o, " ||V|| =   0.0000\n"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lon[i], 0.0f) << i;
        EXPECT_EQ(lat[i], 0.0f) << i;
    }
    // The unit vector needs no normalising, and its longitude is atan2(y, x).
    EXPECT_NEAR(lon[3], std::atan2(0.8f, 0.6f), 1e-6f);
}

TEST_F(CoordTest, LongitudeLatitudeRoundTrip) {
    rand(5);
    for (int n = 0; n < 1000; ++n) {
        // Latitude stays within ±1.5, short of the poles, where longitude is undefined.
        const float lon = (2 * rand(0) - 1) * anglerad.pir, lat = (2 * rand(0) - 1) * 1.5f;
        float x, y, z, lo, la;
        ll2ccn(&x, &y, &z, &lon, &lat, 1);
        cc2lln(&lo, &la, &x, &y, &z, 1);
        EXPECT_NEAR(la, lat, 2e-6f);
        EXPECT_NEAR(lo, lon, 2e-6f);
        // Through ab, which is the identity at start-up.
        lla2llb(&lo, &la, &lon, &lat, 1);
        EXPECT_NEAR(la, lat, 2e-6f);
        EXPECT_NEAR(lo, lon, 2e-6f);
    }
    EXPECT_EQ(out(), "");
}

TEST_F(CoordTest, FrameChangeThroughAb) {
    // ab: a quarter turn about Down takes North to East.
    Mat3 m;
    m.fill(0);
    m(2, 1) = 1, m(1, 2) = -1, m(3, 3) = 1;
    smatab33(m, 1);  // stores silently
    EXPECT_EQ(out(), "");
    float v[3] = {1, 0, 0};
    // Applying ab to North returns column 1 of m, which is East.
    cca2ccb(v, v);
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[1], 1.0f);
    const float lon = 0.2f, lat = 0.3f;
    float lo, la;
    // Turning the frame adds pi/2 to longitude and leaves latitude unchanged.
    lla2llb(&lo, &la, &lon, &lat, 1);
    EXPECT_NEAR(lo, 0.2f + anglerad.pi2r, 1e-6f);
    EXPECT_NEAR(la, 0.3f, 1e-6f);
    float xo[1], yo[1], zo[1];
    const float xi[1] = {0}, yi[1] = {1}, zi[1] = {2};
    // The matrix is passed explicitly and the components are in separate arrays. m times (0, 1, 2)
    // is (-1, 0, 2), because m(1,2) = -1 takes East to minus North.
    cca2ccbm(xo, yo, zo, xi, yi, zi, 1, m);
    EXPECT_EQ(xo[0], -1.0f);
    EXPECT_EQ(yo[0], 0.0f);
    EXPECT_EQ(zo[0], 2.0f);
    Mat3 keep;
    smatab33(keep, 3);  // fetches ab
    EXPECT_EQ(keep(2, 1), 1.0f);
    smatab33(keep, 5);  // back to the identity
    EXPECT_EQ(a2b.ab(1, 1), 1.0f);
    EXPECT_EQ(a2b.ab(2, 1), 0.0f);
    // Mode 5 announces the reset to the identity.
    EXPECT_TRUE(has(out(), " INITIALIZING Ab matrix: Ab = Identity\n"));
}

TEST_F(CoordTest, Smatab33MenuEditsTheCallersMatrix) {
    Mat3 m;
    identity_of(m);
    keyboard("5\n2.5\n42\n\n");  // edit Ab(2,2), an unknown item, then the default 99
    smatab33(m, 0);
    const std::string o = out();
    // The edit reaches both a2b.ab and the caller's m, while the other entries keep their identity
    // values.
    EXPECT_EQ(a2b.ab(2, 2), 2.5f);
    EXPECT_EQ(m(2, 2), 2.5f);
    EXPECT_EQ(a2b.ab(1, 1), 1.0f);
    // The menu is printed once for each of the three answers: the edit, the unknown item and the
    // exit.
    EXPECT_EQ(count(o, " Ab MATRIX SET UP\n"), 3);
    // Menu items are numbered row by row, so Ab(1,2) is item 2 and Ab(2,2) is item 5.
    EXPECT_TRUE(has(o, " Ab(1,1).....1    1.000\n Ab(1,2).....2    0.000\n")) << o;
    EXPECT_TRUE(has(o, " Ab(2,2).....5    2.500\n")) << o;
    EXPECT_TRUE(has(o, " UPDATE & EXIT ........99\n")) << o;
    EXPECT_TRUE(has(o, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n")) << o;
    EXPECT_TRUE(has(o, "aba(2,2)")) << o;
}

TEST_F(CoordTest, PolarAndLocalFrames) {
    const float r[2] = {2, 1}, t[2] = {anglerad.pi2r, -anglerad.pir};
    float x[2], y[2], back[2];
    // Points are x = r cos t and y = r sin t. For example, r = 2 with t = pi/2 gives y exactly 2.
    rt2xy(x, y, r, t, 2);
    EXPECT_NEAR(x[0], 0, 1e-6f);
    EXPECT_EQ(y[0], 2.0f);
    xy2t(back, x, y, 2);
    EXPECT_NEAR(back[0], anglerad.pi2r, 1e-6f);
    // Going back from -pi can give either +pi or -pi, so only the magnitude is compared.
    EXPECT_NEAR(std::fabs(back[1]), anglerad.pir, 1e-6f);
    Mat3 g;
    // The columns of g must form an orthonormal set: every pair of columns has a dot product of 1
    // or 0.
    ll2g2g1(g, 0.7f, -0.4f);
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) {
            const float d = g(1, a) * g(1, b) + g(2, a) * g(2, b) + g(3, a) * g(3, b);
            EXPECT_NEAR(d, a == b ? 1.0f : 0.0f, 1e-6f) << a << b;
        }
}

TEST_F(CoordTest, SmallAndGreatCirclePointCounts) {
    // The buffers are static and sized above the largest count any case asks for, which is 360.
    static float x[1000], y[1000], z[1000];
    Mat3 g;
    ll2g2g1(g, 0.5f, 0.8f);
    struct {
        int np;
        float t2;
        int mode, want;
    } cases[] = {{101, anglerad.pir, 0, 51},
                 {100, anglerad.pi2r, 0, 25},
                 {101, anglerad.pir, 1, 101},
                 {1, anglerad.pir, 0, 2},
                 {101, 0, 0, 2},
                 {360, anglerad.pi2pr, 2, 360}};
    // np goes in as the requested count and comes back as the count used. In mode 0, 101 points
    // over half a turn become 51. Mode 1 keeps 101 over the same arc, and the first, single-point
    // case and the zero-arc case each come back as 2.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.np << " " << c.t2 << " " << c.mode);
        int np = c.np;
        smcrcm2xyz2(x, y, z, np, g, 0.3f, 0.0f, c.t2, c.mode);
        EXPECT_EQ(np, c.want);
        // Every point lies 0.3 radians from the axis, on the unit sphere.
        for (int i = 0; i < np; ++i) {
            EXPECT_NEAR(x[i] * g(1, 3) + y[i] * g(2, 3) + z[i] * g(3, 3), std::cos(0.3f), 1e-6f);
            EXPECT_NEAR(x[i] * x[i] + y[i] * y[i] + z[i] * z[i], 1.0f, 2e-6f);
        }
        np = c.np;
        // The great-circle routine, given its pole as longitude 0.1 and latitude 0.2, must return
        // the same counts for every case.
        gtcrcll2xyz2(x, y, z, np, 0.1f, 0.2f, 0.0f, c.t2, c.mode);
        EXPECT_EQ(np, c.want);
    }
    // Pole straight down: the horizontal circle from (0, 1, 0).
    int np = 5;
    // Latitude pi/2 puts the pole straight down. The five points cover a full turn in quarter
    // steps, ending where they began.
    gtcrcll2xyz2(x, y, z, np, 0, anglerad.pi2r, 0, anglerad.pi2pr, 0);
    ASSERT_EQ(np, 5);
    const float want[5][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], want[i][0], 1e-6f) << i;
        EXPECT_NEAR(y[i], want[i][1], 1e-6f) << i;
        EXPECT_NEAR(z[i], 0, 1e-6f) << i;
    }
}

}  // namespace
}  // namespace vok

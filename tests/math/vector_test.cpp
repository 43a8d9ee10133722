/*
 * Tests the vector and plane-geometry routines on small hand-worked inputs: norms, cross products
 * and sums over series of vectors, in-place plane transforms, circle and arc sampling, and the
 * rectangle and arrow outlines. expect_points compares parallel x and y arrays with a list of
 * points, within a tolerance, and names the 1-based point on failure. Sentinel values placed just
 * past the expected output show that each routine writes only the points it reports. The last test
 * checks the message printed when the buffer cannot hold an outline.
 */
#include "math/vector.hpp"

#include <cmath>
#include <utility>

#include "math_fixture.hpp"

namespace vok {
namespace {

using test::MathTest;

using VectorTest = MathTest;

struct Pt {
    float x, y;
};

void expect_points(const float* x, const float* y, std::initializer_list<Pt> want, float tol) {
    int i = 0;
    for (const Pt& p : want) {
        EXPECT_NEAR(x[i], p.x, tol) << "point " << i + 1;
        EXPECT_NEAR(y[i], p.y, tol) << "point " << i + 1;
        ++i;
    }
}

TEST_F(VectorTest, NormsAndProductsOfSeries) {
    const float v[4] = {3, 4, 1, 0};
    float vn[2];
    // Two 2-vectors are stored end to end: |(3, 4)| = 5 and |(1, 0)| = 1.
    vecnorm(vn, v, 2, 2);
    EXPECT_EQ(vn[0], 5.0f);
    EXPECT_EQ(vn[1], 1.0f);
    float u[6] = {1, 0, 0, 0, 2, 0};
    const float w[6] = {0, 1, 0, 0, 0, 3};
    // u is both the output and the first input. (1,0,0)×(0,1,0) = (0,0,1) and (0,2,0)×(0,0,3) =
    // (6,0,0).
    vecprod3d(u, u, w, 2);  // in place
    const float want[6] = {0, 0, 1, 6, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(u[k], want[k]) << k;
    float s[2];
    // Adds v[0..1] and v[2..3] term by term: {3+1, 4+0} = {4, 4}.
    vsum(s, v, v + 2, 2);
    EXPECT_EQ(s[0], 4.0f);
    EXPECT_EQ(s[1], 4.0f);
}

TEST_F(VectorTest, PlaneTransformsWorkInPlace) {
    float x[2] = {2, 1}, y[2] = {1, 1};
    // A quarter turn about (1, 1) takes (2, 1) to (1, 2) and leaves the centre in place. Then
    // ratio -1 about the origin and a shift by (1, 2.5) act on the first point only.
    rot2daff(x, y, x, y, 2, 1.0f, 1.0f, anglerad.pi2r);
    expect_points(x, y, {{1, 2}, {1, 1}}, 1e-6f);
    homot02d1(x, y, x, y, 1, -1.0f);
    expect_points(x, y, {{-1, -2}}, 1e-6f);
    transl2d1(x, y, x, y, 1, 1.0f, 2.5f);
    expect_points(x, y, {{0, 0.5f}}, 1e-6f);
}

TEST_F(VectorTest, ArcsAndCircles) {
    float x[8], y[8];
    int np = 5;
    // The fifth of five points repeats the first, so the points are 90 degrees apart.
    circle(x, y, np, 0, 0, 1);
    EXPECT_EQ(np, 5);
    expect_points(x, y, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}}, 1e-6f);
    // Three points on a radius-2 arc about (1, 0), from 0 to 90 degrees, 45 degrees apart.
    arcircledeg(x, y, 3, 1, 0, 2, 0, 90);
    const float h = std::sqrt(2.0f);
    expect_points(x, y, {{3, 0}, {1 + h, h}, {1, 2}}, 1e-6f);
    // x[1] = 9 is a sentinel: a one-point arc writes only its start point (1, 0) and leaves x[1]
    // alone.
    x[1] = 9;
    arcircledeg(x, y, 1, 0, 0, 1, 0, 90);
    expect_points(x, y, {{1, 0}, {9, y[1]}}, 0);
    // Fewer than 2 points: nothing written.
    for (int n : {1, 0, -3}) {
        x[0] = 9;
        np = n;
        circle(x, y, np, 0, 0, 1);
        EXPECT_EQ(np, 0);
        EXPECT_EQ(x[0], 9.0f);
    }
}

TEST_F(VectorTest, OutlinesFillOnlyTheirPoints) {
    float x[1000], y[1000];
    x[4] = 9;
    int np = 0;
    rectangle1(x, y, np, 1000);
    EXPECT_EQ(np, 4);
    // The half-height of both outlines is 0.75/7. The sentinel at x[4] shows that the rectangle
    // writes only its four points, even with room for 1000.
    const float h = 0.75f / 7;
    expect_points(x, y, {{0, -h}, {1, -h}, {1, h}, {0, h}}, 0);
    EXPECT_EQ(x[4], 9.0f);
    arrow2d(x, y, np, 7);
    EXPECT_EQ(np, 7);
    expect_points(x, y,
                  {{0, 0},
                   {3 / 7.f, 1.5f / 7},
                   {2.5f / 7, 0.5f / 7},
                   {1, h},
                   {1, -h},
                   {2.5f / 7, -0.5f / 7},
                   {3 / 7.f, -1.5f / 7}},
                  0);
}

// A buffer too small for the outline is reported; when the run goes on
// nothing has been written.
TEST_F(VectorTest, OutlineInATooSmallBufferWritesNothing) {
    float x[6], y[6];
    for (auto [npmax, routine] : {std::pair{6, "arrow2d"}, std::pair{3, "rectangle1"}}) {
        SCOPED_TRACE(routine);
        keyboard("n\n");  // do not stop
        x[0] = 9;
        int np = 5;
        (npmax == 6 ? arrow2d : rectangle1)(x, y, np, npmax);
        EXPECT_EQ(np, 0);
        EXPECT_EQ(x[0], 9.0f);
        const std::string o = out();
        EXPECT_TRUE(test::has(o, "plot array dimension")) << o;
        EXPECT_TRUE(test::has(o, routine)) << o;
    }
}

}  // namespace
}  // namespace vok

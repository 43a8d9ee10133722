/*
 * Checks the small matrix routines: 3x3 and 2x2 products and the transpose, including calls whose
 * output is also an input. It also covers rotations about the coordinate axes and about a
 * horizontal axis, 2x2 inversion with its error box, and the perpendicularity check over a stack
 * of 3x3 frames. Matrices use indices from 1 and are read as (row, column).
 */
#include "math/matrix.hpp"

#include <cmath>

#include "math_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;
using test::MathTest;

using MatrixTest = MathTest;

// Values are listed row by row. The k-th value goes to row k/3+1 and column k%3+1, so the fourth
// value lands at (2,1).
Mat3 mat(std::initializer_list<float> rows) {  // rows listed, stored by columns
    Mat3 m;
    int k = 0;
    for (float v : rows) {
        m(k / 3 + 1, k % 3 + 1) = v;
        ++k;
    }
    return m;
}

// A tolerance of 0 demands exact equality.
void expect_mat_near(const Mat3& a, const Mat3& b, float tol) {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(a(i, j), b(i, j), tol) << "(" << i << "," << j << ")";
}

TEST_F(MatrixTest, ProductAndTransposeMayOverwriteAnInput) {
    const Mat3 b = mat({1, 2, 3, 4, 5, 6, 7, 8, 10});
    const Mat3 c = mat({0, 1, 0, -1, 0, 0, 0, 0, 2});
    Mat3 sep;
    // Row 1 of b, (1, 2, 3), times the columns of c gives -2, 1 and 6, which is the first expected
    // row.
    m33x33(sep, b, c);
    expect_mat_near(sep, mat({-2, 1, 6, -5, 4, 12, -8, 7, 20}), 0);
    Mat3 a = b;
    // The output is also the first input, so the result must not depend on the order in which
    // elements are written.
    m33x33(a, a, c);
    expect_mat_near(a, sep, 0);
    a = c;
    // Here the output is the second input, with the same requirement.
    m33x33(a, b, a);
    expect_mat_near(a, sep, 0);
    a = b;
    mtrans(a, a);
    expect_mat_near(a, mat({1, 4, 7, 2, 5, 8, 3, 6, 10}), 0);
}

TEST_F(MatrixTest, TwoByTwoProductMayOverwriteAnInput) {
    Mat2 b, c, sep;
    b(1, 1) = 1, b(2, 1) = 3, b(1, 2) = 2, b(2, 2) = 4;   // [[1 2] [3 4]]
    c(1, 1) = 0, c(2, 1) = 1, c(1, 2) = -1, c(2, 2) = 2;  // [[0 -1] [1 2]]
    // [[1 2] [3 4]] times [[0 -1] [1 2]] is [[2 3] [4 5]].
    m22x22(sep, b, c);
    EXPECT_EQ(sep(1, 1), 2);
    EXPECT_EQ(sep(1, 2), 3);
    EXPECT_EQ(sep(2, 1), 4);
    EXPECT_EQ(sep(2, 2), 5);
    Mat2 a = b;
    m22x22(a, a, c);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(a(i, j), sep(i, j));
    a = c;
    m22x22(a, b, a);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(a(i, j), sep(i, j));
}

TEST_F(MatrixTest, HorizontalAxisRotationMatchesTheAxisRotations) {
    for (float t : {0.3f, -1.2f, 2.5f}) {
        SCOPED_TRACE(t);
        Mat3 h, r;
        // An azimuth of 0 must match xrot and an azimuth of pi/2 must match yrot. The second
        // comparison is looser because cos of the float pi/2 is not exactly 0.
        hrot(h, 0.0f, t);
        xrot(r, t);
        expect_mat_near(h, r, 1e-7f);
        hrot(h, anglerad.pi2r, t);
        yrot(r, t);
        expect_mat_near(h, r, 1e-6f);
        // Right-hand rule: zrot by t turns North towards East.
        zrot(r, t);
        EXPECT_NEAR(r(2, 1), std::sin(t), 1e-7f);
    }
}

TEST_F(MatrixTest, Minv2dInvertsOrReportsASingularMatrix) {
    Mat2 b, a;
    // For a diagonal matrix of 2 and 4, the inverse is 0.5 and 0.25 with zero off-diagonals.
    b(1, 1) = 2, b(2, 2) = 4, b(1, 2) = 0, b(2, 1) = 0;
    int ier = -1;
    minv2d(a, b, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(a(1, 1), 0.5f);
    EXPECT_EQ(a(2, 2), 0.25f);
    EXPECT_EQ(a(1, 2), 0.0f);
    minv2d(b, b, ier);  // in place
    EXPECT_EQ(b(2, 2), 0.25f);

    // The determinant, 1e-40, is below the smallest normal float but not zero, so the inversion
    // still succeeds without printing anything.
    b(1, 1) = 1e-20f, b(2, 2) = 1e-20f;  // tiny but non-zero determinant
    minv2d(a, b, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(out(), "");

    // Equal products (also when they overflow) take the error path: the box
    // is printed, the output left as it was, and the run goes on.
    struct {
        float b11, b12, b21, b22;
    } singular[] = {{1, 2, 2, 4}, {3e20f, 3e20f, 3e20f, 3e20f}, {0, 0, 0, 0}};
    for (auto& c : singular) {
        SCOPED_TRACE(c.b11);
        b(1, 1) = c.b11, b(1, 2) = c.b12, b(2, 1) = c.b21, b(2, 2) = c.b22;
        // Filling a with 7 shows whether the failed call wrote anything to it.
        a.fill(7.0f);
        minv2d(a, b, ier);
        EXPECT_EQ(ier, 1);
        EXPECT_EQ(a(1, 1), 7.0f);
        EXPECT_EQ(a(2, 1), 7.0f);
        const std::string o = out();
        EXPECT_TRUE(has(o, " => Cannot Invert B\n")) << o;
        EXPECT_TRUE(has(o, "ERROR")) << o;
        EXPECT_FALSE(has(o, "STOP")) << o;
    }
    // This repeats a singular case to check how the box lays out det(B) and the elements of b.
    b(1, 1) = 1, b(1, 2) = 2, b(2, 1) = 2, b(2, 2) = 4;
    minv2d(a, b, ier);
    const std::string o = out();
    EXPECT_TRUE(has(o, " det(B) =")) << o;
    EXPECT_TRUE(has(o, "\n b(2,1) =        2.00     b(2,2) =        4.00    \n => Cannot Invert B\n")) << o;
}

TEST_F(MatrixTest, M33corth2ListsColumnsThatAreNotPerpendicular) {
    Mat3 frames[2];
    identity(frames[0]);
    const float t = 80.0f * anglerad.degtorad;  // columns 1 and 2 meet at 80 degrees
    // Column 2 is (cos t, sin t, 0), so it meets column 1 at 80 degrees.
    frames[1] = mat({1, std::cos(t), 0, 0, std::sin(t), 0, 0, 0, 1});
    int ier = -1;
    // Only the identity frame is checked here. It passes with ier 0 and prints just the progress
    // lines.
    m33corth2(frames[0].ptr(), 1, 1, 0.01f, 0.1f, ier);
    std::string o = out();
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(has(o, "subroutine m33corth ")) << o;
    EXPECT_TRUE(has(o, " Checking [V1,V2,V3] orthogonality\n Done\n")) << o;

    // cos 80 degrees is about 0.17, which is above both 0.01 and 0.1. Frame 2 gives ier 2 and one
    // box, naming only the pair (V1, V2).
    m33corth2(frames[0].ptr(), 1, 2, 0.01f, 0.1f, ier);
    o = out();
    EXPECT_EQ(ier, 2);
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_TRUE(has(o, " matrix number =    2\n angle (V1,V2) =   80.000\n")) << o;
    EXPECT_FALSE(has(o, "angle (V1,V3)"));

    // With 0.5 as the second limit, 0.17 falls between the two limits, so ier is 1 and frame 2 is
    // listed without a box.
    m33corth2(frames[0].ptr(), 1, 2, 0.01f, 0.5f, ier);
    o = out();
    EXPECT_EQ(ier, 1);
    EXPECT_EQ(count(o, "WARNING"), 0);
    EXPECT_TRUE(has(o, " ---------------------------\n matrix number =    2\n")) << o;
}

}  // namespace
}  // namespace vok

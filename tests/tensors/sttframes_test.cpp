#include "tensors/sttframes.hpp"

#include <cmath>
#include <string>

#include "stt_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::TensorTest;

constexpr float kDeg = 0.017453292f;

// Type 250: az s1, pl s1, az s2, pl s2, az s3, pl s3 in rstt columns 1..6.
class SttFrames : public TensorTest {
  protected:
    void SetUp() override {
        TensorTest::SetUp();
        set_type(250);
    }
    // Axis k of tensor i, degrees.
    static void put_axis(int i, int k, float a, float p) {
        sttblk1.rstt(i, 2 * k - 1) = a * kDeg;
        sttblk1.rstt(i, 2 * k) = p * kDeg;
    }
    static void expect_col(int i, int k, float x, float y, float z) {
        const auto& sg = sttblk1.sgstt;
        EXPECT_NEAR(sg(1, k, i), x, 1e-6f) << "tensor " << i << " axis " << k;
        EXPECT_NEAR(sg(2, k, i), y, 1e-6f) << "tensor " << i << " axis " << k;
        EXPECT_NEAR(sg(3, k, i), z, 1e-6f) << "tensor " << i << " axis " << k;
    }
};

TEST_F(SttFrames, Ap2sg2TakesEachAxisAsGiven) {
    put_axis(1, 1, 0, 0);
    put_axis(1, 2, 90, 0);
    put_axis(1, 3, 123, 90);  // vertical whatever the azimuth
    put_axis(2, 1, 45, 0);
    put_axis(2, 2, 45, 0);  // not perpendicular: kept as it is
    put_axis(2, 3, 180, -30);
    ap2sg2(1, 2);
    expect_col(1, 1, 1, 0, 0);
    expect_col(1, 2, 0, 1, 0);
    expect_col(1, 3, 0, 0, 1);
    expect_col(2, 2, 0.70710678f, 0.70710678f, 0);
    expect_col(2, 3, -0.8660254f, 0, -0.5f);
    EXPECT_EQ(out(), "");
}

TEST_F(SttFrames, Ap132sgMakesS2TheUnitNormalAndReportsFarAxes) {
    struct Case {
        float a1, p1, a3, p3;
        bool box;
    };
    const Case cases[] = {
        {0, 0, 90, 0, false},    // S2 = S3 x S1 = up
        {0, 0, 60, 0, true},     // 60 degrees apart: |S3 x S1| = 0.866
        {0, 0, 65, 0, false},    // 65 degrees apart: 0.906, inside the band
        {30, 20, 30, 20, true},  // parallel: the identity frame
        {10, 40, 190, 50, false},
    };
    const int n = static_cast<int>(std::size(cases));
    for (int i = 1; i <= n; ++i) {
        put_axis(i, 1, cases[i - 1].a1, cases[i - 1].p1);
        put_axis(i, 3, cases[i - 1].a3, cases[i - 1].p3);
    }
    ap132sg(1, n);
    const std::string o = out();
    EXPECT_EQ(count(o, "ERROR"), 2) << o;
    EXPECT_EQ(count(o, " => CORRECTING S2 = S2/||S2||\n"), 1) << o;
    EXPECT_EQ(count(o, " => RESETTING SG = I\n"), 1) << o;
    EXPECT_NE(o.find(" ||S2|| =    0.86603\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" index =      4\n"), std::string::npos) << o;

    expect_col(1, 2, 0, 0, -1);
    expect_col(4, 1, 1, 0, 0);
    expect_col(4, 2, 0, 1, 0);
    expect_col(4, 3, 0, 0, 1);
    for (int i : {2, 3, 5}) {
        SCOPED_TRACE(i);
        const auto& sg = sttblk1.sgstt;
        const test::V3 s1{sg(1, 1, i), sg(2, 1, i), sg(3, 1, i)};
        const test::V3 s2{sg(1, 2, i), sg(2, 2, i), sg(3, 2, i)};
        const test::V3 s3{sg(1, 3, i), sg(2, 3, i), sg(3, 3, i)};
        EXPECT_NEAR(test::dot(s2, s2), 1.0f, 1e-6f);
        EXPECT_NEAR(test::dot(s1, s2), 0.0f, 1e-6f);
        EXPECT_NEAR(test::dot(s3, s2), 0.0f, 1e-6f);
        // S1 and S3 keep their directions.
        const test::V3 g1 = test::unit_deg(cases[i - 1].a1, cases[i - 1].p1);
        EXPECT_NEAR(test::dot(s1, g1), 1.0f, 1e-6f);
    }
}

TEST_F(SttFrames, Sg2ap2ReadsAxesBackIntoTheirRanges) {
    auto& sg = sttblk1.sgstt;
    // Tensor 1: S1 East, S2 up, S3 West-ish downward not needed to be a frame.
    const float cols[3][3] = {{0, 1, 0}, {0, 0, -1}, {0, -1, 0}};
    for (int k = 1; k <= 3; ++k)
        for (int r = 1; r <= 3; ++r) sg(r, k, 1) = cols[k - 1][r - 1];
    sg2ap2(1, 1);
    const auto& rs = sttblk1.rstt;
    EXPECT_NEAR(rs(1, 1), 90 * kDeg, 1e-6f);
    EXPECT_NEAR(rs(1, 2), 0, 1e-6f);
    EXPECT_NEAR(rs(1, 3), 0, 1e-6f);  // straight up: azimuth 0, plunge -90
    EXPECT_NEAR(rs(1, 4), -90 * kDeg, 1e-6f);
    EXPECT_NEAR(rs(1, 5), 270 * kDeg, 1e-5f);
    EXPECT_NEAR(rs(1, 6), 0, 1e-6f);

    // Axes in their stored ranges come back from their frames.
    const float axes[][6] = {{0, 0, 90, 0, 0, 90}, {359.5f, 10, 89.5f, 0, 0, -80}, {200, 45, 290, -20, 0, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) put_axis(i, k, axes[i - 1][2 * k - 2], axes[i - 1][2 * k - 1]);
    ap2sg2(1, 3);
    sg2ap2(1, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(rs(i, j) / kDeg, axes[i - 1][j - 1], 2e-3f) << i << "," << j;
    EXPECT_EQ(out(), "");
}

// The angles of frames given as an array are those sg2ap2 stores, bit for
// bit (vertical axes and North included); a column not of unit length
// leaves them to sg2ap2, which warns: nothing is written, nothing printed.
TEST_F(SttFrames, ArrayOfUnitFramesGivesTheAnglesOfSg2ap2) {
    const float axes[][6] = {{0, 0, 90, 0, 0, 90},     {359.5f, 10, 89.5f, 0, 0, -80}, {200, 45, 290, -20, 0, 0},
                             {0, 90, 90, 0, 180, 0},   {123, 89.99f, 33, 0, 303, 0},   {10, 0, 100, 0, 0, 90},
                             {271, -5, 1, 30, 181, 60}};
    constexpr int n = 7;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 3; ++k) put_axis(i, k, axes[i - 1][2 * k - 2], axes[i - 1][2 * k - 1]);
    ap2sg2(1, n);
    // Unit columns, as the Euler angles give them.
    auto& sg = sttblk1.sgstt;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 3; ++k) {
            const float l =
                std::sqrt(sg(1, k, i) * sg(1, k, i) + sg(2, k, i) * sg(2, k, i) + sg(3, k, i) * sg(3, k, i));
            for (int r = 1; r <= 3; ++r) sg(r, k, i) /= l;
        }
    float az[3][n], pl[3][n];
    float* const a[3] = {az[0], az[1], az[2]};
    float* const p[3] = {pl[0], pl[1], pl[2]};
    ASSERT_TRUE(sg2ap_units(sg.ptr(1, 1, 1), n, a, p));
    sg2ap2(1, n);
    const auto& rs = sttblk1.rstt;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(az[k - 1][i - 1], rs(i, 2 * k - 1)) << i << "," << k;
            EXPECT_EQ(pl[k - 1][i - 1], rs(i, 2 * k)) << i << "," << k;
        }
    sg(1, 3, 4) *= 1.01f;
    az[2][3] = -7.0f;
    EXPECT_FALSE(sg2ap_units(sg.ptr(1, 1, 1), n, a, p));
    EXPECT_EQ(az[2][3], -7.0f);
    EXPECT_EQ(out(), "");
}

TEST_F(SttFrames, EmptyRangeChangesNothing) {
    put_axis(3, 1, 10, 10);
    sttblk1.sgstt(1, 1, 3) = 7;
    ap2sg2(3, 2);
    ap132sg(3, 2);
    sg2ap2(3, 2);
    EXPECT_EQ(sttblk1.sgstt(1, 1, 3), 7);
    EXPECT_NEAR(sttblk1.rstt(3, 1), 10 * kDeg, 1e-7f);
}

}  // namespace
}  // namespace vok

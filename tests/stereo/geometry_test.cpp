// Geometry of great circles, poles, slips and radial marks on the net.
#include <cmath>

#include "math/angles.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"
#include "stereo/stereo_fixture.hpp"

namespace vok {
namespace {

using test::d2r;
using test::sind;

class GeometryTest : public test::StereoTest {
  protected:
    static constexpr int kMax = 41;
    float cs[kMax], sn[kMax], x[kMax], y[kMax], z[kMax];
    int h[kMax];
    void half_circle(int np) { gc_parameter_table(cs, sn, np, 0.0f, anglerad.pir); }
    // The frame drawer keeps its ends just below the horizontal.
    void inner_half_circle(int np) { gc_parameter_table(cs, sn, np, 0.00001f, angleradi.piri); }
};

constexpr float kTol = 3e-6f;

TEST_F(GeometryTest, GreatCirclesOfKnownPlanes) {
    const double s2 = std::sqrt(2.0);
    struct Case {
        const char* name;
        double azi, dip;
        int np;
        int i;  // point checked (1-based)
        double x, y;
    } cases[] = {
        {"vertical N-S: start", 0, 90, 41, 1, 0, 1},
        {"vertical N-S: centre", 0, 90, 41, 21, 0, 0},
        {"vertical N-S: end", 0, 90, 41, 41, 0, -1},
        {"dip 45 east: start", 0, 45, 41, 1, 0, 1},
        {"dip 45 east: dip line", 0, 45, 41, 21, s2 * sind(22.5), 0},
        {"dip 45 east: end", 0, 45, 41, 41, 0, -1},
        {"horizontal: start at the strike", 30, 0, 41, 1, sind(30), sind(60)},
        {"horizontal: quarter on the circle", 30, 0, 41, 21, sind(120), -sind(30)},
        {"dip 60 towards 180: dip line", 90, 60, 41, 21, 0, -s2 * sind(15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        half_circle(c.np);
        gc_plane_net(x, y, z, cs, sn, c.np, d2r(c.azi), d2r(c.dip));
        EXPECT_NEAR(x[c.i - 1], c.x, kTol);
        EXPECT_NEAR(y[c.i - 1], c.y, kTol);
        for (int k = 0; k < c.np; ++k) EXPECT_LE(std::hypot(x[k], y[k]), 1.0 + kTol);
    }
}

TEST_F(GeometryTest, GreatCirclesFromFrames) {
    inner_half_circle(41);
    // Fault frame of strike 0, dip 45 (slip down dip, B along strike, normal up-west... columns).
    const float c = std::sqrt(0.5f);
    const float m[9] = {0, c, c, 1, 0, 0, 0, -c, c};  // columns: slip, B, normal (0, -c, c)
    EXPECT_TRUE(gc_frame_net(x, y, z, h, cs, sn, 41, m));
    EXPECT_NEAR(x[20], std::sqrt(2.0) * sind(22.5), kTol);
    EXPECT_NEAR(y[20], 0, kTol);
    EXPECT_NEAR(std::hypot(x[0], y[0]), 1.0, 1e-5);
    for (int k = 0; k < 41; ++k) EXPECT_EQ(h[k], 1);
    // A horizontal plane (normal straight down): half the primitive circle,
    // starting at the opposite of column 2.
    const float flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_TRUE(gc_frame_net(x, y, z, h, cs, sn, 41, flat));
    EXPECT_NEAR(x[0], -1, 1e-5);  // -(0, 1, 0): West
    EXPECT_NEAR(y[0], 0, 1e-5);
    EXPECT_NEAR(x[20], 0, kTol);  // (1, 0, 0): North
    EXPECT_NEAR(y[20], 1, kTol);
    // An upward normal is reported by the result; the lower half is computed.
    const float up[9] = {1, 0, 0, 0, 1, 0, 0, 0, -1};
    EXPECT_FALSE(gc_frame_net(x, y, z, h, cs, sn, 41, up));
}

TEST_F(GeometryTest, PolesSlipsAndFolding) {
    const double s2 = std::sqrt(2.0);
    struct Pole {
        double azi, dip;
        bool folded;
        double x, y;
    } poles[] = {
        {0, 30, false, -s2 * sind(15), 0},
        {0, 100, true, s2 * sind(40), 0},
        {0, 0, false, 0, 0},
    };
    for (const auto& p : poles) {
        SCOPED_TRACE(p.dip);
        float az = 0, pl = 0;
        EXPECT_EQ(pole_of_plane(d2r(p.azi), d2r(p.dip), az, pl), p.folded);
        float px = 0, py = 0;
        spron(&px, &py, &az, &pl, 1);
        EXPECT_NEAR(px, p.x, kTol);
        EXPECT_NEAR(py, p.y, kTol);
    }
    struct Slip {
        double azi, dip, rak;
        bool folded;
        double x, y;
    } slips[] = {
        {0, 60, -90, false, s2 * sind(15), 0},  // normal: down the dip
        {0, 60, 90, true, s2 * sind(15), 0},    // reverse: up the dip, folded
        {0, 60, 0, false, 0, 1},                // left-lateral... along the strike
    };
    for (const auto& s : slips) {
        SCOPED_TRACE(s.rak);
        float az = 0, pl = 0;
        slip_of_fault(d2r(s.azi), d2r(s.dip), d2r(s.rak), az, pl);
        EXPECT_EQ(fold_axis(az, pl), s.folded);
        float px = 0, py = 0;
        spron(&px, &py, &az, &pl, 1);
        EXPECT_NEAR(px, s.x, kTol);
        EXPECT_NEAR(py, s.y, kTol);
    }
    float az = d2r(270), pl = d2r(-60);
    EXPECT_TRUE(fold_axis(az, pl));
    EXPECT_NEAR(az, d2r(450), kTol);  // not brought into a range
    EXPECT_NEAR(pl, d2r(60), kTol);
}

TEST_F(GeometryTest, RadialMarks) {
    const float r = std::sqrt(2.0f) * static_cast<float>(sind(15));
    float xf = 0, yf = 0;
    radial_end(r, 0, 0.2f, xf, yf);
    EXPECT_NEAR(xf, r + 0.2f, kTol);
    EXPECT_NEAR(yf, 0, kTol);
    radial_end(r, 0, -0.2f, xf, yf);
    EXPECT_NEAR(xf, r - 0.2f, kTol);
    radial_end(0, 0, 0.2f, xf, yf);  // vertical axis: zero length
    EXPECT_EQ(xf, 0);
    EXPECT_EQ(yf, 0);
    radial_end(0, 0.1f, -0.2f, xf, yf);  // through the centre to the other side
    EXPECT_NEAR(yf, -0.1f, kTol);
}

}  // namespace
}  // namespace vok

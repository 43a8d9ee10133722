// Compressional quadrants of focal mechanisms, the cases that are easy to get
// wrong: vertical planes, pure dip slip, horizontal planes, equal P and T
// plunges.
#include "faultdisplay/quadrants.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "display_fixture.hpp"
#include "math/angles.hpp"
#include "math/euler.hpp"
#include "stereo/projection.hpp"

namespace vok {
namespace {

using QuadrantsTest = test::DisplayTest;

bool inside(const NetPolygon& p, float x, float y) {
    bool in = false;
    const std::size_t n = p.x.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((p.y[i] > y) != (p.y[j] > y) && x < (p.x[j] - p.x[i]) * (y - p.y[i]) / (p.y[j] - p.y[i]) + p.x[i]) in = !in;
    }
    return in;
}

double area(const NetPolygon& p) {
    double a = 0;
    const std::size_t n = p.x.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) a += double(p.x[j]) * p.y[i] - double(p.x[i]) * p.y[j];
    return std::fabs(a) / 2;
}

struct Case {
    float strike, dip, rake;  // degrees
};

// Every direction of the lower hemisphere away from the nodal planes is
// filled exactly when first motions there are compressional, (x.n)(x.s) < 0
// with n the downward normal and s the slip; on the equal-area net the fill
// covers half of the circle.
TEST_F(QuadrantsTest, FillFollowsFirstMotions) {
    const Case cases[] = {{0, 90, 0},    {30, 90, 180}, {0, 90, 90},    {120, 90, -90}, {10, 60, -90},
                          {200, 30, 90}, {45, 0, 90},   {45, 0, 0},     {90, 0, -45},   {0, 45, 0},
                          {75, 45, 180}, {300, 72, 33}, {17, 89.9f, 5}, {0, 0.01f, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strike << " " << c.dip << " " << c.rake);
        const auto polys = compressional_quadrants(rad(c.strike), rad(c.dip), rad(c.rake), rad(2.0f));
        ASSERT_FALSE(polys.empty());
        double total = 0;
        for (const auto& p : polys) total += area(p);
        EXPECT_NEAR(total, M_PI / 2, 0.01);

        float eg[9];
        const float st = rad(c.strike), dp = rad(c.dip), psi = -rad(c.rake);
        eu2se123(eg, &st, &dp, &psi, 1, 1);
        int wrong = 0, tried = 0;
        for (int ia = 0; ia < 360; ia += 7) {
            for (int ip = 2; ip < 90; ip += 6) {
                const double az = ia * M_PI / 180, pl = ip * M_PI / 180;
                const double x[3] = {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
                const double xs = x[0] * eg[0] + x[1] * eg[1] + x[2] * eg[2];
                const double xn = x[0] * eg[6] + x[1] * eg[7] + x[2] * eg[8];
                if (std::fabs(xs) < 0.06 || std::fabs(xn) < 0.06) continue;
                float px = 0, py = 0;
                int hemi = 0;
                const float c1 = float(x[0]), c2 = float(x[1]), c3 = float(x[2]);
                spcc2cc(&px, &py, &hemi, &c1, &c2, &c3, 1);
                bool in = false;
                for (const auto& p : polys) in = in || inside(p, px, py);
                ++tried;
                if (in != (xs * xn < 0)) ++wrong;
            }
        }
        EXPECT_GT(tried, 100);
        EXPECT_EQ(wrong, 0);
    }
}

// North up, East right on the default net.  Strike 0, dip 90 (dipping East)
// and rake 0: the East block moves North (sinistral), pushing into the NE and
// SW quadrants, which are compressional and hold the T axis.
TEST_F(QuadrantsTest, StrikeSlipQuadrantsOnThePage) {
    const auto polys = compressional_quadrants(0.0f, rad(90.0f), 0.0f, rad(2.0f));
    auto filled = [&](float x, float y) {
        bool in = false;
        for (const auto& p : polys) in = in || inside(p, x, y);
        return in;
    };
    // Page x is East, page y is North on the default (retrograde Schmidt) net.
    EXPECT_TRUE(filled(0.5f, 0.5f));    // NE
    EXPECT_TRUE(filled(-0.5f, -0.5f));  // SW
    EXPECT_FALSE(filled(0.5f, -0.5f));  // SE
    EXPECT_FALSE(filled(-0.5f, 0.5f));  // NW
}

}  // namespace
}  // namespace vok

#include "faultlib/slipline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixture.hpp"

namespace vok {
namespace {

using test::ang_diff;
using test::count;
using test::has;
using SlipLine = test::FaultlibTest;

TEST_F(SlipLine, Sdr2apWorkedValues) {
    struct {
        float s, d, r, az, pl;
    } cases[] = {
        {0, 90, 90, 0, -90},     // vertical upward slip
        {30, 60, -90, 120, 60},  // pure normal: down the dip
        {30, 0, 0, 30, 0},       // horizontal slips along the strike
        {30, 45, 0, 30, 0},
        {30, 60, 0, 30, 0},
        {30, 90, 0, 30, 0},
        {30, 45, 180, 210, 0},   // backward
        {350, 30, 180, 170, 0},  // reduced into [0, 360)
        {0, 60, -120, 139.1066f, 48.5904f},
        {100, 35, 60, 45.1767f, -29.7840f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.d << " " << c.r);
        float s = rad(c.s), d = rad(c.d), r = rad(c.r), az = -1, pl = -1;
        sdr2ap(&az, &pl, &s, &d, &r, 1);
        EXPECT_GE(az, 0.0f);
        EXPECT_LT(az, anglerad.pi2pr);
        EXPECT_NEAR(deg(az), c.az, 0.01);
        EXPECT_NEAR(deg(pl), c.pl, 0.01);
    }
    EXPECT_EQ(out(), "");
}

TEST_F(SlipLine, Sdr2apRoundingBeyondOneIsNotedAndVerticalSlipIsQuiet) {
    // On a vertical plane cos(plunge) comes from asin and loses digits: Q can
    // exceed 1 by a few units of the last place.  That is a note, and the
    // azimuth stays within 0.2 degree of the strike (acos near 1 magnifies
    // the rounding of Q).
    std::vector<float> s, d, r;
    for (float rk = 80.0f; rk < 81.0f; rk += 0.001f) s.push_back(rad(40)), d.push_back(rad(90)), r.push_back(rad(rk));
    int n = static_cast<int>(s.size());
    std::vector<float> az(s.size()), pl(s.size());
    sdr2ap(az.data(), pl.data(), s.data(), d.data(), r.data(), n);
    std::string o = out();
    EXPECT_GT(count(o, "@ subroutine sdr2ap"), 0);
    EXPECT_EQ(count(o, "ERROR"), 0);
    EXPECT_TRUE(has(o, "\n ==> Q > +1\n ==> Setting Dazim =    0.000\n")) << o;
    for (int k = 0; k < n; ++k) EXPECT_NEAR(deg(az[k]), 40.0f, 0.2f);

    // Regression: rake 89.99 on a vertical plane rounds to a vertical slip
    // whose cos(plunge) comes out as -4.4e-8; that gave Q far below -1, an
    // error box and an azimuth turned by 180 degrees.  A vertical slip takes
    // azimuth 0, quietly.
    float s1 = rad(40), d1 = rad(90), r1 = rad(89.99f), az1, pl1;
    sdr2ap(&az1, &pl1, &s1, &d1, &r1, 1);
    o = out();
    EXPECT_EQ(count(o, "ERROR"), 0) << o;
    EXPECT_EQ(count(o, "sdr2ap"), 0) << o;
    EXPECT_NEAR(deg(pl1), -90.0f, 0.01f);
    EXPECT_EQ(az1, 0.0f);
}

TEST_F(SlipLine, Dap2rTrendBranchAndThe60DegreeBoundary) {
    struct {
        float dip, dt, pl, rake;
    } cases[] = {
        {30, 90, 0, -90},
        {30, -90, 0, 90},
        {30, 0, 0, 0},
        {30, 180, 0, -180},
        {60, 90, 0, -90},         // exactly 60 takes the trend (the plunge 0 is not looked
                                  // at)
        {30, 190, 0, 168.4916f},  // 190 is -170 first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dip << " " << c.dt);
        float dip = rad(c.dip), dt = rad(c.dt), pl = rad(c.pl), rake;
        int ier = -1;
        dap2r(&rake, &dt, &pl, &dip, 1, ier);
        EXPECT_EQ(ier, 0);
        EXPECT_NEAR(deg(rake), c.rake, 0.01);
    }
    float dip = rad(30), dt = rad(190), pl = 0, rake;
    int ier;
    dap2r(&rake, &dt, &pl, &dip, 1, ier);
    EXPECT_NEAR(deg(dt), -170.0f, 1e-4f);  // reduced in the caller's array
    EXPECT_EQ(out(), "");
}

TEST_F(SlipLine, Dap2rNeverLeavesNaNWhereRoundingPushesQPastOne) {
    // Between 45 and 60 degrees of dip, q for dt = 0 or pi rounds to 1.0000001
    // at some dips: the clamped acos gives 0 and -180.
    for (float d = 45.0f; d <= 60.0f; d += 0.25f) {
        SCOPED_TRACE(d);
        float dip[2] = {rad(d), rad(d)}, dt[2] = {0.0f, anglerad.pir}, pl[2] = {0, 0}, rake[2];
        int ier;
        dap2r(rake, dt, pl, dip, 2, ier);
        EXPECT_NEAR(deg(rake[0]), 0.0f, 0.05f);
        EXPECT_NEAR(deg(rake[1]), -180.0f, 0.05f);
    }
}

TEST_F(SlipLine, Dap2rPlungeBranch) {
    struct {
        float dip, dt, pl, rake;
    } cases[] = {
        {70, 90, 70, -90},       // pure normal
        {70, -90, -70, 90},      // pure reverse
        {80, 30, 20, -20.322f},  // forward and down: normal-sinistral
        {80, 150, 20, -159.678f}, {80, -150, -20, 159.678f}, {80, -30, -20, 20.322f}, {90, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dip << " " << c.dt << " " << c.pl);
        float dip = rad(c.dip), dt = rad(c.dt), pl = rad(c.pl), rake;
        int ier = -1;
        dap2r(&rake, &dt, &pl, &dip, 1, ier);
        EXPECT_EQ(ier, 0);
        EXPECT_NEAR(ang_diff(deg(rake), c.rake), 0.0, 0.01);
    }
    EXPECT_EQ(out(), "");
}

TEST_F(SlipLine, Dap2rRoundTripsSdr2ap) {
    // The rake goes to a trend and a plunge and back, on both branches.
    for (float d : {0.f, 10.f, 30.f, 45.f, 59.f, 60.f, 61.f, 75.f, 89.f}) {
        for (float rk = -170.0f; rk <= 180.0f; rk += 10.0f) {
            if (d > 60.0f && std::fabs(std::fabs(rk) - 90.0f) < 1.0f) continue;  // az of a near-vertical line
            SCOPED_TRACE(testing::Message() << "dip " << d << " rake " << rk);
            float s = rad(25), dip = rad(d), r = rad(rk), az, pl;
            sdr2ap(&az, &pl, &s, &dip, &r, 1);
            float dt = az - s, back;
            int ier;
            dap2r(&back, &dt, &pl, &dip, 1, ier);
            EXPECT_EQ(ier, 0);
            EXPECT_NEAR(ang_diff(deg(back), rk), 0.0, 0.02);
        }
    }
}

TEST_F(SlipLine, Dap2rResetsAPlungeSteeperThanTheDip) {
    float dip = rad(80), dt = rad(90), pl = rad(80.001f), rake;
    int ier = -1;
    dap2r(&rake, &dt, &pl, &dip, 1, ier);
    std::string o = out();
    EXPECT_EQ(ier, 0);  // within rounding: a warning
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_EQ(pl, dip);
    EXPECT_NEAR(deg(rake), -90.0f, 0.01f);
    for (const char* line : {" PLUNGE STEEPER THAN DIP:\n", " index        =     1\n", " trend-strike =     90.000\n",
                             " plunge       =     80.001\n", " dip          =     80.000\n",
                             " |sin(plunge)| > |sin(dip)|\n", " ===> RESETTING PLUNGE:\n", " plunge =     80.000\n"})
        EXPECT_TRUE(has(o, line)) << line << o;

    float dips[2] = {rad(80), rad(80)}, dts[2] = {rad(90), rad(-90)}, pls[2] = {rad(85), rad(-85)}, rakes[2];
    dap2r(rakes, dts, pls, dips, 2, ier);
    o = out();
    EXPECT_EQ(ier, 1);
    EXPECT_EQ(count(o, "ERROR"), 2);
    EXPECT_TRUE(has(o, " index        =     2\n"));
    EXPECT_EQ(pls[0], dips[0]);
    EXPECT_EQ(pls[1], -dips[1]);
    EXPECT_NEAR(deg(rakes[0]), -90.0f, 0.01f);
    EXPECT_NEAR(deg(rakes[1]), 90.0f, 0.01f);
}

TEST_F(SlipLine, Dap2rSettlesConflictingSenses) {
    // A horizontal line running backward: dextral, under a warning.
    float dip = rad(70), dt = rad(180), pl = -0.00001f, rake;
    int ier = -1;
    dap2r(&rake, &dt, &pl, &dip, 1, ier);
    std::string o = out();
    EXPECT_EQ(ier, 0);
    EXPECT_FLOAT_EQ(rake, anglerad.pir);
    EXPECT_FLOAT_EQ(dt, anglerad.pir);
    EXPECT_EQ(count(o, "WARNING"), 1);
    for (const char* line :
         {" CORRECTING DEXTRAL SLIP:\n", " ===> TREND-STRIKE AND PLUNGE\n", "    HAVE OPPOSITE SIGNS\n",
          " ===> RESETTING TREND:\n", " trend-strike =    180.000\n", " Rake         =    180.000\n"})
        EXPECT_TRUE(has(o, line)) << line << o;

    // A rising line with dt = 30: the trend is negated (error) and it is case B.
    dip = rad(80), dt = rad(30), pl = rad(-20);
    dap2r(&rake, &dt, &pl, &dip, 1, ier);
    o = out();
    EXPECT_EQ(ier, 1);
    EXPECT_TRUE(has(o, " CONFLICTING SLIP SENSE:\n")) << o;
    EXPECT_TRUE(has(o, " trend-strike =     30.000\n"));
    EXPECT_NEAR(deg(dt), -30.0f, 1e-4f);
    EXPECT_NEAR(deg(rake), 20.322f, 0.01f);
}

TEST_F(SlipLine, Dap2rRisingLineAlongTheStrikeGetsItsRakeOnce) {
    // dt = 0 stays 0 when negated: one error box, then the rising line's own
    // rake r = -asin(sin pl / sin dip), never a second pass nor an unset rake.
    float dip = rad(80), dt = 0.0f, pl = rad(-10), rake = NAN;
    int ier = 0;
    dap2r(&rake, &dt, &pl, &dip, 1, ier);
    std::string o = out();
    EXPECT_EQ(ier, 1);
    EXPECT_EQ(count(o, "CONFLICTING SLIP SENSE:"), 1);
    EXPECT_NEAR(deg(rake), 10.156f, 0.01f);
}

TEST_F(SlipLine, Tpd2angMeasuresTheLineAgainstItsPlane) {
    struct {
        float dt, pl, dip, ang;
    } cases[] = {
        {135, 50.7685f, 60, 0},  // in the plane
        {-90, 30, 60, 90},       // the downward normal
        {0, 0, 0, 0},            // horizontal plane, horizontal line
        {0, 90, 0, 90},          // horizontal plane, vertical line
        {90, 90, 90, 0},         // vertical plane, vertical line
        {135, 40, 60, 8.5f},     // 8.5 degrees out of the plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dt << " " << c.pl << " " << c.dip);
        float dt = rad(c.dt), pl = rad(c.pl), dip = rad(c.dip), a = -1;
        tpd2ang(&a, &dt, &pl, &dip, 1);
        EXPECT_NEAR(deg(a), c.ang, 0.05);
    }
}

}  // namespace
}  // namespace vok

/*
 * Checks the figure routines on the 10 pixels per cm fixture: closed circles, arcs whose point
 * count scales with the angle swept, the cut at the point buffer, and arrows drawn as a shaft plus
 * a closed head. It also checks the running point: scptend derives the count from the increment,
 * scptnp bounds the count, the name and description texts are built, and an inconsistent loop is
 * recovered through the error box and the overview menu. Each RunPoint test sets ptblock directly
 * before calling the routine under test.
 */
#include "axes/figures.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "axes/runpoint.hpp"
#include "axes_fixture.hpp"
#include "math/angles.hpp"

namespace vok::test {
namespace {

using Figures = AxesTest;

TEST_F(Figures, CircleClosesOnItselfAndArcsCountTheirPoints) {
    // Centre (5,5) cm with radius 2 and 200 points. The first point lies at x = (5 + 2) × 10 = 70
    // pixels, and the last closes back onto it within 0.01.
    uscircle(5, 5, 2, 200);
    auto p = polylines(trace());
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].size(), 200u);
    EXPECT_FLOAT_EQ(p[0].front().first, 70.0f);
    EXPECT_NEAR(p[0].back().first, p[0].front().first, 0.01);
    EXPECT_NEAR(p[0].back().second, p[0].front().second, 0.01);
    EXPECT_EQ(out(), "");  // no message for an ordinary circle

    // 200 points per full turn over an arc of pi give 100 points, ending at x = -1 cm × 10 = -10.
    usacircle(0, 0, 1, 0, anglerad.pir, 200);
    p = polylines(trace());
    ASSERT_EQ(p[0].size(), 100u);
    EXPECT_NEAR(p[0].back().first, -10.0f, 0.01);  // angle pi, at 10 pixels per cm
    // The arc also records its range and count in the running point block.
    EXPECT_EQ(ptblock.np, 100);
    EXPECT_FLOAT_EQ(ptblock.pti, 0.0f);
    EXPECT_FLOAT_EQ(ptblock.ptf, anglerad.pir);
}

TEST_F(Figures, ArcsBeyondTheBufferOrBelowOnePoint) {
    usacircle(0, 0, 1, 0, 0.01f, 200);  // count 0: upstream problem, one dot at a1
    std::string o = out();
    EXPECT_NE(o.find("===> UPSTREAM PROBLEM ?"), std::string::npos);
    auto p = polylines(trace());
    ASSERT_EQ(p[0].size(), 2u);  // a dot: a path of zero length
    EXPECT_EQ(p[0][0], p[0][1]);
    // The dot lies at angle a1 = 0 on radius 1, that is, at x = 10 pixels.
    EXPECT_FLOAT_EQ(p[0][0].first, 10.0f);

    usacircle(0, 0, 1, 0, 0.04f, 200);  // count 1: the single-point warning
    EXPECT_NE(out().find("===> WILL PLOT ONLY ONE POINT"), std::string::npos);
    EXPECT_EQ(polylines(trace())[0].size(), 2u);

    usacircle(0, 0, 1, 0, anglerad.pi2pr, 2000);  // 2000 points: cut to the buffer
    EXPECT_NE(out().find("===> WILL NOT PLOT ALL THE DATA"), std::string::npos);
    p = polylines(trace());
    size_t total = 0;
    for (const auto& q : p) total += q.size();
    EXPECT_EQ(total, 1000u + 1u);  // slices of 501 share their end points
    // The last slice ends back at angle 2 pi, on x = 10.
    EXPECT_NEAR(p.back().back().first, 10.0f, 0.01);
}

// Two arrows: (0,0) to (1,0) cm, and a zero-length one at (1,1).
TEST_F(Figures, ArrowShaftAndHead) {
    const float x1[2] = {0, 1}, y1[2] = {0, 1}, x2[2] = {1, 1}, y2[2] = {0, 1};
    usarrow1(x1, y1, x2, y2, 2);
    auto p = polylines(trace());
    ASSERT_EQ(p.size(), 4u);
    // The shaft stops 4 pixels short of the tip, at x = 6.
    EXPECT_EQ(p[0], (Poly{{0, 0}, {6, 0}}));
    // The head is a closed triangle with half-width 1.5 and its tip at (10,0).
    EXPECT_EQ(p[1], (Poly{{6, 1.5f}, {6, -1.5f}, {10, 0}, {6, 1.5f}}));
    EXPECT_EQ(p[2], (Poly{{10, 10}, {10, 10}}));  // zero length: polylines on one point
    // A count of 0 draws nothing.
    usarrow1(x1, y1, x2, y2, 0);
    EXPECT_EQ(trace(), "");
}

class RunPoint : public AxesTest {};

// Type 2 recomputes 0.3 over 0..1 to 1/3 for 4 points. Type 3 keeps 0.3 and warns that the final
// point is not reached. Type 102 takes 0.25 over 0..1 as 5 points without a message. In every case
// xnseg is the number of segments, np - 1.
TEST_F(RunPoint, CountFromIncrement) {
    struct Case {
        int itype;
        float ptd;
        int np;
        float ptd_after;
        const char* message;
    } cases[] = {
        {2, 0.3f, 4, 1.0f / 3.0f, "RECOMPUTED VALUE:"},
        {3, 0.3f, 4, 0.3f, "==> final point is not reached"},
        {2, 0.1f, 11, 0.1f, nullptr},
        {102, 0.25f, 5, 0.25f, nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from a default-constructed block, so no values carry over between
        // cases.
        ptblock = Ptblock{};
        ptblock.ptname = "Keep";
        ptblock.pti = 0;
        ptblock.ptf = 1;
        ptblock.ptd = c.ptd;
        scptend(c.itype, 1);
        std::string o = out();
        EXPECT_EQ(ptblock.np, c.np) << c.itype << " " << c.ptd;
        EXPECT_FLOAT_EQ(ptblock.ptd, c.ptd_after);
        EXPECT_FLOAT_EQ(ptblock.xnseg, static_cast<float>(c.np - 1));
        if (c.message)
            EXPECT_NE(o.find(c.message), std::string::npos) << o;
        else
            EXPECT_EQ(o, "");
    }
}

TEST_F(RunPoint, CountChecksAndTexts) {
    int np = 1000;
    // 1000 points is the upper limit and passes without a message; 1001 is cut back to 1000.
    scptnp(np, 1);
    EXPECT_EQ(out(), "");
    np = 1001;
    scptnp(np, 1);
    EXPECT_EQ(np, 1000);
    EXPECT_NE(out().find("===> reset nb of points =    1000"), std::string::npos);
    np = 1;
    scptnp(np, 7);
    EXPECT_EQ(out(), "");
    // A negative count is reset to 1, both in the caller's variable and in the block.
    np = -3;
    scptnp(np, 1);
    EXPECT_EQ(np, 1);
    EXPECT_EQ(ptblock.np, 1);
    EXPECT_NE(out().find("===> RESETTING np =       1"), std::string::npos);

    std::string name = pad("Angle (radians)", 35);
    // The stored point name is "Angle", from "Angle (radians)".
    scptnam(name, 1);
    np = 11;
    scptnp(np, 1);
    float a = 0, b = 1;
    scptif(a, b, 1);
    // Type 1 derives the increment from the count: 11 points over 0..1 give 0.1.
    scptend(1, 1);
    EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
    EXPECT_EQ(ptblock.ptname.view(), "Angle");
    // The description holds the initial, final and increment values, and the label is the name
    // followed by the description.
    EXPECT_EQ(ptblock.ptdesc.view(), " init =  0.000000 final =  1.000000 inc =  0.100000");
    EXPECT_EQ(ptblock.ptlabel.view(), "Angle init =  0.000000 final =  1.000000 inc =  0.100000");
    scptend(5, 1);  // unknown type: warned, computed as 1
    EXPECT_NE(out().find("==> Unknown"), std::string::npos);
}

TEST_F(RunPoint, RecoveryOpensTheOverviewOnceThenFallsBack) {
    ptblock.pti = 0;
    ptblock.ptf = 1;
    ptblock.ptd = -0.1f;
    keyboard("\n\n99\n\n\n");  // Return to the error box, leave the overview, then the boxes
    // The loop against its bounds shows the error box, the overview once and the box again. After
    // that, the point falls back to a single point with a zero increment.
    scptend(2, 1);
    std::string o = out();
    EXPECT_EQ(count(o, "==> INCONSISTENT LOOP"), 2);
    EXPECT_EQ(count(o, "CURVES PARAMETERS"), 1);
    EXPECT_NE(o.find("==> RUNNING POINT STILL UNUSABLE"), std::string::npos);
    EXPECT_EQ(ptblock.np, 1);
    EXPECT_FLOAT_EQ(ptblock.ptd, 0.0f);
}

TEST_F(RunPoint, RecoveryTakesTheUsersCorrection) {
    ptblock.pti = 0;
    ptblock.ptf = 1;
    ptblock.ptd = 0;
    // Error box Return; overview item 320, the increment menu item 10, 0.25,
    // leave both menus.
    keyboard("\n320\n10\n0.25\n99\n99\n");
    // Item 320 of the overview opens the increment menu, and 0.25 over 0..1 then gives 5 points.
    scptend(2, 1);
    std::string o = out();
    EXPECT_EQ(count(o, "==> INCONSISTENT LOOP"), 1);
    // Once corrected, the loop is consistent, so the error message appears only once.
    EXPECT_EQ(ptblock.np, 5);
    EXPECT_FLOAT_EQ(ptblock.ptd, 0.25f);
}

}  // namespace
}  // namespace vok::test

/*
 * Checks how sspro chooses the stereonet type and how the projection calls map directions to the
 * page using the stored type. sspro runs in several modes. spron maps azimuth and plunge, spcc2cc
 * maps direction cosines, and spmg2cc maps a frame column, each to page x, y. By the cases below,
 * types 1 and 2 are Wulff and 3 and 4 are Schmidt; 4 and 2 put North up the page, 3 and 1 put it
 * along x. Each test stores a type before projecting, since every projection call reads it. An
 * unset or refused type sends the code into its menu, which reads answers queued by keyboard() and
 * prints text that out() returns.
 */
#include "stereo/projection.hpp"

#include <cmath>

#include "stereo/stereo_fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::d2r;
using test::sind;
using test::tand;

class ProjectionTest : public test::StereoTest {};

// Absolute tolerance for the float results, which lie near unit radius.
constexpr float kTol = 2e-6f;

TEST_F(ProjectionTest, PointsOfEveryNetAndOrientation) {
    const double s2 = std::sqrt(2.0);
    // The radii follow sqrt2 sin((90 - plunge)/2) for Schmidt and tan((90 - plunge)/2) for Wulff.
    // Plunge -30 gives sqrt2 sin 60 = sqrt 1.5 or tan 60 = sqrt 3, so upward plunges land outside
    // the unit circle.
    struct Case {
        int type;
        double az, pl;  // degrees
        double x, y;
    } cases[] = {
        // Schmidt retrograde (North up, East right): N, E, S, W, vertical
        {4, 0, 0, 0, 1},
        {4, 90, 0, 1, 0},
        {4, 180, 0, 0, -1},
        {4, 270, 0, -1, 0},
        {4, 123, 90, 0, 0},
        {4, 0, 45, 0, s2 * sind(22.5)},
        {4, 0, 30, 0, s2 * sind(30)},
        {4, 0, 60, 0, s2 * sind(15)},
        {4, 0, -30, 0, std::sqrt(1.5)},
        {4, 0, -90, 0, s2},
        // Schmidt direct (North along page x)
        {3, 0, 0, 1, 0},
        {3, 90, 0, 0, 1},
        {3, 180, 0, -1, 0},
        {3, 0, 90, 0, 0},
        {3, 90, 60, 0, s2 * sind(15)},
        // Wulff
        {1, 0, 0, 1, 0},
        {1, 90, 0, 0, 1},
        {1, 0, 45, tand(22.5), 0},
        {1, 0, 30, 1 / std::sqrt(3.0), 0},
        {1, 0, 60, tand(15), 0},
        {1, 0, -30, std::sqrt(3.0), 0},
        {1, 0, 90, 0, 0},
        {2, 0, 0, 0, 1},
        {2, 90, 0, 1, 0},
        {2, 270, 30, -1 / std::sqrt(3.0), 0},
        {2, 180, 60, 0, -tand(15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " az " << c.az << " pl " << c.pl);
        int t = c.type;
        // Mode 1 takes the caller's type without a menu.
        sspro(t, 1);
        const float az = d2r(c.az), pl = d2r(c.pl);
        // Outputs start at 9, so a result of 0 shows that the call wrote them.
        float x = 9, y = 9;
        spron(&x, &y, &az, &pl, 1);
        EXPECT_NEAR(x, c.x, kTol);
        EXPECT_NEAR(y, c.y, kTol);
    }
    out();
}

TEST_F(ProjectionTest, InPlaceAndEmptyCalls) {
    float a[2] = {d2r(90), d2r(0)}, p[2] = {d2r(60), d2r(0)};
    // The outputs alias the inputs, and each point is still projected from its own input. The
    // values are the Schmidt retrograde ones: azimuth 90, plunge 60 lands at (sqrt2 sin 15, 0),
    // and azimuth 0, plunge 0 lands at (0, 1).
    spron(a, p, a, p, 2);
    EXPECT_NEAR(a[0], std::sqrt(2.0) * sind(15), kTol);
    EXPECT_NEAR(p[0], 0.0, kTol);
    EXPECT_NEAR(a[1], 0.0, kTol);
    EXPECT_NEAR(p[1], 1.0, kTol);
    float x = 7, y = 7;
    // A count of 0 writes nothing.
    spron(&x, &y, a, p, 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

TEST_F(ProjectionTest, SettingsModes) {
    // Mode 3 returns the stored type without a menu, but resets that net.
    int t = 2;
    sspro(t, 1);
    out();
    // Spoiled first so that the reset back to 180 degrees can be seen.
    wulfparams.angmaxwulf = 0.5f;
    t = 0;
    sspro(t, 3);
    EXPECT_EQ(t, 2);
    std::string o = out();
    EXPECT_EQ(count(o, "INITIALIZING WULFF PROJECTION"), 1);
    EXPECT_EQ(count(o, "projection number"), 0);
    EXPECT_FLOAT_EQ(wulfparams.angmaxwulf, d2r(180));

    // Mode 6: start-up box, then the menu with 4 as the default.
    keyboard("\n");
    t = 1;
    // The single empty answer queued above takes the menu's default of 4.
    sspro(t, 6);
    o = out();
    EXPECT_EQ(t, 4);
    EXPECT_NE(o.find(" INITIALIZING STEREOGRAPHIC PROJECTION\n projection number =    4\n"
                     " projection = Schmidt, retrograde X,Y axis\n"),
              std::string::npos);
    EXPECT_NE(o.find(" current projection number =    4\n"), std::string::npos);
    EXPECT_NE(o.find("    retrograde X,Y axis ............2\n"), std::string::npos);
    EXPECT_EQ(count(o, "INITIALIZING SCHMIDT PROJECTION"), 1);

    // A refused caller's type: the error box, then the menu, whose empty
    // answer takes 4 (never the refused 7).
    keyboard("\n");
    t = 7;
    sspro(t, 1);
    o = out();
    EXPECT_EQ(t, 4);
    EXPECT_EQ(sprojtype.iprojstereo, 4);
    EXPECT_NE(o.find(" iproj =    7\n NO SUCH PROJECTION AVALAIBLE\n"), std::string::npos);
    EXPECT_EQ(count(o, "Enter projection number"), 1);

    // A typed type outside 1..4 is asked again.
    keyboard("5\n1\n");
    // The typed 5 is refused and asked again; the 1 that follows is stored.
    sspro(t, 2);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(sprojtype.iprojstereo, 1);
}

TEST_F(ProjectionTest, UnsetTypeAsksBeforeProjecting) {
    // With no type stored, spron reports iproj 0 and asks. The typed 3 (North along x) then maps
    // azimuth 0, plunge 0 to (1, 0).
    sprojtype.iprojstereo = 0;
    keyboard("3\n");
    const float az = 0, pl = 0;
    float x = 0, y = 0;
    spron(&x, &y, &az, &pl, 1);
    std::string o = out();
    EXPECT_NE(o.find(" iproj =     0\n NO SUCH PROJECTION AVALAIBLE\n"), std::string::npos);
    EXPECT_EQ(sprojtype.iprojstereo, 3);
    EXPECT_NEAR(x, 1.0, kTol);
    EXPECT_NEAR(y, 0.0, kTol);
}

TEST_F(ProjectionTest, VectorsAndFrameColumns) {
    const double r5 = 1 / std::sqrt(5.0);
    struct Case {
        int type;
        float c1, c2, c3;
        double x, y;
        // By these cases, c1 is North, c2 East and c3 down. hemi is 1 for the downward and
        // horizontal vectors and 2 for the upward ones, which land where their opposites do. (0.6,
        // 0, 0.8) plunges asin 0.8 = 53.13 degrees; half its colatitude is 18.43 degrees, giving
        // Schmidt sqrt2 sin 18.43 = 1/sqrt5 and Wulff tan 18.43 = 1/3.
        int hemi;
    } cases[] = {
        {4, 1, 0, 0, 0, 1, 1},
        {4, 0, 1, 0, 1, 0, 1},
        {3, 1, 0, 0, 1, 0, 1},
        {3, 0, 1, 0, 0, 1, 1},
        {3, 0.6f, 0, 0.8f, r5, 0, 1},
        {3, -0.6f, 0, -0.8f, r5, 0, 2},
        {1, 0.6f, 0, 0.8f, 1.0 / 3, 0, 1},
        {1, -0.6f, 0, -0.8f, 1.0 / 3, 0, 2},
        {4, 0.8f, 0, 0.6f, 0, 0.8 / std::sqrt(1.6), 1},
        {4, 0, 0, 1, 0, 0, 1},
        {4, 0, 0, -1, 0, 0, 2},
        {2, 0, -1, 0, -1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " (" << c.c1 << "," << c.c2 << "," << c.c3 << ")");
        int t = c.type;
        sspro(t, 1);
        float x = 9, y = 9;
        int h = 0;
        spcc2cc(&x, &y, &h, &c.c1, &c.c2, &c.c3, 1);
        EXPECT_NEAR(x, c.x, kTol);
        EXPECT_NEAR(y, c.y, kTol);
        EXPECT_EQ(h, c.hemi);
        // Column 2 of a frame gives the same point.
        float m[9] = {0, 0, 1, c.c1, c.c2, c.c3, 0, 1, 0};
        spmg2cc(&x, &y, &h, m, 1, 2);
        EXPECT_NEAR(x, c.x, kTol);
        EXPECT_NEAR(y, c.y, kTol);
        EXPECT_EQ(h, c.hemi);
    }
    out();
}

TEST_F(ProjectionTest, BadFrameColumnReportedOnceThenColumnOne) {
    float m[18] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, -1};
    float x[2], y[2];
    int h[2];
    // Column 0 is rejected once for the whole call, and column 1 is then used for both frames.
    spmg2cc(x, y, h, m, 2, 0);
    std::string o = out();
    EXPECT_EQ(count(o, "NO SUCH TYPE AVALAIBLE"), 1);
    EXPECT_NE(o.find(" itype =   0\n"), std::string::npos);
    EXPECT_NEAR(x[0], 0, kTol);  // (1, 0, 0) up the page
    EXPECT_NEAR(y[0], 1, kTol);
    EXPECT_NEAR(x[1], 1, kTol);  // (0, 1, 0) to the right
    EXPECT_NEAR(y[1], 0, kTol);
}

}  // namespace
}  // namespace vok

/*
 * Tests the map-projection setup dialogs by queuing answers with keyboard(), calling a setup
 * routine, then checking the console text from out() and the shared globals projtype, llpparam,
 * llorig, a2b and oblcentre. In these tests, modes 0 and 2 run a menu, while modes 1 and 3 apply
 * values without asking. Each 99 closes one menu level, so an answer string must hold one 99 for
 * each menu that the chosen projection opens. Angles come back to the caller in degrees but are
 * stored in radians, which is why expected values go through degr.
 */
#include "maps/setup.hpp"

#include <string>

#include "maps_fixture.hpp"
#include "math/coord.hpp"

namespace vok {
namespace {

using test::count;
using test::degr;
using test::MapsTest;
using test::project;

// Adds nothing to MapsTest; all shared state and the keyboard and console capture come from that
// fixture.
class SetupTest : public MapsTest {};

TEST_F(SetupTest, StartUpSetsTheDefaultsWithoutAMenu) {
    // No answers are queued, so start-up must finish on defaults alone; the missing "your choice"
    // prompt proves no menu was read.
    maps_reset();
    const std::string o = out();
    EXPECT_NE(o.find("INITIALIZING MAP PROJECTION"), std::string::npos);
    EXPECT_NE(o.find(" Default projection  = Spherical Mercator\n projection number =   15\n"), std::string::npos);
    for (const char* init : {"INITIALIZING ORIGIN TO", "INITIALIZING CENTRAL LONGITUDE", "INITIALIZING FIRST LATITUDE",
                             "INITIALIZING SECOND LATITUDE", "INITIALIZING CENTRAL ANGLE", "INITIALIZING ELLIPSOID",
                             "INITIALIZING CENTRAL LOCATION"})
        EXPECT_NE(o.find(init), std::string::npos) << init;
    EXPECT_NE(o.find(" MERCATOR SPHERICAL EARTH\n"), std::string::npos);
    EXPECT_EQ(o.find("your choice"), std::string::npos);
    EXPECT_EQ(count(o, "&&&&&&&&&&&&&"), 1);  // the picture, once
    EXPECT_EQ(projtype.iproj, 15);
    EXPECT_FLOAT_EQ(llpparam.latp1, static_cast<float>(degr(30)));
    EXPECT_FLOAT_EQ(llpparam.latp2, static_cast<float>(degr(60)));
    EXPECT_FLOAT_EQ(llpparam.anglep, static_cast<float>(degr(180)));
    EXPECT_EQ(llpparam.pconst(1), 0.0f);
    EXPECT_FLOAT_EQ(llorig.latorig, static_cast<float>(degr(45)));
    EXPECT_NEAR(llorig.yorig, 0.8813736, 1e-6);  // ln tan 67.5 degrees
    // The frame of the oblique centre (0, 45): rows S, E, C.
    const float h = std::sqrt(0.5f);
    // h = sqrt(0.5) ≈ 0.7071 is both sin 45 and cos 45, so the S and C rows mix x and z equally;
    // the E row stays the y axis because the centre lies on longitude 0.
    const float want[3][3] = {{h, 0, -h}, {0, 1, 0}, {h, 0, h}};
    // The ab accessor is 1-based, hence the shift by one into want.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(a2b.ab(i, j), want[i - 1][j - 1], 1e-7) << i << j;
}

TEST_F(SetupTest, MenuAppliesOnlyTheLastChoice) {
    // 3, then 19, then 99: the Albers is set up, never the conic.
    keyboard("3\n19\n99\n99\n99\n");
    // n is an output here: it returns the number of the projection actually applied.
    int n = 0;
    sprojll2(n, 2);
    const std::string o = out();
    EXPECT_EQ(n, 19);
    EXPECT_EQ(projtype.iproj, 19);
    EXPECT_NE(o.find(" setting projection number:    3"), std::string::npos);
    // The menu starts from the start-up projection, Mercator 15.
    EXPECT_NE(o.find(" current projection number:   15"), std::string::npos);
    EXPECT_NE(o.find(" ALBERS SPHERICAL EARTH\n"), std::string::npos);
    EXPECT_NE(o.find("FIRST LATITUDE SET UP"), std::string::npos);
    // The Albers asks for the first latitude only.
    EXPECT_EQ(o.find("SECOND LATITUDE SET UP"), std::string::npos);
    EXPECT_NE(o.find("MAP PROJECTION ORIGIN SET UP"), std::string::npos);
    EXPECT_NEAR(llpparam.pconst(1), 0.5, 1e-7);  // sin 30
    EXPECT_NE(o.find(" Lambert cylindrical normal equivalent 23\n"), std::string::npos);
    EXPECT_NE(o.find(" V   - ELLIPSOIDAL - EQUIVALENT\n " + std::string(43, '-') + "\n VI  - ELLIPSOIDAL - OTHERS"),
              std::string::npos);
}

TEST_F(SetupTest, UnknownMenuAnswersAndABadCallerNumber) {
    // Both 0 and 26 are refused as menu answers; n = 30 is refused as the caller's number, so the
    // menu falls back to the current 15.
    keyboard("0\n26\n99\n99\n");
    int n = 30;
    sprojll2(n, 0);
    const std::string o = out();
    EXPECT_NE(o.find("==> NO SUCH PROJECTION NB"), std::string::npos);
    EXPECT_EQ(count(o, "UNKNOWN ANSWER !"), 2);
    EXPECT_NE(o.find(" setting projection number:   15"), std::string::npos);
    // No valid answer was given, so n reports the projection kept.
    EXPECT_EQ(n, 15);
}

TEST_F(SetupTest, ModifiedPolyconicAsksEllipsoidMeridiansAndParallels) {
    // ellipsoid 99, slong1: 1 then 10 then 99, slong2 offers 12: 99,
    // slat1 99, slat2 99, origin 99.
    keyboard("14\n99\n99\n1\n10\n99\n99\n99\n99\n99\n");
    int n = 0;
    sprojll2(n, 2);
    const std::string o = out();
    EXPECT_EQ(projtype.iproj, 14);
    EXPECT_NE(o.find("ELLIPSOIDS SET UP"), std::string::npos);
    EXPECT_NE(o.find(" central longitude .....1   12.000\n"), std::string::npos);
    EXPECT_FLOAT_EQ(llpparam.longp2, static_cast<float>(degr(12)));
    EXPECT_NE(o.find("  1 true scale meridien (+2°E of central)"), std::string::npos);
    // A positive ytm1 shows the polyconic constants were computed after the dialogs.
    EXPECT_GT(forimwpoly.ytm1, 0.0f);
}

TEST_F(SetupTest, PerspectiveAsksTheAngleAgainUntilItGivesAView) {
    // The start-up angle 180 is refused; the second pass sets 90.
    keyboard("11\n99\n99\n1\n90\n99\n99\n");
    int n = 0;
    sprojll2(n, 2);
    const std::string o = out();
    EXPECT_NE(o.find("angle of view ="), std::string::npos);
    EXPECT_EQ(projtype.iproj, 11);
    // sqrt(0.5) ≈ 0.7071 is the constant the 90-degree angle of view gives.
    EXPECT_NEAR(llpparam.pconst(1), std::sqrt(0.5), 1e-7);
}

TEST_F(SetupTest, RefusedParametersWithoutAMenuLeaveThePreviousProjection) {
    // The perspective refuses the 180-degree angle left from start-up; mode 1 gives no second
    // chance.
    llpparam.anglep = static_cast<float>(degr(180));
    int n = 12;
    sprojll2(n, 1);  // silent: no second chance
    const std::string o = out();
    EXPECT_NE(o.find("==> PROJECTION NOT CHANGED"), std::string::npos);
    // Projection 12 is refused, so n comes back as the kept 15.
    EXPECT_EQ(n, 15);
    EXPECT_EQ(projtype.iproj, 15);
}

TEST_F(SetupTest, OddModeReappliesTheCurrentProjectionSilently) {
    llpparam.latp1 = static_cast<float>(degr(40));
    projtype.iproj = 19;
    int n = 0;
    // Mode 3 re-applies projection 19 from the stored latp1 of 40 degrees.
    sprojll2(n, 3);
    const std::string o = out();
    EXPECT_EQ(o.find("your choice"), std::string::npos);
    EXPECT_NE(o.find(" ALBERS SPHERICAL EARTH"), std::string::npos);
    EXPECT_NEAR(llpparam.pconst(1), std::sin(degr(40)), 1e-7);
    float x = 1, y = 1;
    // The default origin (0, 45) must project to (0, 0) once the offsets are recomputed for the
    // new projection.
    project(0, 45, x, y);  // fresh offsets of the default origin
    EXPECT_NEAR(x, 0, 1e-7);
    EXPECT_NEAR(y, 0, 1e-7);
}

TEST_F(SetupTest, OneValueDialogsKeepTheirBounds) {
    // Answer 1 picks the value; 95 is refused and asked again; 45 is accepted.
    keyboard("1\n95\n45\n99\n");
    float v = 0;
    slat1(v, 2);  // 95 is out of [-90, 90]
    EXPECT_FLOAT_EQ(v, 45);
    EXPECT_FLOAT_EQ(llpparam.latp1, static_cast<float>(degr(45)));
    keyboard("1\n0\n120\n99\n");
    sangle1(v, 2);  // 0 is refused
    EXPECT_FLOAT_EQ(v, 120);
    const std::string o = out();
    EXPECT_NE(o.find("==> MUST BE ABOVE"), std::string::npos);
    EXPECT_NE(o.find(" central angle .........1  120.000\n"), std::string::npos);
    keyboard("7\n99\n");
    v = 12;
    slong2(v, 0);  // the caller's value; 7 shows the menu again without a word
    EXPECT_FLOAT_EQ(llpparam.longp2, static_cast<float>(degr(12)));
    // The menu head is printed twice: once on entry and once more after the unknown answer 7.
    EXPECT_EQ(count(out(), "CENTRAL LONGITUDE SET UP"), 2);
}

TEST_F(SetupTest, OriginWithoutImageIsRefusedAndThePreviousKept) {
    // Mercator: the pole has no image.
    keyboard("2\n90\n1\n20\n99\n");
    float lon = 0, lat = 0;
    sllorig(lon, lat, 2);
    const std::string o = out();
    EXPECT_NE(o.find("ORIGIN WITHOUT IMAGE IN THIS PROJECTION"), std::string::npos);
    EXPECT_FLOAT_EQ(lat, 45);
    EXPECT_FLOAT_EQ(llorig.latorig, static_cast<float>(degr(45)));
    EXPECT_FLOAT_EQ(llorig.longorig, static_cast<float>(degr(20)));
    // On spherical Mercator, x is the longitude in radians, so xorig equals degr(20).
    EXPECT_NEAR(llorig.xorig, degr(20), 1e-6);
    // An odd mode with an origin that the new projection cannot show: the
    // point at the projection's (0, 0) takes its place.
    llpparam.latp1 = llpparam.latp2 = 0;
    projtype.iproj = 17;  // gnomonic polar: the origin at 45N shows
    lon = 0;
    lat = -10;  // the far side does not
    sllorig(lon, lat, 1);
    EXPECT_NE(out().find("==> PREVIOUS ORIGIN KEPT"), std::string::npos);
    EXPECT_FLOAT_EQ(llorig.latorig, static_cast<float>(degr(45)));
    // Whatever origin is kept, its stored offsets must have an image.
    EXPECT_TRUE(has_image(llorig.xorig, llorig.yorig));
}

TEST_F(SetupTest, OriginMenuAtOutputLevelOneShowsOnlyItsHeadAndPrompt) {
    // Turning off lwito(2) lowers the output level, which hides the offset lines.
    iocom.lwito(2) = false;
    keyboard("7\n99\n");
    float lon = 0, lat = 0;
    sllorig(lon, lat, 2);
    const std::string o = out();
    EXPECT_EQ(o.find("X offset"), std::string::npos);
    // The head is printed on entry and again after the unknown answer 7.
    EXPECT_EQ(count(o, "@ subroutine sllorig"), 2);
}

TEST_F(SetupTest, ObliqueCentreBuildsTheFrame) {
    keyboard("1\n-100\n2\n40\n99\n");
    float lon = 0, lat = 0;
    soblique(lon, lat, 2);
    EXPECT_FLOAT_EQ(oblcentre.lon, static_cast<float>(degr(-100)));
    // The centre goes to the pole of frame b, the north pole to longitude 180.
    float lonb[2], latb[2];
    // 1.5707964 is pi/2 as a float, the north pole.
    const float lona[2] = {static_cast<float>(degr(-100)), 0.0f}, lata[2] = {static_cast<float>(degr(40)), 1.5707964f};
    lla2llb(lonb, latb, lona, lata, 2);
    EXPECT_NEAR(latb[0], std::numbers::pi / 2, 1e-3);
    EXPECT_NEAR(std::fabs(lonb[1]), std::numbers::pi, 1e-6);
}

}  // namespace
}  // namespace vok

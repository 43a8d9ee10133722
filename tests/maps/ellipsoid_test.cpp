/*
 * Checks the ellipsoid setup: the GRS80 default that start-up installs with its derived
 * eccentricities and meridian-arc coefficients, the meridian distance from lat2disel, and how the
 * sellipsoid menu picks, keeps or resets the ellipsoid number in its modes. Answers are scripted
 * through keyboard(), and out() returns what was printed.
 */
#include "maps/ellipsoid.hpp"

#include "maps_fixture.hpp"

namespace vok {
namespace {

using test::MapsTest;

class EllipsoidTest : public MapsTest {};

TEST_F(EllipsoidTest, StartUpInstallsGrs80WithEccentricityInDoublePrecision) {
    EXPECT_EQ(iellips, 1);
    EXPECT_FLOAT_EQ(ellipsoid.eqrad, 6378137.0f);
    EXPECT_FLOAT_EQ(ellipsoid.polrad, 6356752.5f);
    // 1 - b^2/a^2 of the stored radii; single precision would give 0.00669426.
    EXPECT_NEAR(ellipsoid.ecc2, 0.00669432, 2e-9);
    EXPECT_NEAR(ellipsoid.ecc, 0.0818188, 1e-7);
    EXPECT_NEAR(ellipsoid.eccp2, 0.00673944, 1e-8);
    EXPECT_NEAR(ellipsoid.cm0, 0.998324, 1e-6);
    EXPECT_NEAR(ellipsoid.cm2, -0.00251459, 1e-8);
    EXPECT_NEAR(ellipsoid.cm4, 2.639e-6, 1e-9);
    EXPECT_NEAR(ellipsoid.cm6, -3.418e-9, 1e-11);
}

TEST_F(EllipsoidTest, MeridianArcIsOddAndGivesTheQuarterMeridian) {
    const float lat[3] = {static_cast<float>(std::numbers::pi / 2), 0.0f, -0.7f};
    float d[3];
    // The distances come back in equatorial radii, so multiplying by eqrad gives metres.
    lat2disel(d, lat, 3);
    // GRS80 quarter meridian 10 001 965.7 m.
    EXPECT_NEAR(d[0] * ellipsoid.eqrad, 10001965.7, 2.0);
    EXPECT_EQ(d[1], 0.0f);
    const float p = 0.7f;
    float dp = 0;
    lat2disel(&dp, &p, 1);
    // An odd function: the arc to -0.7 rad must be exactly minus the arc to 0.7 rad.
    EXPECT_FLOAT_EQ(d[2], -dp);
}

TEST_F(EllipsoidTest, MenuChoosesHayfordAndRejectsOtherAnswers) {
    // Of the scripted answers 3, 12 and 99, the test expects 12 to be refused and ellipsoid 3 to
    // be set.
    keyboard("3\n12\n99\n");
    int iell = 0;
    sellipsoid(iell, 2);
    const std::string o = out();
    EXPECT_EQ(iell, 3);
    EXPECT_EQ(iellips, 3);
    EXPECT_NE(o.find("NEITHER IN [1,9] NOR = 99"), std::string::npos);
    EXPECT_NE(o.find(" HAYFORD 1909 ELLIPSOID\n"), std::string::npos);
    EXPECT_NE(o.find(" Equatorial radius =  6378388.0m\n"), std::string::npos);
    EXPECT_NE(o.find(" Polar      radius =  6356912.0m\n"), std::string::npos);
    EXPECT_NE(o.find(" setting ellipsoid number: 3"), std::string::npos);
}

TEST_F(EllipsoidTest, OddModesShowNoMenuAndBadNumbersAreReset) {
    int iell = 5;
    // Mode 1 installs the given number without showing the menu.
    sellipsoid(iell, 1);
    EXPECT_EQ(iellips, 5);
    EXPECT_EQ(out().find("ELLIPSOIDS SET UP"), std::string::npos);
    iell = 0;
    sellipsoid(iell, 3);  // the kept ellipsoid
    EXPECT_EQ(iell, 5);
    iell = 12;
    // 12 is not a known ellipsoid number, so it is reported and reset to 1.
    sellipsoid(iell, 1);
    EXPECT_EQ(iell, 1);
    EXPECT_NE(out().find("==> NO SUCH ELLIPSOID NB"), std::string::npos);
}

TEST_F(EllipsoidTest, KeptNumberZeroAsksUntilAValidOne) {
    // A kept number of 0 means no ellipsoid is installed, so mode 3 has to ask.
    iellips = 0;
    keyboard("99\n4\n");  // 99 cannot leave without an ellipsoid
    int iell = 0;
    sellipsoid(iell, 3);
    EXPECT_EQ(iell, 4);
    EXPECT_NE(out().find("NO SUCH ELLIPSOID AVALAIBLE"), std::string::npos);
}

}  // namespace
}  // namespace vok

/*
 * Tests the map projections through their public calls: each case installs a projection with
 * ProjectionTest::install, sends longitudes and latitudes in radians through projlln and checks
 * the map coordinates, the inverse from invprojlln, the placement of the origin, points without
 * image, refused set-ups and the far-point warnings of the ellipsoidal transverse Mercator.
 * install has to run before any projection, since it writes llpparam and projtype, runs the row's
 * setup and only then places the oblique centre and the origin. The last block skips projlln and
 * calls each row's double-precision forward directly, checking the equal-area and conformal
 * properties by finite differences.
 */
#include "maps/projection.hpp"

#include <limits>
#include <string>

#include "maps_fixture.hpp"

namespace vok {
namespace {

using test::degr;
using test::MapsTest;
using test::project;

// Each test starts from the state maps_reset leaves, so parameters from an earlier test never
// carry over.
class ProjectionTest : public MapsTest {
  protected:
    // Installs projection p with its parameters (degrees), the ellipsoid
    // (0: keep), the oblique centre and the origin, without dialogs.
    void install(int p, int ell, float lon0, float lat1, float lat2, float angle, float clon, float clat, float olon,
                 float olat) {
        // Zero keeps whatever ellipsoid is current. A row with ell 0 therefore uses the ellipsoid
        // left by an earlier install in the same test.
        if (ell > 0) sellipsoid(ell, 1);
        // The degree arguments are stored in radians before the setup runs, because the setups
        // read them from llpparam (SetUpsRefuseParametersWithoutProjection calls them on llpparam
        // alone).
        llpparam.longp1 = static_cast<float>(degr(lon0));
        llpparam.latp1 = static_cast<float>(degr(lat1));
        llpparam.latp2 = static_cast<float>(degr(lat2));
        llpparam.anglep = static_cast<float>(degr(angle));
        projtype.iproj = p;
        // A null setup is allowed and means the row has no constants to compute. A false return
        // means the parameters were refused. Either ASSERT leaves install only, not the calling
        // test.
        const ProjRow* r = proj_row(p);
        ASSERT_NE(r, nullptr);
        if (r->setup) {
            ASSERT_TRUE(r->setup());
        }
        // The centre and the origin are set after the setup, so they are placed with the constants
        // just computed. TheOriginLandsOnZeroForEveryProjection checks that the origin then maps
        // to (0, 0).
        soblique(clon, clat, 1);
        sllorig(olon, olat, 1);
        // Drains the console, so later output checks see only what the projection itself prints.
        out();
    }
};

constexpr double kClarkeA = 6378206.5;  // Clarke 1866 equatorial radius of the table
// Dividing a tabulated transverse Mercator value by this undoes its scale factor: 127106.5 /
// 0.9996 / 6378206.5 gives about 0.0199362 map units.
constexpr double kK0 = 0.9996;          // Snyder's UTM scale factor; ours is 1

// Published forward values (Snyder 1987, numerical examples of Appendix A,
// and the values of his formulas where a case has no printed example).
// Map units: ellipsoidal rows are metres / a; half-radius and scaled
// projections as their files say.
struct Published {
    const char* what;
    int proj, ell;
    // In the order install takes them: central longitude, the two parallels, angle, oblique
    // centre, origin.
    float lon0, lat1, lat2, angle, clon, clat, olon, olat;  // set-up, degrees
    double lon, lat;                                        // the point, degrees
    // The tolerance is in map units: 2.0 / kClarkeA on the ellipsoidal rows is two metres.
    double x, y, tol;                                       // expected, map units
};

// The rows run in order through one fixture, so each row's ellipsoid and parameters replace those
// of the row before.
const Published kPublished[] = {
    {"1 TM sphere (Snyder p. 268)", 1, 0, -75, 0, 0, 180, 0, 45, -75, 0, -73.5, 40.5, 0.0199077, 0.7070276, 2e-7},
    {"2 TM Clarke 1866 (Snyder p. 269), k0 = 1", 2, 5, -75, 0, 0, 180, 0, 45, -75, 0, -73.5, 40.5,
     127106.5 / kK0 / kClarkeA, 4484124.4 / kK0 / kClarkeA, 2.0 / kClarkeA},
    {"3 LCC sphere (Snyder p. 295), origin 23N", 3, 0, -96, 33, 45, 180, 0, 45, -96, 23, -75, 35, 0.2966785, 0.2462112,
     3e-7},
    {"4 LCC Clarke 1866 (Snyder p. 296), origin 23N", 4, 5, -96, 33, 45, 180, 0, 45, -96, 23, -75, 35,
     1894410.9 / kClarkeA, 1564649.5 / kClarkeA, 2.0 / kClarkeA},
    {"5 LAEA polar, south pole on the unit circle", 5, 0, 0, 0, 0, 180, 0, 45, 0, 90, 0, -90, 0, -1, 1e-7},
    {"6 LAEA oblique (Snyder p. 332, R = 3, half radius)", 6, 0, 0, 0, 0, 180, -100, 40, -100, 40, 100, -20,
     -4.2339303 / 6, 4.0257775 / 6, 3e-7},
    {"7 stereographic polar, tan(c/2)", 7, 0, 0, 0, 0, 180, 0, 45, 0, 90, 30, 60, 0.1339746, -0.2320508, 2e-7},
    {"8 stereographic oblique (Snyder eq. 21-2, half radius)", 8, 0, 0, 0, 0, 180, -100, 40, -100, 40, -110, 30,
     -0.0761541, -0.0836525, 2e-7},
    {"9 orthographic polar", 9, 0, 0, 0, 0, 180, 0, 45, 0, 90, 0, 60, 0, -0.5, 1e-7},
    {"10 orthographic oblique (Snyder p. 311)", 10, 0, 0, 0, 0, 180, -100, 40, -100, 40, -110, 30, -0.1503837,
     -0.1651911, 2e-7},
    {"11 perspective polar, angle of view 90", 11, 0, 0, 0, 0, 90, 0, 45, 0, 90, 90, 60, 0.9120956, 0, 3e-7},
    {"12 perspective oblique (Snyder eq. 23-1, h = 500 km)", 12, 0, 0, 0, 0, 136.0142272f, -77, 39, -77, 39, -74, 41.5,
     0.1973210, 0.2228336, 3e-6},
    {"13 polyconic sphere (Snyder p. 297), origin 30N", 13, 0, -96, 0, 0, 180, 0, 45, -96, 30, -75, 40, 0.2781798,
     0.2074541, 3e-7},
    {"15 Mercator sphere (Snyder p. 266)", 15, 0, 0, 0, 0, 180, 0, 45, 0, 0, 105, 35, 1.8325957, 0.6528366, 3e-7},
    {"16 Mercator Clarke 1866 (Snyder p. 267)", 16, 5, 0, 0, 0, 180, 0, 45, 0, 0, 105, 35, 11688673.7 / kClarkeA,
     4139145.6 / kClarkeA, 2.0 / kClarkeA},
    {"17 gnomonic polar, 45 degrees from the pole", 17, 0, 0, 0, 0, 180, 0, 45, 0, 90, 90, 45, 1, 0, 2e-7},
    {"18 gnomonic oblique (Snyder p. 320)", 18, 0, 0, 0, 0, 180, -100, 40, -100, 40, -110, 30, -0.1542826, -0.1694739,
     2e-7},
    {"19 Albers one parallel 40N (Snyder eq. 14-1)", 19, 0, 0, 40, 0, 180, 0, 45, 0, 40, 20, 55, 0.2077138, 0.2815982,
     3e-7},
    {"20 Bonne 40N (Snyder eq. 19-1)", 20, 0, 0, 40, 0, 180, 0, 45, 0, 40, 20, 55, 0.1986728, 0.2832692, 3e-7},
    {"21 Werner, equator at 90E", 21, 0, 0, 0, 0, 180, 0, 45, 0, 90, 90, 0, 1.3217795, -0.8487049, 3e-7},
    {"22 sinusoidal (Snyder p. 365)", 22, 0, 0, 0, 0, 180, 0, 45, 0, 0, 15, -50, 0.1682814, -0.8726646, 2e-7},
    {"23 cylindrical equal-area", 23, 0, 0, 0, 0, 180, 0, 45, 0, 0, 60, 30, 1.0471976, 0.5, 2e-7},
    // Table of the auxiliary angle to 0.1 degree: theta -27.9 against -27.918.
    {"24 Mollweide (Snyder p. 367), radius 1/sqrt(2)", 24, 0, 90, 0, 0, 180, 0, 45, 90, 0, 250, -35,
     2.2215608 / std::numbers::sqrt2, -0.6621405 / std::numbers::sqrt2, 6e-4},
    {"25 Van der Grinten (Snyder p. 368), radius 1/pi", 25, 0, 56, 0, 0, 180, 0, 45, 56, 0, 200, -50,
     2.3140396 / std::numbers::pi, -1.1150914 / std::numbers::pi, 3e-7},
};

TEST_F(ProjectionTest, ForwardAndInverseMatchPublishedValues) {
    for (const Published& c : kPublished) {
        SCOPED_TRACE(c.what);
        install(c.proj, c.ell, c.lon0, c.lat1, c.lat2, c.angle, c.clon, c.clat, c.olon, c.olat);
        float x = 0, y = 0;
        project(c.lon, c.lat, x, y);
        EXPECT_NEAR(x, c.x, c.tol);
        EXPECT_NEAR(y, c.y, c.tol);
        float lon = 0, lat = 0;
        // A return of 0 from invprojlln means every point was inverted.
        EXPECT_EQ(invprojlln(&lon, &lat, &x, &y, 1), 0);
        EXPECT_NEAR(lat, degr(c.lat), 2e-6);
        // At a pole the longitude is undefined, so only the latitude is compared there.
        if (std::fabs(c.lat) < 90) {
            // remainder folds the difference into [-pi, pi]. The Mollweide row asks for 250
            // degrees, and an inverse of -110 degrees differs by -360 degrees, which folds to 0.
            EXPECT_NEAR(std::remainder(lon - degr(c.lon), 2 * std::numbers::pi), 0, 2e-6);
        }
    }
}

// Each projection over a grid of its domain: forward then inverse gives the
// point back.
struct Domain {
    int proj, ell;
    float lon0, lat1, lat2, angle;
    double lonmin, lonmax, latmin, latmax;  // degrees
};

// Projections 19 and 20 repeat with northern, southern and zero first parallels, and Bonne also
// with 90, so the sign branches and the zero-parallel limits all make a round trip.
const Domain kDomains[] = {
    {1, 0, 10, 0, 0, 180, -70, 90, -85, 85},       {2, 1, 10, 0, 0, 180, -8, 28, -80, 80},
    {3, 0, 10, 20, 50, 180, -150, 170, -60, 89},   {4, 1, 10, 20, 50, 180, -150, 170, -60, 89},
    {4, 1, 10, -50, -20, 180, -150, 170, -89, 60}, {5, 0, 0, 0, 0, 150, -179, 179, -59, 90},
    {6, 0, 0, 0, 0, 120, -60, 60, -30, 89},        {7, 0, 0, 0, 0, 170, -179, 179, -80, 90},
    {8, 0, 0, 0, 0, 120, -60, 60, -30, 89},        {9, 0, 0, 0, 0, 90, -179, 179, 5, 90},
    {10, 0, 0, 0, 0, 180, -40, 40, 10, 85},        {11, 0, 0, 0, 0, 60, -179, 179, 65, 90},
    {12, 0, 0, 0, 0, 100, -30, 30, 20, 70},        {13, 0, 10, 0, 0, 180, -60, 80, -80, 80},
    {14, 1, 10, 40, 44, 180, 4, 16, 38, 46},       {15, 0, 0, 0, 0, 180, -179, 179, -85, 85},
    {16, 2, 0, 0, 0, 180, -179, 179, -85, 85},     {17, 0, 0, 0, 0, 180, -179, 179, 10, 90},
    {18, 0, 0, 0, 0, 180, -60, 60, 0, 89},         {19, 0, 0, 35, 0, 180, -179, 179, -85, 85},
    {19, 0, 0, -35, 0, 180, -179, 179, -85, 85},   {19, 0, 0, 0, 0, 180, -179, 179, -85, 85},
    {20, 0, 0, 45, 0, 180, -179, 179, -85, 85},    {20, 0, 0, -45, 0, 180, -179, 179, -85, 85},
    {20, 0, 0, 90, 0, 180, -179, 179, -85, 85},    {20, 0, 0, 0, 0, 180, -179, 179, -85, 85},
    {21, 0, 0, 0, 0, 180, -179, 179, -85, 85},     {22, 0, 0, 0, 0, 180, -179, 179, -85, 85},
    {23, 0, 0, 0, 0, 180, -179, 179, -85, 85},     {24, 0, 20, 0, 0, 180, -150, 190, -85, 85},
    {25, 0, 20, 0, 0, 180, -150, 190, -85, 85},
};

TEST_F(ProjectionTest, RoundTripsOverEachDomain) {
    for (const Domain& d : kDomains) {
        SCOPED_TRACE("projection " + std::to_string(d.proj) + " lat1 " + std::to_string(d.lat1));
        // Every row gets the oblique centre (10, 40) and the origin (0, 0). The grid of the
        // oblique rows is built around that centre.
        install(d.proj, d.ell, d.lon0, d.lat1, d.lat2, d.angle, 10, 40, 0, 0);
        constexpr int kN = 13;
        // The 169 points go through projlln and invprojlln in one call each, so the array path is
        // what gets tested.
        float lon[kN * kN], lat[kN * kN], x[kN * kN], y[kN * kN], lon2[kN * kN], lat2[kN * kN];
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j) {
                // i steps the longitude and j the latitude over 13 values from minimum to maximum
                // inclusive. For -70 to 90 the step is 160 / 12, about 13.33 degrees.
                const double lo = d.lonmin + (d.lonmax - d.lonmin) * i / (kN - 1);
                const double la = d.latmin + (d.latmax - d.latmin) * j / (kN - 1);
                const bool oblique = d.proj == 6 || d.proj == 8 || d.proj == 10 || d.proj == 12 || d.proj == 18;
                // Oblique ones: the grid lies around the centre (10, 40).
                lon[i * kN + j] = static_cast<float>(degr(oblique ? 10 + lo : lo));
                // Latitudes are halved about 40 and capped at 89: -30 becomes 40 + (-70) * 0.5 =
                // 5, and 89 becomes 64.5.
                lat[i * kN + j] = static_cast<float>(degr(oblique ? std::min(89.0, 40 + (la - 40) * 0.5) : la));
            }
        projlln(x, y, lon, lat, kN * kN);
        // Drains the warnings that points more than 20 degrees from the central meridian raise on
        // projection 2, whose grid reaches 28 degrees from the central meridian at 10.
        out();
        EXPECT_EQ(invprojlln(lon2, lat2, x, y, kN * kN), 0);
        for (int k = 0; k < kN * kN; ++k) {
            SCOPED_TRACE("point " + std::to_string(k));
            // Projections 2 and 14 get the looser tolerance of 1e-5 radians.
            const double tol = d.proj == 14 || d.proj == 2 ? 1e-5 : 4e-6;
            ASSERT_NEAR(lat2[k], lat[k], tol);
            // 1.5707 lies just below pi/2, so the longitude is skipped only at the poles
            // themselves.
            if (std::fabs(lat[k]) < 1.5707) {
                // An error in longitude shrinks with cos(lat) on the ground, so the tolerance
                // grows as 1/cos(lat), capped at 20 times by the 0.05 floor. At 60 degrees it is
                // 8e-6.
                ASSERT_NEAR(std::remainder(lon2[k] - lon[k], 2 * std::numbers::pi), 0,
                            tol / std::max(0.05, std::cos(static_cast<double>(lat[k]))));
            }
        }
    }
}

TEST_F(ProjectionTest, TheOriginLandsOnZeroForEveryProjection) {
    for (int p = 1; p <= kNumProjections; ++p) {
        SCOPED_TRACE(p);
        // Projections 2, 4, 14 and 16 get ellipsoid 1. The other projections keep whichever
        // ellipsoid was current.
        const int ell = p == 2 || p == 4 || p == 14 || p == 16 ? 1 : 0;
        install(p, ell, 10, 30, 50, 150, 5, 35, 12, 38);
        // x and y start at 1, so a projection that never writes them fails the checks below.
        float x = 1, y = 1;
        project(12, 38, x, y);
        EXPECT_NEAR(x, 0, 1e-6);
        EXPECT_NEAR(y, 0, 1e-6);
    }
}

// Each pair puts an oblique projection next to its polar form. Projected, the oblique centre (25,
// -30) must land where the polar form puts the north pole.
TEST_F(ProjectionTest, ObliqueCentreBehavesAsThePole) {
    const int pairs[3][2] = {{6, 5}, {8, 7}, {18, 17}};
    for (const auto& pr : pairs) {
        SCOPED_TRACE(pr[0]);
        install(pr[0], 0, 0, 0, 0, 180, 25, -30, 0, 0);
        // The offsets are set to zero after install overwrites them, so both images are compared
        // without any origin shift.
        llorig.xorig = llorig.yorig = 0;
        float xo = 0, yo = 0;
        project(25, -30, xo, yo);
        install(pr[1], 0, 0, 0, 0, 180, 0, 45, 0, 0);
        llorig.xorig = llorig.yorig = 0;
        float xp = 0, yp = 0;
        project(0, 90, xp, yp);
        EXPECT_NEAR(xo, xp, 1e-6);
        EXPECT_NEAR(yo, yp, 1e-6);
    }
}

TEST_F(ProjectionTest, PointsWithoutImageGetTheMarker) {
    float x = 0, y = 0;
    install(15, 0, 0, 0, 0, 180, 0, 45, 0, 0);
    project(10, 90, x, y);  // Mercator pole
    // has_image is false for the no-image marker, and for NaN as well (see the end of this test).
    EXPECT_FALSE(has_image(x, y));
    project(10, 95, x, y);  // beyond the pole counts as the pole
    EXPECT_FALSE(has_image(x, y));
    install(17, 0, 0, 0, 0, 180, 0, 45, 0, 90);
    project(30, -20, x, y);  // gnomonic far side: never mirrored onto the map
    EXPECT_GE(x, kNoImageLimit);
    EXPECT_GE(y, kNoImageLimit);
    project(30, 0, x, y);  // horizon
    EXPECT_FALSE(has_image(x, y));
    install(1, 0, 0, 0, 0, 180, 0, 45, 0, 0);
    project(90, 0, x, y);  // transverse Mercator pole of the cylinder
    EXPECT_FALSE(has_image(x, y));
    project(180, 10, x, y);  // far side along the central great circle
    // The point (180, 10) lies on the central great circle, 170 degrees from the equator at the
    // central meridian, so y is pi - 0.1745, about 2.9671.
    EXPECT_NEAR(y, std::numbers::pi - degr(10), 1e-6);
    EXPECT_FALSE(has_image(std::numeric_limits<float>::quiet_NaN(), 0));
}

TEST_F(ProjectionTest, LimitingCircleAndSpecialPoints) {
    float x = 0, y = 0;
    install(7, 0, 0, 0, 0, 90, 0, 45, 0, 90);
    project(0, -40, x, y);  // beyond 90 degrees: on the unit circle
    // With an angle of 90, a point 130 degrees from the pole is put on the limiting unit circle.
    EXPECT_NEAR(std::hypot(x, y), 1, 1e-6);
    install(5, 0, 0, 0, 0, 180, 0, 45, 0, 90);
    project(90, 0, x, y);
    // The south pole lands on the unit circle, so radii here are half of 2 sin(c/2). For the
    // equator, c = 90 degrees gives 2 sin(45°) / 2 = 0.7071.
    EXPECT_NEAR(x, std::sqrt(0.5), 1e-6);
    install(24, 0, 0, 0, 0, 180, 0, 45, 0, 0);
    project(50, 90, x, y);
    EXPECT_NEAR(x, 0, 1e-7);
    EXPECT_NEAR(y, 1, 1e-7);
    project(180, 0, x, y);
    // At radius 1/sqrt(2), the equator at 180 degrees lands at 2 sqrt(2) / sqrt(2) = 2.
    EXPECT_NEAR(x, 2, 1e-6);
    project(0, 44.5, x, y);  // halfway between the table's 35.5 and 36.3
    EXPECT_NEAR(y, std::sin(degr(35.9)), 1e-6);
    install(25, 0, 0, 0, 0, 180, 0, 45, 0, 0);
    project(180, 45, x, y);
    EXPECT_NEAR(x, 0.94281, 1e-5);
    EXPECT_NEAR(y, 0.33333, 1e-5);
    project(0.4, 30, x, y);  // near the central meridian: no longer snapped onto it
    EXPECT_NEAR(x, 0.4 / 0.001 * 5.39201527e-6, 2e-6);
    llorig.xorig = llorig.yorig = 0;  // before the offsets
    install(21, 0, 0, 0, 0, 180, 0, 45, 0, 90);
    // The Werner cone's apex is the north pole, and with the origin there the pole maps to exactly
    // (0, 0).
    project(40, 90, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    install(13, 0, 10, 0, 0, 180, 0, 45, 10, 0);
    project(40, 0, x, y);
    // On the polyconic equator the image is the longitude difference in radians: 40 - 10 = 30
    // degrees, 0.5236, with y exactly 0.
    EXPECT_NEAR(x, degr(30), 1e-7);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(ProjectionTest, EllipsoidalSpecialPoints) {
    float x = 0, y = 0;
    install(16, 1, 0, 0, 0, 180, 0, 45, 0, 0);
    project(0, 45, x, y);
    EXPECT_NEAR(y, 0.87663, 1e-5);
    install(2, 1, 20, 0, 0, 180, 0, 45, 20, 0);
    project(20, 50, x, y);  // on the central meridian: the meridian arc
    const float lat = static_cast<float>(degr(50));
    float d = 0;
    // lat2disel gives the meridian distance from the equator, which is where the origin sits, so
    // on the central meridian the transverse Mercator y must equal it.
    lat2disel(&d, &lat, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, d, 1e-7);
    install(4, 1, 20, 30, 60, 180, 0, 45, 20, 0);
    // With the origin on the equator at the central meridian, the offsets install computed are
    // zero.
    EXPECT_NEAR(llorig.xorig, 0, 1e-7);  // the equator on the central meridian
    EXPECT_NEAR(llorig.yorig, 0, 1e-6);
    project(20, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-7);
    EXPECT_NEAR(y, 0, 1e-6);
}

TEST_F(ProjectionTest, ModifiedPolyconicSheet) {
    // 40N to 44N, true-scale meridian 2 degrees east of the central one.
    llpparam.longp2 = static_cast<float>(degr(2));
    install(14, 1, 0, 40, 44, 180, 0, 45, 0, 0);
    float xs = 0, ys = 0, xn = 0, yn = 0, x = 0, y = 0;
    project(0, 40, x, y);  // the southern boundary crosses the central meridian at y = 0
    EXPECT_NEAR(x, 0, 1e-7);
    EXPECT_NEAR(y, 0, 1e-7);
    project(2, 40, xs, ys);
    project(2, 44, xn, yn);
    // The true-scale meridian is as long as the meridian arc: about 444.3 km.
    const double len = std::hypot(xn - xs, yn - ys) * ellipsoid.eqrad;
    const ProjConst c = proj_constants();
    EXPECT_NEAR(len, (meridian_arc(ellipsoid, degr(44)) - meridian_arc(ellipsoid, degr(40))) * ellipsoid.eqrad, 1.0);
    // Four degrees of meridian come to about 444.3 km.
    EXPECT_NEAR(len, 444.3e3, 0.1e3);
    (void)c;
    project(0, 42, x, y);
    EXPECT_EQ(x, 0.0f);
    float xe = 0, ye = 0, xw = 0, yw = 0;
    project(3, 43, xe, ye);
    project(-3, 43, xw, yw);
    // The sheet is symmetric about the central meridian: 3 degrees east and west mirror in x and
    // share y.
    EXPECT_NEAR(xe, -xw, 1e-7);
    EXPECT_NEAR(ye, yw, 1e-7);
    // The parallels given in the other order make the same sheet.
    llpparam.latp1 = static_cast<float>(degr(44));
    llpparam.latp2 = static_cast<float>(degr(40));
    // Only the constants change, so the setup is called directly, without install and its origin
    // placement.
    ASSERT_TRUE(simwpoly2());
    float x2 = 0, y2 = 0;
    project(3, 43, x2, y2);
    EXPECT_FLOAT_EQ(x2, xe);
    EXPECT_FLOAT_EQ(y2, ye);
}

TEST_F(ProjectionTest, SetUpsRefuseParametersWithoutProjection) {
    struct Refusal {
        const char* what;
        bool (*setup)();
        float lat1, lat2, angle;
    };
    const Refusal kRefused[] = {
        {"perspective at 180", spers2, 0, 0, 180},
        {"perspective at 0", spers2, 0, 0, 0},
        {"cone parallels symmetric about the equator", slcc2, 30, -30, 180},
        {"cone on the equator", slcc2, 0, 0, 180},
        {"ellipsoidal cone parallels symmetric", slcce2, 30, -30, 180},
        {"polyconic sheet of equal parallels", simwpoly2, 40, 40, 180},
    };
    for (const Refusal& r : kRefused) {
        SCOPED_TRACE(r.what);
        llpparam.latp1 = static_cast<float>(degr(r.lat1));
        llpparam.latp2 = static_cast<float>(degr(r.lat2));
        llpparam.anglep = static_cast<float>(degr(r.angle));
        // 7 is a sentinel: if it survives, the refused setup stored no constant.
        llpparam.pconst(1) = 7.0f;
        EXPECT_FALSE(r.setup());
        EXPECT_EQ(llpparam.pconst(1), 7.0f);  // nothing stored
        // Each refusal must also print an error.
        EXPECT_NE(out().find("ERROR"), std::string::npos);
    }
    // A tangent cone (equal parallels) is a cone of n = sin(phi1).
    llpparam.latp1 = llpparam.latp2 = static_cast<float>(degr(40));
    // Equal parallels are accepted, and n is sin(40°), about 0.6428.
    ASSERT_TRUE(slcc2());
    EXPECT_NEAR(llpparam.pconst(1), std::sin(degr(40)), 1e-7);
    ASSERT_TRUE(slcce2());
    EXPECT_NEAR(llpparam.pconst(1), std::sin(degr(40)), 1e-7);
}

TEST_F(ProjectionTest, ZeroStandardParallelGivesTheExactLimits) {
    float x = 0, y = 0;
    install(19, 0, 0, 0, 0, 180, 0, 45, 0, 0);  // Albers -> cylindrical equal-area
    project(60, 30, x, y);
    EXPECT_NEAR(x, degr(60), 1e-7);
    EXPECT_NEAR(y, 0.5, 1e-7);
    install(20, 0, 0, 0, 0, 180, 0, 45, 0, 0);  // Bonne -> sinusoidal
    project(60, 30, x, y);
    EXPECT_NEAR(x, degr(60) * std::cos(degr(30)), 1e-7);
    EXPECT_NEAR(y, degr(30), 1e-7);
}

TEST_F(ProjectionTest, BadNumberIsResetWithItsBoxAndNoDialog) {
    projtype.iproj = 40;
    float x = 0, y = 0;
    // The fixture supplies no keyboard answers, so the reset runs without a dialog.
    project(0, 45, x, y);  // no keyboard input is read
    const std::string o = out();
    EXPECT_NE(o.find("NO SUCH PROJECTION AVALAIBLE"), std::string::npos);
    EXPECT_NE(o.find("==> RESET PROJECTION"), std::string::npos);
    EXPECT_EQ(projtype.iproj, kDefaultProjection);
    EXPECT_NEAR(x, 0, 1e-7);  // the default origin (0, 45) with fresh offsets
    EXPECT_NEAR(y, 0, 1e-7);
}

TEST_F(ProjectionTest, EllipsoidalTransverseMercatorWarnsOncePerCallBeyondTwentyDegrees) {
    install(2, 1, 0, 0, 0, 180, 0, 45, 0, 0);
    // The first two points lie 25 and 30 degrees from the central meridian and the third lies on
    // it. The latitudes are 0.1 radians.
    const float lon[3] = {static_cast<float>(degr(25)), static_cast<float>(degr(30)), 0.0f};
    const float lat[3] = {0.1f, 0.1f, 0.1f};
    float x[3], y[3];
    projlln(x, y, lon, lat, 3);
    const std::string o = out();
    // Two far points in one call still give a single warning, which carries their count of 2.
    EXPECT_EQ(test::count(o, "WARNING"), 1);
    EXPECT_NE(o.find("from the central meridian: 2"), std::string::npos);
    projlln(x + 2, y + 2, lon + 2, lat + 2, 1);
    EXPECT_EQ(out().find("WARNING"), std::string::npos);
}

TEST_F(ProjectionTest, ADrawingGathersThePointsBeyondTwentyDegreesIntoOneBox) {
    install(2, 1, 0, 0, 0, 180, 0, 45, 0, 0);
    const float lon[3] = {static_cast<float>(degr(25)), static_cast<float>(degr(30)), 0.0f};
    const float lat[3] = {0.1f, 0.1f, 0.1f};
    float x[3], y[3];
    {
        // While a FarPoints lives, far points are counted across calls instead of warned about per
        // call. Here 2 + 2 + 1 = 5 points are counted before the first report.
        FarPoints far;
        projlln(x, y, lon, lat, 3);  // two far points
        for (int k = 0; k < 3; ++k) projlln(x + k, y + k, lon + k, lat + k, 1);
        {
            FarPoints inner;  // a drawing within the drawing
            projlln(x, y, lon, lat, 1);
            // The inner report prints nothing, and its point is added to the outer count, which is
            // how the outer report reaches 5.
            inner.report();
        }
        EXPECT_EQ(out().find("WARNING"), std::string::npos);
        far.report();
        const std::string o = out();
        EXPECT_EQ(test::count(o, "WARNING"), 1);
        EXPECT_NE(o.find("from the central meridian: 5"), std::string::npos) << o;
        projlln(x + 2, y + 2, lon + 2, lat + 2, 1);  // within reach
        // After a report the count restarts, and a report with no far points prints nothing.
        far.report();
        EXPECT_EQ(out().find("WARNING"), std::string::npos);
    }
    projlln(x, y, lon, lat, 1);  // after the drawing: a box per call again
    EXPECT_NE(out().find("from the central meridian: 1"), std::string::npos);
}

TEST_F(ProjectionTest, ProjectsInPlace) {
    install(6, 0, 0, 0, 0, 180, 10, 40, 0, 0);
    float a[2] = {0.1f, 0.2f}, b[2] = {0.7f, 0.6f};
    float x[2], y[2];
    projlln(x, y, a, b, 2);
    // Input and output arrays are the same here, and the result must equal the run with separate
    // outputs.
    projlln(a, b, a, b, 2);
    EXPECT_EQ(a[0], x[0]);
    EXPECT_EQ(b[1], y[1]);
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// Partial derivatives of the forward (double precision) at (lon, lat).
struct Jac {
    double xl, yl, xp, yp;  // d/dlon, d/dlat
};
// Central differences with a step of 1e-6 radians, on the double forward and the current
// constants. The origin offsets do not enter, and they would not change derivatives anyway.
Jac jacobian(const ProjRow& r, double lon, double lat) {
    const ProjConst c = proj_constants();
    constexpr double h = 1e-6;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    r.forward(c, lon + h, lat, x1, y1);
    r.forward(c, lon - h, lat, x2, y2);
    r.forward(c, lon, lat + h, x3, y3);
    r.forward(c, lon, lat - h, x4, y4);
    return {(x1 - x2) / (2 * h), (y1 - y2) / (2 * h), (x3 - x4) / (2 * h), (y3 - y4) / (2 * h)};
}

// The defining property of each projection on the sphere: equal-area ones
// keep area up to their constant factor (dA = factor cos(lat) dlon dlat),
// conformal ones keep angles (the images of a small north step and a small
// east step are perpendicular and of the same length).
TEST_F(ProjectionTest, EqualAreaAndConformalProjectionsKeepTheirProperty) {
    struct Property {
        int proj;
        float lat1, angle, clon, clat;
        // Projections 5 and 6 have factor 0.25, because halving the radius quarters the area.
        double area;  // area factor; 0: conformal
    };
    const Property kProps[] = {
        {5, 0, 180, 0, 45, 0.25}, {6, 0, 180, 10, 40, 0.25}, {19, 40, 180, 0, 45, 1}, {19, -20, 180, 0, 45, 1},
        {20, 40, 180, 0, 45, 1},  {21, 0, 180, 0, 45, 1},    {22, 0, 180, 0, 45, 1},  {23, 0, 180, 0, 45, 1},
        {1, 0, 180, 0, 45, 0},    {3, 30, 180, 0, 45, 0},    {7, 0, 180, 0, 45, 0},   {8, 0, 180, 10, 40, 0},
        {15, 0, 180, 0, 45, 0},
    };
    for (const Property& p : kProps) {
        SCOPED_TRACE(p.proj);
        // lat2 = lat1 + 20 keeps the cone parallels distinct and never symmetric about the
        // equator, so no setup refuses them.
        install(p.proj, 0, 0, p.lat1, p.lat1 + 20, p.angle, p.clon, p.clat, 0, 0);
        const ProjRow& r = *proj_row(p.proj);
        for (double lon : {-100.0, -20.0, 5.0, 70.0})
            for (double lat : {-50.0, -10.0, 20.0, 65.0}) {
                SCOPED_TRACE(std::to_string(lon) + " " + std::to_string(lat));
                const Jac j = jacobian(r, degr(lon), degr(lat));
                const double cl = std::cos(degr(lat));
                if (p.area > 0) {
                    // For equal-area rows, the Jacobian determinant divided by cos(lat) must equal
                    // the area factor.
                    EXPECT_NEAR(std::fabs(j.xl * j.yp - j.xp * j.yl) / cl, p.area, 1e-6);
                } else {
                    // An east step of dlon is cos(lat) dlon long on the sphere, so dividing by
                    // cos(lat) must give the length of the north step's image. A zero dot product
                    // makes the two images perpendicular. Both tolerances are relative to the
                    // north image.
                    EXPECT_NEAR(std::hypot(j.xl, j.yl) / cl, std::hypot(j.xp, j.yp), 1e-6 * std::hypot(j.xp, j.yp));
                    EXPECT_NEAR(j.xl * j.xp + j.yl * j.yp, 0, 1e-6 * (j.xp * j.xp + j.yp * j.yp));
                }
            }
    }
}

}  // namespace
}  // namespace vok

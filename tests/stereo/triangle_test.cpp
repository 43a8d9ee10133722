#include "stereo/triangle.hpp"

#include <cmath>

#include "math/coord.hpp"
#include "stereo/stereo_fixture.hpp"
#include "stereo/triframe.hpp"

namespace vok {
namespace {

using test::count;
using test::d2r;

class TriangleTest : public test::StereoTest {};

const double kS2 = std::sqrt(2.0), kS3 = std::sqrt(3.0), kS6 = std::sqrt(6.0);
constexpr float kTol = 3e-6f;

TEST_F(TriangleTest, DefaultVerticesCentreAndOffsets) {
    EXPECT_EQ(frohprojblk.iprojfroh, 1);
    EXPECT_NEAR(frohprojblk.xofffroh, 0, 1e-6);
    EXPECT_NEAR(frohprojblk.yofffroh, 0, 1e-6);
    struct Case {
        double lon, lat, x, y;
    } cases[] = {
        {45, 35.264389, 0, 0},      {0, 90, 0, kS2},      {0, 0, -kS6 / 2, -kS2 / 2},
        {90, 0, kS6 / 2, -kS2 / 2}, {45, 0, 0, -kS2 / 2},  // the middle of edge 1-2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lon << " " << c.lat);
        const float lon = d2r(c.lon), lat = d2r(c.lat);
        float x = 9, y = 9;
        EXPECT_EQ(frohprojll(&x, &y, &lon, &lat, 1), 0);
        EXPECT_NEAR(x, c.x, kTol);
        EXPECT_NEAR(y, c.y, kTol);
    }
}

TEST_F(TriangleTest, VectorsLeaveTheCallersArrays) {
    float c1[2] = {1, 0}, c2[2] = {0, 0}, c3[2] = {0, 1};
    float x[2], y[2];
    EXPECT_EQ(frohprojxyz(x, y, c1, c2, c3, 2), 0);
    EXPECT_NEAR(x[0], -kS6 / 2, kTol);
    EXPECT_NEAR(y[0], -kS2 / 2, kTol);
    EXPECT_NEAR(x[1], 0, kTol);
    EXPECT_NEAR(y[1], kS2, kTol);
    EXPECT_EQ(c1[0], 1);
    EXPECT_EQ(c2[0], 0);
    EXPECT_EQ(c3[0], 0);
    EXPECT_EQ(c3[1], 1);
}

// Stress regimes placed by the absolute vertical components of S3, S1, S2:
// reverse faulting (S3 vertical) at vertex 1, normal faulting (S1 vertical)
// at vertex 2, strike-slip (S2 vertical) at the top, and an oblique regime
// with S1 and S3 plunging 45 degrees (S2 horizontal) half-way along the base.
TEST_F(TriangleTest, RegimesOfPureAndMixedTensors) {
    struct Case {
        const char* name;
        double s1az, s1pl, s2az, s2pl, s3az, s3pl;
        double x, y;
    } cases[] = {
        {"reverse", 0, 0, 90, 0, 0, 90, -kS6 / 2, -kS2 / 2},
        {"normal", 0, 90, 0, 0, 90, 0, kS6 / 2, -kS2 / 2},
        {"strike-slip", 0, 0, 0, 90, 90, 0, 0, kS2},
        {"oblique", 0, 45, 90, 0, 180, 45, 0, -kS2 / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float az[3] = {d2r(c.s3az), d2r(c.s1az), d2r(c.s2az)};
        const float pl[3] = {d2r(c.s3pl), d2r(c.s1pl), d2r(c.s2pl)};
        float n[3], e[3], d[3];
        ll2ccn(n, e, d, az, pl, 3);
        const float v1 = std::fabs(d[0]), v2 = std::fabs(d[1]), v3 = std::fabs(d[2]);
        float x = 9, y = 9;
        frohprojxyz(&x, &y, &v1, &v2, &v3, 1);
        EXPECT_NEAR(x, c.x, 1e-5);
        EXPECT_NEAR(y, c.y, 1e-5);
    }
}

TEST_F(TriangleTest, OtherProjectionsOfTheTopVertex) {
    const double theta = std::acos(1 / kS3);
    const double s20 = std::sin(20 * M_PI / 180), c20 = std::cos(20 * M_PI / 180);
    struct Case {
        int proj;
        double y;
    } cases[] = {
        {2, std::sqrt(2.0 / 3.0)},
        {3, c20 * std::sqrt(2.0 / 3.0) / (1 - s20 / kS3)},
        {4, kS2 * std::sin(theta / 2)},
        {5, std::tan(theta / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proj);
        int p = c.proj;
        sfrohproj(p, 1);
        out();
        const float lon = 0, lat = d2r(90);
        float x = 9, y = 9;
        frohprojll(&x, &y, &lon, &lat, 1);
        EXPECT_NEAR(x, 0, kTol);
        EXPECT_NEAR(y, c.y, kTol);
    }
}

TEST_F(TriangleTest, UnsetProjectionRunsTheDialogFirst) {
    frohprojblk = Frohprojblk{};
    // Mode 4 shows every menu: projection, centre, central angle, angle of
    // view, origin, then the gnomonic dialogs again.
    keyboard("99\n99\n99\n99\n99\n99\n99\n");
    const float one = 1, zero = 0;
    float x = 0, y = 0;
    frohprojxyz(&x, &y, &one, &zero, &zero, 1);
    std::string o = out();
    EXPECT_NE(o.find(" iproj =    0\n NO SUCH PROJECTION AVALAIBLE\n ==> RESET PROJECTION\n"), std::string::npos);
    EXPECT_EQ(frohprojblk.iprojfroh, 1);
    EXPECT_NEAR(x, -kS6 / 2, kTol);
    EXPECT_NEAR(y, -kS2 / 2, kTol);
}

TEST_F(TriangleTest, OriginMovesTheOffsetsAndAnOriginWithoutImageIsRefused) {
    // Origin at vertex 1: offsets (-sqrt6/2, -sqrt2/2), the vertex then at (0, 0).
    keyboard("1\n0\n2\n0\n99\n");
    float lon = 0, lat = 0;
    sfrohllorig(lon, lat, 2);
    out();
    EXPECT_NEAR(frohprojblk.xofffroh, -kS6 / 2, kTol);
    EXPECT_NEAR(frohprojblk.yofffroh, -kS2 / 2, kTol);
    const float l0 = 0, b0 = 0;
    float x = 9, y = 9;
    frohprojll(&x, &y, &l0, &b0, 1);
    EXPECT_NEAR(x, 0, kTol);
    EXPECT_NEAR(y, 0, kTol);
    // A point 90 degrees from the centre has no gnomonic image: refused.
    keyboard("1\n135\n99\n");
    sfrohllorig(lon, lat, 2);
    std::string o = out();
    EXPECT_EQ(count(o, "origin has no image in this projection"), 1);
    EXPECT_FLOAT_EQ(lon, 0);
    EXPECT_NEAR(frohprojblk.xofffroh, -kS6 / 2, kTol);
}

TEST_F(TriangleTest, DialogAnglesAreBounded) {
    keyboard("1\n0\n180\n\n99\n");
    float a = 40;
    sfrohangle2(a, 2);
    std::string o = out();
    EXPECT_EQ(count(o, "must be in ]0,180["), 2);
    EXPECT_FLOAT_EQ(a, 40);
    keyboard("1\n180\n99\n");
    sfrohangle1(a, 2);
    EXPECT_FLOAT_EQ(a, 180);
    keyboard("2\n95\n-90\n99\n");
    float lon = 0, lat = 0;
    sfrohoblique(lon, lat, 2);
    EXPECT_FLOAT_EQ(lat, -90);
    out();
}

TEST_F(TriangleTest, ProjectionSettingsModes) {
    int p = 7;
    sfrohproj(p, 1);
    std::string o = out();
    EXPECT_EQ(p, 1);
    EXPECT_NE(o.find(" projection nb =    7\n ==> NO SUCH PROJECTION NB\n"), std::string::npos);
    EXPECT_NE(o.find(" GNOMOMIC OBLIQUE\n 2 parameters:\n"), std::string::npos);
    EXPECT_EQ(count(o, "Enter"), 0);

    // Under a command file the projection and origin menus show only heads and
    // prompts, the centre menu its whole body.
    command_file("4\n99\n99\n99\n99\n");
    sfrohproj(p, 2);
    o = out();
    EXPECT_EQ(p, 4);
    EXPECT_EQ(frohprojblk.iprojfroh, 4);
    EXPECT_EQ(count(o, "Gnonomic oblique ......"), 0);
    EXPECT_EQ(count(o, "OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"), 1);
    EXPECT_EQ(count(o, "CENTRAL ANGLE SET UP"), 1);
    EXPECT_EQ(count(o, "TRIANGULAR PROJECTION ORIGIN SET UP"), 0);
    EXPECT_NE(o.find("LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE"), std::string::npos);
}

TEST_F(TriangleTest, FrameSettingsAndLabels) {
    EXPECT_EQ(frohprojblk.flabel(1), "S3 Compression");
    sfrohrep(5);
    std::string o = out();
    EXPECT_NE(o.find("INITIALIZING TRIANGULAR FRAME"), std::string::npos);
    EXPECT_EQ(frohprojblk.flabel(1), "T");
    EXPECT_EQ(frohprojblk.flabel(3), "B");
    EXPECT_EQ(frohprojblk.flabel(4), "None");
    EXPECT_EQ(frohprojblk.npfroh, 361);

    // Menu: points, option, increments, switches, a label.
    keyboard("10\n500\n11\n2\n21\n7\n30\ny\n2\n2\nSigma 1 vertical\n3\n0\n99\n99\n");
    sfrohrep(8);
    o = out();
    EXPECT_NE(o.find(" X - T axis :S3 Compression :T:..1\n"), std::string::npos);
    EXPECT_EQ(frohprojblk.npfroh, 500);
    EXPECT_EQ(frohprojblk.iframefroh, 2);
    EXPECT_EQ(frohprojblk.incsmcfroh, 7);
    EXPECT_TRUE(frohprojblk.lgtcfroh);
    EXPECT_EQ(frohprojblk.flabel(2), "Sigma 1 vertica");
    EXPECT_FALSE(frohprojblk.lflabel(2));

    // A bad index in a silent mode warns, resets to 7 and shows no menu.
    std::string text = "xx";
    int idraw = 1, index = 9;
    sfrohreplabel(text, idraw, index, 3);
    o = out();
    EXPECT_EQ(index, 7);
    EXPECT_EQ(count(o, "label number must be in [1,7]"), 1);
    EXPECT_EQ(count(o, "STEREO FRAME LABELS"), 0);
    EXPECT_EQ(frohprojblk.flabel(7), "None");
    // In a menu mode it shows the menu on label 7.
    keyboard("99\n");
    index = 0;
    sfrohreplabel(text, idraw, index, 2);
    o = out();
    EXPECT_EQ(count(o, "STEREO FRAME LABELS"), 1);
    EXPECT_NE(o.find("label position        : Upper Left"), std::string::npos);
}

}  // namespace
}  // namespace vok

// A stereonet drawn into a real page: its PNG is not blank, and pixels where
// the answer is known (the centre, the ends of the axes, a great circle's
// dip line) are dark while the corners stay white.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotparam.hpp"
#include "plot/symbols.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/mohr.hpp"
#include "stereo/stereo_fixture.hpp"
#include "stereo/triframe.hpp"

namespace vok {
namespace {

using test::d2r;

class NetPng : public test::StereoTest {
  protected:
    void SetUp() override {
        StereoTest::SetUp();
        plot_reset();
        windevsize.pagesetup = 0;
        windevsize.wintop = 0;
        windevsize.winbottom = static_cast<int>(test::kH);  // 29.7 cm in the page height
        scm2de();
        splotparam2(7);  // the line, text and symbol settings of a plot opening
        out();
        cm = test::kH / 29.7f;
    }
    void TearDown() override {
        plot_reset();
        StereoTest::TearDown();
    }
    float cm = 0;  // device units per cm
};

TEST_F(NetPng, LowerHemisphereNetNorthUpEastRight) {
    test::PlotDir dir("stereo-net");
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    ASSERT_TRUE(d.open("net", test::kW, test::kH));
    d.begin_page();
    plot_set_device(&d);
    // Net of radius 6 cm centred at (10 cm, 15 cm).
    float x0 = 10, y0 = 15, xx = 6, xy = 0, yx = 0, yy = 6;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    float h = 0.5f;
    stextsize(h, 1);
    srepstereo0(5);
    repstereo();
    int np = 40;
    sdspgc(np, 1);
    // Planes striking North and dipping East (45 and 70 degrees), and one
    // striking East, dipping 30 South.
    const float azi[3] = {0, 0, d2r(90)}, dip[3] = {d2r(45), d2r(70), d2r(30)};
    dspgcfadn(azi, dip, 3);
    plot_set_device(nullptr);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty());
    out();

    test::Png png("net_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 5000);
    using C = std::array<int, 3>;
    const C white{255, 255, 255};
    auto at = [&](double ux, double uy) {
        return png.at_device(static_cast<float>((10 + 6 * ux) * cm), static_cast<float>((15 + 6 * uy) * cm));
    };
    auto dark = [](const C& c) { return c[0] < 128 && c[1] < 128 && c[2] < 128; };
    EXPECT_TRUE(dark(at(0, 0)));                                       // the diameters cross
    EXPECT_TRUE(dark(at(0, 1)));                                       // North on the circle, up the page
    EXPECT_TRUE(dark(at(1, 0)));                                       // East, to the right
    EXPECT_TRUE(dark(at(std::sqrt(2.0) * std::sin(d2r(22.5f)), 0)));   // dip line of the 45-degree plane
    EXPECT_TRUE(dark(at(0, -std::sqrt(2.0) * std::sin(d2r(30.0f)))));  // dip line of the third plane, South
    EXPECT_EQ(at(-0.7, 0.5), white);                                   // the western half holds no plane
    EXPECT_EQ(png.at_device(5, 5), white);
}

// A whole fault set as "FAULT & SLIP": slip arrows on the great circles,
// with the count, the kind and two titles at the corners.
TEST_F(NetPng, FaultSetNet) {
    test::PlotDir dir("stereo-faultnet");
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    ASSERT_TRUE(d.open("faults", test::kW, test::kH));
    d.begin_page();
    plot_set_device(&d);
    float x0 = 10, y0 = 15, xx = 6, xy = 0, yx = 0, yy = 6;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    float size = 0.4f;
    ssymbolsize(size, 1);
    srepstereo0(5);
    // A normal fault (strike N, dip 60 E), a reverse fault (strike E, dip 40
    // S), a right-lateral strike-slip fault (strike 30, dip 85) and an
    // oblique one.
    const float azi[4] = {0, d2r(90), d2r(30), d2r(300)}, dip[4] = {d2r(60), d2r(40), d2r(85), d2r(50)},
                rak[4] = {d2r(-90), d2r(90), d2r(180), d2r(-45)};
    const int idx[4] = {1, 2, 3, 4}, isymb[2] = {101, 101};
    int kind = 1;
    spfsadri(kind, 1, isymb, 0, azi, dip, rak, idx, 4, "Example quarry", "Set A");
    plot_set_device(nullptr);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty());
    out();

    test::Png png("faults_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 5000);
    using C = std::array<int, 3>;
    auto at = [&](double ux, double uy) {
        return png.at_device(static_cast<float>((10 + 6 * ux) * cm), static_cast<float>((15 + 6 * uy) * cm));
    };
    auto dark = [](const C& c) { return c[0] < 128 && c[1] < 128 && c[2] < 128; };
    // The normal fault's slip points down its dip (East, plunge 60): the arrow
    // runs outwards from (sqrt2 sin 15, 0).
    const double r = std::sqrt(2.0) * std::sin(d2r(15));
    EXPECT_TRUE(dark(at(r + 0.05, 0.0)));
    EXPECT_EQ(at(-0.5, -0.3), (C{255, 255, 255}));
}

// A Mohr frame (r0 = 0.3, friction lines) in the upper half of the page and
// the triangle frame in the lower half.
TEST_F(NetPng, MohrAndTrianglePages) {
    test::PlotDir dir("stereo-mohr-triangle");
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    ASSERT_TRUE(d.open("frames", test::kW, test::kH));
    d.begin_page();
    plot_set_device(&d);
    float x0 = 3, y0 = 18, xx = 14, xy = 0, yx = 0, yy = 14;  // sn 0..1, tau 0..0.5 from (3 cm, 18 cm)
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    repmohr2(0.3f);
    const float s0[2] = {1.0f, 0.68f};  // through the origin, and tangent to the largest circle
    s0line(0.6f, s0, 2);
    int sub = 2;
    ssubplot(sub, 1);
    float t0 = 10.5f, u0 = 7, tt = 5, tu = 0;  // the triangle around (10.5 cm, 7 cm), 5 cm per unit
    sus2cm1(t0, u0, tt, tu, tu, tt, 1);
    frohrep();
    plot_set_device(nullptr);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty());
    out();

    test::Png png("frames_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 5000);
    using C = std::array<int, 3>;
    auto dark = [](const C& c) { return c[0] < 128 && c[1] < 128 && c[2] < 128; };
    auto mohr = [&](double sn, double tau) {
        return png.at_device(static_cast<float>((3 + 14 * sn) * cm), static_cast<float>((18 + 14 * tau) * cm));
    };
    auto tri = [&](double x, double y) {
        return png.at_device(static_cast<float>((10.5 + 5 * x) * cm), static_cast<float>((7 + 5 * y) * cm));
    };
    EXPECT_TRUE(dark(mohr(0.5, 0.5)));              // top of the circle from s3 to s1
    EXPECT_TRUE(dark(mohr(0.35, 0.35)));            // top of the circle from s3 to s2 = 0.7
    EXPECT_EQ(mohr(0.6, 0.2), (C{255, 255, 255}));  // inside the largest circle, off every line
    EXPECT_TRUE(dark(tri(0.3, -std::sqrt(0.5))));   // the lower edge
    EXPECT_EQ(tri(0, 1.6), (C{255, 255, 255}));     // above the top vertex and its label
}

}  // namespace
}  // namespace vok

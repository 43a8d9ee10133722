// Beach balls: the compressional quadrants filled on the right side of each
// net, for the mechanisms that are easy to get wrong, and the paging.
#include "faultdisplay/beachball.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "display_fixture.hpp"
#include "faultdisplay/fsdisplay.hpp"
#include "faultlib/frames.hpp"
#include "math/angles.hpp"
#include "plot/plot_dir.hpp"
#include "plot/test_page.hpp"
#include "stereo/projection.hpp"

namespace vok {
namespace {

using test::count;
using BeachBallTest = test::DisplayTest;

struct Poly {
    std::vector<float> x, y;
};

// The filled paths of a recorded trace, and the page height in device units.
std::vector<Poly> filled_paths(const std::string& trace, float& height) {
    std::vector<Poly> out;
    height = test::trace_height(trace);
    Poly cur;
    std::istringstream in(trace);
    for (std::string l; std::getline(in, l);) {
        std::istringstream w(l);
        std::string op;
        w >> op;
        if (op == "move") {
            cur = {};
            float x = 0, y = 0;
            w >> x >> y;
            cur.x.push_back(x);
            cur.y.push_back(y);
        } else if (op == "line") {
            float x = 0, y = 0;
            w >> x >> y;
            cur.x.push_back(x);
            cur.y.push_back(y);
        } else if (op == "fill") {
            out.push_back(cur);
        }
    }
    return out;
}

bool inside(const Poly& p, float x, float y) {
    bool in = false;
    const std::size_t n = p.x.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if ((p.y[i] > y) != (p.y[j] > y) && x < (p.x[j] - p.x[i]) * (y - p.y[i]) / (p.y[j] - p.y[i]) + p.x[i]) in = !in;
    return in;
}

// Device point of a direction (azimuth, plunge in radians) in net k of a
// page: the direction brought to the lower hemisphere and tilted a little
// downward, so that a horizontal axis lies inside the net.
void net_point(int k, float az, float pl, float scale, float& x, float& y) {
    float c[3] = {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
    if (c[2] < 0)
        for (float& v : c) v = -v;
    c[2] += 0.3f;
    const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (float& v : c) v /= len;
    float nx = 0, ny = 0;
    int hemi = 0;
    spcc2cc(&nx, &ny, &hemi, &c[0], &c[1], &c[2], 1);
    const float cx = 4.0f + 4.5f * static_cast<float>(k / 5), cy = 4.0f + 4.5f * static_cast<float>(k % 5);
    x = (cx + 1.5f * nx) * scale;
    y = (cy + 1.5f * ny) * scale;
}

// T in a filled quadrant, P in an empty one: vertical planes with rake 0,
// 90, -90 and 180, a 45-degree plane with equal P and T plunges, and a
// horizontal plane.
TEST_F(BeachBallTest, CompressionalQuadrantsFilled) {
    const std::vector<test::Fault> data = {{0, 90, 0},   {0, 90, 90}, {0, 90, -90},
                                           {0, 90, 180}, {0, 45, 0},  {90, 0, 90}};
    set_data(300, data);
    keyboard("316\n1000\n" + open_answers() + "99\n99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_NE(o.find(" PLOTTING Page 1/1"), std::string::npos) << o;
    EXPECT_NE(o.find(" Data 1 -> 6"), std::string::npos);
    ASSERT_NE(device, nullptr);
    float height = 0;
    const auto polys = filled_paths(device->trace(), height);
    ASSERT_GT(height, 0.0f);
    const float scale = height / 29.7f;
    for (std::size_t k = 0; k < data.size(); ++k) {
        SCOPED_TRACE(k);
        float az[3], pl[3];
        fsadr2steff(az, pl, rad(data[k].strike), rad(data[k].dip), rad(data[k].rake), 0.0f);
        auto filled = [&](float a, float p) {
            float x = 0, y = 0;
            net_point(static_cast<int>(k), a, p, scale, x, y);
            for (const Poly& q : polys)
                if (inside(q, x, y)) return true;
            return false;
        };
        EXPECT_TRUE(filled(az[2], pl[2])) << "T";
        EXPECT_FALSE(filled(az[0], pl[0])) << "P";
    }
}

// Twenty nets a page; the next page, opened as a new plot, draws its first
// net at the lower left again, through the nets' subplot.
TEST_F(BeachBallTest, PagesOfTwenty) {
    set_data(300, std::vector<test::Fault>(21, test::Fault{30, 60, 90}));
    fsblk2.cfs(21, 1) = "last one";
    keyboard("316\n1000\n" + open_answers() + "1\n\n" + open_answers() + "99\n99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_NE(o.find(" PLOTTING Page 1/2\n Data 1 -> 20"), std::string::npos) << o;
    EXPECT_NE(o.find(" PLOTTING Page 2/2\n Data 21 -> 21"), std::string::npos) << o;
    EXPECT_NE(device->trace().find("'last one'"), std::string::npos) << "the datum's label under its net";
    float height = 0;
    const auto polys = filled_paths(device->trace(), height);
    ASSERT_FALSE(polys.empty());
    const float scale = height / 29.7f;
    for (const Poly& q : polys)
        for (std::size_t i = 0; i < q.x.size(); ++i) {
            EXPECT_NEAR(q.x[i] / scale, 4.0f, 1.51f);
            EXPECT_NEAR(q.y[i] / scale, 4.0f, 1.51f);
        }
}

TEST_F(BeachBallTest, StartUpAndNoData) {
    fpsbchblk.xcm0 = 9;
    fpsbchbll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, 1, 1, 32, 0, 5);
    EXPECT_NE(out().find(" INITIALIZING FPS PLOT PARAMETERS"), std::string::npos);
    EXPECT_EQ(fpsbchblk.xcm0, 4.0f);
    keyboard("1000\n" + open_answers() + "99\n");
    fpsbchbll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, 800, 0, 32, 0, 0);
    const std::string o = out();
    EXPECT_TRUE(iocom.lplotop);
    EXPECT_NE(o.find("current nb of data =      0"), std::string::npos) << o;
    EXPECT_EQ(o.find("PLOTTING"), std::string::npos);
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// The page on the real page device: a normal fault's net is grey (the fill
// colour) at its T axis, white at its P axis.
TEST_F(BeachBallTest, PngPage) {
    test::PlotDir dir("beachballs");
    plot_device_maker(nullptr);
    set_data(300, {{0, 60, -90}});
    keyboard("316\n1000\n" + open_answers() + "20\n\n99\n99\n");
    fsdisplay(0);
    out();
    test::Png png("fps_bb_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 5000);
    // Net 1 is centred at (4, 4) cm with 1.5 cm per net unit, East to the
    // right.  The fault plane (dip 60 E) crosses the E-W line 0.37 units
    // East of the centre, the auxiliary plane (dip 30 W) 0.71 units West:
    // grey beyond them (around T, horizontal E-W), white between (P).
    const float scale = test::kH / 29.7f;
    auto at = [&](float nx, float ny) { return png.at_device((4 + 1.5f * nx) * scale, (4 + 1.5f * ny) * scale); };
    const auto east = at(0.7f, 0.1f), west = at(-0.85f, -0.1f), centre = at(0.1f, 0.15f);
    EXPECT_LT(east[0], 250);
    EXPECT_GT(east[0], 100) << "grey, not a line";
    EXPECT_EQ(west, east);
    const auto p = centre;
    EXPECT_EQ(p[0], 255);
}

}  // namespace
}  // namespace vok

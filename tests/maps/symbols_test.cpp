// Map symbols and map points: orientation and size of the fault and
// horizontal-stress symbols, the settings checks, the map-point listing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "axes/blocks.hpp"
#include "console/fmt.hpp"
#include "map_plot_fixture.hpp"
#include "maps/locmap.hpp"
#include "maps/mapframe.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "maps_fixture.hpp"
#include "plot/blocks.hpp"

namespace vok {
namespace {

using test::drawn;
using test::MapPlotTest;
using test::polylines;

class SymbolTest : public MapPlotTest {
  protected:
    // Azimuth (degrees clockwise from +y) and length (cm) of a segment.
    static std::pair<float, float> az_len(const test::Pt& a, const test::Pt& b) {
        const float dx = b.first - a.first, dy = b.second - a.second;
        return {std::atan2(dx, dy) * 180 / static_cast<float>(M_PI), std::hypot(dx, dy) / plt1blk.cmtodescale};
    }
};

TEST_F(SymbolTest, StrikeLinesTailsAndTriangles) {
    float s = 0.4f;
    int loc = 0, st = 1, dr = 2, sl = 1;
    smapfs(s, loc, st, dr, sl, 1);
    const float x[3] = {0, 1, 2}, y[3] = {0, 0, 0};
    const float strike[3] = {0, static_cast<float>(M_PI / 2), 0}, dip[3] = {}, rake[3] = {0, -0.1f, 1};
    dmapfs(x, y, strike, dip, rake, 3);
    const auto p = polylines(trace());
    // Three strike lines, then a triangle, a tail and a triangle.
    ASSERT_EQ(p.size(), 6u);
    auto [a0, l0] = az_len(p[0][0], p[0][1]);
    EXPECT_NEAR(a0, 0, 0.01f);  // strike 0: along +y, 4.8 cm
    EXPECT_NEAR(l0, 4.8f, 0.01f);
    auto [a1, l1] = az_len(p[1][0], p[1][1]);
    EXPECT_NEAR(a1, 90, 0.01f);  // strike East: along +x
    // Rake 0 draws the triangle (closed, apex 1.2 cm toward +x); rake -0.1 the
    // tail toward the dip direction, South for a strike East.
    EXPECT_GE(p[3].size(), 4u);
    auto [a4, l4] = az_len(p[4][0], p[4][1]);
    EXPECT_NEAR(std::fabs(a4), 180, 0.01f);
    EXPECT_NEAR(l4, 1.2f, 0.01f);
    (void)l1;
    // Slip arrows along their azimuths: north, then east.
    const float az[2] = {0, static_cast<float>(M_PI / 2)}, pl[2] = {};
    dmapslip(x, y, az, pl, 2);
    const auto q = drawn(trace());
    ASSERT_FALSE(q.empty());
    EXPECT_NEAR(az_len(q[0][0], q[0][1]).first, 0, 0.01f);
}

TEST_F(SymbolTest, SettingsChecksResetBadValues) {
    float s = -1;
    int loc = -4, st = 1, dr = 5, sl = 0;
    smapfs(s, loc, st, dr, sl, 1);
    const std::string c = out();
    EXPECT_EQ(mapfspar.sizmaxa, 0.4f);
    EXPECT_EQ(mapfspar.idprka, 0);
    EXPECT_EQ(test::count(c, "==> RESET TO:"), 2);
    float a = 0.4f, b = -1;
    int e = -1, h = 7;
    smapsh2(a, b, e, h, 1);
    EXPECT_EQ(mapshpar.sizmina, 0.2f);
    EXPECT_EQ(mapshpar.isha, 0);
}

TEST_F(SymbolTest, HorizontalStressPairs) {
    // At 1 cm per user unit: S2 vertical draws two inward arrows along
    // AzShmax and two outward ones across it; isv 0 warns and draws bars.
    float x0 = 10.5f, y0 = 14.85f, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    const float x[2] = {0, 5}, y[2] = {0, 0}, az[2] = {0, 0};
    const int isv[2] = {2, 0};
    float a = 0.4f, b = 0.13f;
    int e = 0, h = 0;
    smapsh2(a, b, e, h, 1);
    dmapsh2(x, y, az, isv, 2);
    const auto p = polylines(trace());
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].size(), 7u);  // the arrow outline
    // The Shmax arrow of point 1 lies north of it, tip 0.4 cm away.
    float ymin = 1e9f, ymax = -1e9f;
    for (const auto& q : p[0]) {
        ymin = std::min(ymin, q.second);
        ymax = std::max(ymax, q.second);
    }
    const auto o = dev_of(0, 0);
    EXPECT_NEAR((ymin - o.second) / plt1blk.cmtodescale, 0.4f, 0.02f);
    EXPECT_NEAR((ymax - o.second) / plt1blk.cmtodescale, 2.4f, 0.02f);
    const std::string c = out();
    EXPECT_NE(c.find("=> will plot bars for Shmax"), std::string::npos);
    EXPECT_NE(c.find("=> will plot bars for Shmin"), std::string::npos);
}

TEST_F(SymbolTest, SinglePointListing) {
    bool lproj = false;
    keyboard("100\n13\ny\n10\n3\n20\n45\n100\n99\n");
    mappoint(lproj, 0);
    const std::string c = out();
    EXPECT_NE(c.find("|  1|   0.000|   0.000|"), std::string::npos) << c;
    EXPECT_TRUE(lproj);
    EXPECT_NE(c.find("PROJECTING LOCATIONS"), std::string::npos);
    float xs = 0, ys = 0;
    test::project(3, 45, xs, ys);
    const std::string row = "|  1|" + fmt_f(xs, 8, 3) + "|" + fmt_f(ys, 8, 3) + "|";
    EXPECT_NE(c.find(row), std::string::npos) << row;
    EXPECT_EQ(test::count(trace(), "fill"), 2);  // two filled symbols
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

TEST_F(SymbolTest, PointSymbolDialogsAndPositionsWithoutImage) {
    // 53 and 54 run the plot's symbol dialogs: a filled triangle of 0.5 cm,
    // its apex straight above the point; 99 gives the plot its symbol back.
    bool lproj = false;
    const int before = plt2blk.isymbtype;
    keyboard("53\n-3\n54\n0.5\n100\n99\n");
    mappoint(lproj, 0);
    EXPECT_NE(out().find("symbol number"), std::string::npos);
    EXPECT_EQ(mapptset.isymbpt, -3);
    EXPECT_FLOAT_EQ(mapptset.sizpt, 0.5f);
    EXPECT_EQ(plt2blk.isymbtype, before);
    const std::string t = trace();
    EXPECT_EQ(test::count(t, "fill"), 1);
    const auto p = polylines(t);
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].size(), 4u);
    const auto o = dev_of(0, 0);
    EXPECT_NEAR(p[0][0].first, o.first, 0.01f);
    EXPECT_NEAR((p[0][0].second - o.second) / plt1blk.cmtodescale, 0.25f, 0.001f);
    // Positions without an image get no symbol, strike line or arrow.
    const float x[2] = {kNoImage, 1}, y[2] = {0, 0}, zero[2] = {}, az[2] = {};
    float s = 0.4f;
    int loc = 1, st = 1, dr = 1, sl = 1;
    smapfs(s, loc, st, dr, sl, 1);
    dmapfs(x, y, zero, zero, zero, 2);
    dmapslip(x, y, az, zero, 2);
    for (const auto& l : polylines(trace()))
        for (const auto& q : l) EXPECT_LT(std::fabs(q.first), 1e4f);
}

TEST_F(SymbolTest, PointFileListing) {
    bool lproj = false;
    keyboard("200\n" + test::fixture("places.txt") + "\n\n\n\n\n\n\n99\n");
    mappoint(lproj, 0);
    const std::string c = out();
    EXPECT_NE(c.find("INPUT FILE HAS BEEN READ"), std::string::npos) << c;
    EXPECT_NE(c.find("|  3|-118.400|  34.000|"), std::string::npos) << c;
    EXPECT_NE(c.find("|   |lon     |lat     |"), std::string::npos) << c;
    EXPECT_EQ(ptblock.ipt, 4);
    EXPECT_EQ(test::count(trace(), "fill"), 3);
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// Map points a map cannot take (a latitude outside [-90, 90], a longitude
// outside [-360, 360]) are refused with the line of their file; plain x-y
// points are taken as they stand.
struct RangeCase {
    const char* name;
    const char* answers;  // the menu of mappoint, "FILE" standing for the point file
    bool lproj;
    int drawn;                      // symbols drawn
    std::vector<const char*> said;  // in the console
    std::vector<const char*> not_said;
};

const RangeCase kRangeCases[] = {
    {"a file on a projected map",
     "200\nFILE\n\n\n\n\n\n\n99\n",
     true,
     2,
     {"NB OF DATA =      4", "POINTS OUTSIDE THE RANGE OF A MAP",
      "accepted: latitude in [-90, 90], longitude in [-360, 360]",
      "line nb in file =      5  long =    400.000  lat =     34.100",
      "line nb in file =      6  long =   -118.400  lat =     95.000", "====> POINTS REFUSED:      2",
      "====> GOING TO PLOT"},
     {"line nb in file =      3", "line nb in file =      7"}},
    {"the same file on a plain map",
     "200\nFILE\n\n\n\n\n\n\n99\n",
     false,
     4,
     {"|  2| 400.000|  34.100|", "|  3|-118.400|  95.000|"},
     {"OUTSIDE THE RANGE"}},
    {"a single point beyond the pole",
     "20\n95\n100\n99\n",
     true,
     0,
     {"POINT OUTSIDE THE RANGE OF A MAP", "latitude  =     95.000", "====> SKIPPING PLOT"},
     {"Plotted coordinates:"}},
    {"a single point at the end of the range",
     "10\n-360\n20\n-45\n100\n99\n",
     true,
     1,
     {"Plotted coordinates:"},
     {"OUTSIDE THE RANGE"}},
};

TEST_F(SymbolTest, PointsOutsideTheRangeOfAMapAreRefusedWithTheirLine) {
    const std::string path =
        std::string(std::getenv("TEST_TMPDIR") ? std::getenv("TEST_TMPDIR") : "/tmp") + "/places_out.txt";
    {
        std::ofstream f(path);
        f << "'Places'\n'lon' 'lat'\n-118.6 34.2\n\n400 34.1\n-118.4 95.0\n-118.4 34.0\n";
    }
    for (const RangeCase& k : kRangeCases) {
        SCOPED_TRACE(k.name);
        std::string answers = k.answers;
        if (const auto at = answers.find("FILE"); at != std::string::npos) answers.replace(at, 4, path);
        bool lproj = k.lproj;
        keyboard(answers);
        mappoint(lproj, 0);
        const std::string c = out();
        EXPECT_EQ(test::count(trace(), "fill"), k.drawn);
        for (const char* t : k.said) EXPECT_NE(c.find(t), std::string::npos) << t << "\n" << c;
        for (const char* t : k.not_said) EXPECT_EQ(c.find(t), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// The drawing cut at the frame of a plain map, here the x-y grid -1..1 by
// -1..1: polylines keep their runs inside, cut on the edges; polygons keep
// their vertices inside and the crossings, and follow the frame round a
// corner that falls within them.
struct CutCase {
    const char* name;
    bool closed;
    std::vector<test::Pt> shape;               // user units
    std::vector<std::vector<test::Pt>> drawn;  // the strokes, user units
};

const CutCase kCutCases[] = {
    {"a line with one end outside", false, {{0, 0}, {2, 0}}, {{{0, 0}, {1, 0}}}},
    {"a line across the frame", false, {{-2, 0.5f}, {2, 0.5f}}, {{{-1, 0.5f}, {1, 0.5f}}}},
    {"a line outside", false, {{-2, 2}, {2, 2}}, {}},
    {"a line out and back",
     false,
     {{0, 0}, {0.5f, 0.5f}, {2, 0.5f}, {2, -0.5f}, {0.5f, -0.5f}},
     {{{0, 0}, {0.5f, 0.5f}, {1, 0.5f}}, {{1, -0.5f}, {0.5f, -0.5f}}}},
    {"a line inside", false, {{0, 0}, {0.5f, 0.2f}, {-0.3f, 0.9f}}, {{{0, 0}, {0.5f, 0.2f}, {-0.3f, 0.9f}}}},
    {"a polygon across an edge",
     true,
     {{0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}},
     {{{0.5f, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0.5f, 0.5f}}}},
    {"a polygon over a corner", true, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}},
    {"a polygon inside", true, {{0, 0}, {0.5f, 0}, {0, 0.5f}}, {{{0, 0}, {0.5f, 0}, {0, 0.5f}}}},
    {"a polygon outside", true, {{2, 2}, {3, 2}, {3, 3}}, {}},
};

TEST_F(SymbolTest, TheFrameCutsLinesAndPolygons) {
    float x1 = -1, x2 = 1, y1 = -1, y2 = 1, inc = 0.5f, tic = 0.1f;
    int ng = 2, nt = 2, type = 1;
    sxygrid(x1, x2, y1, y2, inc, inc, ng, tic, nt, type, 1);
    const MapFrame frame = MapFrame::of_grid(false);
    for (const CutCase& k : kCutCases) {
        SCOPED_TRACE(k.name);
        std::vector<float> x, y;
        for (const auto& p : k.shape) {
            x.push_back(p.first);
            y.push_back(p.second);
        }
        if (k.closed)
            frame.polygon(x.data(), y.data(), static_cast<int>(x.size()));
        else
            frame.line(x.data(), y.data(), static_cast<int>(x.size()));
        const auto strokes = polylines(trace());
        ASSERT_EQ(strokes.size(), k.drawn.size());
        for (std::size_t j = 0; j < strokes.size(); ++j) {
            const std::size_t n = strokes[j].size();
            ASSERT_EQ(n, k.drawn[j].size()) << "stroke " << j;
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_TRUE(near(strokes[j][i], dev_of(k.drawn[j][i].first, k.drawn[j][i].second)))
                    << "stroke " << j << " point " << i;
        }
    }
}

}  // namespace
}  // namespace vok

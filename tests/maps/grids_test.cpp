// Longitude-latitude and x-y grids: lines, ticks and labels of typical and
// degenerate settings, the menus' refusals, and the projected extent.
#include <gtest/gtest.h>

#include "map_plot_fixture.hpp"
#include "maps/overlays.hpp"

namespace vok {
namespace {

using test::count;
using test::drawn;
using test::MapPlotTest;
using test::texts;

class GridTest : public MapPlotTest {
  protected:
    // The map subplot at c cm per map unit around the page centre.
    void fit(float c) {
        float x0 = 10.5f, y0 = 14.85f, xx = c, xy = 0, yx = 0, yy = c;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        trace();
        out();
    }
    // A grid whose lines have 4 steps and ticks 2.
    void set_xy(float xmin, float xmax, float ymin, float ymax, float xinc, float yinc, int type) {
        float t = 0.5f;
        int ng = 4, nt = 2;
        sxygrid(xmin, xmax, ymin, ymax, xinc, yinc, ng, t, nt, type, 1);
    }
    // Lines of a set_xy grid drawing: (grid lines of 5 points, ticks of 3).
    static std::pair<int, int> shapes(const std::string& trace) {
        int grid = 0, ticks = 0;
        for (const auto& l : drawn(trace)) {
            if (l.size() == 5) ++grid;
            if (l.size() == 3) ++ticks;
        }
        return {grid, ticks};
    }
};

TEST_F(GridTest, DefaultXyGrid) {
    fit(0.85f);
    drawxygrid();
    const std::string t = trace(), c = out();
    EXPECT_NE(c.find("X-Y GRID TYPE =    1"), std::string::npos);
    EXPECT_NE(c.find("nb of X = cte lines:   21"), std::string::npos);
    const auto lines = drawn(t);
    // Lines x = constant, their ticks, lines y = constant, their ticks.
    ASSERT_EQ(lines.size(), 21u + 42u + 21u + 42u);
    EXPECT_TRUE(near(lines[0][0], dev_of(10, -10)));
    EXPECT_TRUE(near(lines[0][2], dev_of(10, 10)));
    EXPECT_TRUE(near(lines[21][2], dev_of(10, -10.5f)));  // outward tick
    EXPECT_TRUE(near(lines[63][0], dev_of(10, -10)));     // the first line y = constant
    EXPECT_TRUE(near(lines[63][2], dev_of(-10, -10)));    // drawn from right to left
    const auto labels = texts(t);
    ASSERT_EQ(labels.size(), 84u);
    // First label: x = 10 below the bottom edge, 0.75 below it.
    EXPECT_EQ(labels[0].s, "10.0");  // below the bottom edge
    EXPECT_LT(labels[0].y, dev_of(10, -10.5f).second);
    EXPECT_EQ(labels.back().s, "10.0");  // left of the left edge
    EXPECT_LT(labels.back().x, dev_of(-10.5f, 10).first);
    int minus10 = 0;
    for (const auto& l : labels) minus10 += l.s == "-10.0";
    EXPECT_EQ(minus10, 4);
}

TEST_F(GridTest, FrameTypesDrawFourLinesAndEveryTick) {
    fit(0.85f);
    for (int type : {2, 3}) {
        set_xy(-10, 10, -10, 10, 1, 1, type);
        drawxygrid();
        const std::string t = trace();
        EXPECT_EQ(shapes(t), std::make_pair(4, 84)) << type;
        // Type 3 ticks point inward: the tick of x = 10 on the bottom edge ends
        // at y = -9.5.
        const auto lines = drawn(t);
        const auto& tick = lines[2];  // after the two lines x = constant
        EXPECT_TRUE(near(tick.back(), dev_of(10, type == 3 ? -9.5f : -10.5f))) << type;
        EXPECT_EQ(texts(t).size(), 84u);
    }
    out();
}

TEST_F(GridTest, TypeZeroDrawsNothing) {
    set_xy(-10, 10, -10, 10, 1, 1, 0);
    drawxygrid();
    EXPECT_EQ(drawn(trace()).size(), 0u);
    EXPECT_NE(out().find("NO X-Y GRID"), std::string::npos);
}

TEST_F(GridTest, DegenerateCountsAndRanges) {
    fit(0.85f);
    // Spacing is range / count: 16.5 wide at increment 1 gives 17 lines.
    set_xy(0, 16.5f, 0, 1, 1, 1, 1);
    drawxygrid();
    EXPECT_NE(out().find("nb of X = cte lines:   17"), std::string::npos);
    auto lines = drawn(trace());
    EXPECT_TRUE(near(lines[1][0], dev_of(16.5f - 16.5f / 16, 0)));
    // A range short of whole increments by less than 0.0005 increment.
    set_xy(0, 16 - 0.0004f, 0, 1, 1, 1, 1);
    drawxygrid();
    EXPECT_NE(out().find("nb of X = cte lines:   17"), std::string::npos);
    trace();
    // Narrower than one increment: the frame only, no ticks of that family.
    set_xy(0, 0.5f, 0, 10, 1, 1, 1);
    drawxygrid();
    EXPECT_NE(out().find("nb of X = cte lines:    1"), std::string::npos);
    EXPECT_EQ(shapes(trace()), std::make_pair(2 + 11, 2 * 11));
    // Minimum above maximum: no line of that family, and no tick.
    set_xy(10, -10, -10, 10, 1, 1, 1);
    drawxygrid();
    EXPECT_NE(out().find("nb of X = cte lines:  -18"), std::string::npos);
    EXPECT_EQ(shapes(trace()), std::make_pair(21, 42));
    // A tiny increment is capped at 1000 lines; of their crowded labels
    // only those clear of the label before are written: x = 1 and x = 0.6
    // on each side (0.85 cm apart at most), y = 0 and 1 on each side.
    set_xy(0, 1, 0, 1, 1e-6f, 1, 2);
    drawxygrid();
    EXPECT_NE(out().find("nb of X = cte lines: 1001"), std::string::npos);
    const auto labels = texts(trace());
    ASSERT_EQ(labels.size(), 2u * 2 + 2 * 2);
    EXPECT_EQ(labels[0].s, "1.0");
    EXPECT_EQ(labels[1].s, "0.4");
}

TEST_F(GridTest, MenusRefuseEmptyIncrementsAndStepCounts) {
    keyboard("13\n0\n2\n6\n0\n4\n10\n0 5 0\n0 5 1\n99\n");
    float a[7] = {};
    int b[3] = {};
    sxygrid(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 2);
    const std::string c = out();
    EXPECT_EQ(xygrid.xinc, 1.0f);  // item 10 read 0, 5, 1 after refusing 0, 5, 0
    EXPECT_EQ(xygrid.xmax, 5.0f);
    EXPECT_EQ(xygrid.xmin, 0.0f);
    EXPECT_EQ(xygrid.nptgrid, 4);
    EXPECT_NE(c.find("must be > 0"), std::string::npos);
    EXPECT_EQ(count(c, "enter X mini, maxi and increment"), 2);
    // Mode 3 returns the block without storing.
    float xmin = 99;
    sxygrid(xmin, a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 3);
    EXPECT_EQ(xmin, 0.0f);
    EXPECT_EQ(xygrid.xmin, 0.0f);
}

TEST_F(GridTest, TickWarningOfTheMenu) {
    keyboard("99\n");
    float a[7] = {-10, 10, -10, 10, 1, 1, 0.5f};
    int ng = 6, nt = 3, type = 2;
    sxygrid(a[0], a[1], a[2], a[3], a[4], a[5], ng, a[6], nt, type, 0);
    EXPECT_NE(out().find("too many points for tick marks ?"), std::string::npos);
    keyboard("99\n");
    ng = 9;
    sxygrid(a[0], a[1], a[2], a[3], a[4], a[5], ng, a[6], nt, type, 0);
    EXPECT_EQ(out().find("too many points for tick marks ?"), std::string::npos);
}

TEST_F(GridTest, DefaultLongitudeLatitudeGrid) {
    fit(3.0f);
    drawllgrid();
    const std::string t = trace(), c = out();
    EXPECT_NE(c.find("nb of meridians =   17"), std::string::npos);
    EXPECT_NE(c.find("nb of parallels =   17"), std::string::npos);
    const auto lines = drawn(t);
    // The first meridian: longitude 80 from latitude -80 to 80 in 3 steps.
    ASSERT_EQ(lines[0].size(), 4u);
    EXPECT_TRUE(near(lines[0][0], dev_ll(80, -80)));
    EXPECT_TRUE(near(lines[0][3], dev_ll(80, 80)));
    const auto labels = texts(t);
    // Meridians 10 degrees apart are about 0.5 cm apart at this scale: every
    // other longitude label is left out rather than overlap the one before;
    // the parallels are wider apart and all labelled.
    ASSERT_EQ(labels.size(), 2u * 9 + 2 * 17);
    const char* const south[] = {"80.0", "60.0", "40.0", "20.0", "0.0", "-20.0", "-40.0", "-60.0", "-80.0"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(labels[static_cast<std::size_t>(k)].s, south[k]) << k;  // blanks of "  80.0" ignored by the alignment
    EXPECT_LT(labels[0].y, dev_ll(80, -81).second);
    EXPECT_EQ(labels[18].s, "-80.0");  // first parallel label, east side
}

TEST_F(GridTest, ExtentLeavesOutCornersWithoutImage) {
    float la1 = -40, la2 = 90, lo1 = -20, lo2 = 30, d1 = 10, d2 = 10, t = 1;
    int n1 = 3, n2 = 2, ty = 1;
    sllgrid2(la1, la2, lo1, lo2, d1, d2, n1, t, n2, ty, 1);
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    EXPECT_TRUE(extrllgrid(xmin, ymin, xmax, ymax));  // Mercator: the pole has no image
    EXPECT_NE(out().find("LEFT OUT OF THE MAP EXTENT"), std::string::npos);
    EXPECT_FLOAT_EQ(ymin, ymax);
    EXPECT_LT(xmin, xmax);
}

}  // namespace
}  // namespace vok

// Histogram stages: what each page counts.
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "faultdisplay/fsdisplay.hpp"
#include "histo/blocks.hpp"
#include "histo/fill.hpp"
#include "histo/settings.hpp"

namespace vok {
namespace {

using HistogramsTest = test::DisplayTest;

int bin(int nb, int k) {
    return blkhst8.nycthst0(k, nb);
}

TEST_F(HistogramsTest, ActivePlaneCounts) {
    set_data(100, {{2, 0, 12}, {359.9f, 44, 12}, {7, 46, -178}});
    keyboard("130\n" + open_answers() + "100\n0\n99\n");
    fsdisplay(0);
    out();
    EXPECT_EQ(blkhst8.ntothst0(4), 3);
    EXPECT_EQ(bin(4, 1), 1);   // 0..5
    EXPECT_EQ(bin(4, 2), 1);   // 5..10
    EXPECT_EQ(bin(4, 72), 1);  // 355..360
    EXPECT_EQ(bin(5, 1), 1);   // a dip of 0 in the first bin
    EXPECT_EQ(bin(5, 9), 1);   // 40..45
    EXPECT_EQ(bin(5, 10), 1);  // 45..50
    EXPECT_EQ(blkhst8.ntothst0(6), 3) << "page 100 counts the rakes";
    EXPECT_EQ(bin(6, 1), 1);   // -180..-175
    EXPECT_EQ(bin(6, 39), 2);  // 10..15
    EXPECT_EQ(blkhst8.labelhst0(5, 4).trimmed(), "Strike");
    EXPECT_EQ(blkhst8.labelhst0(5, 5).trimmed(), "Dip");
    EXPECT_EQ(blkhst8.labelhst0(7, 4).trimmed(), "Test set");
}

// Both planes of each datum on page 312; the weighted dip takes the y range
// of the plain one; the listing switch reports strike, dip, weighted dip and
// rake in that order.
TEST_F(HistogramsTest, AllPlanesAndWeightedDip) {
    set_data(300, {{0, 60, 90}, {90, 30, -90}});
    fsdispblk.lfsdhstlist = true;
    keyboard("312\n" + open_answers() + "99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_EQ(blkhst8.ntothst0(4), 4);
    EXPECT_EQ(blkhst8.ntothst0(5), 4);
    EXPECT_EQ(blkhst8.ntothst0(6), 4);
    EXPECT_GE(blkhst8.itypehst0(10), 11) << "histogram 10 holds the weighted dips";
    EXPECT_EQ(blkhst8.ymaxhst0(5), blkhst8.ymaxhst0(10));
    const auto s = o.find("Strike"), d = o.find("Dip weighted"), r = o.find("Rake");
    EXPECT_NE(s, std::string::npos) << o;
    EXPECT_LT(s, d);
    EXPECT_LT(d, r);
    // The plain dip is drawn into the weighted frame without a frame of its
    // own: the weighted panel shows one y title, not "N" over "Dip weighted N".
    const std::string t = device->trace();
    EXPECT_NE(t.find("'weighted"), std::string::npos) << t;
    int dip_titles = 0;
    for (std::size_t p = t.find("'Dip'"); p != std::string::npos; p = t.find("'Dip'", p + 1)) ++dip_titles;
    // The weighted panel's y title (its first line) and x title, the plain panel's x title.
    EXPECT_EQ(dip_titles, 3);
}

TEST_F(HistogramsTest, RosesCarryTheirCount) {
    set_data(100, {{30, 60, -90}, {40, 50, -80}});
    keyboard("105\n" + open_answers() + "99\n");
    fsdisplay(0);
    out();
    for (int nb : {4, 5, 6}) {
        EXPECT_EQ(blkhst8.labelhst0(6, nb).trimmed(), "N = 2") << nb;
        EXPECT_TRUE(blkhst8.onlabelhst0(6, nb));
    }
    EXPECT_EQ(blkhst8.ipltypehst0(4), 5);
    EXPECT_EQ(blkhst8.ipltypehst0(5), 3);
    EXPECT_EQ(blkhst8.ipltypehst0(6), 2);
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// Page 230: one histogram per coordinate, in the unit read.
TEST_F(HistogramsTest, CoordinateHistograms) {
    set_data(313, {{30, 60, -90}, {100, 50, 10}});
    Fsblk1& b = fsblk1;
    const float xyz[2][3] = {{-122.5f, 37.9f, 12.0f}, {-120.1f, 36.2f, 8.5f}};
    for (int i = 1; i <= 2; ++i)
        for (int c = 1; c <= 3; ++c) b.rfs(i, b.jfsacol(b.ivccfs(c))) = xyz[i - 1][c - 1];
    keyboard("230\n" + open_answers() + "99\n");
    fsdisplay(0);
    out();
    EXPECT_EQ(blkhst8.ntothst0(7), 2);
    EXPECT_EQ(bin(7, 12), 2);  // -125..-120
    EXPECT_EQ(bin(8, 26), 2);  // 35..40
    EXPECT_EQ(bin(9, 2), 1);   // 5..10
    EXPECT_EQ(bin(9, 3), 1);   // 10..15
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// A weighting the histogram library refuses (here: the two histograms on
// different x axes) leaves the weighted histogram empty and its panel out.
TEST_F(HistogramsTest, RefusedWeightingLeavesThePanelOut) {
    set_data(100, {{30, 60, -90}, {40, 50, -80}});
    int ix = 4, nb = 10;
    shstxind(ix, nb, 1);
    hstclear(10);
    hstadd(5.0f, 10);  // left from an earlier use
    hstcompend(10);
    keyboard("102\n" + open_answers() + "99\n");
    fsdisplay(0);
    out();
    EXPECT_EQ(blkhst8.ntothst0(10), 0);
    EXPECT_EQ(blkhst8.itypehst0(10), 0);
    EXPECT_EQ(blkhst8.ntothst0(5), 2) << "the plain dips are still counted and drawn";
}

}  // namespace
}  // namespace vok

// Histogram stages: what each page counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display_fixture.hpp"
#include "faultdisplay/fsdisplay.hpp"
#include "histo/blocks.hpp"
#include "histo/fill.hpp"
#include "histo/settings.hpp"
#include "plot/transform.hpp"
#include "stereo/trace.hpp"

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

namespace vok {
namespace {

// Bin of a whole-degree value on an axis of 5-degree bins from lo: the bin
// it opens, the last one for the upper end.
int bin_of(int v, int lo, int nbin) {
    return std::min((v - lo) / 5 + 1, nbin);
}

// Angles read at multiples of 5 degrees count in the bin they open (10 in
// 10..15, not 5..10 as deg(rad(10)) = 9.999999 did), the upper end of each
// axis in its last bin: every strike 0..355, dips 0..90, rakes -175..180.
TEST_F(HistogramsTest, AnglesAtBinEdgesOpenTheirBins) {
    std::vector<test::Fault> data;
    for (int k = 0; k < 72; ++k)
        data.push_back(
            {5.0f * static_cast<float>(k), 5.0f * static_cast<float>(k % 19), -175.0f + 5.0f * static_cast<float>(k)});
    set_data(100, data);
    keyboard("100\n" + open_answers() + "99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_EQ(test::count(o, "subroutine hstadd"), 0) << o;
    int strike[73] = {}, dip[19] = {}, rake[73] = {};
    for (int k = 0; k < 72; ++k) {
        ++strike[bin_of(5 * k, 0, 72)];
        ++dip[bin_of(5 * (k % 19), 0, 18)];
        ++rake[bin_of(-175 + 5 * k, -180, 72)];
    }
    for (int j = 1; j <= 72; ++j) {
        EXPECT_EQ(bin(4, j), strike[j]) << "strike bin " << j;
        EXPECT_EQ(bin(6, j), rake[j]) << "rake bin " << j;
    }
    for (int j = 1; j <= 18; ++j) EXPECT_EQ(bin(5, j), dip[j]) << "dip bin " << j;
    EXPECT_EQ(bin(4, 3), 1) << "a strike of 10 in 10..15";
    EXPECT_EQ(bin(5, 18), 6) << "dips 85 and 90 (three each) in the last bin";
    EXPECT_EQ(bin(6, 72), 2) << "rakes 175 and 180 in the last bin";
    EXPECT_EQ(blkhst8.sumhst0(4), 72.0f * 355.0f / 2.0f) << "each strike counted at its own value";
}

// Dips above 90 are all refused: one box for the filling (not one per dip,
// each waiting for Return), and both dip panels of page 102, the weighted one
// and the plain one, drawn on y 0..1 inside their frames on the page.
TEST_F(HistogramsTest, RefusedDipsGiveOneBoxAndFramedPanels) {
    set_data(100, {{10, 95, -90}, {20, 100, -90}, {30, 120, -90}, {40, 130, -90}, {50, 150, -90}});
    keyboard("102\n" + open_answers() + "99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_EQ(test::count(o, "subroutine hstadd"), 1) << o;
    EXPECT_NE(o.find(" VALUE ABOVE HIGHEST HISTOGRAM BIN\n Histogram number =   5\n"), std::string::npos) << o;
    EXPECT_NE(
        o.find(" Number of values =        5\n First value      =       95.000\n ==> Value is discarded (each)\n"),
        std::string::npos)
        << o;
    EXPECT_EQ(test::count(o, "EMPTY USER RANGE"), 0) << o;
    EXPECT_EQ(blkhst8.nrejhst0(5), 5);
    for (int isub : {8, 11}) {
        SCOPED_TRACE(isub);
        ssubplot(isub, 1);
        float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
        int iso = 0;
        sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
        EXPECT_EQ(a, 0.0f);
        EXPECT_EQ(b, 90.0f);
        EXPECT_EQ(c, 0.0f);
        EXPECT_EQ(d, 1.0f) << "the empty range drawn as 0..1";
    }
    const test::Trace t = test::parse_trace(device->trace());
    const float height = test::trace_height(device->trace());
    int points = 0, outside = 0;
    auto check = [&](const test::Pt& p) {
        ++points;
        if (p.x < 0 || p.x > 786 || p.y < 0 || p.y > height) ++outside;
    };
    for (const auto& l : t.lines)
        for (const test::Pt& p : l) check(p);
    for (const test::Pt& p : t.text_at) check(p);
    EXPECT_GT(points, 100);
    EXPECT_EQ(outside, 0) << "every line and text on the 786 x 1112 page";
    int at_ninety = 0;
    for (const std::string& s : t.texts) at_ninety += s == "90.0";
    EXPECT_EQ(at_ninety, 4) << "the strike, both dip and the rake axes are numbered at 90";
}

}  // namespace
}  // namespace vok

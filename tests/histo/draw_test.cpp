/*
 * Tests hstvalplt, which draws the counts of one histogram held in blkhst8 on the recording device
 * of HistoDrawTest. Each test compares the recorded path geometry with paths built from expected
 * points in user units. Plot type 1 draws bars along x, and types 2 to 9 draw a rose bin as two
 * rays from the centre. Styles 0 and 1 draw outlines, 10 and 11 draw filled shapes, and 12 draws
 * one filled unit per datum. Counts beyond the frame are cut at its edge, and a bad type, style or
 * histogram number is reported on the console.
 */
#include "histo/draw.hpp"

#include <cmath>

#include "histo/draw_fixture.hpp"
#include "plot/attributes.hpp"

namespace vok {
namespace {

using test::count;
using test::HistoDrawTest;

// Histogram 1 gets three unit-wide bins from 0 to 3 with counts 3, 0, 2 and plot type 1, bars
// along x.
class ValuesTest : public HistoDrawTest {
  protected:
    void SetUp() override {
        HistoDrawTest::SetUp();
        axis(1, 1, 0.0f, 3.0f, 3);
        blkhst8.nycthst0(1, 1) = 3;
        blkhst8.nycthst0(2, 1) = 0;
        blkhst8.nycthst0(3, 1) = 2;
        blkhst8.ipltypehst0(1) = 1;
    }
    // Sets the style, draws histogram 1 and returns only the geometry recorded since the previous
    // shapes call.
    std::string draw(int style) {
        blkhst8.iplstylehst0(1) = style;
        hstvalplt(1);
        return shapes();
    }
};

TEST_F(ValuesTest, EachStyleOnAnXYHistogram) {
    // Style 0 is one outline over all bins; the empty middle bin runs along the base.
    EXPECT_EQ(draw(0), polyline({{0, 0}, {0, 3}, {1, 3}, {1, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}}));
    EXPECT_EQ(draw(10), polygon({{0, 0}, {0, 3}, {1, 3}, {1, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}, {0, 0}}));
    // Style 1 outlines each bin on its own, so the corners shared between bins repeat.
    EXPECT_EQ(draw(1), polyline({{0, 0}, {0, 3}, {1, 3}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}}));
    // Style 11 closes and fills each bin separately, including the empty bin as a flat polygon.
    EXPECT_EQ(draw(11), polygon({{0, 0}, {0, 3}, {1, 3}, {1, 0}, {0, 0}}) +
                            polygon({{1, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}}) +
                            polygon({{2, 0}, {2, 2}, {3, 2}, {3, 0}, {2, 0}}));
    // Style 12 draws one filled unit square per datum, stacked from the base; the empty bin adds
    // none.
    std::string units;
    for (int j = 1; j <= 3; ++j) {
        const float lo = static_cast<float>(j - 1), hi = static_cast<float>(j);
        units += polygon({{0, lo}, {0, hi}, {1, hi}, {1, lo}, {0, lo}});
    }
    for (int j = 1; j <= 2; ++j) {
        const float lo = static_cast<float>(j - 1), hi = static_cast<float>(j);
        units += polygon({{2, lo}, {2, hi}, {3, hi}, {3, lo}, {2, lo}});
    }
    EXPECT_EQ(draw(12), units);
    EXPECT_EQ(out(), "");
}

TEST_F(ValuesTest, RoseTypesPlaceTheBoundsByOriginAndSense) {
    // One bin from 0 to 30 degrees with a count of 2, drawn as an outline:
    // the centre, the ray of the first bound, the ray of the second, the centre.
    axis(1, 1, 0.0f, 30.0f, 1);
    blkhst8.nycthst0(1, 1) = 2;
    const float c = 2 * std::cos(30.0f * 3.14159265f / 180), s = 1.0f;  // 2 cos 30, 2 sin 30
    struct Case {
        int type;
        std::pair<float, float> first, second;
    };
    // Types 2 and 3 start on +x, 4 and 5 on +y, 6 and 7 on -x, 8 and 9 on -y; the even type turns
    // counterclockwise and the odd one clockwise.
    const Case cases[] = {{2, {2, 0}, {c, s}},    {3, {2, 0}, {c, -s}},  {4, {0, 2}, {-s, c}},  {5, {0, 2}, {s, c}},
                          {6, {-2, 0}, {-c, -s}}, {7, {-2, 0}, {-c, s}}, {8, {0, -2}, {s, -c}}, {9, {0, -2}, {-s, -c}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        blkhst8.ipltypehst0(1) = k.type;
        EXPECT_EQ(draw(0), polyline({{0, 0}, k.first, k.second, {0, 0}}));
    }
}

TEST_F(ValuesTest, RoseBinAsAFilledTriangle) {
    axis(1, 1, 0.0f, 10.0f, 1);
    blkhst8.nycthst0(1, 1) = 4;
    blkhst8.ipltypehst0(1) = 5;
    const float a = 10.0f * 3.14159265f / 180;
    // Style 11 on a rose bin gives the centre, the two rays scaled by the count 4, and the centre
    // twice.
    EXPECT_EQ(draw(11), polygon({{0, 0}, {0, 4}, {4 * std::sin(a), 4 * std::cos(a)}, {0, 0}, {0, 0}}));
}

TEST_F(ValuesTest, CountsBeyondTheFrameAreCutAtItsEdge) {
    // Counts 3, 0, 2 in a frame from 0 to 2: the first bin is cut at 2.
    blkhst8.yminhst0(1) = 0.0f;
    blkhst8.ymaxhst0(1) = 2.0f;
    EXPECT_EQ(draw(0), polyline({{0, 0}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}}));
    EXPECT_EQ(draw(1), polyline({{0, 0}, {0, 2}, {1, 2}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}}));
    EXPECT_EQ(draw(10), polygon({{0, 0}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}, {0, 0}}));
    EXPECT_EQ(draw(11), polygon({{0, 0}, {0, 2}, {1, 2}, {1, 0}, {0, 0}}) +
                            polygon({{1, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}}) +
                            polygon({{2, 0}, {2, 2}, {3, 2}, {3, 0}, {2, 0}}));
    // One unit square per datum, none above the top: two in each outer bin.
    std::string units;
    for (float x : {0.0f, 2.0f})
        for (int j = 1; j <= 2; ++j) {
            const float lo = static_cast<float>(j - 1), hi = static_cast<float>(j);
            units += polygon({{x, lo}, {x, hi}, {x + 1, hi}, {x + 1, lo}, {x, lo}});
        }
    EXPECT_EQ(draw(12), units);
    // A frame from 1 to 2.5: the base rises to 1, the units below it go.
    blkhst8.yminhst0(1) = 1.0f;
    blkhst8.ymaxhst0(1) = 2.5f;
    EXPECT_EQ(draw(0), polyline({{0, 1}, {0, 2.5f}, {1, 2.5f}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 1}}));
    EXPECT_EQ(draw(12), polygon({{0, 1}, {0, 2}, {1, 2}, {1, 1}, {0, 1}}) +
                            polygon({{0, 2}, {0, 2.5f}, {1, 2.5f}, {1, 2}, {0, 2}}) +
                            polygon({{2, 1}, {2, 2}, {3, 2}, {3, 1}, {2, 1}}));
    EXPECT_EQ(out(), "");
}

TEST_F(ValuesTest, RoseRadiiAreCutAtTheOuterCircle) {
    // A count of 4 in a rose of radius 2.5 (type 5, bin 0..90 degrees).
    axis(1, 1, 0.0f, 90.0f, 1);
    blkhst8.nycthst0(1, 1) = 4;
    blkhst8.ipltypehst0(1) = 5;
    blkhst8.ymaxhst0(1) = 2.5f;
    // The count 4 exceeds the radius 2.5, so both rays stop at 2.5.
    EXPECT_EQ(draw(11), polygon({{0, 0}, {0, 2.5f}, {2.5f, 0}, {0, 0}, {0, 0}}));
    // A radius below 1 is taken as 1, as the frame draws it.
    blkhst8.ymaxhst0(1) = 0.0f;
    EXPECT_EQ(draw(0), polyline({{0, 0}, {0, 1}, {1, 0}, {0, 0}}));
    std::string units = polygon({{0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(draw(12), units);
}

// Type 10 lies outside 1 to 9 and style 5 outside the allowed sets; both are written back reset to
// 1 and 11, and the histogram is still drawn.
TEST_F(ValuesTest, BadTypeOrStyleIsResetAndDrawn) {
    blkhst8.ipltypehst0(1) = 10;
    draw(5);
    EXPECT_EQ(blkhst8.ipltypehst0(1), 1);
    EXPECT_EQ(blkhst8.iplstylehst0(1), 11);
    const std::string o = out();
    EXPECT_NE(o.find(" Plot type =  10\n is outside [   1 ,   9 ]\n ==> RESET plot type =   1\n"), std::string::npos);
    EXPECT_NE(o.find(" Plot style =   5\n is outside [   0 ,   1 ]U[  10 ,  12 ]\n ==> RESET plot style =  11\n"),
              std::string::npos);
}

// The histogram's own fill colour is used while drawing, and the plot's fill colour 2 is restored
// afterwards.
TEST_F(ValuesTest, FillColourOfTheHistogramThenThePlotCoresAgain) {
    plt2blk.ifillcolor = 2;
    blkhst8.iplflcolhst0(1) = 4;
    blkhst8.iplstylehst0(1) = 11;
    hstvalplt(1);
    EXPECT_NE(dev.trace().find("fill_rgb 0.000 0.000 "), std::string::npos);  // colour 4: blue
    EXPECT_EQ(plt2blk.ifillcolor, 2);
}

// Histogram numbers 11 and 0 are each rejected with a NO ACTION message, and nothing is drawn.
TEST_F(ValuesTest, ABadNumberDrawsNothing) {
    hstvalplt(11);
    hstvalplt(0);
    EXPECT_EQ(shapes(), "");
    EXPECT_EQ(count(out(), "==> NO ACTION"), 2);
}

}  // namespace
}  // namespace vok

/*
 * Checks symbol drawing through the recorded trace. The Symbols fixture puts user (1, 1) at device
 * (20, 30), and draw(type) returns the lines of one symbol there. The tests cover vertex
 * positions, the fill that a negative type adds to closed shapes, and warnings for unknown types.
 * They also cover a golden trace, labels that scale with the symbol, and the menu modes of
 * ssymboltype and ssymbolsize.
 */
#include "plot/symbols.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot_fixture.hpp"

namespace vok::test {
namespace {

// Symbols of the default size 0.4 cm (radius 2 pixels) at user (1, 1), which
// lies at device (20, 30).
class Symbols : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        // Origin (1, 2) cm and 1 cm per unit: user (1, 1) is (2, 3) cm, which is 20 and 30 pixels
        // at the fixture's 10 pixels per cm.
        float x0 = 1, y0 = 2, xx = 1, xy = 0, yx = 0, yy = 1;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        plt2blk.symbsize = 0.4f;
        plt2blk.ilinecolor = 1;
        plt2blk.ifillcolor = 8;
        plt2blk.ifillstyle = 1;
        plt2blk.icolorplot = 0;  // no colour lines in the traces
        // Drops the lines recorded so far, so that draw returns only the symbol.
        trace();
    }
    std::string draw(int type) {
        plt2blk.isymbtype = type;
        const float x = 1, y = 1;
        ussymbol(&x, &y, 1);
        return trace();
    }
};

TEST_F(Symbols, ShapesSitOnTheSymbolCircle) {
    EXPECT_EQ(draw(4),
              "move 20.00 32.00\nline 18.00 30.00\nline 20.00 28.00\nline 22.00 30.00\nline 20.00 32.00\nstroke\n");
    EXPECT_EQ(draw(3).substr(0, 17), "move 20.00 32.00\n");  // apex straight up
    // Square corners on the circle of radius 2: 2 / sqrt(2) = 1.41 from the centre on each axis
    // gives 21.41 and 18.59.
    EXPECT_EQ(draw(40),
              "move 21.41 31.41\nline 18.59 31.41\nline 18.59 28.59\nline 21.41 28.59\nline 21.41 31.41\nstroke\n");
    EXPECT_EQ(draw(13), "move 18.00 30.00\nline 22.00 30.00\nstroke\nmove 20.00 28.00\nline 20.00 32.00\nstroke\n");
    EXPECT_EQ(draw(10), "move 20.00 30.00\nline 20.00 30.00\nstroke\n");
    const std::string star = draw(17);
    EXPECT_EQ(count(star, "move 20.00 30.00\n"), 5);
    EXPECT_NE(star.find("line 20.00 32.00\n"), std::string::npos);
    const std::string c = draw(1);
    EXPECT_EQ(c.substr(0, 17), "move 22.00 30.00\n");
    // Nineteen segments; the last one returns to the start point (22, 30).
    EXPECT_EQ(count(c, "line "), 19);
    EXPECT_EQ(c.substr(c.size() - 24), "line 22.00 30.00\nstroke\n");
}

TEST_F(Symbols, SignAsksForAFillOnlyOfClosedShapes) {
    for (int k : {3, 9, 1, 2, 40, 20}) {
        SCOPED_TRACE(k);
        const std::string t = draw(-k);
        EXPECT_EQ(count(t, "fill\n"), 1);
        // The first "fill" in the trace is the fill command itself, not part of a colour line.
        EXPECT_EQ(t.find("fill"), t.find("fill\n"));
    }
    for (int k = 10; k <= 17; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(draw(-k), draw(k));
    }
    // The mark of a filled circle 20 is stroked over the fill.
    const std::string t = draw(-20);
    // The last 48 characters: the stroke of the outline, then the centre dot as a zero-length
    // segment with its own stroke.
    EXPECT_EQ(t.substr(t.size() - 48), "stroke\nmove 20.00 30.00\nline 20.00 30.00\nstroke\n");
}

TEST_F(Symbols, UnknownTypesDrawNothingWithOneWarningPerCall) {
    for (int k : {18, 19, 24, 39, 41, -30}) {
        SCOPED_TRACE(k);
        plt2blk.isymbtype = k;
        const float x[3] = {0, 1, 2}, y[3] = {0, 0, 0};
        ussymbol(x, y, 3);
        EXPECT_EQ(trace(), "");
        // Three points but a single warning: the message is given once per call.
        EXPECT_EQ(count(out(), "UNKNOWN SYMBOL TYPE ="), 1);
    }
}

TEST_F(Symbols, EveryTypeMatchesItsGoldenTrace) {
    std::string all;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 40, -5, -23}) {
        all += "# type " + std::to_string(k) + "\n" + draw(k);
    }
    const std::string golden = std::string(VOK_SOURCE_DIR) + "/tests/plot/golden/symbols.trace";
    if (std::getenv("VOK_UPDATE_GOLDEN")) std::ofstream(golden) << all;  // after a reviewed change
    std::ifstream f(golden);
    std::stringstream want;
    want << f.rdbuf();
    EXPECT_EQ(all, want.str());
}

TEST_F(Symbols, NumberedSymbolsCentreTheirLabels) {
    float h = 0.5f;
    stextsize(h, 1);
    int j = 1;
    stextalign(j, 1);
    trace();
    plt2blk.isymbtype = 10;
    const float x = 1, y = 1;
    const int label = -12;
    ussymnb(&x, &y, &label, 1);
    const std::string t = trace();
    // A 0.24 cm label height is 2.4 pixels, and the font size is 0.8 of that, 1.92.
    EXPECT_NE(t.find("font Geneva 1.92\n"), std::string::npos);  // 0.6 x 0.4 cm
    // centred: 3 characters of 0.6 x 1.92 pixels, half the height of 2.4 pixels
    EXPECT_NE(t.find("text 18.27 28.80 0.0 '-12'\n"), std::string::npos);
    // The text height and alignment set before the call are restored after it.
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    EXPECT_EQ(plt2blk.justif, 1);
    // A count of 0 also leaves the text height as it was.
    ussymnb(&x, &y, &label, 0);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    // Labels of a tiny symbol keep the smallest text height.
    plt2blk.symbsize = 0.01f;
    ussymnb(&x, &y, &label, 1);
    // A font of 0.16 is a text height of 0.2 pixels, 0.02 cm, above 0.6 x 0.01 cm; this floor
    // prints no range message.
    EXPECT_NE(trace().find("font Geneva 0.16\n"), std::string::npos);
    EXPECT_EQ(out().find("OUT OF RANGE"), std::string::npos);
    // A long label is written whole.
    const int big = -2147483647;
    ussymnb(&x, &y, &big, 1);
    EXPECT_NE(trace().find("'-2147483647'"), std::string::npos);
}

TEST_F(Symbols, Settings) {
    int t = 0;
    ssymboltype(t, 102);
    std::string o = out();
    EXPECT_EQ(count(o, "\n"), 24);
    EXPECT_NE(o.find(" circle + ................. 23\n"), std::string::npos);
    keyboard("-4\n");
    t = 7;
    plt2blk.isymbtype = 3;
    // Mode 200 reads a type into t from the keyboard and leaves the stored type at 3.
    ssymboltype(t, 200);
    o = out();
    EXPECT_EQ(t, -4);
    EXPECT_EQ(plt2blk.isymbtype, 3);
    EXPECT_NE(o.find(" ready to set type =    7\n"), std::string::npos);
    EXPECT_EQ(o.find("currently stored type"), std::string::npos);
    t = 5;
    ssymboltype(t, 5);
    EXPECT_EQ(plt2blk.isymbtype, 1);
    EXPECT_NE(out().find(" INITIALISING SYMBOL TYPE =    1\n"), std::string::npos);
    float s = 2;
    // Mode 6 only prints its mode in the " inter =" line; the size stays at the fixture's 0.4.
    ssymbolsize(s, 6);
    EXPECT_NE(out().find(" inter =      6\n"), std::string::npos);
    EXPECT_EQ(plt2blk.symbsize, 0.4f);
    s = -1;
    // Mode 1 stores the value as given, even a negative size.
    ssymbolsize(s, 1);
    EXPECT_EQ(plt2blk.symbsize, -1);
    command_file("0.3\n");
    // Under a command file, mode 0 reads 0.3 without printing the size prompt.
    ssymbolsize(s, 0);
    EXPECT_EQ(plt2blk.symbsize, 0.3f);
    EXPECT_EQ(out().find("SYMBOL SIZE (cm):"), std::string::npos);
}

}  // namespace
}  // namespace vok::test

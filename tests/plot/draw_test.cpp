/*
 * Tests the drawing primitives against a recording device whose trace lists every call. There are
 * three coordinate forms: device pixels (de*), centimetres (cm*, at 10 pixels per cm) and user
 * units (us*, mapped through the transform set by sus2cm1). A line sets the stroke colour, then
 * moves, draws and strokes. A filled polygon fills a closed path in the fill colour and then
 * strokes the same path again. The pen path built by deplot stays open until the next primitive or
 * a width change strokes it. Long point lists are drawn in slices; polygons are never split.
 */
#include "plot/draw.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plot_fixture.hpp"

namespace vok::test {
namespace {

class Draw : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        plt2blk.ilinecolor = 2;  // red, 50 %
        plt2blk.ifillcolor = 8;  // grey, 80 %
        plt2blk.itextcolor = 4;  // blue, 50 %
        plt2blk.ifillstyle = 1;
        plt2blk.justif = -1;
        plt2blk.txtheight = 0.5f;
        intstextsize(0.5f);                                    // 4 pixels at 10 pixels per cm
        float x0 = 1, y0 = 2, xx = 1, xy = 0, yx = 0, yy = 1;  // user (0, 0) at (1 cm, 2 cm)
        // Mode 1 stores the transform, so user (0, 0) maps to (10, 20) pixels, as the user-form
        // traces below show.
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        trace();
    }
};

TEST_F(Draw, DeviceLineAndPolygon) {
    const float x[3] = {1, 3, 5}, y[3] = {2, 4, 2};
    deline(x, y, 3);
    // Line colour 2 is 50 % red, sent to the device as 0.500 on a 0 to 1 scale.
    EXPECT_EQ(trace(), "stroke_rgb 0.500 0.000 0.000\nmove 1.00 2.00\nline 3.00 4.00\nline 5.00 2.00\nstroke\n");
    deline(x, y, 1);  // one point: a path of zero length
    EXPECT_EQ(trace(), "stroke_rgb 0.500 0.000 0.000\nmove 1.00 2.00\nline 1.00 2.00\nstroke\n");
    deline(x, y, 0);
    EXPECT_EQ(trace(), "");
    // With fill style 1 the polygon is filled in colour 8 (0.800 grey) first and then outlined, so
    // the same closed path appears twice.
    depolygon(x, y, 3);
    EXPECT_EQ(trace(),
              "stroke_rgb 0.500 0.000 0.000\nfill_rgb 0.800 0.800 0.800\n"
              "move 1.00 2.00\nline 3.00 4.00\nline 5.00 2.00\nclose_path\nfill\n"
              "move 1.00 2.00\nline 3.00 4.00\nline 5.00 2.00\nclose_path\nstroke\n");
    plt2blk.ifillstyle = 0;
    depolygon(x, y, 3);
    EXPECT_EQ(trace(),
              "stroke_rgb 0.500 0.000 0.000\nmove 1.00 2.00\nline 3.00 4.00\nline 5.00 2.00\nclose_path\nstroke\n");
    // Black and white: the device keeps its colours.
    plt2blk.icolorplot = 0;
    plt2blk.ifillstyle = 1;
    // In black and white no colour command is sent at all, and two points are enough to make a
    // closed path.
    depolygon(x, y, 2);
    EXPECT_EQ(trace(),
              "move 1.00 2.00\nline 3.00 4.00\nclose_path\nfill\nmove 1.00 2.00\nline 3.00 "
              "4.00\nclose_path\nstroke\n");
}

TEST_F(Draw, PenPathIsStrokedByTheNextPrimitive) {
    // Pen 0 moves and pen 1 draws. The path is not stroked here; the following deline first
    // strokes it and then sets its own colour.
    deplot(1, 1, 0);
    deplot(2, 1, 1);
    plt2blk.ilinecolor = 3;  // the path keeps the colour of its move
    deplot(2, 2, 1);
    EXPECT_EQ(trace(), "stroke_rgb 0.500 0.000 0.000\nmove 1.00 1.00\nline 2.00 1.00\nline 2.00 2.00\n");
    const float x[2] = {0, 1}, y[2] = {0, 0};
    deline(x, y, 2);
    EXPECT_EQ(trace(), "stroke\nstroke_rgb 0.000 0.500 0.000\nmove 0.00 0.00\nline 1.00 0.00\nstroke\n");
    // A draw with no path: a warning, and the path starts there.
    deplot(5, 5, 1);
    EXPECT_NE(out().find("Path begins with Draw instead of Move"), std::string::npos);
    EXPECT_EQ(trace(), "stroke_rgb 0.000 0.500 0.000\nmove 5.00 5.00\nline 5.00 5.00\n");
    // Pen 2 is not a pen code: a message is printed and nothing is drawn.
    deplot(6, 6, 2);
    EXPECT_NE(out().find(" deplot called with ipen =      2"), std::string::npos);
    EXPECT_EQ(trace(), "");
    // A width change strokes the pending path before the new width is applied, which leaves no
    // path pending.
    intslinewidth(0.3f);
    EXPECT_EQ(trace(), "stroke\nline_width 1.00\n");
    EXPECT_EQ(view.pathpending, 0);
}

TEST_F(Draw, TextAlignment) {
    // The recording device measures 0.6 of the font size (4 pixels) per character.
    struct Case {
        int justif;
        const char* text;
        const char* trace;
    } cases[] = {
        {1, "AB", "text 100.00 100.00 0.0 'AB'"},
        {-6, "  AB  ", "text 97.60 97.50 0.0 'AB'"},     // centred, baseline h/2 below
        {6, "  AB  ", "text 92.80 97.50 0.0 '  AB  '"},  // blanks count in the width
        {11, "AB", "text 95.20 95.00 0.0 'AB'"},
        {-3, "   ", "text 97.60 100.00 0.0 ' '"},  // a blank text keeps one blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justif);
        plt2blk.justif = c.justif;
        detext2(100, 100, c.text);
        EXPECT_EQ(trace(), std::string("stroke_rgb 0.000 0.000 0.500\nfill_rgb 0.000 0.000 0.500\n") + c.trace + "\n");
    }
    plt2blk.justif = 1;
    // Text longer than 199 characters is cut to 199 before it reaches the device.
    detext2(0, 0, std::string(250, 'x'));
    EXPECT_NE(trace().find(" '" + std::string(199, 'x') + "'\n"), std::string::npos);
}

TEST_F(Draw, UserAndCentimetreForms) {
    const float x[2] = {0, 1}, y[2] = {0, 1};
    usline(x, y, 2);
    EXPECT_EQ(trace(), "stroke_rgb 0.500 0.000 0.000\nmove 10.00 20.00\nline 20.00 30.00\nstroke\n");
    cmline(x, y, 2);
    EXPECT_EQ(trace(), "stroke_rgb 0.500 0.000 0.000\nmove 0.00 0.00\nline 10.00 10.00\nstroke\n");
    ustext2(1, 1, "N");
    EXPECT_NE(trace().find("text 20.00 30.00 0.0 'N'"), std::string::npos);
    cmtext2(1, 1, "N");
    EXPECT_NE(trace().find("text 10.00 10.00 0.0 'N'"), std::string::npos);
    usplot(0, 0, 0);
    usplot(1, 0, 1);
    endpath();
    EXPECT_EQ(trace(), "stroke_rgb 0.500 0.000 0.000\nmove 10.00 20.00\nline 20.00 20.00\nstroke\n");
    plt2blk.ifillstyle = 0;
    uspolygon(x, y, 2);
    cmpolygon(x, y, 2);
    EXPECT_EQ(trace(),
              "stroke_rgb 0.500 0.000 0.000\nmove 10.00 20.00\nline 20.00 30.00\nclose_path\nstroke\n"
              "stroke_rgb 0.500 0.000 0.000\nmove 0.00 0.00\nline 10.00 10.00\nclose_path\nstroke\n");
}

TEST_F(Draw, EraseIsWhiteInColourAndInBlackAndWhite) {
    const std::string rect =
        "move 10.00 20.00\nline 30.00 20.00\nline 30.00 40.00\nline 10.00 40.00\nclose_path\nfill\n";
    cmerase(1, 2, 3, 4);
    EXPECT_EQ(trace(), "fill_rgb 1.000 1.000 1.000\n" + rect + "fill_rgb 0.800 0.800 0.800\n");
    plt2blk.icolorplot = 0;
    cmerase(1, 2, 3, 4);
    EXPECT_EQ(trace(), "fill_rgb 1.000 1.000 1.000\n" + rect + "fill_rgb 0.000 0.000 0.000\n");
}

// Counts the trace lines that begin with a given prefix, reading line by line up to each newline.
int count_lines(const std::string& t, const std::string& start) {
    int n = 0;
    for (std::size_t p = 0; p < t.size();) {
        std::size_t e = t.find('\n', p);
        if (t.compare(p, start.size(), start) == 0) ++n;
        p = e + 1;
    }
    return n;
}

// Lines are drawn in slices of at most 501 points that share their end points. So 501 points make
// one path and 502 make two, and the total number of segments is always n - 1; a single point
// still gives one zero-length segment. A polygon is one fill path plus one stroke path whatever
// its length.
TEST_F(Draw, LongListsSliceLinesAndKeepPolygonsWhole) {
    struct Case {
        int n, paths;
    } cases[] = {{1, 1}, {501, 1}, {502, 2}, {1001, 2}, {1002, 3}, {1200, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<float> x(static_cast<std::size_t>(c.n)), y(x.size());
        for (int i = 0; i < c.n; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(i);
        usline(x.data(), y.data(), c.n);
        const std::string t = trace();
        EXPECT_EQ(count_lines(t, "move"), c.paths);
        EXPECT_EQ(count_lines(t, "line"), std::max(1, c.n - 1));  // slices share their end points
        plt2blk.ifillstyle = 1;
        uspolygon(x.data(), y.data(), c.n);
        const std::string p = trace();
        EXPECT_EQ(count_lines(p, "move"), 2);  // one path filled, one stroked
        EXPECT_EQ(count_lines(p, "close_path"), 2);
        EXPECT_EQ(out().find("WARNING"), std::string::npos);
    }
    // A count of zero or below draws nothing and prints no warning.
    float z = 0;
    usline(&z, &z, 0);
    uspolygon(&z, &z, -1);
    EXPECT_EQ(trace(), "");
    EXPECT_EQ(out(), "");
}

// buffer2 copies up to 501 points, starting at the 1-based index is, then sets is to the last
// point it copied. The next slice therefore starts on that same point: 1 to 501, 501 to 1001, then
// 1001 to 1200, which is 200 points.
TEST_F(Draw, BufferSlicesShareTheirEndPoints) {
    std::vector<float> x(1200), y(1200);
    for (int i = 0; i < 1200; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    float xb[501], yb[501];
    int is = 1, nout = 0;
    const int want[][3] = {{501, 1, 501}, {501, 501, 1001}, {200, 1001, 1200}};
    for (const auto& w : want) {
        buffer2(xb, yb, 501, nout, x.data(), y.data(), 1200, is);
        EXPECT_EQ(nout, w[0]);
        EXPECT_EQ(xb[0], static_cast<float>(w[1]));
        EXPECT_EQ(is, w[2]);
    }
    is = 1;
    buffer2(xb, yb, 501, nout, x.data(), y.data(), 0, is);
    // A start index past the end of the list prints a warning.
    EXPECT_NE(out().find("is =  1 > nx = 0"), std::string::npos);
}

// With no device attached nothing is recorded, but the width is still stored in view.linewidth_de.
TEST_F(Draw, NothingIsDrawnWithoutADevice) {
    plot_set_device(nullptr);
    const float x[2] = {0, 1};
    usline(x, x, 2);
    uspolygon(x, x, 2);
    ustext2(0, 0, "x");
    usplot(0, 0, 0);
    intslinewidth(2);
    EXPECT_EQ(dev.trace(), "");
    EXPECT_EQ(view.linewidth_de, 2);
}

}  // namespace
}  // namespace vok::test

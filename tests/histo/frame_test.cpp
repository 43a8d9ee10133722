#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "histo/draw.hpp"
#include "histo/draw_fixture.hpp"
#include "plot/attributes.hpp"
#include "plot/cairo_device.hpp"
#include "plot/draw.hpp"

namespace vok {
namespace {

using test::count;
using test::HistoDrawTest;

class FrameTest : public HistoDrawTest {
  protected:
    // The polylines recorded since the last call: each as its list of points
    // (device pixels).
    std::vector<std::vector<std::pair<float, float>>> lines() {
        std::vector<std::vector<std::pair<float, float>>> r;
        std::istringstream in(shapes());
        for (std::string l; std::getline(in, l);) {
            std::istringstream w(l);
            std::string op;
            float x = 0, y = 0;
            w >> op >> x >> y;
            if (op == "move") r.emplace_back();
            if (op == "move" || op == "line") r.back().emplace_back(x, y);
        }
        return r;
    }
};

TEST_F(FrameTest, YTickIntervalFromTheYRange) {
    struct Case {
        float ymax;
        int tick;
    };
    blkhst8.ipltypehst0(2) = 0;  // rejected type: the interval is stored all the same
    for (const Case& c : {Case{5, 1}, Case{6, 5}, Case{26, 10}, Case{251, 100}, Case{30000, 10000}, Case{50000, 10000},
                          Case{240000, 50000}, Case{500000, 100000}, Case{3.0e6f, 1000000}, Case{2.0e9f, 500000000}}) {
        SCOPED_TRACE(c.ymax);
        blkhst8.ymaxhst0(2) = c.ymax;
        blkhst8.nylabhst0(2) = 7;
        hstfrmplt(2);
        EXPECT_EQ(blkhst8.nytichst0(2), c.tick);
        EXPECT_EQ(blkhst8.nylabhst0(2), 1);
    }
    EXPECT_EQ(shapes(), "");
    EXPECT_EQ(count(out(), " is outside [   1 ,   9 ]\n ==> NO ACTION\n"), 10);
}

TEST_F(FrameTest, FullTurnRoseFrame) {
    // Strike axis: 0 to 360 in 72 bins, 3 bins per major tick; y up to 20.
    axis(4, 4, 0.0f, 360.0f, 72);
    blkhst8.nxtichst0(4) = 3;
    blkhst8.ymaxhst0(4) = 20.0f;
    blkhst8.ipltypehst0(4) = 5;
    for (int k = 1; k <= 8; ++k) blkhst8.onlabelhst0(k, 4) = false;
    hstfrmplt(4);
    const auto l = lines();
    ASSERT_EQ(l.size(), 4u + 24u + 48u + 1u);
    const float radii[] = {5, 10, 15, 20};
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(l[k].size(), 90u);
        EXPECT_NEAR(l[k][0].first, radii[k] * 10, 0.01);  // starts on the +x side
        EXPECT_NEAR(l[k][0].second, 0.0, 0.01);
        EXPECT_EQ(l[k][0], l[k][89]);
    }
    // x = 0 points up, x = 90 (the 7th major tick) to the right; majors reach 1.08 R, minors 1.05 R.
    EXPECT_NEAR(l[4][0].first, 0, 0.01);
    EXPECT_NEAR(l[4][0].second, 204, 0.01);
    EXPECT_NEAR(l[4][1].second, 216, 0.01);
    EXPECT_NEAR(l[5][1].second * 0 + std::hypot(l[5][1].first, l[5][1].second), 210, 0.01);
    EXPECT_NEAR(l[4 + 6 * 3][1].first, 216, 0.01);
    EXPECT_NEAR(l.back()[1].second, 216, 0.01);  // the last bound, on top of the first
}

TEST_F(FrameTest, QuarterSectorsAndTheirTicks) {
    // Dip axis: 0 to 90 in 18 bins, 4 per major tick; y 0 to 1: the outer ring only.
    axis(5, 5, 0.0f, 90.0f, 18);
    blkhst8.nxtichst0(5) = 4;
    blkhst8.ymaxhst0(5) = 1.0f;
    for (int k = 1; k <= 8; ++k) blkhst8.onlabelhst0(k, 5) = false;
    struct Case {
        int type;
        std::pair<float, float> first, last;
    };
    for (const Case& c : {Case{5, {0, 10}, {10, 0}}, Case{2, {10, 0}, {0, 10}}}) {
        SCOPED_TRACE(c.type);
        blkhst8.ipltypehst0(5) = c.type;
        hstfrmplt(5);
        const auto l = lines();
        ASSERT_EQ(l[0].size(), 90u);
        EXPECT_NEAR(l[0][0].first, c.first.first, 0.01);
        EXPECT_NEAR(l[0][0].second, c.first.second, 0.01);
        EXPECT_NEAR(l[0][87].first, c.last.first, 0.01);
        EXPECT_NEAR(l[0][87].second, c.last.second, 0.01);
        EXPECT_EQ(l[0][88], std::make_pair(0.0f, 0.0f));
        EXPECT_EQ(l[0][89], l[0][0]);
        // Majors at bounds 1, 5, 9, 13, 17 with 3 minors each where bounds
        // exist (only 18 and 19 after 17), then the last bound.
        EXPECT_EQ(l.size(), 1u + 5u + 3u * 4u + 2u + 1u);
    }
}

// A corner has the room of ten characters: a longer label is written whole
// in a smaller height, not cut.
TEST_F(FrameTest, RoseCornerLabelsReadWhole) {
    blkhst8.ipltypehst0(5) = 5;
    blkhst8.ymaxhst0(5) = 10.0f;
    blkhst8.labelhst0(5, 5) = "X-undefined";
    blkhst8.labelhst0(2, 5) = "A rather long top label";
    blkhst8.onlabelhst0(2, 5) = true;
    blkhst8.onlabelhst0(8, 5) = false;
    hstfrmplt(5);
    const std::string tr = dev.trace();
    const std::size_t whole = tr.find("'X-undefined'");
    ASSERT_NE(whole, std::string::npos) << tr;
    // The font of a text: the last one set before it.
    const auto font_of = [&tr](std::size_t at) {
        const std::size_t f = tr.rfind("font ", at);
        return f == std::string::npos ? 0.0f : std::stof(tr.substr(tr.find(' ', f + 5) + 1));
    };
    const std::size_t side = tr.find("'Horizontal'");
    ASSERT_NE(side, std::string::npos);
    // Eleven characters in the width of ten of the frame's labels.
    EXPECT_NEAR(11.0f * font_of(whole), 10.0f * font_of(side), 0.05f) << tr;
    EXPECT_NE(tr.find("'A rather long top label'"), std::string::npos);
    EXPECT_NE(tr.find("'Horizontal'"), std::string::npos);
    EXPECT_EQ(tr.find("'N'"), std::string::npos);  // label 8 switched off
}

TEST_F(FrameTest, XYBoxAnnotatedByTheAxisAndTheYRange) {
    // Dip histogram: 0 to 90 in 18 bins, 2 bins per tick, a number every 3rd
    // tick; y 0 to 3.
    blkhst8.ymaxhst0(5) = 3.0f;
    float x0 = 0, y0 = 0, xl = 9, yl = 6, x1 = 0, x2 = 90, y1 = 0, y2 = 3;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, iso, 1);
    dev.clear();
    hstfrmplt(5);
    std::vector<std::string> texts;
    std::istringstream in(dev.trace());
    for (std::string l; std::getline(in, l);)
        if (l.rfind("text", 0) == 0) texts.push_back(l.substr(l.find('\'')));
    EXPECT_EQ(texts, (std::vector<std::string>{"'0.0'", "'30.0'", "'60.0'", "'90.0'", "'Dip or Plunge'", "'0'", "'1'",
                                               "'2'", "'3'", "'N'", "'0'", "'1'", "'2'", "'3'"}));
    // A box of no height is drawn one count high.
    blkhst8.ymaxhst0(5) = 0.0f;
    dev.clear();
    hstfrmplt(5);
    EXPECT_NE(dev.trace().find("'1'"), std::string::npos);
    EXPECT_EQ(blkhst8.nytichst0(5), 1);
}

// A recording device that measures texts as the device of the PDF and PNG
// pages does, with the glyphs of its font.
class GlyphMeasured : public RecordingDevice {
  public:
    float text_width(std::string_view s, float size) override { return glyphs_.text_width(s, size); }

  private:
    CairoDevice glyphs_;
};

// The x numbers of the misfit axis (0 to 180 in 90 bins, a tick every 15
// bins, 30 degrees, a number at each) in boxes of several widths, measured
// by the recording device's estimate and by glyphs: every number that the
// box has room for, else every second tick's, else the two ends', else the
// two ends smaller; never two closer than a blank.  The glyphs of the
// numbers are narrower than the estimate: a box 5.2 cm wide holds all seven
// of them.
TEST_F(FrameTest, XNumbersKeepABlankApartAsTheDeviceMeasuresThem) {
    const std::vector<std::string> all = {"0.0", "30.0", "60.0", "90.0", "120.0", "150.0", "180.0"},
                                   second = {"0.0", "60.0", "120.0", "180.0"}, ends = {"0.0", "180.0"};
    struct Case {
        float width;  // cm
        std::vector<std::string> estimated, glyphs;
        bool smaller;
    };
    const Case cases[] = {{9.0f, all, all, false},
                          {5.2f, second, all, false},
                          {3.5f, second, second, false},
                          {0.8f, ends, ends, false},
                          {0.5f, ends, ends, true}};
    axis(1, 1, 0.0f, 180.0f, 90);
    blkhst8.nxtichst0(1) = 15;
    blkhst8.nxlabhst0(1) = 1;
    blkhst8.ymaxhst0(1) = 5.0f;
    float h = 0.4f;
    stextsize(h, 1);
    GlyphMeasured glyphs;
    for (const Case& c : cases) {
        for (RecordingDevice* d : {static_cast<RecordingDevice*>(&dev), static_cast<RecordingDevice*>(&glyphs)}) {
            SCOPED_TRACE(std::to_string(c.width) + (d == &dev ? " cm, estimated" : " cm, glyphs"));
            plot_set_device(d);
            float x0 = 0, y0 = 0, xl = c.width, yl = 6, x1 = 0, x2 = 180, y1 = 0, y2 = 5;
            int iso = 0;
            sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, iso, 1);
            d->clear();
            hstfrmplt(1);
            // The x numbers (one decimal) and their sizes; the y numbers' size.
            struct Number {
                std::string s;
                float x, size;
            };
            std::vector<Number> x;
            float size = 0.0f, ysize = 0.0f;
            for (const std::string& l : d->lines()) {
                if (l.rfind("font ", 0) == 0) size = std::stof(l.substr(l.rfind(' ') + 1));
                if (l.rfind("text ", 0) != 0) continue;
                const std::string s = l.substr(l.find('\'') + 1, l.size() - l.find('\'') - 2);
                if (s.find('.') != std::string::npos)
                    x.push_back({s, std::stof(l.substr(5)), size});
                else if (s == "0")
                    ysize = size;
            }
            std::vector<std::string> numbers;
            for (const Number& n : x) numbers.push_back(n.s);
            EXPECT_EQ(numbers, d == &dev ? c.estimated : c.glyphs);
            ASSERT_FALSE(x.empty());
            EXPECT_EQ(x[0].size < ysize, c.smaller) << x[0].size << " " << ysize;
            for (std::size_t i = 1; i < x.size(); ++i) {
                const float gap = x[i].x - (x[i - 1].x + d->text_width(x[i - 1].s, x[i - 1].size));
                EXPECT_GE(gap, d->text_width(" ", x[i].size) - 0.02f) << x[i - 1].s << " " << x[i].s;
            }
        }
    }
    plot_set_device(&dev);
}

TEST_F(FrameTest, ABadNumberDrawsNothing) {
    hstfrmplt(0);
    EXPECT_EQ(shapes(), "");
    EXPECT_NE(out().find("==> NO ACTION"), std::string::npos);
}

}  // namespace
}  // namespace vok

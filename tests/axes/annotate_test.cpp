#include "axes/annotate.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "axes/framed.hpp"
#include "axes_fixture.hpp"
#include "plot/transform.hpp"

namespace vok::test {
namespace {

using Annotate = AxesTest;

// A horizontal axis 10 cm long at y = 5 cm, ticks up, numbers above.
std::string draw(Annotate*, float wau1, float wau2, float waud, int nsub, int nawdig = 0, int nlab = 1) {
    cmaxis11(0, 5, 10, 5, 90, nsub, nlab, wau1, wau2, waud, nawdig, 1.0f, 2, "  Title  ");
    return "";
}

TEST_F(Annotate, TicksSubTicksAndNumbers) {
    draw(this, 0, 10, 2, 5);
    std::string t = trace();
    auto p = polylines(t);
    ASSERT_EQ(p.size(), 1u + 6u + 5u * 4u);  // axis, ticks, sub-ticks (none after the last)
    EXPECT_EQ(p[0], (Poly{{0, 50}, {100, 50}}));
    EXPECT_EQ(p[1], (Poly{{0, 50}, {0, 54}}));  // tick 0.4 cm up
    EXPECT_EQ(p[2], (Poly{{4, 50}, {4, 52}}));  // first sub-tick, half as long
    auto tx = texts(t);
    ASSERT_EQ(tx.size(), 7u);
    const char* want[] = {"0", "2", "4", "6", "8", "10", "Title"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(tx[static_cast<size_t>(i)].s, want[i]);
    EXPECT_EQ(out(), "");
    // The text attributes of entry are back.
    float h = 0, a = 1;
    int j = 0;
    stextsize(h, 3);
    stextangle(a, 3);
    stextalign(j, 3);
    EXPECT_FLOAT_EQ(h, 0.3f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(j, -1);
}

TEST_F(Annotate, PartialLastIntervalCarriesSubTicksOnly) {
    draw(this, 0, 10, 3, 3);
    auto p = polylines(trace());
    // axis, 4 ticks at 0, 3, 6, 9 (0, 3, 6, 9 cm), 2 sub-ticks after each of
    // the first three, one after the last at 10 cm.
    ASSERT_EQ(p.size(), 1u + 4u + 3u * 2u + 1u);
    EXPECT_EQ(p[1 + 3 * 3].front().first, 90.0f);
    EXPECT_NEAR(p.back().front().first, 100.0f, 0.01);
}

TEST_F(Annotate, DegenerateRanges) {
    struct Case {
        float w1, w2, wd;
        int nsub;
        size_t lines;
        const char* message;
        const char* first_number;
    } cases[] = {
        {0, 5, 0, 1, 3, "=> RESET increment =     5.000", "0"},        // one interval: two ticks
        {10, 0, 2, 1, 7, "=> RESET increment =    -2.000", "10"},      // increment turned round
        {10, 0, -2, 1, 7, nullptr, "10"},                              // reverse axis
        {3, 3, 1, 5, 1, "=> SKIPPING TICS", "Title"},                  // equal bounds: line and title
        {3, 3, 0, 5, 1, "=> SKIPPING TICS", "Title"},                  // and no increment either
        {0, 1, 0.0001f, 1, 1 + 1000, "=> RESET to   1000", "0"},       // 10001 ticks capped
        {0, 1, 0.5f, 500, 1 + 3 + 2 * 99, "=> RESET to    100", "0"},  // sub-intervals capped
        {0, 10, 5, 0, 4, nullptr, "0"},                                // no sub-ticks
    };
    for (const auto& c : cases) {
        draw(this, c.w1, c.w2, c.wd, c.nsub);
        std::string t = trace();
        EXPECT_EQ(polylines(t).size(), c.lines) << c.w1 << " " << c.w2 << " " << c.wd;
        std::string o = out();
        if (c.message)
            EXPECT_NE(o.find(c.message), std::string::npos) << o;
        else
            EXPECT_EQ(o, "");
        EXPECT_EQ(texts(t).front().s, c.first_number);
    }
}

TEST_F(Annotate, NumbersAndLabelInterval) {
    cmaxis01(0, 0, 10, 0, 90, 1, 2.5f, -2.5f, -5, 0, 1.0f, 2, "x");
    auto tx = texts(trace());
    EXPECT_EQ(tx[0].s, "2");
    EXPECT_EQ(tx[1].s, "-2");
    cmaxis11(0, 0, 10, 0, 90, 1, 5, 0, 11, 1, 0, 1.0f, 2, "x");  // 12 ticks, numbers at 1, 6, 11
    tx = texts(trace());
    ASSERT_EQ(tx.size(), 4u);
    EXPECT_EQ(tx[2].s, "10");
    cmaxis11(0, 0, 10, 0, 90, 1, 0, 0, 2, 1, -3, 1.0f, 2,
             "x");  // label interval 0 counts as 1, digits -3 as 0
    tx = texts(trace());
    ASSERT_EQ(tx.size(), 4u);
    EXPECT_EQ(tx[1].s, "1");
    cmaxis11(0, 0, 10, 0, 90, 1, 1, 0, 1, 0.5f, 2, 1.0f, 2, "x");
    EXPECT_EQ(texts(trace())[1].s, "0.50");
}

TEST_F(Annotate, VerticalAxisTicksPointLeftWithNumbersEndingAtAnchor) {
    cmaxis01(5, 0, 5, 10, 90, 1, 0, 10, 5, 0, 1.0f, 1, "y");
    std::string t = trace();
    auto p = polylines(t);
    EXPECT_EQ(p[1], (Poly{{50, 0}, {46, 0}}));
    for (const auto& tx : texts(t)) EXPECT_LT(tx.x, 46.0f) << tx.s;
    cmaxis01(5, 0, 5, 10, -90, 1, 0, 10, 5, 0, 1.0f, 1, "y");
    t = trace();
    EXPECT_EQ(polylines(t)[1], (Poly{{50, 0}, {54, 0}}));
    EXPECT_GT(texts(t)[0].x, 54.0f);
}

TEST_F(Annotate, TickLessAxisReportsNoTickmarks) {
    const float o[2] = {0, 0}, d[2] = {1, 0}, v[2] = {0, 1};
    cmtic2(o, d, v, 0.5f, 0, 2, 0);
    EXPECT_NE(out().find("ntics =      0 < 1 ==> NO TICKMARKS"), std::string::npos);
    EXPECT_EQ(trace(), "");
}

// ---- framed plots ----------------------------------------------------------

using Framed = AxesTest;

AxisAnnot annot(const char* title, int nsub = 1) {
    return AxisAnnot{0, 10, 5, title, 0, 0.5f, nsub, 1};
}

// Every tick of a frame lies outside the frame [xa, xb] x [ya, yb] (device
// units): no line other than the sides enters its interior.
void expect_ticks_out(const std::vector<Poly>& p, float xa, float xb, float ya, float yb) {
    for (const auto& l : p)
        for (const auto& q : l) {
            bool inside =
                q.first > xa + 0.01f && q.first < xb - 0.01f && q.second > ya + 0.01f && q.second < yb - 0.01f;
            EXPECT_FALSE(inside) << q.first << " " << q.second;
        }
}

TEST_F(Framed, PlainFrameAndMarkLines) {
    usbax6(-5, 5, 0, 10, annot("X"), annot("Y"), 1, 0, 0, 0, 0);
    std::string t = trace();
    auto p = polylines(t);
    ASSERT_EQ(p.size(), 5u);  // four sides, the line X = 0 only
    EXPECT_EQ(p[4], (Poly{{0, 0}, {0, 100}}));
    EXPECT_TRUE(texts(t).empty());
    usbax6(5, -5, 0, 10, annot("X"), annot("Y"), 1, 0, 0, 0, 0);
    EXPECT_EQ(polylines(trace()).size(), 4u);  // a reverse range has no mark line
}

TEST_F(Framed, TicksPointOutOfTheFrameInEveryCase) {
    struct Case {
        float x1, x2, y1, y2;
    } cases[] = {{0, 10, 0, 10}, {10, 0, 0, 10}, {0, 10, 10, 0}, {10, 0, 10, 0}};
    for (int flip = 0; flip < 2; ++flip) {
        float x0 = 2, y0 = 2, xx = 1, xy = 0, yx = 0, yy = flip ? -1.0f : 1.0f;
        if (flip) y0 = 14;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        for (const auto& c : cases) {
            usbax6(c.x1, c.x2, c.y1, c.y2, annot("X", 2), annot("Y", 2), 0, 1, 1, 1, 1);
            float ya = flip ? 40.0f : 20.0f;
            expect_ticks_out(polylines(trace()), 20, 120, ya, ya + 100);
            EXPECT_EQ(out(), "");
        }
    }
}

// Horizontal extents [x0, x1] of the texts of a trace (device units), with
// the recording device's width estimate of 0.6 of the font size per character.
struct Extent {
    float x0, x1, y;
    std::string s;
};
std::vector<Extent> extents(const std::string& trace) {
    std::vector<Extent> out;
    std::istringstream in(trace);
    std::string line;
    float font = 0;
    while (std::getline(in, line)) {
        if (line.rfind("font Geneva ", 0) == 0) font = std::stof(line.substr(12));
        if (line.rfind("text ", 0) != 0) continue;
        const auto q = line.find('\'');
        Extent e{};
        std::sscanf(line.c_str(), "text %f %f", &e.x0, &e.y);
        e.s = line.substr(q + 1, line.size() - q - 2);
        e.x1 = e.x0 + 0.6f * font * static_cast<float>(e.s.size());
        out.push_back(e);
    }
    return out;
}

// Numbers kept apart (cmaxis11 with apart, numbers along the axis): where
// they would come within a blank of each other, a number goes to every
// second, third ... multiple of the label interval, the smallest that keeps
// them apart; where the two that remain would still meet, they are written
// smaller.  Numbers that keep apart as given are drawn exactly as without.
TEST_F(Annotate, NumbersAlongTheAxisKeepABlankApart) {
    struct Case {
        const char* what;
        float x2, y2;  // the axis from (0, 0) cm to here
        int nlab;
        float w1, w2, wd;
        int dig;
        std::vector<std::string> numbers;
        bool smaller;
    };
    const Case cases[] = {
        {"numbers that fit", 10, 0, 1, 0, 10, 2, 0, {"0", "2", "4", "6", "8", "10"}, false},
        {"every second", 10, 0, 1, 0, 180, 30, 1, {"0.0", "60.0", "120.0", "180.0"}, false},
        {"multiples of the interval", 10, 0, 2, 0, 180, 15, 1, {"0.0", "60.0", "120.0", "180.0"}, false},
        {"a backward axis", -10, 0, 1, 180, 0, -30, 1, {"180.0", "120.0", "60.0", "0.0"}, false},
        {"two that still meet", 2.5f, 0, 1, 1000, 2000, 1000, 1, {"1000.0", "2000.0"}, true},
        {"upright numbers up an axis", 0, 10, 1, 0, 100, 5, 0, {"0", "15", "30", "45", "60", "75", "90"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cmaxis11(0, 0, c.x2, c.y2, -90, 1, c.nlab, c.w1, c.w2, c.wd, c.dig, 1.0f, 2, "", false);
        const std::string as_given = trace();
        cmaxis11(0, 0, c.x2, c.y2, -90, 1, c.nlab, c.w1, c.w2, c.wd, c.dig, 1.0f, 2, "", true);
        const std::string t = trace();
        const auto e = extents(t);
        std::vector<std::string> numbers;
        for (const auto& x : e) numbers.push_back(x.s);
        EXPECT_EQ(numbers, c.numbers);
        if (&c == &cases[0]) {
            EXPECT_EQ(t, as_given);
        }
        // The size of the numbers: the last font set before the first.
        const auto size_of = [](const std::string& tr) {
            const std::size_t f = tr.rfind("font ", tr.find("text "));
            return std::stof(tr.substr(tr.rfind(' ', tr.find('\n', f)) + 1));
        };
        const float size = size_of(t);
        EXPECT_EQ(size < size_of(as_given), c.smaller) << size;
        const float blank = 0.6f * size;
        for (std::size_t i = 1; i < e.size(); ++i) {
            const Extent &a = c.x2 >= 0 ? e[i - 1] : e[i], &b = c.x2 >= 0 ? e[i] : e[i - 1];
            if (c.y2 == 0) {
                EXPECT_GE(b.x0 - a.x1, blank - 0.01f) << a.s << " " << b.s;
            } else {
                EXPECT_GE(e[i].y - e[i - 1].y - size, blank - 0.01f) << e[i - 1].s << " " << e[i].s;
            }
        }
        EXPECT_EQ(out(), "");
    }
    // On an axis a fifth of a millimetre long the two ends are written in the least
    // text height, without a box.
    cmaxis11(0, 0, 0.02f, 0, -90, 1, 1, 1000, 2000, 1000, 1, 1.0f, 2, "", true);
    const std::string t = trace();
    EXPECT_EQ(texts(t).size(), 2u);
    EXPECT_NE(t.find("font Geneva 0.16\n"), std::string::npos) << t;  // 0.02 cm
    EXPECT_EQ(out(), "");
}

TEST_F(Framed, SideTitlesClearTheNumbersAndBreakWhenLong) {
    // Both vertical sides annotated with wide numbers and a long title.
    const AxisAnnot y{-1000, 1000, 500, "Average misfit angle (deg)", 1, 0.5f, 1, 1};
    usbax6(0, 10, 0, 10, annot("X"), y, 0, 0, 0, 1, 1);
    const auto tx = extents(trace());
    float left_numbers = 1e9f, right_numbers = -1e9f;
    std::string title;
    for (const auto& e : tx) {
        if (e.s.find_first_not_of("-0123456789.") == std::string::npos) {
            if (e.x1 <= 0.01f) left_numbers = std::min(left_numbers, e.x0);
            if (e.x0 >= 99.99f) right_numbers = std::max(right_numbers, e.x1);
        }
    }
    int left_lines = 0;
    for (const auto& e : tx) {
        if (e.s.find_first_not_of("-0123456789.") == std::string::npos) continue;
        EXPECT_LE(e.x1 - e.x0, 20.01f) << e.s;  // at most 2 cm a line
        if (e.x1 <= 0.0f) {
            EXPECT_LT(e.x1, left_numbers) << e.s;
            title += (left_lines++ ? " " : "") + e.s;
        } else {
            EXPECT_GT(e.x0, right_numbers) << e.s;
        }
    }
    EXPECT_EQ(title, "Average misfit angle (deg)");
    EXPECT_GT(left_lines, 1);
}

TEST_F(Framed, OppositeSidesShareOneTitleBelowAndLeft) {
    // All four sides annotated, every direction of ranges and of the page's
    // y axis: numbers on all four sides, each title once, below the frame
    // and left of it, or right of it when the frame asks for its y title on
    // the right (a frame whose left side faces another figure's labels).
    struct Case {
        float x1, x2, y1, y2;
    } cases[] = {{0, 10, 0, 10}, {10, 0, 0, 10}, {0, 10, 10, 0}, {10, 0, 10, 0}};
    for (int flip = 0; flip < 2; ++flip) {
        float x0 = 2, y0 = flip ? 14.0f : 2.0f, xx = 1, xy = 0, yx = 0, yy = flip ? -1.0f : 1.0f;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        const float ya = flip ? 40.0f : 20.0f;  // frame: x 20..120, y ya..ya + 100 (device units)
        for (const bool title_right : {false, true})
            for (const auto& c : cases) {
                SCOPED_TRACE(::testing::Message() << flip << " " << title_right << " " << c.x1 << " " << c.y1);
                usbax6(c.x1, c.x2, c.y1, c.y2, annot("X", 2), annot("Y", 2), 0, 1, 1, 1, 1, title_right);
                int nx = 0, ny = 0, above = 0, below = 0, left = 0, right = 0;
                float right_numbers = -1e9f;
                std::vector<Extent> titles;
                for (const auto& e : extents(trace())) {
                    if (e.s == "X") {
                        ++nx;
                        EXPECT_LT(e.y, ya);
                    } else if (e.s == "Y") {
                        ++ny;
                        titles.push_back(e);
                    } else {
                        above += e.y > ya + 100.0f;
                        below += e.y < ya;
                        left += e.x1 < 20.0f;
                        right += e.x0 > 120.0f;
                        if (e.x0 > 120.0f) right_numbers = std::max(right_numbers, e.x1);
                    }
                }
                for (const auto& e : titles) {
                    if (title_right)
                        EXPECT_GT(e.x0, right_numbers);  // beyond the right side's numbers
                    else
                        EXPECT_LT(e.x1, 20.0f);
                }
                EXPECT_EQ(nx, 1);
                EXPECT_EQ(ny, 1);
                EXPECT_TRUE(above && below && left && right) << above << below << left << right;
            }
    }
}

TEST_F(Framed, RecordedTraceOfAFramedPlot) {
    // Left side annotated only: the regime page's border types 1, 0, 0, 0.
    usbax6(0, 2, 0, 1, AxisAnnot{0, 2, 1, "X", 0, 0.5f, 2, 1}, AxisAnnot{0, 1, 1, "Y", 0, 0.5f, 1, 1}, 0, 0, 0, 1, 0);
    // Numbers end 0.3 cm left of the axis, centred on their ticks; the
    // title ends one tick length (0.2 cm) left of the widest number,
    // centred on the middle of the axis.
    EXPECT_EQ(trace(),
              "move 0.00 10.00\nline 20.00 10.00\nstroke\n"  // top
              "move 0.00 0.00\nline 20.00 0.00\nstroke\n"    // bottom
              "font Geneva 2.40\n"
              "move 0.00 0.00\nline 0.00 10.00\nstroke\n"  // left axis line
              "move 0.00 0.00\nline -2.00 0.00\nstroke\n"  // its two ticks
              "move 0.00 10.00\nline -2.00 10.00\nstroke\n"
              "font Geneva 3.20\n"
              "text -4.92 -2.00 0.0 '0'\n"
              "text -4.92 8.00 0.0 '1'\n"
              "font Geneva 4.00\n"
              "text -9.32 2.50 0.0 'Y'\n"
              "font Geneva 2.40\n"
              "move 20.00 0.00\nline 20.00 10.00\nstroke\n");  // right
}

TEST_F(Framed, Usbax5CountsSubTicks) {
    usbax5(0, 10, 0, 10, annot("X", 4), annot("Y", 4), 0, 1, 0, 0, 0);
    auto p = polylines(trace());
    EXPECT_EQ(p.size(),
              1u + 3u + 2u * 4u + 3u);  // top: line, 3 ticks, 4 sub-ticks per interval; 3 plain sides
    usbax6(0, 10, 0, 10, annot("X", 4), annot("Y", 4), 0, 1, 0, 0, 0);
    EXPECT_EQ(polylines(trace()).size(), 1u + 3u + 2u * 3u + 3u);
}

}  // namespace
}  // namespace vok::test

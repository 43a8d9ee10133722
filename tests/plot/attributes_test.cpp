/*
 * Tests the plot attribute setters, each taking a value by reference and a mode number. The cases
 * show what the modes do: mode 1 stores the caller's value silently and passes it to the device,
 * mode 3 fetches the stored value into the argument, mode 5 sets a default and prints a boxed
 * message, and modes 2 and 4 open a keyboard dialog. Out-of-range values are replaced by a default
 * and a warning is printed. Console text is read with out() and device calls with trace(); each
 * call returns only what came after the previous read, so repeated reads can be compared one by
 * one.
 */
#include "plot/attributes.hpp"

#include <gtest/gtest.h>

#include "plot/colours.hpp"
#include "plot_fixture.hpp"

namespace vok::test {
namespace {

using Attributes = PlotTest;

TEST_F(Attributes, ProtocolModes) {
    float w = 0.5f;
    slinewidth(w, 1);  // caller's value, silent, stored and passed on
    EXPECT_EQ(out(), "");
    EXPECT_EQ(plt2blk.linewidth, 0.5f);
    // The device gets the width in pixels: 0.5 cm at 10 pixels per cm gives 5.00.
    EXPECT_EQ(trace(), "line_width 5.00\n");
    float saved = 0;
    slinewidth(saved, 3);  // fetch: stored again, passed on again
    EXPECT_EQ(saved, 0.5f);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(trace(), "line_width 5.00\n");
    w = 9;
    slinewidth(w, 5);
    // Mode 5 overwrites the argument with the default 0.02 cm, whatever value it held.
    EXPECT_EQ(w, 0.02f);
    const std::string o = out();
    EXPECT_NE(o.find(" INITIALISING LINE THICKNESS TO:    0.020 cm\n"), std::string::npos);
    // The first and last positions of the box border are equal, so exactly one warning box was
    // printed.
    EXPECT_EQ(o.find("@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n@"),
              o.rfind("@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n@"));
    EXPECT_EQ(trace(), "line_width 1.00\n");  // 0.2 pixels: at least 1
    w = 3;
    slinewidth(w, 6);  // unknown mode: warning, nothing stored or drawn
    EXPECT_NE(out().find(" inter =      6\n ===> NO ACTION"), std::string::npos);
    EXPECT_EQ(plt2blk.linewidth, 0.02f);
    EXPECT_EQ(trace(), "");
    // A bare Return keeps the dialog's proposal, which here is the stored 0.02.
    keyboard("\n");
    w = 0;
    slinewidth(w, 4);  // default proposed by the dialog
    EXPECT_NE(out().find("present value in cm .......     0.020"), std::string::npos);
    EXPECT_EQ(plt2blk.linewidth, 0.02f);
    // A value typed into the mode 2 dialog is stored directly.
    keyboard("0.3\n");
    slinewidth(w, 2);
    EXPECT_EQ(plt2blk.linewidth, 0.3f);
}

// Both bounds are inside the range: 0.01 and 1000 are kept, while values just outside them fall
// back to 0.02 with a warning. A text size of 0.01 is out of range and falls back to 0.5.
TEST_F(Attributes, RangesAreOneClosedRule) {
    struct Case {
        float in, stored;
        bool warned;
    } widths[] = {{0.01f, 0.01f, false}, {0.009f, 0.02f, true}, {1000, 1000, false}, {1000.5f, 0.02f, true}};
    for (const auto& c : widths) {
        SCOPED_TRACE(c.in);
        float w = c.in;
        slinewidth(w, 1);
        EXPECT_EQ(plt2blk.linewidth, c.stored);
        EXPECT_EQ(out().find("LINE THICKNESS OUT OF RANGE:") != std::string::npos, c.warned);
    }
    float h = 0.02f;
    stextsize(h, 1);
    EXPECT_EQ(plt2blk.txtheight, 0.02f);
    h = 0.01f;
    stextsize(h, 1);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    EXPECT_NE(out().find("TEXT SIZE OUT OF RANGE:"), std::string::npos);
}

TEST_F(Attributes, AlignmentAndFillStyleCorrections) {
    struct Case {
        int in, stored;
    } aligns[] = {{12, -1}, {4, 1}, {-8, -1}, {0, -1}, {-7, -7}, {11, 11}};
    for (const auto& c : aligns) {
        SCOPED_TRACE(c.in);
        int j = c.in;
        stextalign(j, 1);
        EXPECT_EQ(plt2blk.justif, c.stored);
        EXPECT_EQ(j, c.stored);
    }
    struct Case2 {
        int in, stored;
    } styles[] = {{3, 1}, {2, 0}, {-1, 1}, {0, 0}};
    for (const auto& c : styles) {
        SCOPED_TRACE(c.in);
        int s = c.in;
        sfillstyle(s, 1);
        EXPECT_EQ(plt2blk.ifillstyle, c.stored);
    }
    plt2blk.ifillstyle = 7;  // a stored value is fetched as it is
    int s = 0;
    sfillstyle(s, 3);
    EXPECT_EQ(s, 7);
}

// With 4 colours the indices 0 to 4 are accepted. Any other index prints a warning, leaves the
// stored index 2 in place and writes 2 back into the argument.
TEST_F(Attributes, ColourIndicesOutsideTheTableAreRefused) {
    int n = 4;
    scolornb(n, 1);
    int ic = 2;
    slinecolor(ic, 1);
    out();
    struct Case {
        int in, stored;
        bool warned;
    } cases[] = {{7, 2, true}, {5, 2, true}, {-3, 2, true}, {0, 0, false}, {4, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        ic = c.in;
        slinecolor(ic, 1);
        EXPECT_EQ(plt2blk.ilinecolor, c.stored);
        EXPECT_EQ(ic, c.stored);
        EXPECT_EQ(out().find("trying to set color nb =") != std::string::npos, c.warned);
    }
    // The fill colour default (8) is clamped to the table silently.
    ic = 0;
    // The mode 5 default is clamped to the number of colours, 4, and the console names that entry
    // Blue.
    sfillcolor(ic, 5);
    EXPECT_EQ(ic, 4);
    const std::string o = out();
    EXPECT_NE(o.find(" INITIALISING FILL COLOR TO: Blue    \n"), std::string::npos);
    EXPECT_EQ(o.find("trying"), std::string::npos);
    // Mode 6: the range warning, then no action.
    ic = 20;
    stextcolor(ic, 6);
    EXPECT_EQ(plt2blk.itextcolor, 0);
    EXPECT_NE(out().find("===> NO ACTION"), std::string::npos);
}

TEST_F(Attributes, FontAngleAndStyle) {
    float h = 0.5f;
    stextsize(h, 1);
    trace();
    int f = 7;
    stextfont(f, 1);
    EXPECT_EQ(plt2blk.itextfont, 7);
    // Font 7 at a text height of 0.5 cm reaches the device as Geneva at size 4.00.
    EXPECT_EQ(trace(), "font Geneva 4.00\n");
    f = 16;
    // Font number 16 is refused with a message, and font 7 stays stored.
    stextfont(f, 1);
    EXPECT_NE(out().find(" font number =     16"), std::string::npos);
    EXPECT_EQ(plt2blk.itextfont, 7);
    float a = 45;
    stextangle(a, 1);
    EXPECT_EQ(plt2blk.txtangle, 45);
    // Setting the angle only stores it; the device receives nothing.
    EXPECT_EQ(trace(), "");
    int st = 3;
    // Mode 9 for the line style leaves the argument alone and prints nothing. This differs from
    // slinewidth, which warns on an unknown mode.
    slinestyle(st, 9);
    EXPECT_EQ(st, 3);
    EXPECT_EQ(out(), "");
}

}  // namespace
}  // namespace vok::test

/*
 * Tests the subplot layout routine svokplot and the default table that subplot_default reports. A
 * console fixture feeds keyboard or command-file answers and captures what is printed. Before each
 * test, SetUp re-runs the trigonometric set-up, resets the plot state and throws away earlier
 * output. Each test then calls svokplot in one mode and checks the printed text, the current
 * subplot in plt1blk and the origins, scales or box lengths stored for each subplot.
 */
#include "plot/layout.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "math/angles.hpp"
#include "plot/blocks.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;

class PlotLayout : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The trigonometric set-up and the plot reset run before every test, so each one starts
        // from the same global tables.
        trigoset();
        plot_reset();
        (void)out();
    }
};

// Mode 5 initialises all thirty subplots without printing a subplot dialog; only the colour
// table's start-up lines appear.
TEST_F(PlotLayout, DefaultTableOfTheThirtySubplots) {
    const float pi = 3.14159265f;
    struct Row {
        int n;
        bool box;
        float x0, y0, a, b;  // scale (fixed) or box lengths
    } rows[] = {
        {1, false, 6.5, 6.5, 3, 3},    {2, false, 6.5, 14.5, 3, 3},   {3, false, 6.5, 22.5, 3, 3},
        {4, false, 14.5, 6.5, 3, 3},   {5, false, 14.5, 14.5, 3, 3},  {6, false, 14.5, 22.5, 3, 3},
        {7, true, 3.5, 3.5, 6, 6},     {8, true, 3.5, 11.5, 6, 6},    {9, true, 3.5, 19.5, 6, 6},
        {10, true, 11.5, 3.5, 6, 6},   {11, true, 11.5, 11.5, 6, 6},  {12, true, 11.5, 19.5, 6, 6},
        {13, true, 3.5, 3.5, 14, 6},   {14, true, 3.5, 11.5, 14, 6},  {15, true, 3.5, 19.5, 14, 6},
        {16, false, 10.5, 15.0, 1, 1}, {17, false, 10.5, 10.5, 7, 7}, {18, false, 10.5, 18.5, 7, 7},
        {19, true, 3.5, 3.5, 14, 14},  {20, true, 3.5, 11.5, 14, 14}, {21, true, 6.0, 5.0, 9, 18},
        {22, true, 3.5, 3.5, 14, 22},  {23, true, 3.5, 3.5, 6, 4},    {24, true, 3.5, 9.5, 6, 4},
        {25, true, 3.5, 15.5, 6, 4},   {26, true, 3.5, 21.5, 6, 4},   {27, true, 11.5, 3.5, 6, 4},
        {28, true, 11.5, 9.5, 6, 4},   {29, true, 11.5, 15.5, 6, 4},  {30, true, 11.5, 21.5, 6, 4},
    };
    // Zeroing one colour component lets the check further down prove that mode 5 reloads the
    // colour table and does not just keep what is there.
    plt2blk.red(2) = 0.0f;
    svokplot(5);
    const std::string o = out();  // the colour table's start-up lines only
    EXPECT_NE(o.find("INITIALIZING COLOR TABLE"), std::string::npos) << o;
    EXPECT_EQ(o.find("SUBPLOT"), std::string::npos) << o;
    EXPECT_EQ(plt2blk.red(2), 50.0f);
    // After the thirty subplots are set, the current subplot is left at the last one.
    EXPECT_EQ(plt1blk.isubcur, 30);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        const SubplotDefault d = subplot_default(r.n);
        EXPECT_EQ(d.box, r.box);
        EXPECT_FLOAT_EQ(d.xcm0, r.x0);
        EXPECT_FLOAT_EQ(d.ycm0, r.y0);
        // A box subplot stores its lower-left corner in usmintocm and its lengths in cmaxlength;
        // for example, subplot 21 starts at 6.0, 5.0 cm and is 9 by 18 cm.
        if (r.box) {
            EXPECT_FLOAT_EQ(d.xlcm, r.a);
            EXPECT_FLOAT_EQ(d.ylcm, r.b);
            EXPECT_FLOAT_EQ(plt1blk.usmintocm(1, r.n), r.x0);
            EXPECT_FLOAT_EQ(plt1blk.cmaxlength(2, r.n), r.b);
        } else {
            // A fixed-scale subplot stores its origin in us0tocm and its cm per unit on the
            // diagonal of ustocm; for example, subplot 16 sits at 10.5, 15.0 cm with 1 cm per
            // unit.
            EXPECT_FLOAT_EQ(d.xx, r.a);
            EXPECT_FLOAT_EQ(plt1blk.us0tocm(1, r.n), r.x0);
            EXPECT_FLOAT_EQ(plt1blk.us0tocm(2, r.n), r.y0);
            EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, r.n), r.a);
            EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, r.n), r.b);
        }
    }
    // Subplot 21: azimuth 0..pi, rake -pi..pi, the same scale on both axes.
    EXPECT_NEAR(plt1blk.usextr(2, 21), pi, 1e-6);
    // Azimuth 0..pi over 9 cm and rake -pi..pi over 18 cm both give 9/pi, about 2.865 cm per
    // radian, so the two diagonal scales agree.
    EXPECT_NEAR(plt1blk.usextr(3, 21), -pi, 1e-6);
    EXPECT_NEAR(plt1blk.ustocm(1, 1, 21), plt1blk.ustocm(2, 2, 21), 1e-6);
    EXPECT_EQ(plt1blk.usextr(2, 31), 0.0f);  // 31..35 are not set
}

// Modes 1, 3 and 7 print nothing, and the current subplot stays at 1 each time.
TEST_F(PlotLayout, OddModesDoNothing) {
    for (int mode : {1, 3, 7}) {
        svokplot(mode);
        EXPECT_EQ(out(), "");
        EXPECT_EQ(plt1blk.isubcur, 1);
    }
}

TEST_F(PlotLayout, SubplotDialogRangesAndDefaults) {
    // 10: subplot 0 (out of range, kept as default), then 30, then the
    // default 31 (all of 1..30), then 99 twice to leave.  Each subplot's
    // set-up dialog asks whether to alter it.
    std::string answers = "10\n0\n30\nn\n\n";
    // One "n" for each of subplots 1..30, which the default choice 31 walks through.
    for (int k = 1; k <= 30; ++k) answers += "n\n";
    command_file(answers + "99\n99\n");
    svokplot(0);
    const std::string o = out();
    EXPECT_EQ(count(o, "MULTIPLE PLOTS LAYOUT"), 2);  // printed at every output level
    EXPECT_EQ(count(o, "SUBPLOTS LAYOUT"), 4);
    EXPECT_NE(o.find(" subplot nb =   0\n is out of range\n => NO ACTION\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" subplot nb mini =   1\n subplot nb maxi =  30\n"), std::string::npos);
    EXPECT_EQ(plt1blk.isubcur, 30);  // the last subplot handled
    // One switch for subplot 30 plus thirty for the default choice gives 31.
    EXPECT_EQ(count(o, "SWITCHING TO SUBPLOT"), 31);
    EXPECT_EQ(count(o, "Do you want to alter this"), 31);
}

// Item 50 prints the page diagrams, and 99 leaves the menu.
TEST_F(PlotLayout, PageDiagrams) {
    keyboard("50\n99\n");
    svokplot(0);
    const std::string o = out();
    EXPECT_NE(o.find(" |  | (3) |  | (6) |  |\n |  |     |  |     |  |\n |  |  9  |  | 12  |  |\n"), std::string::npos)
        << o;
    EXPECT_NE(o.find("    full page for comments  \n"), std::string::npos);
    EXPECT_NE(o.find(" |   21 = (az,rake)   |\n"), std::string::npos);
    EXPECT_EQ(count(o, "    Centered for stereos  \n"), 2);
    EXPECT_EQ(count(o, " +--------------------+\n"), 12);
}

// Item 15 opens splotparam2's menu; the first 99 leaves that menu and the second leaves the layout
// menu, so the layout heading is counted twice in all.
TEST_F(PlotLayout, PlotParametersFromTheLayoutMenu) {
    keyboard("15\n99\n99\n");
    svokplot(0);
    const std::string o = out();
    EXPECT_NE(o.find("@ subroutine splotparam2"), std::string::npos) << o;
    EXPECT_EQ(count(o, "MULTIPLE PLOTS LAYOUT"), 2);
}

}  // namespace
}  // namespace vok

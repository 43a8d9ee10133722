/*
 * Checks the reset modes of splotparam2 on the recording fixture. change_things leaves subplot 3
 * with a window map, a text height of 2 and colour 5 set to red 1. Each test then runs one mode
 * and reads both the console log and the plt1blk/plt2blk blocks. An out() just before the call
 * drops earlier output, so the next out() holds only what that call printed. Mode 7 keeps the user
 * map and the colour table, modes 5 and 9 reset the colour table, and mode 9 keeps the attributes.
 */
#include "plot/plotparam.hpp"

#include <gtest/gtest.h>

#include "plot/attributes.hpp"
#include "plot/colours.hpp"
#include "plot_fixture.hpp"

namespace vok::test {
namespace {

using PlotParam = PlotTest;

// A window set-up on subplot 3 and a changed colour and text height, as a
// run leaves them before a plot opening.
void change_things() {
    // Window box at (1, 1) cm, 4 cm square, user ranges 0..1 with independent scales: 4 cm per
    // unit, so user (1, 1) lands at 5 cm.
    int isub = 3;
    ssubplot(isub, 1);
    float x0 = 1, y0 = 1, xl = 4, yl = 4, a = 0, b = 1, c = 0, d = 1;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 1);
    float h = 2;
    stextsize(h, 1);
    int ic = 5;
    std::string name = "Mine";
    float r = 1, g = 2, bl = 3;
    scolorrgb(ic, name, r, g, bl, 1);
}

TEST_F(PlotParam, OpeningModeKeepsUnitsAndColoursAndResetsAttributes) {
    change_things();
    windevsize.winbottom = 594;  // a new window: 20 pixels per cm
    out();
    // Mode 7 rebuilds cm -> device from the new window size; the check at the end shows 5 cm
    // becoming 5 x 20 = 100 pixels.
    splotparam2(7);
    const std::string o = out();
    const char* sequence[] = {"INITIALIZING PLOT PARAMETERS",         "   1:   CM <-> DE",
                              "   2:   US <-> CM unchanged",          "INITIALISING SUBPLOT =  1",
                              "INITIALISING LINE THICKNESS TO:",      "INITIALISING LINE COLOR TO: Black",
                              "INITIALISING TEXT SIZE TO:   0.50 cm", "INITIALISING TEXT FONT TO: 1 =  Geneva",
                              "INITIALISING TEXT ANGLE TO: 0.0",      "INITIALISING TEXT ALIGNMENT TO: -1",
                              "INITIALISING TEXT COLOR TO: Black",    "INITIALISING FILL STYLE TO: filled",
                              "INITIALISING FILL COLOR TO: Grey20",   "INITIALISING SYMBOL SIZE (cm) =    0.400",
                              "INITIALISING SYMBOL TYPE =    1"};
    // Each string is searched from where the previous one was found, so the log must hold them in
    // this order.
    std::size_t at = 0;
    for (const char* s : sequence) {
        SCOPED_TRACE(s);
        const std::size_t p = o.find(s, at);
        ASSERT_NE(p, std::string::npos);
        at = p;
    }
    EXPECT_EQ(o.find("trig"), std::string::npos);  // no angle constants
    EXPECT_EQ(o.find("COLOR TABLE"), std::string::npos);
    EXPECT_EQ(plt1blk.isubcur, 1);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    // Red 1 is what change_things stored for colour 5, so the colour table survived mode 7.
    EXPECT_EQ(plt2blk.red(5), 1);
    EXPECT_EQ(plt2blk.isymbtype, 1);
    EXPECT_EQ(plt2blk.ifillcolor, 8);
    int isub = 3;
    ssubplot(isub, 1);
    float xd = 0, yd = 0;
    us2de(xd, yd, 1, 1);  // (5 cm, 5 cm) at the new scale
    EXPECT_NEAR(xd, 100, 1e-3f);
    EXPECT_NEAR(yd, 100, 1e-3f);
}

TEST_F(PlotParam, FullResetModes) {
    change_things();
    out();
    splotparam2(5);
    std::string o = out();
    EXPECT_NE(o.find("INITIALIZING COLOR TABLE:"), std::string::npos);
    EXPECT_NE(o.find("INITIALISING SYMBOL TYPE"), std::string::npos);
    EXPECT_EQ(plt2blk.red(5), 0);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    int isub = 3;
    ssubplot(isub, 1);
    float xc = 0, yc = 0;
    us2cm(xc, yc, 1, 1);
    // The default fixed-scale map puts user 0 at 10 cm with 1 cm per unit, so user x 1 gives 11 cm
    // instead of the window's 5.
    EXPECT_EQ(xc, 11);  // the fixed-scale default
    change_things();
    out();
    splotparam2(9);
    o = out();
    EXPECT_EQ(o.find("INITIALISING SYMBOL TYPE"), std::string::npos);
    EXPECT_EQ(plt2blk.txtheight, 2.0f);  // attributes kept
    EXPECT_EQ(plt2blk.red(5), 0);
    for (int m : {1, 3, 11, -1}) {
        splotparam2(m);
        EXPECT_EQ(out(), "");
    }
}

TEST_F(PlotParam, MenuUnderACommandFileAndItsSettingsSource) {
    // Item 51 is first answered 0, which is refused as outside the range, then 1.
    command_file("1\nn\n31\n\n51\n0\n1\n99\n99\n99\n");
    float h = 2;
    // A height of 2 set first shows that the 0.5 after the menu came from the defaults, not from
    // the current value.
    stextsize(h, 1);
    out();
    splotparam2(0);
    const std::string o = out();
    EXPECT_EQ(o.find("SETTING PLOT ATTRIBUTES"), std::string::npos);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);                      // item 31 from the defaults
    EXPECT_NE(o.find("outside [1,12]"), std::string::npos);  // colour 0 cannot be chosen in item 51
    splotparam2(10);  // the menu only, from the defaults: nothing left to answer but the end
}

}  // namespace
}  // namespace vok::test

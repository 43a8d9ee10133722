// The fault display command: start-up, refusal, menu and plot opening.
#include "faultdisplay/fsdisplay.hpp"

#include <gtest/gtest.h>

#include "display_fixture.hpp"

namespace vok {
namespace {

using test::count;
using FsdisplayTest = test::DisplayTest;

TEST_F(FsdisplayTest, StartUpSetsTheDefaultsWithoutATail) {
    fsdispblk.azsh1 = 12.0f;
    fsdispblk.lfsdid = 0;
    fsdisplay(5);
    const std::string o = out();
    EXPECT_NE(o.find("@ subroutine fsdisplay"), std::string::npos) << o;
    EXPECT_NE(o.find(" INITIALIZING FAULT DATA DISPLAY"), std::string::npos);
    EXPECT_EQ(count(o, std::string(43, '@')), 1) << "head only, no tail";
    EXPECT_EQ(fsdispblk.fsdplotfile.trimmed(), "fs.ps");
    EXPECT_EQ(fsdispblk.azsh1, 0.0f);
    EXPECT_EQ(fsdispblk.lfsdid, 1);
    EXPECT_EQ(fsdispblk.icoordfsd, 0);
    EXPECT_FALSE(fsdispblk.lfsdhstlist);
}

TEST_F(FsdisplayTest, NoDataTypeIsRefusedWithoutMenu) {
    fsdisplay(0);
    const std::string o = out();
    EXPECT_NE(o.find(" Data name = FAULT(NONE YET)"), std::string::npos) << o;
    EXPECT_NE(o.find(" Data ID   =   0"), std::string::npos);
    EXPECT_NE(o.find(" CANNOT DISPLAY THIS DATA TYPE"), std::string::npos);
    EXPECT_NE(o.find(" ===> EXITING WITHOUT ACTION"), std::string::npos);
    EXPECT_EQ(o.find("PLOT:"), std::string::npos);
}

// The menu hides what the data cannot show: planes alone have no slip pages,
// one plane per datum has no pages of both planes.
TEST_F(FsdisplayTest, MenuFollowsTheData) {
    set_data(400, {{30, 60, 0}});
    keyboard("99\n");
    fsdisplay(0);
    std::string o = out();
    EXPECT_NE(o.find(" 2 histos bottom ..........130\n " + std::string(30, '-') + "\n List parameters on screen.800"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" 2 stereos + 3 histos (-gc)101"), std::string::npos);
    EXPECT_NE(o.find(" azsh1 for (a,r) ...........54    0.0"), std::string::npos);
    EXPECT_NE(o.find(" Plot fault id .............56   1"), std::string::npos);
    EXPECT_NE(o.find(" Histogram list with plot ..33 F"), std::string::npos);

    set_data(100, {{30, 60, -90}});
    keyboard("99\n");
    fsdisplay(0);
    o = out();
    EXPECT_NE(o.find(" stereos only .............300"), std::string::npos) << o;
    EXPECT_NE(o.find(" stereos only cc ..........301"), std::string::npos);
    EXPECT_EQ(o.find("310"), std::string::npos);
    EXPECT_EQ(o.find("FPS beach balls"), std::string::npos);
    EXPECT_NE(o.find(" (azimuth,rake) ...........200"), std::string::npos);

    set_data(300, {{30, 60, -90}});
    keyboard("99\n");
    fsdisplay(0);
    o = out();
    EXPECT_NE(o.find(" FPS beach balls ..........316"), std::string::npos) << o;
    EXPECT_NE(o.find(" 6 stereos ................300"), std::string::npos);
}

// Pages open the plot, 316, 800 and 801 do not; with the plot open a page
// asks the new-page question, the listings do not.
TEST_F(FsdisplayTest, PagesOpenThePlotListingsDoNot) {
    set_data(100, {{30, 60, -90}});
    keyboard("800\n801\n99\n316\n99\n");
    fsdisplay(0);
    EXPECT_FALSE(iocom.lplotop);
    EXPECT_NE(out().find(" No beach ball plots for this type of data"), std::string::npos);

    keyboard("140\n" + open_answers() + "99\n");
    fsdisplay(0);
    EXPECT_TRUE(iocom.lplotop) << out();
    out();
    keyboard("800\n130\n0\n99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_EQ(count(o, "your choice"), 4) << o;  // the new-page question once
}

TEST_F(FsdisplayTest, SettingsItems) {
    set_data(100, {{30, 60, -90}});
    keyboard("54\n12.5\n56\n2\n0\n57\n1\n0\n33\ny\n99\n");
    fsdisplay(0);
    out();
    EXPECT_FLOAT_EQ(fsdispblk.azsh1, 12.5f);
    EXPECT_EQ(fsdispblk.lfsdid, 0);
    EXPECT_EQ(fsdispblk.icoordfsd, 0) << "no coordinates: 57 takes 0 only";
    EXPECT_TRUE(fsdispblk.lfsdhstlist);
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// The caption block: run and data lines on every drawing page, the plane
// line by page, nothing for a number of no page.
TEST_F(FsdisplayTest, Captions) {
    set_data(300, {{30, 60, -90}});
    keyboard("140\n" + open_answers() + "130\n0\n310\n0\n300\n0\n230\n0\n99\n");
    fsdisplay(0);
    out();
    const std::string t = device->trace();
    EXPECT_EQ(count(t, "'Command =  130'"), 1) << t.substr(0, 2000);
    EXPECT_EQ(count(t, "'Command =  140'"), 0);
    EXPECT_EQ(count(t, "Number of data: 1'"), 4);
    EXPECT_EQ(count(t, "'Both nodal planes together'"), 1);
    EXPECT_EQ(count(t, "'" + fsblk2.fsfsnam(1).str().substr(0, 10)), 2) << "page 130, and column 1 of page 300";
}

}  // namespace
}  // namespace vok

// Page 800: the active plane of every datum and its frame.
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "faultdisplay/fsdisplay.hpp"

namespace vok {
namespace {

using ListingsTest = test::DisplayTest;

TEST_F(ListingsTest, SlipDataWithTheirFrames) {
    set_data(100, {{30, 60, -90}, {200, 10, 45}});
    keyboard("800\n99\n");
    fsdisplay(0);
    const std::string o = out();
    const std::string want =
        " ====================\n"
        " Active plane parameters\n"
        " ====================\n"
        " Fault & slip data no.      1\n"
        " strike    dip   rake\n"
        "   30.0   60.0  -90.0\n"
        " Eg matrix\n"
        "     e1     e2     e3\n";
    const auto at = o.find(want);
    ASSERT_NE(at, std::string::npos) << o;
    // Third row: the Down components, 0.9 for the slip of a normal fault
    // dipping 60 degrees and 0.5 for its normal.
    std::string rows = o.substr(at + want.size());
    rows = rows.substr(0, rows.find(" ===================="));
    EXPECT_EQ(rows.substr(rows.rfind('\n', rows.size() - 2) + 1), "    0.9    0.0    0.5\n") << rows;
    EXPECT_NE(o.find(" Fault & slip data no.      2\n strike    dip   rake\n  200.0   10.0   45.0\n"),
              std::string::npos);
}

TEST_F(ListingsTest, PlanesAloneAndTheActivePlane) {
    set_data(400, {{120, 35, 0}});
    keyboard("800\n99\n");
    fsdisplay(0);
    std::string o = out();
    EXPECT_NE(o.find(" Fault data no.      1\n strike    dip\n  120.0   35.0\n ====================\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(o.find("Eg matrix"), std::string::npos);

    set_data(300, {{0, 90, 0}});
    fsblk1.iplanfs = 2;
    keyboard("800\n99\n");
    fsdisplay(0);
    o = out();
    // The auxiliary plane of a vertical N-S strike-slip plane is the vertical E-W plane.
    EXPECT_NE(o.find(" strike    dip   rake\n   90.0   90.0"), std::string::npos) << o;
}

}  // namespace
}  // namespace vok

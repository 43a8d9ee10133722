// (Azimuth, rake) and coordinate pages.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "axes/catalogue.hpp"
#include "display_fixture.hpp"
#include "faultdisplay/fsdisplay.hpp"
#include "math/angles.hpp"
#include "plot/transform.hpp"

namespace vok {
namespace {

using AzrakeTest = test::DisplayTest;

// Device positions of the one-character texts of a trace, by text.
std::multimap<std::string, std::pair<float, float>> texts(const std::string& trace) {
    std::multimap<std::string, std::pair<float, float>> out;
    std::istringstream in(trace);
    for (std::string l; std::getline(in, l);) {
        // Only lines beginning with "text " are kept; rfind at position 0 tests the prefix alone.
        if (l.rfind("text ", 0) != 0) continue;
        std::istringstream w(l.substr(5));
        float x = 0, y = 0, a = 0;
        // The third number is read only to move the stream past it; the label position is x and y.
        w >> x >> y >> a;
        const auto q = l.find('\'');
        // The label runs from just after the first quote to one character before the end, so "text
        // 10 20 0 '3'" yields "3".
        out.emplace(l.substr(q + 1, l.size() - q - 2), std::make_pair(x, y));
    }
    return out;
}

// Every id label lies where its point (strike from azsh1 folded onto half a
// turn, rake or rake guide) is: checked against datum 1, the labels having
// one width.
void expect_at(const std::multimap<std::string, std::pair<float, float>>& t,
               const std::map<std::string, std::pair<float, float>>& want) {
    // Offsets are measured from label 1, which cancels any fixed shift between a label and its
    // point that is the same for every label.
    ASSERT_EQ(t.count("1"), 1u);
    float x1 = 0, y1 = 0, px = want.at("1").first, py = want.at("1").second;
    // Converts datum 1's user point (radians) to device units; the outputs come first, and the
    // count is 1.
    us2de(&x1, &y1, &px, &py, 1);
    const auto l1 = t.find("1")->second;
    for (const auto& [id, p] : want) {
        SCOPED_TRACE(id);
        ASSERT_EQ(t.count(id), 1u);
        float xd = 0, yd = 0, ux = p.first, uy = p.second;
        us2de(&xd, &yd, &ux, &uy, 1);
        const auto l = t.find(id)->second;
        EXPECT_NEAR(l.first - l1.first, xd - x1, 0.05f);
        EXPECT_NEAR(l.second - l1.second, yd - y1, 0.05f);
    }
}

TEST_F(AzrakeTest, AzimuthRakeFromAReferenceAzimuth) {
    set_data(100, {{30, 60, -90}, {210, 40, 120}, {0, 30, 170}});
    fsdispblk.azsh1 = deg(0.5f);
    keyboard("200\n" + open_answers() + "99\n");
    fsdisplay(0);
    out();
    std::string label(30, ' ');
    s1axlabel(label, 9, 3);
    EXPECT_EQ(label, "Strike relative to 28.65 North");
    // With azsh1 = 0.5 rad (28.65 degrees), strike 30 maps to rad(30) - 0.5, and strike 0 gives
    // -0.5, which the half-turn fold places at rad(180) - 0.5.
    const float a = rad(30.0f) - 0.5f;
    expect_at(texts(device->trace()),
              {{"1", {a, rad(-90.0f)}}, {"2", {a, rad(120.0f)}}, {"3", {rad(180.0f) - 0.5f, rad(170.0f)}}});
}

TEST_F(AzrakeTest, RakeGuideSkipsVerticalPlanes) {
    set_data(100, {{30, 60, 45}, {90, 0, -30}, {10, 90, 20}});
    keyboard("210\n" + open_answers() + "99\n");
    fsdisplay(0);
    const std::string o = out();
    EXPECT_NE(o.find(" skipped vertical plane\n fault plane id =      3\n"), std::string::npos) << o;
    const auto t = texts(device->trace());
    EXPECT_EQ(t.count("3"), 0u);
    // Datum 1's guide value is atan(tan 45 / cos 60) = atan(2); the horizontal datum 2 keeps its
    // rake of -30 because cos 0 = 1.
    expect_at(t, {{"1", {rad(30.0f), std::atan(2.0f)}}, {"2", {rad(90.0f), rad(-30.0f)}}});
}

TEST_F(AzrakeTest, CoordinatePages) {
    set_data(313, {{30, 60, -90}, {100, 50, 10}});
    keyboard("220\n" + open_answers() + "99\n");
    fsdisplay(0);
    std::string o = out();
    // No coordinate is chosen yet (0) although three exist, so page 220 draws nothing.
    EXPECT_NE(o.find(" IMPROPER COORD SET UP\n Coord to plot   =   0\n Coord available =   3\n"
                     " NEED TO SET THE COORD TO USE\n ===> NO ACTION"),
              std::string::npos)
        << o;
    fsdispblk.icoordfsd = 3;
    device->clear();
    keyboard("320\n0\n220\n0\n99\n");
    fsdisplay(0);
    out();
    // Both planes on 320, the active plane on 220; three panels each.
    const auto t = texts(device->trace());
    // Page 320 puts each datum's label in its three panels for both planes (2 × 3), and page 220
    // adds three more for the active plane.
    EXPECT_EQ(t.count("1"), 2u * 3u + 3u);
    EXPECT_EQ(t.count("2"), 2u * 3u + 3u);
}

}  // namespace
}  // namespace vok

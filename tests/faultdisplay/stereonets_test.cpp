// Stereonet pages: which nets a page draws, in which subplots, from which
// planes; the nets from the fault frames and their warnings.
#include "faultdisplay/fs2steplt1.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "display_fixture.hpp"
#include "faultdisplay/fsdisplay.hpp"

namespace vok {
namespace {

using test::count;
using StereonetsTest = test::DisplayTest;

// Subplot (1..6) of each net's kind label (its lower right corner label),
// from the recorded texts: "POLES" -> 2 ...
std::multimap<std::string, int> kinds(const std::string& trace) {
    std::multimap<std::string, int> out;
    const float height = test::trace_height(trace);
    std::istringstream in(trace);
    for (std::string l; std::getline(in, l);) {
        std::istringstream w(l);
        std::string op;
        w >> op;
        if (op != "text") continue;
        float x = 0, y = 0;
        w >> x >> y;
        const auto q = l.find('\'');
        // The nets from the frames and those from the angles name the kinds
        // each in their own words.
        static const std::map<std::string, std::string> kKind = {
            {"FAULT+SLIP", "FAULT+SLIP"}, {"POLES", "POLES"},      {"SLIPS", "SLIPS"},      {"PLANES", "PLANES"},
            {"FAULT & SL", "FAULT+SLIP"}, {"POLES OF P", "POLES"}, {"FAULT PLAN", "PLANES"}};
        const auto it = kKind.find(l.substr(q + 1, l.size() - q - 2));
        if (it == kKind.end()) continue;
        const std::string& t = it->second;
        const float s = height / 29.7f, xcm = x / s, ycm = y / s;
        out.emplace(t, 1 + 3 * (xcm < 10.5f ? 0 : 1) + static_cast<int>((ycm + 1.0f) / 8.0f));
    }
    return out;
}

std::multimap<std::string, int> nets(std::initializer_list<std::pair<const char*, int>> l) {
    std::multimap<std::string, int> m;
    for (const auto& [k, v] : l) m.emplace(k, v);
    return m;
}

TEST_F(StereonetsTest, PagesOfTheActivePlane) {
    set_data(100, {{30, 60, -90}, {200, 40, 120}});
    keyboard("101\n" + open_answers() + "99\n");
    fsdisplay(0);
    out();
    EXPECT_EQ(kinds(device->trace()), nets({{"POLES", 2}, {"SLIPS", 1}}));

    set_data(400, {{30, 60, 0}});
    device->clear();
    keyboard("100\n0\n150\n0\n99\n");
    fsdisplay(0);
    out();
    // Planes and poles from the angles; 150 needs slip: histograms only.
    EXPECT_EQ(kinds(device->trace()), nets({{"PLANES", 3}, {"POLES", 2}}));
}

// Both planes together on one net (N counts both), or side by side.
TEST_F(StereonetsTest, BothNodalPlanes) {
    set_data(300, {{30, 60, -90}, {100, 50, 10}, {250, 80, 170}});
    fsblk1.iplanfs = 2;
    keyboard("310\n" + open_answers() + "300\n0\n301\n0\n99\n");
    fsdisplay(0);
    out();
    const std::string t = device->trace();
    EXPECT_EQ(count(t, "'N = 6'"), 3) << "page 310: three nets of both planes";
    EXPECT_EQ(count(t, "'N = 3'"), 12) << "pages 300 and 301: six nets of one plane each";
    auto k = kinds(t);
    EXPECT_EQ(k.count("FAULT+SLIP"), 5u);
    for (const auto& want :
         nets({{"FAULT+SLIP", 3}, {"FAULT+SLIP", 6}, {"POLES", 2}, {"POLES", 5}, {"SLIPS", 1}, {"SLIPS", 4}}))
        EXPECT_GE(std::count_if(k.begin(), k.end(), [&](const auto& e) { return e == want; }), 2)
            << want.first << want.second;
}

// The slips of plane 1 are the poles of plane 2: both nets of page 300 show
// the same points, drawn from the angles, and the ids go with lfsdid.
TEST_F(StereonetsTest, IdsFollowTheSwitch) {
    set_data(100, {{30, 60, -90}, {200, 40, 120}});
    keyboard("121\n" + open_answers() + "99\n");
    fsdisplay(0);
    EXPECT_EQ(count(device->trace(), "'2'"), 1);
    fsdispblk.lfsdid = 0;
    device->clear();
    keyboard("121\n0\n99\n");
    fsdisplay(0);
    out();
    EXPECT_EQ(count(device->trace(), "'2'"), 0);
}

TEST_F(StereonetsTest, FramesNetWarnings) {
    set_data(400, {{30, 60, 0}});
    fs2steplt1(1, 0, 1, 1, 1, 1);
    std::string o = out();
    EXPECT_NE(o.find(" CANNOT DISPLAY SLIP FOR THIS DATA TYPE\n ===> REPLACING BY\n Plot type   =      4"),
              std::string::npos)
        << o;
    set_data(100, {{30, 60, -90}});
    fs2steplt1(1, 0, 1, 7, 1, 1);
    o = out();
    EXPECT_NE(o.find(" Plot type   =      7\n UNKNOWN TYPE\n ===> REPLACING BY\n Plot type   =      1"),
              std::string::npos)
        << o;
    set_data(0, {});
    fs2steplt1(1, 0, 1, 2, 1, 1);
    EXPECT_NE(out().find(" CANNOT DISPLAY THIS DATA TYPE"), std::string::npos);
}

}  // namespace
}  // namespace vok

// A histogram page on the real page device: an x-y dip histogram and a
// strike rose diagram, checked in the PNG written.
#include <cmath>
#include <string>
#include <vector>

#include "histo/draw.hpp"
#include "histo/fill.hpp"
#include "histo/histo_fixture.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotparam.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"

namespace vok {
namespace {

using test::HistoTest;
using test::kH;
using test::kW;
using test::Png;

// Device point of user point (x, y) in the current subplot.
std::array<float, 2> device(float x, float y) {
    float xd = 0, yd = 0;
    us2de(&xd, &yd, &x, &y, 1);
    return {xd, yd};
}

TEST_F(HistoTest, PageOfAnXYHistogramAndARoseDiagram) {
    test::PlotDir dir("histo-page");
    std::vector<std::string> written, errors;
    CairoDevice d([&](bool error, const std::string& l) { (error ? errors : written).push_back(l); });
    windevsize.pagesetup = 0;
    windevsize.wintop = 0;
    windevsize.winbottom = static_cast<int>(kH);
    ASSERT_TRUE(d.open("histo", kW, kH));
    plot_set_device(&d);
    d.begin_page();
    splotparam2(5);
    float size = 0.35f;
    stextsize(size, 1);

    // Dips: 6 in 10..15 degrees, 2 in 40..45, 1 at 85; one rectangle per datum.
    const float dips[] = {11, 12, 12.5f, 13, 14, 14.5f, 41, 44, 85};
    hstclear(5);
    hstadd(dips, 9, 5);
    hstcompend(5);
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int nb = 5;
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, nb));
    EXPECT_EQ(y1, 6.0f);
    float cx = 3, cy = 18, lx = 15, ly = 8;
    int iso = 0;
    sus2cm3(cx, cy, lx, ly, x0, x1, y0, y1, iso, 1);
    hstfrmplt(5);
    hstvalplt(5);
    const auto bar = device(12.5f, 2.5f);    // inside the third unit of bin 3
    const auto empty = device(30.0f, 3.0f);  // above an empty bin, inside the box

    // Strikes: 8 in 45..50 degrees, 3 in 300..305; a rose from north, clockwise.
    const float strikes[] = {45, 46, 46, 47, 48, 48.5f, 49, 49.5f, 301, 302, 303};
    hstclear(4);
    hstadd(strikes, 11, 4);
    hstcompend(4);
    int type = 5, style = 11;
    shstplotype(type, 4, 1);
    shstplotstyle(style, 4, 1);
    nb = 4;
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, nb));
    float r = y1, mr = -y1;
    cx = 5.5f;
    cy = 3;
    lx = 10;
    ly = 10;
    iso = 1;
    sus2cm3(cx, cy, lx, ly, mr, r, mr, r, iso, 1);
    hstfrmplt(4);
    hstvalplt(4);
    const float a = 47.5f * 3.14159265f / 180.0f;
    const auto petal = device(4 * std::sin(a), 4 * std::cos(a));  // north-east, half way out
    const auto south = device(0.0f, -4.0f);                       // no strike there
    EXPECT_TRUE(d.end_page());
    plot_set_device(nullptr);
    EXPECT_TRUE(d.close());
    ASSERT_TRUE(errors.empty()) << errors.front();

    Png png("histo_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 20000);
    const std::array<int, 3> green{0, 128, 0}, white{255, 255, 255};  // fill colour 3
    EXPECT_EQ(png.at_device(bar[0], bar[1]), green);
    EXPECT_EQ(png.at_device(empty[0], empty[1]), white);
    EXPECT_EQ(png.at_device(petal[0], petal[1]), green);
    EXPECT_EQ(png.at_device(south[0], south[1]), white);
}

}  // namespace
}  // namespace vok

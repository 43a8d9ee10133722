// A page of every symbol, numbered symbols and captions through the real
// page device: the PNG is not blank and shows fills and outlines where the
// geometry puts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/captions.hpp"
#include "plot/draw.hpp"
#include "plot/plotparam.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "plot_dir.hpp"
#include "support/console_fixture.hpp"
#include "test_page.hpp"

namespace vok::test {
namespace {

using SymbolsPage = ConsoleTest;

TEST_F(SymbolsPage, EverySymbolAndCaptionsOnAPng) {
    PlotDir dir("symbols-page");
    plot_reset();
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    ASSERT_TRUE(d.open("symbols", kW, kH));
    d.begin_page();
    plot_set_device(&d);
    windevsize.pagesetup = 1;  // the page height fills the window: kH / 29.7 pixels per cm
    windevsize.wintop = 0;
    windevsize.winbottom = static_cast<int>(kH);
    splotparam2(7);
    int isub = 2;
    ssubplot(isub, 1);
    float x0 = 3, y0 = 3, xx = 2, xy = 0, yx = 0, yy = 2;  // 2 cm per unit from (3 cm, 3 cm)
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    float size = 1.0f;
    ssymbolsize(size, 1);
    int fc = 2;  // filled symbols in red
    sfillcolor(fc, 1);
    const int codes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13, 14,
                         15, 16, 17, 20, 21, 22, 23, 40, -3, -4, -9, -20, -23, -40};
    int i = 0;
    for (int k : codes) {
        const float x = static_cast<float>(i % 6), y = static_cast<float>(i / 6);
        ssymboltype(k, 1);
        ussymbol(&x, &y, 1);
        ustext2(x, y - 0.4f, std::to_string(k));
        ++i;
    }
    int one = 1;
    ssymboltype(one, 1);
    const float xs[3] = {0, 1, 2}, ys[3] = {6, 6, 6};
    const int labels[3] = {7, -12, 345};
    ussymnb(xs, ys, labels, 3);
    cmplotdatainfo0(
        {.name = "FAULT", .type_name = "strike dip rake", .file = "faults.txt", .title = "A title", .count = 35}, 2,
        27);
    cmplotruninfo10(12, 27, 111);
    endpath();
    plot_set_device(nullptr);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty()) << errors.front();

    Png png("symbols_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 20000);
    using C = std::array<int, 3>;
    const float s = plt1blk.cmtodescale;
    auto at = [&](float xu, float yu) { return png.at_device((3 + 2 * xu) * s, (3 + 2 * yu) * s); };
    EXPECT_EQ(at(1, 4), (C{128, 0, 0}));                            // -4, filled: centre in the fill colour
    EXPECT_EQ(at(2.15f, 4), (C{128, 0, 0}));                        // -20, off its centre dot
    EXPECT_EQ(at(0, 0), (C{255, 255, 255}));                        // circle 0: hollow
    EXPECT_EQ(at(0.5f, 0), (C{255, 255, 255}));                     // between two symbols
    EXPECT_EQ(png.at_device((3 + 0.5f) * s, 3 * s), (C{0, 0, 0}));  // circle 0: its outline 0.5 cm right
    EXPECT_EQ(png.at_device((3 + 2 * 1) * s, (3 + 2 * 2 + 0.5f) * s - 0.5f), (C{0, 0, 0}));  // 13: top of its bar
}

}  // namespace
}  // namespace vok::test

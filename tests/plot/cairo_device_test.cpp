#include "plot/cairo_device.hpp"

#include <cairo.h>  // only to read the PNG back
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "plot/plot_dir.hpp"

namespace vok {
namespace {

namespace fs = std::filesystem;

// The default colour table, percentages of red, green and blue.
const float kColours[13][3] = {{100, 100, 100}, {0, 0, 0},    {50, 0, 0},   {0, 50, 0},   {0, 0, 50},
                               {0, 50, 50},     {50, 0, 50},  {50, 50, 0},  {80, 80, 80}, {70, 70, 70},
                               {60, 60, 60},    {50, 50, 50}, {30, 30, 30}};

// The page of the "Fit Portrait A4" set-up, device pixels.
constexpr float kW = 786.0f, kH = 1112.0f;

struct Png {
    cairo_surface_t* s = nullptr;
    explicit Png(const std::string& path) { s = cairo_image_surface_create_from_png(path.c_str()); }
    ~Png() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s); }
    int height() const { return cairo_image_surface_get_height(s); }
    // Colour (0..255 each) at device point (x, y), y upward as the device takes it.
    std::array<int, 3> at_device(float x, float y) const {
        const int px = static_cast<int>(2.0f * x), py = static_cast<int>(2.0f * (kH - y));
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const auto* p = reinterpret_cast<const uint32_t*>(d + py * stride) + px;
        return {static_cast<int>((*p >> 16) & 0xff), static_cast<int>((*p >> 8) & 0xff),
                static_cast<int>(*p & 0xff)};
    }
    long non_white() const {
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        long n = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if ((reinterpret_cast<const uint32_t*>(d + y * stride)[x] & 0xffffff) != 0xffffff) ++n;
        return n;
    }
};

void rgb(Device& d, int c, bool fill) {
    const float r = kColours[c][0] / 100.0f, g = kColours[c][1] / 100.0f, b = kColours[c][2] / 100.0f;
    if (fill)
        d.set_fill_rgb(r, g, b);
    else
        d.set_stroke_rgb(r, g, b);
}

void rect(Device& d, float x, float y, float w, float h) {
    d.move(x, y);
    d.line(x + w, y);
    d.line(x + w, y + h);
    d.line(x, y + h);
    d.close_path();
}

// Anchors a text by one of the nine alignments (1..11 as the plot core
// codes them: left/centre/right times bottom/middle/top).
void aligned(Device& d, float x, float y, int k, const std::string& s, float size) {
    const float w = d.text_width(s, size);
    float dx = 0, dy = 0;
    if (k == 2 || k == 6 || k == 10) dx = w / 2;
    if (k == 3 || k == 7 || k == 11) dx = w;
    if (k >= 5 && k <= 8) dy = size / 1.6f;  // half the text height (size is 0.8 of it)
    if (k >= 9) dy = size / 0.8f;
    d.text(x - dx, y - dy, 0.0f, s);
}

// A test page: frame, lines of several widths, every colour as a filled
// square, aligned texts around crosses, a rotated text, a dot, and points
// that must be dropped.
void draw_test_page(Device& d) {
    d.set_line_width(2.0f);
    rgb(d, 1, false);
    rect(d, 10, 10, kW - 20, kH - 20);
    d.stroke();
    for (int i = 0; i < 13; ++i) {
        rgb(d, i, true);
        rgb(d, 1, false);
        d.set_line_width(1.0f);
        rect(d, 40.0f + 55.0f * static_cast<float>(i), 900, 45, 45);
        d.fill();
        d.stroke();
        rgb(d, 1, true);
        d.set_font("Geneva", 12);
        aligned(d, 62.5f + 55.0f * static_cast<float>(i), 890, 10, std::to_string(i), 12);
    }
    for (int i = 1; i <= 6; ++i) {
        rgb(d, i, false);
        d.set_line_width(static_cast<float>(i));
        d.move(60, 820.0f - 20.0f * static_cast<float>(i));
        d.line(720, 820.0f - 20.0f * static_cast<float>(i));
        d.stroke();
    }
    // A big filled polygon, the probe of the fill colour.
    rgb(d, 4, true);
    rgb(d, 1, false);
    d.set_line_width(2.0f);
    d.move(100, 300);
    d.line(300, 300);
    d.line(300, 500);
    d.line(100, 500);
    d.close_path();
    d.fill();
    d.stroke();
    // Aligned texts on a 3 x 3 grid of anchors.
    const int codes[9] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
    d.set_font("Geneva", 16);
    for (int i = 0; i < 9; ++i) {
        const float x = 470.0f + 130.0f * static_cast<float>(i % 3) - 130.0f;
        const float y = 330.0f + 70.0f * static_cast<float>(i / 3);
        rgb(d, 2, false);
        d.set_line_width(1.0f);
        d.move(x - 6, y);
        d.line(x + 6, y);
        d.move(x, y - 6);
        d.line(x, y + 6);
        d.stroke();
        rgb(d, 1, true);
        aligned(d, x, y, codes[i], "Ag " + std::to_string(codes[i]), 16);
    }
    d.text(100, 200, 0.0f, "Strike N30\xb0" "E, dip 45\xc2\xb0");  // Latin-1 and UTF-8 degree signs
    d.text(600, 200, 30.0f, "rotated 30");
    // A zero-length segment: a dot of the line width.
    rgb(d, 1, false);
    d.set_line_width(8.0f);
    d.move(700, 300);
    d.line(700, 300);
    d.stroke();
    // Points that cannot be drawn are dropped; the path goes on.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    d.set_line_width(1.0f);
    d.move(nan, 100);
    d.line(1.0e30f, 100);
    d.line(500, 100);
    d.line(700, 100);
    d.stroke();
}

TEST(CairoDevice, TestPageGivesPdfAndLegiblePng) {
    test::PlotDir dir("cairo-page");
    std::vector<std::string> written, errors;
    CairoDevice d([&](bool error, const std::string& l) { (error ? errors : written).push_back(l); });
    ASSERT_TRUE(d.open("vok", kW, kH));
    d.begin_page();
    draw_test_page(d);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(written, (std::vector<std::string>{"vok_p01.png", "vok.pdf"}));
    EXPECT_EQ(d.pages_written(), 1);

    std::ifstream pdf("vok.pdf", std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");

    Png png("vok_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 2 * 786);  // twice the device resolution
    EXPECT_EQ(png.height(), 2 * 1112);
    EXPECT_GT(png.non_white(), 20000);
    using C = std::array<int, 3>;  // a 50 % channel is 128
    EXPECT_EQ(png.at_device(200, 400), (C{0, 0, 128}));   // inside the blue polygon
    EXPECT_EQ(png.at_device(62.5f, 922.5f), (C{255, 255, 255}));  // colour 0 square: background colour
    EXPECT_EQ(png.at_device(117.5f, 922.5f), (C{0, 0, 0}));        // colour 1
    EXPECT_EQ(png.at_device(172.5f, 922.5f), (C{128, 0, 0}));      // colour 2
    EXPECT_EQ(png.at_device(502.5f, 922.5f), (C{204, 204, 204}));  // colour 8
    EXPECT_EQ(png.at_device(50, 1050), (C{255, 255, 255}));        // background
    EXPECT_EQ(png.at_device(700, 300), (C{0, 0, 0}));              // the dot of a zero-length segment
    EXPECT_EQ(png.at_device(600, 100), (C{0, 0, 0}));              // the line after the dropped points
}

TEST(CairoDevice, PagePerEraseAndNoFileOverwrittenBlankPagesDropped) {
    test::PlotDir dir("cairo-pages");
    std::vector<std::string> written;
    CairoDevice d([&](bool, const std::string& l) { written.push_back(l); });
    ASSERT_TRUE(d.open("two", 200, 100));
    d.begin_page();
    d.end_page();  // nothing drawn: dropped
    d.begin_page();
    d.move(10, 10);
    d.line(50, 50);
    d.stroke();
    d.end_page();
    d.begin_page();
    d.set_fill_rgb(0, 0, 0);
    d.text(10, 50, 0, "page 2");
    EXPECT_TRUE(d.close());  // the open page is written at close
    EXPECT_EQ(written, (std::vector<std::string>{"two_p01.png", "two_p02.png", "two.pdf"}));
    EXPECT_FALSE(fs::exists("two_p03.png"));

    // An opening with nothing drawn still gives a PDF with one (blank) page.
    written.clear();
    ASSERT_TRUE(d.open("empty", 200, 100));
    d.begin_page();
    EXPECT_TRUE(d.close());
    EXPECT_EQ(written, (std::vector<std::string>{"empty_p01.png", "empty.pdf"}));
}

TEST(CairoDevice, FailuresAreReported) {
    test::PlotDir dir("cairo-fail");
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    EXPECT_FALSE(d.open("no/such/dir/vok", 100, 100));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not create no/such/dir/vok.pdf"), std::string::npos) << errors[0];

    // A page whose PNG cannot be written (a directory holds its name).
    errors.clear();
    fs::create_directory("blocked_p01.png");
    ASSERT_TRUE(d.open("blocked", 100, 100));
    d.begin_page();
    d.move(1, 1);
    d.line(50, 50);
    d.stroke();
    EXPECT_FALSE(d.end_page());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not write blocked_p01.png"), std::string::npos) << errors[0];
    EXPECT_TRUE(d.close());
}

TEST(to_utf8, KeepsUtf8AndReadsOtherBytesAsLatin1) {
    struct {
        std::string in, out;
    } cases[] = {
        {"N30E", "N30E"},
        {"30\xb0", "30\xc2\xb0"},          // Latin-1 degree sign
        {"30\xc2\xb0", "30\xc2\xb0"},      // already UTF-8
        {"\xe2\x82\xac", "\xe2\x82\xac"},  // a three-byte character
        {"a\xc2", "a\xc3\x82"},            // a cut sequence
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},  // an overlong form
        {std::string("a\0b\tc", 5), "a b c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_utf8(c.in), c.out);
    }
}

TEST(CairoDevice, MeasuresAdvanceWidths) {
    CairoDevice d(nullptr);
    const float w1 = d.text_width("MMMM", 10), w2 = d.text_width("MMMM", 20);
    EXPECT_GT(w1, 20.0f);
    EXPECT_NEAR(w2, 2 * w1, 0.5f);
    EXPECT_LT(d.text_width("iiii", 10), w1);
    EXPECT_EQ(d.text_width("", 10), 0.0f);
}

}  // namespace
}  // namespace vok

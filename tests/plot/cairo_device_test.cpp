/*
 * Tests CairoDevice, which writes each drawn page to a PNG named after the base name with a _pNN
 * suffix, and all pages to a single PDF. Every file written, and every failure, is reported
 * through a callback that takes an error flag and one message line. The calls go open, begin_page,
 * drawing, end_page, then close. The PNG name is reported when end_page writes it; the PDF name
 * and any still-open page are reported at close. The file also tests to_utf8 and the measurement
 * of text advance widths.
 */
#include "plot/cairo_device.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "plot/plot_dir.hpp"
#include "plot/test_page.hpp"

namespace vok {
namespace {

namespace fs = std::filesystem;
using test::draw_test_page;
using test::kH;
using test::kW;
using test::Png;

TEST(CairoDevice, TestPageGivesPdfAndLegiblePng) {
    test::PlotDir dir("cairo-page");
    std::vector<std::string> written, errors;
    // Errors and the names of written files go into separate lists, so each can be checked on its
    // own.
    CairoDevice d([&](bool error, const std::string& l) { (error ? errors : written).push_back(l); });
    ASSERT_TRUE(d.open("vok", kW, kH));
    d.begin_page();
    draw_test_page(d);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The page's PNG is reported first, at end_page, and the PDF last, at close.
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
    using C = std::array<int, 3>;                                  // a 50 % channel is 128
    // The expected colours are sampled at points given in device units on a PNG drawn at twice the
    // device resolution.
    EXPECT_EQ(png.at_device(200, 400), (C{0, 0, 128}));            // inside the blue polygon
    EXPECT_EQ(png.at_device(62.5f, 922.5f), (C{255, 255, 255}));   // colour 0 square: background colour
    EXPECT_EQ(png.at_device(117.5f, 922.5f), (C{0, 0, 0}));        // colour 1
    EXPECT_EQ(png.at_device(172.5f, 922.5f), (C{128, 0, 0}));      // colour 2
    EXPECT_EQ(png.at_device(502.5f, 922.5f), (C{204, 204, 204}));  // colour 8
    EXPECT_EQ(png.at_device(50, 1050), (C{255, 255, 255}));        // background
    EXPECT_EQ(png.at_device(700, 300), (C{0, 0, 0}));              // the dot of a zero-length segment
    EXPECT_EQ(png.at_device(600, 100), (C{0, 0, 0}));              // the line after the dropped points
}

// A blank page is dropped without using up a number: the first drawn page becomes p01 and the page
// still open at close becomes p02.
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
    // The same device is reopened under a new base name after close.
    ASSERT_TRUE(d.open("empty", 200, 100));
    d.begin_page();
    EXPECT_TRUE(d.close());
    // The blank page survives here because it is the only page; the PDF still needs one.
    EXPECT_EQ(written, (std::vector<std::string>{"empty_p01.png", "empty.pdf"}));
}

TEST(CairoDevice, FailuresAreReported) {
    test::PlotDir dir("cairo-fail");
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    // Open fails when the PDF cannot be created, and exactly one error is reported, naming the
    // path with .pdf added.
    EXPECT_FALSE(d.open("no/such/dir/vok", 100, 100));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not create no/such/dir/vok.pdf"), std::string::npos) << errors[0];

    // A directory without write permission (the superuser writes anyway).
    if (::geteuid() != 0) {
        errors.clear();
        fs::create_directory("ro");
        fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        EXPECT_FALSE(d.open("ro/vok", 100, 100));
        EXPECT_EQ(errors.size(), 1u);
        // Owner permissions are given back so the directory can be handled normally afterwards.
        fs::permissions("ro", fs::perms::owner_all, fs::perm_options::replace);
    }

    // A page whose PNG cannot be written (a directory holds its name).
    errors.clear();
    // A directory already holding the PNG's name makes the PNG write fail. end_page returns false,
    // yet close still succeeds because the PDF is a separate file.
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

// Valid UTF-8 sequences, three-byte ones included, pass through unchanged. Every other byte is
// read as Latin-1 and re-encoded as two bytes, which also covers cut and overlong sequences. NUL
// and tab become blanks.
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

// Widths can be measured with a null callback and without opening the device. A width doubles when
// the size doubles, narrow glyphs measure less than wide ones, and an empty string measures 0.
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

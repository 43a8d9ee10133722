#include "plot/recording.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vok {
namespace {

TEST(RecordingDevice, OneLinePerCallWithFixedDecimals) {
    const char* dir = std::getenv("TEST_TMPDIR");
    const std::string stem = std::string(dir ? dir : "/tmp/") + "page";
    RecordingDevice d(true);
    EXPECT_TRUE(d.open(stem, 595.3f, 842));
    d.begin_page();
    d.set_line_width(1.5f);
    d.set_stroke_rgb(0.5f, 0, 1);
    d.set_fill_rgb(0.8f, 0.8f, 0.8f);
    d.set_font("Geneva", 4);
    d.move(3.5f, 12.25f);
    d.line(-0.001f, 1e4f);
    d.close_path();
    d.fill();
    d.stroke();
    d.text(2, 1, 0, "N");
    EXPECT_TRUE(d.end_page());
    d.begin_page();
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    const std::string want = "open " + stem +
                             " 595.30 842.00\nbegin_page\nline_width 1.50\nstroke_rgb 0.500 0.000 "
                             "1.000\nfill_rgb 0.800 0.800 0.800\n"
                             "font Geneva 4.00\nmove 3.50 12.25\nline 0.00 "
                             "10000.00\nclose_path\nfill\nstroke\ntext 2.00 1.00 0.0 'N'\n"
                             "end_page 1\nbegin_page\nend_page 2\nclose\n";
    EXPECT_EQ(d.trace(), want);
    std::ifstream f(stem + ".trace");
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), want);
}

}  // namespace
}  // namespace vok

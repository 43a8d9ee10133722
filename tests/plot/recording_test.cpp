/*
 * Checks RecordingDevice: each call adds one line to its trace, with coordinates to two decimals,
 * colours to three and text angles to one. close writes the same text to the stem plus ".trace"
 * and reports that file, or the failure, through the set_report sink.
 */
#include "plot/recording.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vok {
namespace {

TEST(RecordingDevice, OneLinePerCallWithFixedDecimals) {
    const char* dir = std::getenv("TEST_TMPDIR");
    // The directory is joined by plain concatenation, so TEST_TMPDIR must end with a slash.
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
    // The trace numbers pages: this end_page writes 1 and the next one writes 2.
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

TEST(RecordingDevice, ItsCloseReportsTheTraceAndATitleLeavesNoLine) {
    const char* dir = std::getenv("TEST_TMPDIR");
    const std::string base = std::string(dir ? dir : "/tmp/");
    std::vector<std::string> written, failed;
    auto sink = [&](bool error, const std::string& l) { (error ? failed : written).push_back(l); };
    RecordingDevice d(true);
    d.set_report(sink);
    d.open(base + "titled", 10, 10);
    d.set_title("My window");
    EXPECT_TRUE(d.close());
    EXPECT_EQ(d.trace(), "open " + base + "titled 10.00 10.00\nclose\n");
    EXPECT_EQ(written, std::vector<std::string>{base + "titled.trace"});
    EXPECT_TRUE(failed.empty());

    written.clear();
    // The directory does not exist, so the result of open is not checked; close returns false and
    // gives one error line and no written line.
    RecordingDevice lost(true);  // its trace file cannot be made
    lost.set_report(sink);
    lost.open(base + "no/such/dir/lost", 10, 10);
    EXPECT_FALSE(lost.close());
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(failed, std::vector<std::string>{"Could not write " + base + "no/such/dir/lost.trace"});
}

}  // namespace
}  // namespace vok

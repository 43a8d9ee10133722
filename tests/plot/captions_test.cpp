/*
 * Tests the caption writers, which draw blocks of information lines at a position given in
 * centimetres: a data set summary, run information and a single text. Lines step downward by a
 * fixed fraction of the text height. The data block temporarily switches to a smaller font and
 * restores the stored height afterwards. SetUp fixes the text size at 0.5 cm and the alignment at
 * 1.
 */
#include "plot/captions.hpp"

#include <gtest/gtest.h>

#include "console/runinfo.hpp"
#include "plot/attributes.hpp"
#include "plot_fixture.hpp"

namespace vok::test {
namespace {

class Captions : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        float h = 0.5f;
        stextsize(h, 1);
        int j = 1;  // whole texts, so the 60 characters of a line show
        stextalign(j, 1);
        // Discards the device calls made by the setup itself, so each test's trace starts empty.
        trace();
    }
};

TEST_F(Captions, DataSetBlock) {
    DataSummary d{
        .name = "FAULT", .type_name = "strike dip rake          ", .file = "faults.txt", .title = "   ", .count = 35};
    // Position (2, 10) cm becomes (20, 100) pixels. The block uses a 0.25 cm font, and lines are
    // 1.5 x 0.25 = 0.375 cm (3.75 pixels) apart. Trailing blanks of the type name are trimmed, and
    // the blank title leaves only "Title:  ".
    cmplotdatainfo0(d, 2, 10);
    const std::string t = trace();
    EXPECT_NE(t.find("font Geneva 2.00\n"), std::string::npos);  // 0.25 cm
    EXPECT_NE(t.find("text 20.00 100.00 0.0 '" + pad("FAULT data type: strike dip rake", 60) + "'"), std::string::npos);
    EXPECT_NE(t.find("text 20.00 96.25 0.0 '" + pad("File name: faults.txt", 60) + "'"), std::string::npos);
    EXPECT_NE(t.find("text 20.00 92.50 0.0 '" + pad("Title:  ", 60) + "'"), std::string::npos);
    EXPECT_NE(t.find("text 20.00 88.75 0.0 '" + pad("Number of data: 35", 60) + "'"), std::string::npos);
    // The font is set back to the stored 0.5 cm as the block's last call.
    EXPECT_EQ(t.substr(t.size() - 17), "font Geneva 4.00\n");
    EXPECT_EQ(plt2blk.txtheight, 0.5f);

    d.file = std::string(70, 'f');
    cmplotdatainfo1(d, 7, 2, 10);
    const std::string u = trace();
    // The 70-character file name is cut so that "File name: " (11 characters) plus 49 characters
    // fills the 60-character line.
    EXPECT_NE(u.find("'File name: " + std::string(49, 'f') + "'"), std::string::npos);
    EXPECT_NE(u.find("'" + pad("Data nb 7 from total of 35", 60) + "'"), std::string::npos);
}

TEST_F(Captions, RunBlockAndSingleLines) {
    runinfocom.runmainnam = "vok";
    runinfocom.runmainver = "1.0 ";
    runinfocom.runmaindat = "12-12-2026";
    runinfocom.runsystem = "Linux-x86_64-2GHz";
    runinfocom.rundate = "01-01-2026";
    runinfocom.runtime = "10:00:00";
    plt2blk.justif = -1;
    // This variant adds a Command line, which lands four lines down: 3 x 3.75 = 11.25 pixels below
    // the first line.
    cmplotruninfo10(0, 0, 12345);
    const std::string t = trace();
    EXPECT_NE(t.find("'Main program vok v1.0  on 12-12-2026'"), std::string::npos);
    // The subroutine line is trimmed because nothing was recorded for it.
    EXPECT_NE(t.find("'Subroutine   v     on'"), std::string::npos);  // trimmed: nothing recorded
    EXPECT_NE(t.find("'Run on Linux-x86_64-2GHz on 01-01-2026 at 10:00:00'"), std::string::npos);
    EXPECT_NE(t.find("text 0.00 -11.25 0.0 'Command = ****'"), std::string::npos);
    cmplotruninfo0(0, 0);
    EXPECT_EQ(trace().find("Command"), std::string::npos);
    cmplotcharinfo0("Beach balls", 3, 0, 10);
    EXPECT_NE(trace().find("text 0.00 92.50 0.0 'Beach balls'"), std::string::npos);  // 3 h below
}

// A very small stored height still draws without an out-of-range warning, and the stored 0.02 is
// not changed.
TEST_F(Captions, TinyHeightsAreRaisedToTheSmallest) {
    float h = 0.02f;
    stextsize(h, 1);
    trace();
    cmplotcharinfo0("x", 2, 0, 10);
    const std::string t = trace();
    EXPECT_NE(t.find("text 0.00 99.70 0.0 'x'"), std::string::npos);  // 1.5 x 0.02 cm below
    EXPECT_EQ(out().find("OUT OF RANGE"), std::string::npos);
    EXPECT_EQ(plt2blk.txtheight, 0.02f);
}

}  // namespace
}  // namespace vok::test

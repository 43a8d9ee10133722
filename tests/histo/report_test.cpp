/*
 * Checks the text report that hstwrite prints for histograms in a range of numbers. ReportTest
 * fills histogram 1 with a known data set, so each test can compare exact lines. One test checks a
 * direct write in mode 1. Another checks how out-of-range initial and final numbers are repaired.
 * The last two drive the interactive menu in mode 0 with scripted keyboard answers, including the
 * case where no histogram is in use.
 */
#include "histo/report.hpp"

#include "console/units.hpp"
#include "histo/fill.hpp"
#include "histo/histo_fixture.hpp"
#include "histo/settings.hpp"

namespace vok {
namespace {

using test::count;
using test::HistoTest;

// Histogram 1 is set to 0..3 in 3 bins of width 1. Of the four values, 0.5 and 0.25 fall in bin 1
// and 2.5 falls in bin 3, while 7.0 is refused. That gives the report's 3 data, 1 rejected, a mode
// of 2, a sum of 3.25 and an average of 3.25 / 3 = 1.083.
class ReportTest : public HistoTest {
  protected:
    void SetUp() override {
        HistoTest::SetUp();
        float a = 0, b = 3;
        int n = 3, tic = 1, lab = 1, nb = 1;
        std::string label = "Value";
        shstxbin2(a, b, n, tic, lab, label, nb, 1);
        const float v[] = {0.5f, 0.25f, 2.5f, 7.0f};
        hstadd(v, 4, 1);
        hstcompend(1);
        // The shstxbin2 and hstadd output is drained here, so each test's out() holds only what
        // its own calls printed.
        out();
    }
};

// The block must appear whole and in order: the header, the eight frame labels, the weighting line
// and one row per bin. A closing section with the software and histogram-count lines follows it.
TEST_F(ReportTest, ASmallHistogram) {
    int init = 1, final = 1;
    hstwrite(iocom.lunout, init, final, 1);
    const std::string o = out();
    const std::string want =
        " ==============================\n"
        " Histogram number   =   1\n"
        " Histogram type     =   2\n"
        " X axis label       = Value                    \n"
        " Number of Bins     =   3\n"
        " Y axis label       = N                        \n"
        " Y axis min         =      0.000\n"
        " Y axis max         =      2.000\n"
        " Number of data     =       3\n"
        " Rejected data      =       1\n"
        " Mode               =       2\n"
        " Minimum            =       0\n"
        " Sum                =      3.250\n"
        " Average            =      1.083\n"
        " ------------------------------\n"
        " label #                     label\n"
        "    1    X                        \n"
        "    2    Y                        \n"
        "    3    -X                       \n"
        "    4    -Y                       \n"
        "    5    Value                    \n"
        "    6    UR                       \n"
        "    7    UL                       \n"
        "    8    N                        \n"
        " ------------------------------\n"
        " N STANDARD (NO WEIGHTING)\n"
        " ------------------------------\n"
        "       Xmin\t    < Xmax\t       N\n"
        "      0.000\t     1.000\t       2\n"
        "      1.000\t     2.000\t       0\n"
        "      2.000\t     3.000\t       1\n"
        " ==============================\n";
    EXPECT_NE(o.find(want), std::string::npos) << o;
    EXPECT_NE(o.find(" SOFTWARE / HARDWARE\n"), std::string::npos);
    EXPECT_NE(o.find(" Current number of Histograms =  10\n Maximum number of Bins       = 180\n"), std::string::npos);
}

// The init of 0 is raised to 1, so histograms 1..2 are written. A final of 17 is cut to 10, and
// the new value is written back to the caller, so 2..10 gives 9 histograms. When final < init,
// nothing is written, but the closing section still is.
TEST_F(ReportTest, RangeChecks) {
    int init = 0, final = 2;
    hstwrite(iocom.lunout, init, final, 1);
    std::string o = out();
    EXPECT_NE(o.find(" ==> RESET init histogram nb =   1\n"), std::string::npos);
    EXPECT_EQ(count(o, " Histogram number   ="), 2);
    init = 2;
    final = 17;
    hstwrite(iocom.lunout, init, final, 1);
    o = out();
    EXPECT_NE(o.find(" nb is outside [   2 ,  10 ]\n ==> RESET final histogram nb =  10\n"), std::string::npos);
    EXPECT_EQ(final, 10);
    EXPECT_EQ(count(o, " Histogram number   ="), 9);
    init = 3;
    final = 2;
    hstwrite(iocom.lunout, init, final, 1);
    o = out();
    EXPECT_NE(o.find("Final < Initial ==> NO OUTPUT"), std::string::npos);
    EXPECT_NE(o.find(" SOFTWARE / HARDWARE"), std::string::npos);
    EXPECT_EQ(count(o, " Histogram number   ="), 0);
}

TEST_F(ReportTest, MenuWritesThenDefaultsToLeave) {
    int init = 1, final = 1;
    // Answer 12 sets the final number to 2 and 100 writes histograms 1..2. The empty line takes
    // the default 99, which leaves. The menu header is shown before each of the three answers.
    keyboard("12\n2\n100\n\n");  // final 2; write; Return then leaves (default 99)
    hstwrite(iocom.lunout, init, final, 0);
    const std::string o = out();
    EXPECT_EQ(final, 2);
    EXPECT_EQ(count(o, " Histogram number   ="), 2);
    EXPECT_EQ(count(o, "READY TO WRITE HISTOGRAMS TO FILE"), 3);
}

// With ncurhst0 at 0, the menu is never offered, so no prompt appears.
TEST_F(ReportTest, NoHistogramInUseSaysSo) {
    blkhst8.ncurhst0 = 0;
    int init = 1, final = 1;
    hstwrite(iocom.lunout, init, final, 0);
    const std::string o = out();
    EXPECT_NE(o.find("NO HISTOGRAM IN USE"), std::string::npos);
    EXPECT_EQ(o.find("your choice"), std::string::npos);
}

}  // namespace
}  // namespace vok

/*
 * Tests rtpfs2ak, which reads fault records (dip direction, dip, slip trend, slip plunge, movement
 * number, id) from a scripted console unit and stores strike, dip and rake in radians. Each test
 * writes its text to one unit with units_script, reads it into the fixture's arrays, and checks
 * the stored angles together with the warning and error boxes left on the captured console. The
 * RecordsRead result shows how many records were kept, whether any was altered, and why reading
 * stopped.
 */
#include "faultlib/trendplunge.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/units.hpp"
#include "fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;

// units_script and rtpfs2ak must be given the same unit, or the reader would not see the scripted
// text.
constexpr int kUnit = 12;

class TrendPlunge : public test::FaultlibTest {
  protected:
    // The arrays hold eight records, so nmax must stay at most 8; n is set by take after every
    // read.
    float s[8]{}, d[8]{}, r[8]{};
    int id[8]{}, n = -1;
    RecordsRead res;
    void take(const RecordsRead& got) {
        res = got;
        n = got.n;
    }
    // Each call refills s, d, r and id from index 0, so a test only looks at the values of its
    // latest read.
    std::string read(const std::string& text, int nmax = 8, int iformat = 1) {
        units_script(kUnit, text);
        take(rtpfs2ak(s, d, r, id, nmax, kUnit, iformat));
        return out();
    }
};

TEST_F(TrendPlunge, RecordsToStrikeDipRake) {
    struct {
        const char* rec;
        float rake;
        int altered, warn, err;
    } cases[] = {
        {"90 60 135 50.77 2 7", -116.565f, 0, 0, 0},  // in its plane, normal sense
        {"90 60 135 50.77 1 7", 63.435f, 0, 0, 0},    // reverse
        {"90 60 135 40 2 7", -116.565f, 0, 1, 0},     // 8.5 degrees out of the plane: a warning
        {"90 30 0 0 4 1", 0, 0, 0, 0},                // horizontal along the strike, sinistral
        {"90 30 0 0 3 1", -180, 0, 0, 0},             // dextral: kept at -180
        {"90 60 90 60 2 1", -90, 0, 0, 0},            // down the dip
        {"90 60 90 60 1 1", 90, 0, 0, 0},
        {"90 60 90 60 3 1", -90, 0, 0, 0},
        {"90 60 90 60 4 1", -90, 0, 0, 0},
        {"90 60 315 50.77 2 7", -116.565f, 1, 1, 0},  // up-dip trend reversed
        {"90 0 45 0 2 1", -45, 0, 0, 0},              // dip 0 accepted
        {"90 90 0 0 4 1", 0, 0, 0, 0},                // dip 90 accepted
        {"90, 70, 90, 70, 2, 3", -90, 0, 0, 0},       // commas; plunge equal to the dip
        {"270 75 240 72.81 2 4", -81.506f, 0, 0, 0},  // steep plane: from the plunge
        {"90 60 135 20 2 7", -116.565f, 1, 0, 1},     // 23 degrees out of the plane: an error
    };
    // For dips up to 60 degrees the rake comes from the trend, so plunges 50.77, 40 and 20 all
    // give -116.565. The angle to the plane only picks the box: 8.5 degrees lies between the
    // thresholds 3 and 10 and gives a warning, while 23 is past 10 and gives an error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rec);
        std::string o = read(std::string(c.rec) + "\n");
        // ASSERT stops this case before r[0] is read when no record was stored.
        ASSERT_EQ(n, 1);
        EXPECT_EQ(res.altered, c.altered != 0);
        EXPECT_EQ(res.end, ReadEnd::eof);
        EXPECT_NEAR(deg(r[0]), c.rake, 0.01);
        EXPECT_EQ(count(o, "WARNING  "), c.warn) << o;
        EXPECT_EQ(count(o, "ERROR  "), c.err) << o;
    }
    // The strike is the dip direction less 90: 90 gives 0, and 30 gives -60, which is left
    // unreduced.
    read("90 60 135 50.77 2 7\n");
    EXPECT_FLOAT_EQ(s[0], 0.0f);
    EXPECT_FLOAT_EQ(d[0], rad(60));
    EXPECT_EQ(id[0], 7);
    read("30 20 0 0 2 1\n");
    EXPECT_FLOAT_EQ(s[0], rad(-60));  // dip direction - 90, not reduced
}

// Three records are skipped (movement 5, dip 95, plunge 61 above dip 60). The fourth has Dazim
// -45, outside [0,180], so its trend 315 is turned to 135; it is kept at index 0 and marks the
// result altered.
TEST_F(TrendPlunge, SkippedRecordsStillCount) {
    std::string o = read(
        "90 60 135 50 5 1\n"  // movement 5
        "90 95 135 50 2 2\n"  // dip 95
        "90 60 135 61 2 3\n"  // plunge above the dip
        "90 60 315 50.77 2 4\n");
    EXPECT_EQ(n, 1);
    EXPECT_EQ(id[0], 4);
    EXPECT_TRUE(res.altered);
    // Skipped records are reported in boxes but do not make reading end in error.
    EXPECT_NE(res.end, ReadEnd::error);
    for (const char* line :
         {" NO MOVEMENT TYPE:\n", " movement # SHOULD BE in [1,4]\n", " ERRONEOUS PLANE DIP:\n",
          " dip SHOULD BE in [0,90]\n", " ERRONEOUS SLIP PLUNGE:\n", " plunge SHOULD BE in [0,dip]\n",
          " input line #  =      3\n input id      =      3\n dip direction =     90.000\n"
          " dip angle     =     60.000\n slip trend    =    135.000\n slip plunge   =     61.000\n"
          " movement #    =      2\n plunge SHOULD BE in [0,dip]\n ===> SKIPPING DATA\n",
          " UPDIP INPUT SLIP:\n stored line # =      1\n input line #  =      4\n",
          " Dazim         =    -45.000\n Dazim SHOULD BE in [0,180]\n ===> TAKING OPPOSITE TREND\n"
          " slip trend   =    135.000\n Dazim        =    135.000\n"})
        EXPECT_TRUE(has(o, line)) << line << o;
    EXPECT_EQ(count(o, "===> SKIPPING DATA"), 3);
}

TEST_F(TrendPlunge, OutOfPlaneMessages) {
    std::string o = read("90 60 135 20 2 7\n");
    for (const char* line : {" SLIP OUT OF PLANE:\n", " slip plunge   =     20.000\n", " Dazim         =    135.000\n",
                             " A = (slip,plane) angle:\n",
                             " A threshold 1 =      3.000\n A threshold 2 =     10.000\n"
                             " A > threshold2\n ===> DATA NEED VERIFICATION\n Calculations rely on\n"
                             " plunge for dip > 60 deg\n trend  for dip < 60 deg\n"})
        EXPECT_TRUE(has(o, line)) << line << o;
    // Movement 1 is reverse, so the box shows the plunge negated. The out-of-plane angle of 8.5
    // lies between the two thresholds.
    o = read("90 60 135 40 1 7\n");  // the plunge after the movement sign
    EXPECT_TRUE(has(o, " slip plunge   =    -40.000\n")) << o;
    EXPECT_TRUE(has(o, " threshold2 > A > threshold1\n")) << o;
}

// Dip 80 takes the plunge branch, and the rake is -asin(sin(-10)/sin 80) = asin(0.17365/0.98481) =
// 10.156 degrees.
TEST_F(TrendPlunge, RisingLineAlongTheStrikeOnASteepPlane) {
    // Trend opposite to the strike, reverse movement: dap2r meets a rising
    // line with a zero trend difference.  One error box, status 1, a rake.
    std::string o = read("90 80 180 10 1 1\n");
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_EQ(count(o, "CONFLICTING SLIP SENSE:"), 1);
    EXPECT_NEAR(deg(r[0]), 10.156f, 0.01f);
}

TEST_F(TrendPlunge, EndsOfReading) {
    // Exactly nmax: all read, and the box says that nothing was left.
    std::string o = read("90 60 135 50.77 2 1\n90 60 135 50.77 2 2\n\n", 2);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(res.altered);
    EXPECT_EQ(res.end, ReadEnd::limit);
    EXPECT_EQ(res.left, 0);
    EXPECT_TRUE(has(o, " Stopped at max nb of data =      2\n ==> data lines left unread:       0\n")) << o;
    o = read("90 60 135 50.77 2 1\n90 60 135 50.77 2 2\n90 60 135 50.77 2 3\n90 60 135 50.77 2 4\n", 2);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(res.altered);
    EXPECT_EQ(res.end, ReadEnd::limit);
    EXPECT_EQ(res.left, 2);
    EXPECT_TRUE(has(o,
                    " data have not have been fully read\n Stopped at max nb of data =      2\n"
                    " ==> data lines left unread:       2\n"))
        << o;

    o = read("90 60 135 50 5 1\n90 60 135 50.77 2 2\n90 60 x 50.77 2 3\n90 60 135 50.77 2 4\n");
    EXPECT_EQ(n, 1);
    EXPECT_EQ(res.end, ReadEnd::error);
    EXPECT_TRUE(has(o,
                    " when trying to read      2 th data\n      in file line #      3\n Unrecoverable error\n"
                    " ===> ABORTING FILE READING\n"))
        << o;

    // Values are taken across line breaks until the six fields of a record are filled, and no box
    // is printed.
    o = read("90 60\n135 50.77\n2 5\n");  // a record over three lines
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_EQ(id[0], 5);
    EXPECT_EQ(o, "");

    // Two records on a line: the first is read, the second dropped with one
    // warning for the file.
    o = read("90 60\n135 50.77\n2 5 trailing words\n90 60 135 50.77 2 6 90 60 135 50.77 2 7\n");
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_EQ(id[1], 6);
    EXPECT_TRUE(has(o,
                    " values after the record ignored\n first on file line       3\n"
                    " lines concerned          2\n"))
        << o;

    // Format 2 is refused before anything is read, so n is 0 and reading ends in error.
    o = read("90 60 135 50.77 2 1\n", 8, 2);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(res.end, ReadEnd::error);
    EXPECT_TRUE(has(o, " incorrect format type\n iformat      2\n ==> NO ACTION\n")) << o;
}

}  // namespace
}  // namespace vok

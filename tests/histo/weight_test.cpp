/*
 * Checks hstweight, which builds a weighted copy of one histogram on the same x axis. Type 1 uses
 * plunge weights and type 2 uses dip weights. fill_dip puts known counts in bins 1, 10 and 18 of
 * dip histogram 5, completes it, and then weights it into histogram 10, which shares axis 5. The
 * tests read back the per-bin weights, the weighted counts and statistics, and the report columns.
 * Refusals must leave both histograms' types unchanged.
 */
#include "histo/fill.hpp"
#include "histo/histo_fixture.hpp"
#include "histo/report.hpp"
#include "histo/settings.hpp"

namespace vok {
namespace {

using test::HistoTest;

// The application's dip histogram (5, 0 to 90 degrees in 18 bins) filled
// with the given counts in bins 1, 10 and 18, then completed.
void fill_dip(int c1, int c10, int c18) {
    // Each value is a bin's midpoint, so the counts land in bins 1, 10 and 18 of the 5-degree
    // bins.
    hstclear(5);
    for (int k = 0; k < c1; ++k) hstadd(2.5f, 5);
    for (int k = 0; k < c10; ++k) hstadd(47.5f, 5);
    for (int k = 0; k < c18; ++k) hstadd(87.5f, 5);
    hstcompend(5);
}

TEST_F(HistoTest, WeightsOnTheApplicationAxis) {
    fill_dip(1, 1, 1);
    struct Row {
        int bin;
        float plunge, dip;
    };
    // The plunge weight rises from 1 in bin 1 to 22.9 in bin 18. The dip weights are the same
    // values in reverse order, so each weighting is exactly 1 in the bin it starts from.
    const Row rows[] = {{1, 1.0f, 22.9f},   {2, 1.01f, 7.65f},  {9, 1.36f, 1.48f},
                        {10, 1.48f, 1.36f}, {17, 7.65f, 1.01f}, {18, 22.9f, 1.0f}};
    ASSERT_TRUE(hstweight(10, 5, 1));
    for (const Row& r : rows) EXPECT_NEAR(blkhst8.weight1(r.bin, 10), r.plunge, r.plunge * 0.005f) << r.bin;
    EXPECT_EQ(blkhst8.weight1(1, 10), 1.0f);
    ASSERT_TRUE(hstweight(10, 5, 2));
    for (const Row& r : rows) EXPECT_NEAR(blkhst8.weight1(r.bin, 10), r.dip, r.dip * 0.005f) << r.bin;
    EXPECT_EQ(blkhst8.weight1(18, 10), 1.0f);
}

TEST_F(HistoTest, DipWeightingOfKnownCounts) {
    // The weighted counts are count × weight, rounded. Bin 1 gives 3 × 22.9 = 68.7, so 69. Bin 10
    // gives 4 × 1.36 = 5.44, so 5. Bin 18 gives 7 × 1 = 7. The total is 81. The source's 2
    // rejected data are not carried over, but its sum is copied.
    fill_dip(3, 4, 7);
    blkhst8.nrejhst0(5) = 2;
    ASSERT_TRUE(hstweight(10, 5, 2));
    const Blkhst8& t = blkhst8;
    EXPECT_EQ(t.nycthst0(1, 10), 69);
    EXPECT_EQ(t.nycthst0(10, 10), 5);
    EXPECT_EQ(t.nycthst0(18, 10), 7);
    EXPECT_EQ(t.nycthst0(2, 10), 0);
    EXPECT_EQ(t.ntothst0(10), 81);
    EXPECT_EQ(t.modehst0(10), 69);
    EXPECT_EQ(t.minihst0(10), 0);
    EXPECT_EQ(t.nrejhst0(10), 0);
    EXPECT_EQ(t.sumhst0(10), t.sumhst0(5));
    EXPECT_EQ(t.ymaxhst0(10), 69.0f);  // method 1
    EXPECT_EQ(t.itypehst0(10), 12);
    EXPECT_EQ(t.labelhst0(8, 10), "Dip weighted N");
    EXPECT_TRUE(t.onlabelhst0(8, 10));
    EXPECT_EQ(t.labelhst0(5, 10), "Dip or Plunge");
    // The report shows the weights beside the weighted histogram only.
    int init = 5, final = 10;
    out();
    // Writing histograms 5..10 shows the weight column only for histogram 10. Histogram 5's bin-1
    // row has no fourth column.
    hstwrite(iocom.lunout, init, final, 1);
    const std::string o = out();
    EXPECT_NE(o.find(" N DIP WEIGHTED\n"), std::string::npos);
    EXPECT_NE(o.find("\t    Weight\n"), std::string::npos);
    EXPECT_NE(o.find("      0.000\t     5.000\t      69\t    22.904\n"), std::string::npos);
    EXPECT_NE(o.find("      0.000\t     5.000\t       3\n"), std::string::npos);
}

TEST_F(HistoTest, RefusedWeightings) {
    struct Case {
        int nbw, nbi, itype;
        const char* line;
    };
    fill_dip(1, 1, 1);
    // The refusals are: a type outside 1..2, the same histogram as source and target, a different
    // x axis (histogram 4), an unfilled source (histogram 6), a target number of 11, and a source
    // number of 0.
    const Case cases[] = {{10, 5, 3, "type is outside [1, 2]"},
                          {5, 5, 2, "==> SAME HISTOGRAM"},
                          {4, 5, 2, "==> DIFFERENT X AXIS "},
                          {10, 6, 2, "initial type < 1"},
                          {11, 5, 2, "weighted histogram nb        =  11"},
                          {10, 0, 2, "initial histogram nb         =   0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The target's type is set to 2 before each call, so a refusal that still wrote to it
        // would be caught.
        blkhst8.itypehst0(10) = 2;
        EXPECT_FALSE(hstweight(c.nbw, c.nbi, c.itype));
        EXPECT_NE(out().find(c.line), std::string::npos);
        EXPECT_EQ(blkhst8.itypehst0(10), 2);
        EXPECT_EQ(blkhst8.itypehst0(5), 2);
    }
}

TEST_F(HistoTest, PlungeWeightingPastNinetyFails) {
    float a = 0, b = 180;
    int n = 18, tic = 1, lab = 1, nb = 5;
    std::string label = "Plunge";
    // Re-binning axis 5 to 0..180 in 18 bins also clears histogram 10. Plunge weighting then fails
    // at interval 10, which spans 90..100. The message reports that interval, and histogram 10's
    // type stays 0.
    shstxbin2(a, b, n, tic, lab, label, nb, 1);
    hstadd(10.0f, 5);
    EXPECT_FALSE(hstweight(10, 5, 1));
    EXPECT_EQ(blkhst8.itypehst0(10), 0);
    const std::string o = out();
    EXPECT_NE(o.find(" Interval nb =  10\n          X1 =       90.000\n          X2 =      100.000\n"),
              std::string::npos);
}

}  // namespace
}  // namespace vok

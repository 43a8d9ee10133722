/*
 * Checks how hstadd fills histogram 1, whose axis the fixture sets to ten unit bins from 0 to 10,
 * and what it reports. It also checks that HstBins lookups followed by hstadd_binned give the same
 * result as hstadd, that deg_as_read returns degrees as they were read, and how hstclear and
 * hstcompend behave. Each test reads the counters straight from blkhst8 and the console text
 * through out().
 */
#include "histo/fill.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "histo/histo_fixture.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

using test::count;
using test::HistoTest;

class FillTest : public HistoTest {
  protected:
    // Axis 1 is set before hstclear, so every test starts with zero counts on ten bins of width 1.
    void SetUp() override {
        HistoTest::SetUp();
        axis(1, 1, 0.0f, 10.0f, 10);  // bounds 0, 1, ..., 10
        hstclear(1);
    }
};

TEST_F(FillTest, ValuesGoToTheirBinsWithTheTolerancesAtBothEnds) {
    struct Case {
        float v;
        int bin;  // 0: rejected
        const char* box;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // At the low end, -1e-6 goes silently into bin 1, -5e-6 goes into bin 1 with the mixed-case
    // box, and -1e-4 is rejected with the upper-case box. The top bound 10.0 itself counts in bin
    // 10, and NaN is rejected as a value above the highest bin.
    const Case cases[] = {
        {0.0f, 1, nullptr},
        {1.0f, 2, nullptr},
        {9.5f, 10, nullptr},
        {10.0f, 10, nullptr},
        {-1e-6f, 1, nullptr},
        {10.000001f, 10, nullptr},
        {-5e-6f, 1, "Value below lowest histogram bin"},
        {10.000005f, 10, "Value above highest histogram bin"},
        {-1e-4f, 0, "VALUE BELOW LOWEST HISTOGRAM BIN"},
        {10.0001f, 0, "VALUE ABOVE HIGHEST HISTOGRAM BIN"},
        {nan, 0, "VALUE ABOVE HIGHEST HISTOGRAM BIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // Clearing inside the loop keeps each case on its own; without it the counts would build
        // up and the per-bin check would fail from the second case on.
        hstclear(1);
        hstadd(c.v, 1);
        const std::string o = out();
        // A rejected value raises only the reject count, and a counted value raises only the
        // total, so exactly one of the two is 1.
        EXPECT_EQ(blkhst8.nrejhst0(1), c.bin == 0 ? 1 : 0);
        EXPECT_EQ(blkhst8.ntothst0(1), c.bin == 0 ? 0 : 1);
        for (int j = 1; j <= 10; ++j) EXPECT_EQ(blkhst8.nycthst0(j, 1), j == c.bin ? 1 : 0);
        if (c.box)
            EXPECT_NE(o.find(c.box), std::string::npos);
        else
            EXPECT_EQ(o, "");
        // The type flag reads 1 after any add, whether the value was counted or not; hstcompend
        // later sets it to 2.
        EXPECT_EQ(blkhst8.itypehst0(1), 1);
    }
}

// The bins looked up apart give what hstadd does: the same bin for every
// value it counts silently, 0 for every value it reports; and adding with
// them leaves the histogram as hstadd leaves it, boxes and sum included.
TEST_F(FillTest, BinsLookedUpApartAddAsHstaddDoes) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float edge[] = {0.0f,   1.0f,       0.999999f,  1.000001f,  5.0f,   9.5f,     10.0f,
                          -1e-6f, 10.000001f, -5e-6f,     10.000005f, -1e-4f, 10.0001f, nan,
                          inf,    -inf,       3.3333333f, 7.0f,       2e-7f,  9.9999f};
    // Increasing bounds (bisection) and bounds out of order (one by one).
    for (bool sorted : {true, false}) {
        SCOPED_TRACE(sorted);
        axis(1, 1, 0.0f, 10.0f, 10);
        // Swapping bounds 4 and 6 breaks the increasing order, so set cannot take the bisection
        // path.
        if (!sorted) std::swap(blkhst8.xbndhst0(4, 1), blkhst8.xbndhst0(6, 1));
        HstBins bins;
        ASSERT_TRUE(bins.set(1));
        for (float v : edge) {
            SCOPED_TRACE(v);
            hstclear(1);
            hstadd(v, 1);
            // Any text means hstadd reported the value, and bin must then give 0 even where hstadd
            // still counted it, as with -5e-6 in bin 1.
            const bool said = !out().empty();
            int counted = 0;
            for (int j = 1; j <= 10; ++j)
                if (blkhst8.nycthst0(j, 1) == 1) counted = j;
            EXPECT_EQ(bins.bin(v), said ? 0 : counted);
        }
        // A whole list, with and without a value to report.
        for (int with_bad = 0; with_bad < 2; ++with_bad) {
            std::vector<float> v;
            // The formula spreads values over 0.001 to 9.991; for example, k = 27 gives 999 % 1000
            // / 100 + 0.001 = 9.991. Since 37 and 1000 share no factor, the 300 values are
            // distinct.
            for (int k = 0; k < 300; ++k) v.push_back(static_cast<float>((k * 37) % 1000) / 100.0f + 0.001f);
            if (with_bad) v[150] = 10.0001f;
            std::vector<std::uint8_t> b;
            // Bin numbers run from 0 to 10, so they fit in a byte.
            for (float x : v) b.push_back(static_cast<std::uint8_t>(bins.bin(x)));
            hstclear(1);
            hstadd(v.data(), static_cast<int>(v.size()), 1);
            const std::string said = out();
            const Blkhst8 want = blkhst8;
            hstclear(1);
            hstadd_binned(v.data(), b.data(), static_cast<int>(v.size()), 1);
            EXPECT_EQ(out(), said);
            for (int j = 1; j <= 10; ++j) EXPECT_EQ(blkhst8.nycthst0(j, 1), want.nycthst0(j, 1)) << j;
            EXPECT_EQ(blkhst8.ntothst0(1), want.ntothst0(1));
            EXPECT_EQ(blkhst8.nrejhst0(1), want.nrejhst0(1));
            // A bitwise compare requires the sum to be built in the same order, not just to match
            // within rounding.
            EXPECT_EQ(std::memcmp(&blkhst8.sumhst0(1), &want.sumhst0(1), sizeof(float)), 0);
            EXPECT_EQ(blkhst8.itypehst0(1), 1);
        }
    }
    // An HstBins that set refused for histogram 0 answers 0 for any value.
    HstBins none;
    EXPECT_FALSE(none.set(0));
    EXPECT_EQ(none.bin(1.0f), 0);
}

// Angles held in radians come back in the degrees they were read in: every
// tenth of a degree over -360..360 and a few finer decimals, where the plain
// single-precision product misses most whole degrees (10 gives 9.999999).  An
// angle no short decimal gives comes back within rounding of deg().
TEST_F(FillTest, AnglesAreCountedInTheDegreesTheyWereReadIn) {
    EXPECT_NE(deg(rad(10.0f)), 10.0f) << "the product alone misses";
    int missed_by_deg = 0;
    // Every tenth of a degree from -360 to 360 gives 7201 values.
    for (int k = -3600; k <= 3600; ++k) {
        const float x = static_cast<float>(k) / 10.0f;
        ASSERT_EQ(deg_as_read(rad(x)), x) << x;
        if (deg(rad(x)) != x) ++missed_by_deg;
    }
    EXPECT_GT(missed_by_deg, 1000);
    for (const float x : {12.25f, 0.005f, -179.9375f, 359.9999f, 57.5f, 1e-4f}) EXPECT_EQ(deg_as_read(rad(x)), x) << x;
    for (const float a : {0.123456789f, 2.0f, -3.0f, 1e-7f})
        EXPECT_NEAR(deg_as_read(a), deg(a), 1e-5f * std::fabs(deg(a)));
    EXPECT_TRUE(std::isnan(deg_as_read(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(deg_as_read(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
    float a[3] = {rad(5.0f), rad(355.0f), rad(-175.0f)};
    // Input and output are the same array, so the conversion works in place.
    deg_as_read(a, a, 3);
    EXPECT_EQ(a[0], 5.0f);
    EXPECT_EQ(a[1], 355.0f);
    EXPECT_EQ(a[2], -175.0f);
}

TEST_F(FillTest, OutOfRangeValuesGiveOneBoxPerCall) {
    // -1.0 and -2.0 lie below and give the "Number of values = 2" line, and 11.0 is rejected as
    // well, making 3 rejects. 10.000005 is kept in the last bin with a note, so 2.5, 10.000005 and
    // 3.0 make the 3 counted.
    const float v[] = {-1.0f, 2.5f, -2.0f, 11.0f, 10.000005f, 3.0f};
    hstadd(v, 6, 1);
    const std::string o = out();
    EXPECT_EQ(count(o, "subroutine hstadd"), 1);
    EXPECT_NE(o.find(" Number of values =        2\n First value      =       -1.000\n"), std::string::npos);
    EXPECT_NE(o.find("==> Value added to last bin"), std::string::npos);
    EXPECT_EQ(blkhst8.nrejhst0(1), 3);
    EXPECT_EQ(blkhst8.ntothst0(1), 3);
    EXPECT_FLOAT_EQ(blkhst8.sumhst0(1), 2.5f + 10.000005f + 3.0f);  // kept values only, their own value
}

TEST_F(FillTest, ABadNumberCountsNothing) {
    // The fixture table holds ten histograms, so 11 and 0 are both refused, and the type flag
    // stays 0.
    hstadd(1.0f, 11);
    hstadd(1.0f, 0);
    EXPECT_EQ(blkhst8.ntothst0(1), 0);
    EXPECT_EQ(blkhst8.itypehst0(1), 0);
    EXPECT_EQ(count(out(), "==> EXITING WITHOUT ACTION"), 2);
}

TEST_F(FillTest, ClearingEmptiesEveryBin) {
    // Bin 150 lies far past the ten bins of axis 1, yet hstclear still zeroes it.
    blkhst8.nycthst0(150, 1) = 4;  // left from a time the axis had more bins
    hstclear(1);
    EXPECT_EQ(blkhst8.nycthst0(150, 1), 0);
}

TEST_F(FillTest, CompletionComputesModeMinimumAverageAndTheYRangeByMethod) {
    struct Case {
        int method;
        float ymin, ymax;
    };
    // Bin 1 gets 0.5, 0.7 and 0.2, which makes 3, the mode. Methods 1 and 3 take ymax 3 from the
    // data, while 0 and 2 keep 7.0. Methods 2 and 3 set ymin to 0, while 0 and 1 keep 0.5.
    for (const Case& c : {Case{0, 0.5f, 7.0f}, Case{1, 0.5f, 3.0f}, Case{2, 0.0f, 7.0f}, Case{3, 0.0f, 3.0f}}) {
        SCOPED_TRACE(c.method);
        hstclear(1);
        blkhst8.yminhst0(1) = 0.5f;
        blkhst8.ymaxhst0(1) = 7.0f;
        blkhst8.nyextyphst0(1) = c.method;
        const float v[] = {0.5f, 0.7f, 0.2f, 4.5f, 9.0f};
        hstadd(v, 5, 1);
        hstcompend(1);
        EXPECT_EQ(blkhst8.modehst0(1), 3);
        EXPECT_EQ(blkhst8.minihst0(1), 0);
        EXPECT_FLOAT_EQ(blkhst8.avghst0(1), (0.5f + 0.7f + 0.2f + 4.5f + 9.0f) / 5.0f);
        EXPECT_EQ(blkhst8.yminhst0(1), c.ymin);
        EXPECT_EQ(blkhst8.ymaxhst0(1), c.ymax);
        EXPECT_EQ(blkhst8.itypehst0(1), 2);
    }
    // Every bin filled: the minimum is at least 1.
    hstclear(1);
    // Putting one value at each bin centre gives every bin a count of 1, so no bin is empty.
    for (int j = 0; j < 10; ++j) hstadd(static_cast<float>(j) + 0.5f, 1);
    hstcompend(1);
    EXPECT_EQ(blkhst8.minihst0(1), 1);
}

TEST_F(FillTest, CompletionWithoutDataReportsAndSetsTheAverageToZero) {
    // The 3.0 left in the average must be overwritten with 0. Method 1 takes ymax from the data,
    // and with no counts that gives 0.
    blkhst8.avghst0(1) = 3.0f;
    blkhst8.nyextyphst0(1) = 1;
    hstcompend(1);
    EXPECT_EQ(blkhst8.avghst0(1), 0.0f);
    EXPECT_EQ(blkhst8.ymaxhst0(1), 0.0f);
    EXPECT_NE(out().find(" ==> SETTING AVERAGE    =        0.000\n"), std::string::npos);
}

}  // namespace
}  // namespace vok

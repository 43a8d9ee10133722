/*
 * Checks the histogram table that the fixture's start-up builds, and the calls that read or resize
 * it. The start-up layout sets ten application histograms on numbered axes. Histogram 10 shares
 * histogram 5's dip axis but has its own style and colour. svokhst, shstall, shstnb and shst1 are
 * driven in their silent and menu modes. ghstsize is checked for repaired numbers, ranges of no
 * height and an empty table. Menu answers are scripted with keyboard(), 99 leaves a menu, and
 * out() returns the printed text.
 */
#include "histo/table.hpp"

#include "histo/blocks.hpp"
#include "histo/fill.hpp"
#include "histo/histo_fixture.hpp"
#include "histo/vokhst.hpp"

namespace vok {
namespace {

using test::count;
using test::HistoTest;

// Histograms 3 and 7 are not listed here. Histogram 10 reuses axis 5, so its bins, tics and bounds
// are those of histogram 5. It differs only in style 11 instead of 12 and fill colour 0 instead of
// 3.
TEST_F(HistoTest, StartUpLaysOutTheApplicationHistograms) {
    const Vokhisblk& v = vokhisblk;
    EXPECT_EQ(blkhst8.ncurhst0, 10);
    const int nums[] = {v.ihstr0,  v.ihstmis, v.ihstavm, v.ihstazi, v.ihstdip,
                        v.ihstrak, v.ihstlon, v.ihstlat, v.ihstdep, v.ihstdip2};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(nums[k], k + 1);
    struct Row {
        int nb, ix, nbin, ntic, nlab;
        float lo, hi;
        const char* xlabel;
    };
    const Row rows[] = {{1, 1, 100, 10, 5, 0, 1, "r0"},
                        {2, 2, 90, 5, 3, 0, 180, "Misfit angle"},
                        {4, 4, 72, 6, 3, 0, 360, "Strike or Azimuth"},
                        {5, 5, 18, 2, 3, 0, 90, "Dip or Plunge"},
                        {6, 6, 72, 6, 3, -180, 180, "Rake"},
                        {8, 8, 36, 6, 3, -90, 90, "Latitude = Y"},
                        {9, 9, 140, 10, 2, 0, 700, "Depth = Z"},
                        {10, 5, 18, 2, 3, 0, 90, "Dip or Plunge"}};
    const Blkhst8& t = blkhst8;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nb);
        EXPECT_EQ(t.ixhst0(r.nb), r.ix);
        EXPECT_EQ(t.nbinhst0(r.ix), r.nbin);
        EXPECT_EQ(t.nxtichst0(r.ix), r.ntic);
        EXPECT_EQ(t.nxlabhst0(r.ix), r.nlab);
        EXPECT_EQ(t.xbndhst0(1, r.ix), r.lo);
        EXPECT_EQ(t.xbndhst0(r.nbin + 1, r.ix), r.hi);
        EXPECT_EQ(t.labelhst0(5, r.nb), r.xlabel);
        EXPECT_EQ(t.itypehst0(r.nb), 0);
        EXPECT_EQ(t.nyextyphst0(r.nb), 1);
        EXPECT_EQ(t.ipltypehst0(r.nb), 1);
        EXPECT_EQ(t.iplstylehst0(r.nb), r.nb == 10 ? 11 : 12);
        EXPECT_EQ(t.iplflcolhst0(r.nb), r.nb == 10 ? 0 : 3);
        EXPECT_EQ(t.labelhst0(3, r.nb), "-X");
    }
    EXPECT_EQ(t.labelhst0(1, 4), "East");
    EXPECT_TRUE(t.onlabelhst0(2, 4));
    EXPECT_EQ(t.labelhst0(4, 10), "Down vertical");
    EXPECT_TRUE(t.onlabelhst0(5, 10));
    EXPECT_EQ(t.labelhst0(2, 6), "Updip Reverse");
    EXPECT_FALSE(t.onlabelhst0(3, 6));
    EXPECT_EQ(t.labelhst0(7, 1), "UL");
    EXPECT_FALSE(t.onlabelhst0(1, 1));
    EXPECT_EQ(t.labelhst0(8, 3), "N");  // the table's default y label
}

// Only mode 5 prints, and it prints exactly three subroutine banners and no error or warning.
TEST_F(HistoTest, StartUpPrintsOnlyTheThreeInitialisationLines) {
    svokhst(5);
    const std::string o = out();
    EXPECT_EQ(count(o, "@ subroutine"), 3);
    EXPECT_NE(o.find(" INITIALIZING VOK HISTOGRAMS\n"), std::string::npos);
    EXPECT_NE(o.find(" HISTOGRAMS INITIALIZATION\n"), std::string::npos);
    EXPECT_NE(o.find(" INITIALISING NB OF HISTOGRAMS TO:   0\n"), std::string::npos);
    EXPECT_EQ(o.find("ERROR"), std::string::npos);
    EXPECT_EQ(o.find("WARNING"), std::string::npos);
}

// The style of histogram 3 is zeroed first so that any re-initialisation by these modes would
// show.
TEST_F(HistoTest, OddModesOfSvokhstDoNothing) {
    blkhst8.iplstylehst0(3) = 0;
    for (int mode : {1, 3, 7}) svokhst(mode);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(blkhst8.iplstylehst0(3), 0);
}

TEST_F(HistoTest, TableDefaultsLeaveNoHistogramInUse) {
    int sw = 3;
    // Table defaults leave no histogram in use. Setting one in use then gives a 0..10 by 0..10
    // extent. Histogram 2, outside the table, has type -1 and the placeholder labels.
    shstall(sw, 5);
    EXPECT_EQ(blkhst8.ncurhst0, 0);
    int n = 1;
    shstnb(n, 1);
    float x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    int nb = 1;
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, nb));
    EXPECT_EQ(x0, 0.0f);
    EXPECT_EQ(x1, 10.0f);
    EXPECT_EQ(y0, 0.0f);
    EXPECT_EQ(y1, 10.0f);
    EXPECT_EQ(blkhst8.itypehst0(2), -1);
    EXPECT_EQ(blkhst8.labelhst0(1, 2), "-+-");
    EXPECT_EQ(blkhst8.labelhst0(5, 2), "X");
}

// A histogram whose every value was refused has a y range of no height: its
// extent is the 0..1 its frame is drawn on, so that a window set to it holds
// the frame; the stored range is left as it is.
TEST_F(HistoTest, GhstsizeGivesARangeOfNoHeightAsDrawn) {
    const int nb = vokhisblk.ihstdip;
    hstclear(nb);
    const float dips[] = {95.0f, 120.0f};
    hstadd(dips, 2, nb);
    hstcompend(nb);
    out();
    float x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    int n = nb;
    // Both dips above 90 are refused, leaving a stored ymax of 0. ghstsize reports y as 0..1 but
    // does not change the stored range.
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, n));
    EXPECT_EQ(x0, 0.0f);
    EXPECT_EQ(x1, 90.0f);
    EXPECT_EQ(y0, 0.0f);
    EXPECT_EQ(y1, 1.0f);
    EXPECT_EQ(blkhst8.ymaxhst0(nb), 0.0f);
    // Equal stored bounds of 3 are reported as 3..4, one unit above ymin.
    blkhst8.yminhst0(nb) = blkhst8.ymaxhst0(nb) = 3.0f;
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, n));
    EXPECT_EQ(y0, 3.0f);
    EXPECT_EQ(y1, 4.0f);
    blkhst8.ymaxhst0(nb) = 7.0f;
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, n));
    EXPECT_EQ(y1, 7.0f) << "a range with a height is given as stored";
}

// Number 12 is reset to 10, the last in use. Histogram 10 is on the dip axis, so x1 is 90.
TEST_F(HistoTest, GhstsizeResetsABadNumberToTheLastInUse) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int nb = 12;
    ASSERT_TRUE(ghstsize(x0, x1, y0, y1, nb));
    EXPECT_EQ(nb, 10);
    EXPECT_EQ(x1, 90.0f);
    const std::string o = out();
    EXPECT_NE(o.find(" maximum number of histograms =  10\n current number of histograms =  10\n histogram nb =  12\n"
                     " nb is outside [   1 ,  10 ]\n ==> RESET histogram nb =  10\n"),
              std::string::npos);
}

// With none in use, ghstsize returns false and leaves nb and all four extents as they were.
// hstclear and hstcompend on histogram 1 still leave its type at 0.
TEST_F(HistoTest, WithNoHistogramInUseNothingIsNamed) {
    blkhst8.ncurhst0 = 0;
    float x0 = 7, x1 = 7, y0 = 7, y1 = 7;
    int nb = 0;
    EXPECT_FALSE(ghstsize(x0, x1, y0, y1, nb));
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(x0, 7.0f);
    EXPECT_NE(out().find("NO HISTOGRAM IN USE"), std::string::npos);
    hstclear(1);
    hstcompend(1);
    EXPECT_EQ(blkhst8.itypehst0(1), 0);
}

// The request of 11 is cut to the maximum of 10. Mode 1 is odd, so after the error the menu opens
// and is left with 99.
TEST_F(HistoTest, ShstnbRejectsTooManyAndShowsItsMenuInAnOddMode) {
    int n = 11;
    keyboard("99\n");
    shstnb(n, 1);
    EXPECT_EQ(n, 10);
    const std::string o = out();
    EXPECT_NE(o.find(" setting nb of histogram =  11\n"), std::string::npos);
    EXPECT_NE(o.find(" ==> RESET nb of histogram to max=  10\n"), std::string::npos);
    EXPECT_NE(o.find("Setting number of histograms"), std::string::npos);
}

TEST_F(HistoTest, ShstnbUnderACommandFileStaysSilentAfterItsError) {
    command_file("");
    int n = 11;
    shstnb(n, 1);
    EXPECT_EQ(blkhst8.ncurhst0, 10);
    EXPECT_EQ(out().find("your choice"), std::string::npos);
}

// In mode 4 the answer 100 starts entry, 3 is refused because it is below the ten application
// histograms, and 10 is accepted. After vokhisblk is cleared, mode 4 with 99 keeps 5, mode 2
// accepts 3, and silent mode 1 can set 0.
TEST_F(HistoTest, ShstnbMenuNeverLeavesFewerThanTheApplicationUses) {
    // The application's histograms go up to 10: the dialog accepts only 10.
    int n = 0;
    keyboard("100\n3\n10\n99\n");
    shstnb(n, 4);
    EXPECT_EQ(blkhst8.ncurhst0, 10);
    EXPECT_NE(out().find(" New     nb of histograms:  10\n"), std::string::npos);
    // Without application histograms a mode-4 call proposes the number in use.
    vokhisblk = Vokhisblk{};
    blkhst8.ncurhst0 = 5;
    keyboard("99\n");
    shstnb(n, 4);
    EXPECT_EQ(blkhst8.ncurhst0, 5);
    keyboard("100\n3\n99\n");
    shstnb(n, 2);
    EXPECT_EQ(blkhst8.ncurhst0, 3);
    n = 0;
    shstnb(n, 1);  // a silent call may still set 0
    EXPECT_EQ(blkhst8.ncurhst0, 0);
}

// At switch 1, answer 7 opens histogram 7's settings (axis 7, Longitude = X) and 99 returns. The
// type line shows no menu item 300 at this switch. Answer 100 redisplays the set-up menu, so its
// header appears three times.
TEST_F(HistoTest, ShstallListsTheHistogramsAndOpensOne) {
    int sw = 1;
    keyboard("7\n99\n100\n99\n");
    shstall(sw, 2);
    const std::string o = out();
    EXPECT_NE(o.find(" |    7   |Longitude = X          |    7  |\n"), std::string::npos);
    EXPECT_NE(o.find(" Histogram nb             :   7\n"), std::string::npos);
    EXPECT_NE(o.find(" Type ..........................:   1\n"), std::string::npos);  // switch 1: no 300
    EXPECT_EQ(count(o, "Global Histogram set up"), 3);  // 100 at switch 1 shows the menu again
}

// Switch 0 only lists the table, with just the number and x label. Switch 4 is above the maximum
// of 3 and is reset to 1.
TEST_F(HistoTest, ShstallViewOnlyAndBadSwitch) {
    int sw = 0;
    keyboard("99\n");
    shstall(sw, 2);
    std::string o = out();
    EXPECT_NE(o.find(" |histo nb|    X label            |\n"), std::string::npos);
    EXPECT_NE(o.find(" |    1   |r0                     |\n"), std::string::npos);
    sw = 4;
    keyboard("99\n");
    shstall(sw, 2);
    EXPECT_EQ(sw, 1);
    o = out();
    EXPECT_NE(o.find(" modification switch max      =   3\n"), std::string::npos);
    EXPECT_NE(o.find(" ==> RESET switch             =   1\n"), std::string::npos);
}

// At switch 2, item 300 with answer 5 sets the plot type. Item 331 with answers 2 and "Right"
// stores label 1. Item 100 is refused, so the x axis index dialog never appears. Histogram 11 is
// then reported as out of range.
TEST_F(HistoTest, Shst1ChangesSettingsThroughTheSetters) {
    int sw = 2;
    // 300: plot type 5; 331: label 1 text; 100 is not allowed at switch 2.
    keyboard("300\n5\n99\n331\n2\nRight\n99\n100\n99\n");
    shst1(3, sw, 2);
    EXPECT_EQ(blkhst8.ipltypehst0(3), 5);
    EXPECT_EQ(blkhst8.labelhst0(1, 3), "Right");
    EXPECT_EQ(out().find("X axis index setting"), std::string::npos);
    int bad = 1;
    shst1(11, bad, 2);
    EXPECT_NE(out().find(" histogram nb                 =  11\n"), std::string::npos);
}

// Mode 2 shows the layout menu three times, starting with 10 histograms in use, and never prints
// the initialisation banner.
TEST_F(HistoTest, SvokhstMenuOpensTheGlobalSetUpAtLevelOne) {
    keyboard("10\n99\n7\n99\n");
    svokhst(2);
    const std::string o = out();
    EXPECT_EQ(count(o, "HISTOGRAMS LAYOUT"), 3);
    EXPECT_NE(o.find(" nb of histograms to use .......:  10\n"), std::string::npos);
    EXPECT_EQ(o.find("INITIALIZING VOK HISTOGRAMS"), std::string::npos);
}

}  // namespace
}  // namespace vok

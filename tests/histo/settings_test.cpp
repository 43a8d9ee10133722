/*
 * Checks the setters that shape one histogram: the title-to-label cut, the x bins from shstxbin2,
 * where values at bin bounds are counted, the y range, the plot type, style and fill colour, and
 * the frame labels. Each test drives a setter through a mode argument. Mode 1 is silent unless an
 * input is bad. Mode 3 fetches. Modes 0, 2 and 5 open a menu or set defaults. keyboard() scripts
 * the answers, with 99 always leaving a menu, and out() returns what was printed. command_file()
 * checks that a setter reading from a file repairs bad input without prompting.
 */
#include "histo/settings.hpp"

#include <cstdio>
#include <limits>
#include <string>

#include "console/fmt.hpp"
#include "histo/fill.hpp"
#include "histo/histo_fixture.hpp"
#include "plot/blocks.hpp"

namespace vok {
namespace {

using test::count;
using test::HistoTest;

// Sets the axis of histogram nb silently; returns what shstxbin2 printed.
struct Bins {
    // The fields match shstxbin2's by-reference arguments, so one value can be passed in and then
    // compared with the repaired result.
    float xmin, xmax;
    int nbin, ntic, nlab;
};

// A title becomes a frame label of 25 characters without a word cut short.
TEST(TitleLabel, WholeWordsWithinTheRoom) {
    // The second column is the 25-character label expected from each title. Leading and trailing
    // spaces are trimmed, and a word crossing column 25 is dropped. "Striated faults of an exa" is
    // exactly 25 characters, so "exa" stays. A title of one word is cut at 25.
    const struct {
        const char* title;
        const char* label;
    } cases[] = {
        {"  Quarry faults  ", "Quarry faults"},                              // fits: whole
        {"Striated faults of an example quarry", "Striated faults of an"},   // the cut word goes
        {"Striated faults of an exa mple", "Striated faults of an exa"},     // a word ending at 25 stays
        {"gcmt_2018_40_with_a_long_name.ndk", "gcmt_2018_40_with_a_long_"},  // one word: cut at 25
        {"", ""},
    };
    // title_label is a free function and takes no histogram number.
    for (const auto& c : cases) EXPECT_EQ(title_label(c.title), c.label) << c.title;
}

// Each bound is its multiple of the width rounded once, the last xmax: a
// value read at a bound equals it.  Accumulating 0.01 a hundred times had
// put the bound of 0.2 at 0.200000018, above 0.2 as read.
TEST_F(HistoTest, BinBoundsAreTheMultiplesOfTheWidthAndEndOnXmax) {
    float a = 0, b = 10;
    int n = 3, tic = 1, lab = 1, nb = 1;
    std::string label(25, ' ');
    // A 25-blank label and valid bounds must print nothing. The bounds of 0..10 in 3 bins are
    // 10·k/3 rounded to float: 3.3333333 and 6.6666665, then exactly 10.
    shstxbin2(a, b, n, tic, lab, label, nb, 1);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(blkhst8.xbndhst0(1, 1), 0.0f);
    EXPECT_EQ(blkhst8.xbndhst0(2, 1), 3.3333333f);
    EXPECT_EQ(blkhst8.xbndhst0(3, 1), 6.6666665f);
    EXPECT_EQ(blkhst8.xbndhst0(4, 1), 10.0f);
    EXPECT_EQ(blkhst8.nbinhst0(1), 3);
    a = 0, b = 1, n = 100, tic = 10;
    shstxbin2(a, b, n, tic, lab, label, nb, 1);
    // Each bound k/100 must equal the float read back from its two-decimal text. For example, k =
    // 20 must give exactly the float parsed from "0.20".
    for (int k = 0; k <= 100; ++k) ASSERT_EQ(blkhst8.xbndhst0(k + 1, 1), std::stof(fmt_f(k / 100.0f, 4, 2))) << k;
    a = 0, b = 360, n = 51, tic = 3;
    shstxbin2(a, b, n, tic, lab, label, nb, 1);
    // The quotient 360·k/51 is computed in double and rounded to float once, so bound 52 is
    // exactly 360.
    for (int k = 0; k <= 51; ++k) EXPECT_EQ(blkhst8.xbndhst0(k + 1, 1), static_cast<float>(360.0 * k / 51)) << k;
}

// On every application axis a value read at a bound counts in the bin that
// bound opens, the upper end of the axis in the last bin, without a box.
TEST_F(HistoTest, ValuesReadAtTheBoundsOfTheApplicationAxesOpenTheirBins) {
    // Histograms 1..9 each use their own axis ix. Every bound of that axis is printed with %.6g
    // and parsed back, as a value read from text would be. Each bound is added once.
    for (int nb = 1; nb <= 9; ++nb) {
        SCOPED_TRACE(blkhst8.labelhst0(5, nb).trimmed());
        const int ix = blkhst8.ixhst0(nb), nbin = blkhst8.nbinhst0(ix);
        const double lo = blkhst8.xbndhst0(1, ix), hi = blkhst8.xbndhst0(nbin + 1, ix);
        hstclear(nb);
        for (int k = 0; k <= nbin; ++k) {
            char text[32];
            std::snprintf(text, sizeof text, "%.6g", lo + (hi - lo) * k / nbin);
            const float v = std::stof(text);
            hstadd(v, nb);
        }
        EXPECT_EQ(out(), "");
        // Each bin receives the value at its lower bound. The last bin also receives xmax, so it
        // holds 2. Empty output shows that no value was refused.
        for (int j = 1; j <= nbin; ++j) ASSERT_EQ(blkhst8.nycthst0(j, nb), j == nbin ? 2 : 1) << "bin " << j;
    }
}

// Expected repairs: 0 or 200 intervals become the 180 maximum, equal or NaN bounds become 0..10,
// and zero tics become 10. Each of these except the tic repair opens the menu, which the scripted
// 99 leaves. A valid setting prints nothing.
TEST_F(HistoTest, ShstxbinRepairsBadValuesAndOpensItsMenu) {
    struct Case {
        Bins in, out;
        const char* line;
        bool menu;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{0, 10, 0, 1, 1}, {0, 10, 180, 1, 1}, " ==> RESET nb of intervals to max = 180", true},
        {{0, 10, 200, 1, 1}, {0, 10, 180, 1, 1}, " nb of intervals = 200", true},
        {{5, 5, 10, 1, 1}, {0, 10, 10, 1, 1}, " xmin > xmax", true},
        {{nan, 5, 10, 1, 1}, {0, 10, 10, 1, 1}, " ==> RESET to:", true},
        {{0, 10, 10, 0, 1}, {0, 10, 10, 10, 1}, " ==> RESET nb of intervals within tics =  10", false},
        {{0, 10, 18, 4, 1}, {0, 10, 18, 4, 1}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.nbin);
        Bins v = c.in;
        int nb = 2;
        std::string label = "lbl";
        if (c.menu) keyboard("99\n");
        shstxbin2(v.xmin, v.xmax, v.nbin, v.ntic, v.nlab, label, nb, 1);
        const std::string o = out();
        EXPECT_EQ(v.xmin, c.out.xmin);
        EXPECT_EQ(v.xmax, c.out.xmax);
        EXPECT_EQ(v.nbin, c.out.nbin);
        EXPECT_EQ(v.ntic, c.out.ntic);
        // The repaired bin count must also reach the stored table for histogram 2, not just the
        // caller's copy.
        EXPECT_EQ(blkhst8.nbinhst0(2), c.out.nbin);
        if (c.line) {
            EXPECT_NE(o.find(std::string(c.line) + "\n"), std::string::npos) << o;
        } else {
            EXPECT_EQ(o, "");
        }
        EXPECT_EQ(o.find("X axis bin setting") != std::string::npos, c.menu);
    }
}

// The empty interval count is still raised to 180, but no prompt is printed because input comes
// from a command file.
TEST_F(HistoTest, ShstxbinUnderACommandFileStaysSilentAfterAnError) {
    command_file("");
    Bins v{0, 10, 0, 1, 1};
    int nb = 2;
    std::string label = "lbl";
    shstxbin2(v.xmin, v.xmax, v.nbin, v.ntic, v.nlab, label, nb, 1);
    EXPECT_EQ(v.nbin, 180);
    EXPECT_EQ(out().find("your choice"), std::string::npos);
}

// Scripted as 500, the width answers, then 99. The range is kept and the bin count becomes range
// divided by width, clamped. For example, 360 / 7 = 51.4 gives 51, 10 / 100 gives 1, and 1e-30
// gives the 180 maximum. Widths of 0 and -1 are each refused with one message before 2 gives 5
// bins.
TEST_F(HistoTest, IntervalWidthDialogKeepsTheRangeAndClampsTheBins) {
    struct Case {
        float xmax;
        const char* answers;
        int nbin, errors;
    };
    const Case cases[] = {{10, "3\n", 3, 0},   {360, "7\n", 51, 0},      {10, "0.1\n", 100, 0},
                          {10, "100\n", 1, 0}, {10, "0\n-1\n2\n", 5, 2}, {10, "1e-30\n", 180, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        Bins v{0, c.xmax, 10, 1, 1};
        int nb = 3;
        std::string label = "lbl";
        keyboard(std::string("500\n") + c.answers + "99\n");
        shstxbin2(v.xmin, v.xmax, v.nbin, v.ntic, v.nlab, label, nb, 0);
        EXPECT_EQ(v.nbin, c.nbin);
        EXPECT_EQ(v.xmax, c.xmax);
        EXPECT_EQ(blkhst8.xbndhst0(c.nbin + 1, 3), c.xmax);
        const std::string o = out();
        EXPECT_EQ(count(o, "REQUIRED interval size > 0"), c.errors);
    }
}

// Histograms 5 and 10 share axis 5, and histogram 4 has its own. Resetting the same bins through
// histogram 10 keeps histogram 5's 2 data. Going to 9 bins empties both histograms on axis 5 and
// resets histogram 5's type to 0. Histogram 4 is untouched, and each histogram keeps its own x
// label.
TEST_F(HistoTest, ChangingASharedAxisClearsEveryHistogramOnIt) {
    const float v[] = {10.0f, 20.0f};
    hstadd(v, 2, 5);
    hstadd(v, 2, 10);
    hstadd(v, 2, 4);
    Bins b{0, 90, 18, 2, 3};
    int nb = 10;
    std::string label = "Dip";
    shstxbin2(b.xmin, b.xmax, b.nbin, b.ntic, b.nlab, label, nb, 1);  // same bins: nothing cleared
    EXPECT_EQ(blkhst8.ntothst0(5), 2);
    b.nbin = 9;
    shstxbin2(b.xmin, b.xmax, b.nbin, b.ntic, b.nlab, label, nb, 1);
    EXPECT_EQ(blkhst8.nbinhst0(5), 9);
    EXPECT_EQ(blkhst8.ntothst0(5), 0);
    EXPECT_EQ(blkhst8.itypehst0(5), 0);
    EXPECT_EQ(blkhst8.nycthst0(3, 10), 0);
    EXPECT_EQ(blkhst8.ntothst0(4), 2);                    // another axis
    EXPECT_EQ(blkhst8.labelhst0(5, 5), "Dip or Plunge");  // labels stay apart
    EXPECT_EQ(blkhst8.labelhst0(5, 10), "Dip");
}

// An axis index of 0 is reported as outside 1..10 and reset to 3, and the menu is opened. After
// vokhisblk is cleared and 3 histograms are in use, asking for histogram 4 makes shstnb add one.
// Its menu and shstxind's are each left with 99, and histogram 4 gets axis 2.
TEST_F(HistoTest, ShstxindChecksTheAxisAndAddsAHistogram) {
    int ix = 0, nb = 3;
    keyboard("99\n");
    shstxind(ix, nb, 1);
    EXPECT_EQ(ix, 3);
    std::string o = out();
    EXPECT_NE(o.find(" axis nb is outside [   1 ,  10 ]\n ==> RESET axis nb =   3\n"), std::string::npos);
    EXPECT_NE(o.find("X axis index setting"), std::string::npos);
    // nb one above the number in use: shstnb proposes one more.
    vokhisblk = Vokhisblk{};
    blkhst8.ncurhst0 = 3;
    ix = 2;
    nb = 4;
    keyboard("99\n99\n");
    shstxind(ix, nb, 1);
    EXPECT_EQ(blkhst8.ncurhst0, 4);
    EXPECT_EQ(nb, 4);
    EXPECT_EQ(blkhst8.ixhst0(4), 2);
    o = out();
    EXPECT_NE(o.find(" New     nb of histograms:   4\n"), std::string::npos);
    EXPECT_NE(o.find(" ==> RESET histogram nb =   4\n"), std::string::npos);
}

// Each case sets histogram 1 to ndata values of 0..1 in nbin bins and estimates its y range in
// mode 3. ymin always comes out 0, and ymax is written both to the caller and to ymaxhst0. A zero
// or negative ndata gives a ymax of 0.
TEST_F(HistoTest, YRangeEstimates) {
    struct Case {
        int ndata, nbin;
        float coef, ymax;
    };
    const Case cases[] = {{1000, 100, 0.2f, 16}, {1000, 90, 0.4f, 23}, {100, 10, 0.5f, 15},
                          {10, 10, 0.0f, 1},     {0, 10, 0.5f, 0},     {-5, 10, 0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ndata);
        Bins b{0, 1, c.nbin, 1, 1};
        int nb = 1;
        std::string label = "r0";
        shstxbin2(b.xmin, b.xmax, b.nbin, b.ntic, b.nlab, label, nb, 1);
        float ymin = 5, ymax = 0, coef = c.coef;
        shstyextest(ymin, ymax, c.ndata, coef, nb, 3);
        EXPECT_EQ(ymin, 0.0f);
        EXPECT_EQ(ymax, c.ymax);
        EXPECT_EQ(blkhst8.ymaxhst0(1), c.ymax);
    }
    float ymin = 0, ymax = 0, coef = 0.1f;
    int nb = 1;
    // Mode 5 resets the coefficient to its 0.5 default without printing anything.
    shstyextest(ymin, ymax, 100, coef, nb, 5);  // mode 5: the coefficient's default
    EXPECT_EQ(coef, 0.5f);
    EXPECT_EQ(out(), "");
}

TEST_F(HistoTest, YRangeByHandAndMethod) {
    float ymin = 8, ymax = 2;
    int nb = 2;
    // Mode 1 stores the pair unchecked, so ymin 8 stays above ymax 2.
    shstyext(ymin, ymax, nb, 1);  // stored as given, unordered
    EXPECT_EQ(blkhst8.yminhst0(2), 8.0f);
    // In mode 2, the menu answer 100 followed by 40 sets ymax to 40.
    keyboard("100\n40\n99\n");
    shstyext(ymin, ymax, nb, 2);
    EXPECT_EQ(blkhst8.ymaxhst0(2), 40.0f);
    out();
    int m = 7;
    keyboard("2\n5\n99\n");
    // An initial method of 7 is reset to 0 with a message. In the menu, 2 is stored, 5 is refused
    // as outside 0..3, and 99 leaves. Histogram number 11 is refused before any menu appears.
    shstyextype(m, 2, 0);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(blkhst8.nyextyphst0(2), 2);
    const std::string o = out();
    EXPECT_NE(o.find(" ==> RESET ihymaxtypea =   0\n"), std::string::npos);
    EXPECT_NE(o.find(" y extrema type =   5\n outside [   0 ,   3 ]\n ==> NO ACTION\n"), std::string::npos);
    m = 3;
    shstyextype(m, 11, 0);  // bad number: no menu, nothing stored
    EXPECT_EQ(count(out(), "your choice"), 0);
}

// The plot type must be within 1..9, so 0 becomes 1, and mode 3 returns the stored 12 without
// checking it. Style in mode 1 must be within 0..1 or 10..12, and 5 becomes 11. In mode -1 the
// allowed range is 0..12, and 13 becomes 11. Histogram number 0 leaves the value as given.
TEST_F(HistoTest, PlotTypeAndStyleAreTestedInTheCallersModes) {
    int v = 0;
    shstplotype(v, 3, 1);
    EXPECT_EQ(v, 1);
    EXPECT_NE(out().find(" plot type =   0\n outside\n [   1 ,   9 ]\n ==> RESET plot type =   1\n"),
              std::string::npos);
    blkhst8.ipltypehst0(3) = 12;
    shstplotype(v, 3, 3);  // fetched untested
    EXPECT_EQ(v, 12);
    v = 5;
    shstplotstyle(v, 3, 1);
    EXPECT_EQ(v, 11);
    EXPECT_NE(out().find(" [   0 ,   1 ]U[  10 ,  12 ]\n"), std::string::npos);
    v = 13;
    shstplotstyle(v, 3, -1);
    EXPECT_EQ(v, 11);
    EXPECT_NE(out().find(" [   0 ,  12 ]\n"), std::string::npos);
    v = 10;
    shstplotstyle(v, 3, 1);
    EXPECT_EQ(blkhst8.iplstylehst0(3), 10);
    EXPECT_EQ(out(), "");
    v = 4;
    shstplotype(v, 0, 1);  // bad number: nothing
    EXPECT_EQ(v, 4);
    EXPECT_NE(out().find("==> NO ACTION"), std::string::npos);
}

// Colour 20 is refused, and the caller's value and histogram 2's colour both become the plot
// core's current 4. In the mode-2 menu, 7 is an unexpected answer, 100 then 5 sets colour 5, and
// 99 leaves. The core's own colour stays 4 throughout.
TEST_F(HistoTest, FillColourIsCheckedByThePlotCoreAndItsCurrentColourKept) {
    plt2blk.ifillcolor = 4;
    int c = 20;
    shstfillcolor(c, 2, 1);
    EXPECT_EQ(c, 4);  // refused: the plot core keeps its index
    EXPECT_EQ(blkhst8.iplflcolhst0(2), 4);
    EXPECT_NE(out().find("WARNING"), std::string::npos);
    keyboard("7\n100\n5\n99\n");
    shstfillcolor(c, 2, 2);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(blkhst8.iplflcolhst0(2), 5);
    EXPECT_EQ(plt2blk.ifillcolor, 4);
    EXPECT_NE(out().find("Unexpected answer ==> NO ACTION"), std::string::npos);
    c = 6;
    shstfillcolor(c, 0, 1);
    EXPECT_EQ(c, 6);
}

// Text longer than 25 characters is stored cut to 25. Mode 3 copies the 25 characters back and
// blank-fills the rest of the caller's 35-character string.
TEST_F(HistoTest, LabelsKeep25CharactersAndRepairBadIndexOrSwitch) {
    std::string text(80, 'a');
    int on = 1, index = 3;
    shstlabel(text, on, index, 2, 1);
    EXPECT_EQ(blkhst8.labelhst0(3, 2), std::string(25, 'a'));
    std::string t35(35, 'x');
    shstlabel(t35, on, index, 2, 3);
    EXPECT_EQ(t35, std::string(25, 'a') + std::string(10, ' '));
    // Index 9 in mode 5: reported, index 6, its stored label, the menu.
    index = 9;
    keyboard("99\n");
    // Mode 5 resets index 9 to 6, returns its stored "UR" and opens the menu. With index 8 it
    // gives the default "N", switched off.
    shstlabel(t35, on, index, 2, 5);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(pad(t35, 2), "UR");
    std::string o = out();
    EXPECT_NE(o.find(" ==> label number reset to =   6\n"), std::string::npos);
    EXPECT_NE(o.find("HISTOGRAM LABELS SETTING"), std::string::npos);
    // Mode 5 with index 8: the default text and switch.
    index = 8;
    shstlabel(t35, on, index, 2, 5);
    EXPECT_EQ(pad(t35, 2), "N ");
    EXPECT_EQ(on, 0);
    EXPECT_NE(out().find(" INITIALIZING HISTOGRAM FRAME: label\n"), std::string::npos);
    // A bad switch in mode 1: 0, and the menu with the caller's text; 1 then
    // another index: the text in hand is stored under the new index.
    std::string mine = "mine";
    on = 2;
    index = 2;
    keyboard("1\n7\n99\n");
    // The switch value 2 is reset to 0 and the menu opens. Answer 1 is followed by index 7, and
    // then "mine", the text in hand, is stored under label 7.
    shstlabel(mine, on, index, 2, 1);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(blkhst8.labelhst0(7, 2), "mine");
    EXPECT_NE(out().find(" ==>reset to =   0\n"), std::string::npos);
}

// Index 9 is still repaired to 6 with its label, but the menu is not printed because input comes
// from a command file.
TEST_F(HistoTest, ABadLabelIndexUnderACommandFileStaysSilent) {
    command_file("");
    std::string t(25, ' ');
    int on = 0, index = 9;
    shstlabel(t, on, index, 3, 5);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(pad(t, 2), "UR");
    EXPECT_EQ(out().find("HISTOGRAM LABELS SETTING"), std::string::npos);
}

}  // namespace
}  // namespace vok

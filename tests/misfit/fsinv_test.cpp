/*
 * Tests sfsinv4, which stores the inversion parameters in fsinvblk and builds their names. The
 * parameters are the percentage of data to explain, the global error iglob, the plane choice ifp
 * and the data error iftm. The modes used here are 5 for start-up, 1 and 7 to check and store, 3
 * to check against the fault data, 2 and 0 for the keyboard menu, and 10 to list. run calls
 * sfsinv4 on the console unit and returns what it printed. expect_stored reads the four stored
 * fields back. Each case sets its fault layout with test::fault_layout and its menu answers with
 * keyboard, then checks warnings, names and nbdat2exp, the number of data to explain.
 */
#include "misfit/fsinv.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "misfit/misfit_fixture.hpp"

namespace vok {
namespace {

using test::count;

class Sfsinv4Test : public test::MisfitTest {
  protected:
    // Runs sfsinv4 on the given values; returns what it printed.
    static std::string run(float& pc, int& iglob, int& ifp, int& iftm, int mode) {
        // The four values go by reference, so a test sees what sfsinv4 hands back to the caller as
        // well as what it stores.
        sfsinv4(pc, iglob, ifp, iftm, kUnitConsole, mode);
        return units_take_output();
    }
    static void expect_stored(float pc, int iglob, int ifp, int iftm) {
        EXPECT_EQ(fsinvblk.pcdat2exp, pc);
        EXPECT_EQ(fsinvblk.iftmg2inva, iglob);
        EXPECT_EQ(fsinvblk.ifp2inva, ifp);
        EXPECT_EQ(fsinvblk.iftm2inva, iftm);
    }
};

// The switch table that both the menu and the listing print while the stored set-up is 1, 1, 1.
const std::string kSwitchesDefault =
    " switch name of current set up\n"
    "    1   1st  fault plane     \n"
    "    1   rake difference      \n"
    "    1   Average on % best    \n";

TEST_F(Sfsinv4Test, StartUpSetsTheDefaultsAndTheNames) {
    // Resetting the block first shows that start-up sets every value itself. The caller's 7, 2, 3,
    // 3 come back as 100 and three 1s, whose sum is 3.
    fsinvblk = Fsinvblk{};
    float pc = 7.0f;
    int iglob = 2, ifp = 3, iftm = 3;
    const std::string o = run(pc, iglob, ifp, iftm, 5);
    EXPECT_NE(o.find("@ subroutine sfsinv"), std::string::npos);
    EXPECT_TRUE(o.ends_with("@" + std::string(42, '=') + "\n INITIALIZING INVERSION PARAMETERS\n")) << o;
    expect_stored(100.0f, 1, 1, 1);
    EXPECT_EQ(pc, 100.0f);
    EXPECT_EQ(iglob + ifp + iftm, 3);
    EXPECT_EQ(fsinvblk.nbdat2exp, 0);
    EXPECT_EQ(fsinvblk.namsetup2inv, "100% Avg P1 rake diff");
    EXPECT_EQ(fsinvblk.namdaterr2inv, "P1 rake diff");
    EXPECT_EQ(fsinvblk.namfp2inv(5), "Input nb");
    EXPECT_EQ(fsinvblk.namftm2inv(3), "rake range difference");
    EXPECT_EQ(fsinvblk.namftmg2inv(2), "Maximum on % best");
}

TEST_F(Sfsinv4Test, SetUpNamesFollowTheStoredValues) {
    struct Case {
        float pc;
        int iglob, ifp, iftm;
        const char* daterr;
        const char* setup;
    };
    // A set-up name is the percentage truncated to an integer (5.9 gives 5), then Avg or Max, then
    // the data-error name. Longer names are cut to 23 characters, so "100% Max P1+P2 range diff"
    // ends in "range di".
    const Case cases[] = {
        {100.0f, 1, 1, 1, "P1 rake diff", "100% Avg P1 rake diff"},
        {100.0f, 2, 3, 3, "P1+P2 range diff", "100% Max P1+P2 range di"},
        {5.9f, 1, 4, 2, "Pmini dirct diff", "5% Avg Pmini dirct diff"},
        {0.0f, 2, 2, 1, "P2 rake diff", "0% Max P2 rake diff"},
    };
    test::fault_layout(10, 2, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        float pc = c.pc;
        int iglob = c.iglob, ifp = c.ifp, iftm = c.iftm;
        EXPECT_EQ(run(pc, iglob, ifp, iftm, 1), "");
        expect_stored(c.pc, c.iglob, c.ifp, c.iftm);
        EXPECT_EQ(fsinvblk.namdaterr2inv, c.daterr);
        EXPECT_EQ(fsinvblk.namsetup2inv, c.setup);
        // The '?' fill makes the comparison with pad(...) show that rfsinv1 writes all 25
        // positions of each string.
        std::string setup(25, '?'), daterr(25, '?');
        rfsinv1(setup, daterr);
        EXPECT_EQ(setup, pad(c.setup, 25));
        EXPECT_EQ(daterr, pad(c.daterr, 25));
    }
}

TEST_F(Sfsinv4Test, RangeChecksResetABadValueWithAWarning) {
    struct Case {
        float pc;
        int iglob, ifp, iftm;
        const char* lines;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case has one bad value, NaN included, and gets one warning for it. The accepted ranges
    // seen across these cases are pc in [0, 100], iglob 1 to 2, ifp 1 to 4 and iftm 1 to 3. After
    // the reset, every case stores 100, 1, 1, 1.
    const Case cases[] = {
        {150.0f, 1, 1, 1, " trying to set % =   150.0\n ===> RESET % =   100.0\n"},
        {-0.5f, 1, 1, 1, " trying to set % =    -0.5\n ===> RESET % =   100.0\n"},
        {nan, 1, 1, 1, " trying to set % =     NaN\n ===> RESET % =   100.0\n"},
        {100.0f, 1, 5, 1, " trying to set ifp2inva =    5\n ===> RESET ifp2inva =    1\n"},
        {100.0f, 1, 0, 1, " trying to set ifp2inva =    0\n ===> RESET ifp2inva =    1\n"},
        {100.0f, 1, 1, 4, " trying to set iftm2inva =    4\n ===> RESET iftm2inva =    1\n"},
        {100.0f, 3, 1, 1, " trying to set iftmg2inva =    3\n ===> RESET iftmg2inva =    1\n"},
    };
    test::fault_layout(10, 2, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        float pc = c.pc;
        int iglob = c.iglob, ifp = c.ifp, iftm = c.iftm;
        const std::string o = run(pc, iglob, ifp, iftm, 1);
        EXPECT_EQ(count(o, "WARNING"), 1);
        EXPECT_NE(o.find(c.lines), std::string::npos) << o;
        expect_stored(100.0f, 1, 1, 1);
        // With 10 data and 100 %, all 10 are to be explained.
        EXPECT_EQ(fsinvblk.nbdat2exp, 10);
    }
    // The bounds themselves are accepted; 0 % leaves no datum to explain.
    float pc = 0.0f;
    int iglob = 2, ifp = 4, iftm = 3;
    EXPECT_EQ(run(pc, iglob, ifp, iftm, 7), "");
    expect_stored(0.0f, 2, 4, 3);
    EXPECT_EQ(fsinvblk.nbdat2exp, 0);
}

TEST_F(Sfsinv4Test, DataChecksResetWhatTheFaultSetCannotServe) {
    // The data have one plane and no rake-range flag, yet the block asks for both planes (ifp 3)
    // and rake-range difference (iftm 3). The check resets each of them to 1 with its own warning.
    // The zero arguments do not end up in the block.
    test::fault_layout(10, 1, false);
    fsblk1.itypfs = 1;
    fsblk1.idtypfs(1) = 100;
    fsblk2.typfsnam(1) = "FAULT+SLIP";
    fsinvblk.ifp2inva = 3;
    fsinvblk.iftm2inva = 3;
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
    const std::string o = run(pc, iglob, ifp, iftm, 3);
    EXPECT_EQ(count(o, "WARNING"), 2);
    EXPECT_NE(o.find(" trying to invert Both fault planes    \n"
                     " ifp2inva      =    3\n"
                     " with nmultfs =    1\n"
                     " ===> RESET ifp2inva =    1\n"
                     " ===> invert 1st  fault plane     \n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" trying to set:\n"
                     " iftm2inva   =    3\n"
                     " ftm type    = rake range difference\n"
                     " with fault data:\n"
                     " Rake range  = F\n"
                     " Data name   = FAULT+SLIP               \n"
                     " Data ID     =  100\n"
                     " NEED DATA WITH RAKE RANGE\n"
                     " ==>INCORRECT DATA TYPE\n"
                     " ==>RESET TO:\n"
                     " iftm2inva   =    1\n"
                     " ftm type    = rake difference      \n"),
              std::string::npos)
        << o;
    expect_stored(100.0f, 1, 1, 1);
    EXPECT_EQ(fsinvblk.namdaterr2inv, "P1 rake diff");
    EXPECT_EQ(fsinvblk.nbdat2exp, 10);
}

TEST_F(Sfsinv4Test, NumberOfDataToExplainDependsOnWhereItIsComputed) {
    struct Case {
        int nfs;
        float pc;
        int checked, edited;
    };
    // Each case gives nfs, pc, the count with tolerance 1e-4 and the count with 1e-3. For example,
    // 11 × 90.9 % = 9.999 gives 9 with the tighter tolerance and 10 with the looser one. Likewise
    // 9 × 11.1 % = 0.999 gives 0 or 1, and 7 × 50 % = 3.5 gives 3 either way.
    const Case cases[] = {
        {11, 90.9f, 9, 10}, {9, 11.1f, 0, 1}, {7, 50.0f, 3, 3}, {800, 100.0f, 800, 800}, {0, 100.0f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nfs);
        EXPECT_EQ(data_to_explain(c.nfs, c.pc, 0.0001f), c.checked);
        EXPECT_EQ(data_to_explain(c.nfs, c.pc, 0.001f), c.edited);
    }
    // A NaN percentage explains no data.
    EXPECT_EQ(data_to_explain(10, std::numeric_limits<float>::quiet_NaN(), 0.0001f), 0);

    // Through the menu and a later check.
    test::fault_layout(11, 1, false);
    // Answer 10 selects the percentage entry, 90.9 is its new value and 99 leaves. The menu stores
    // 10, matching the 1e-3 column. The later mode-3 check stores 9, matching the 1e-4 column, and
    // the name starts with the truncated 90%.
    keyboard("10\n90.9\n99\n");
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
    run(pc, iglob, ifp, iftm, 2);
    EXPECT_EQ(fsinvblk.pcdat2exp, 90.9f);
    EXPECT_EQ(fsinvblk.nbdat2exp, 10);
    run(pc, iglob, ifp, iftm, 3);
    EXPECT_EQ(fsinvblk.nbdat2exp, 9);
    EXPECT_TRUE(fsinvblk.namsetup2inv.view().starts_with("90% Avg"));
}

TEST_F(Sfsinv4Test, MenuShowsTheChoicesTheDataAllow) {
    test::fault_layout(10, 1, false);
    keyboard("99\n");
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
    std::string o = run(pc, iglob, ifp, iftm, 2);
    // With one plane per datum only choice 101 is offered. Further down, two planes offer 101 to
    // 104, while 105 and its name "Input nb" stay hidden.
    const std::string dashes = " " + std::string(43, '-') + "\n";
    EXPECT_NE(o.find(dashes + " INVERSION PARAMETERS\n" + dashes + kSwitchesDefault + dashes +
                     " fault plane choice\n"
                     " 1st  fault plane     .........101\n" +
                     dashes +
                     " fault plane error\n"
                     " rake difference      .........201\n"
                     " slip sense           .........202\n"
                     " rake range difference.........203\n" +
                     dashes +
                     " global error\n"
                     " Average on % best    .........301\n"
                     " Maximum on % best    .........302\n"
                     " ---------------------------------\n"
                     " % of data to explain ..........10   100.0\n" +
                     dashes + " EXIT ..........................99\n " + std::string(43, '@') + "\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" Enter your choice"), std::string::npos);

    test::fault_layout(10, 2, false);
    keyboard("99\n");
    o = run(pc, iglob, ifp, iftm, 2);
    for (int k = 1; k <= 4; ++k) EXPECT_NE(o.find(".........10" + std::to_string(k) + "\n"), std::string::npos) << k;
    EXPECT_EQ(o.find(".........105"), std::string::npos);
    EXPECT_EQ(o.find("Input nb"), std::string::npos);
}

TEST_F(Sfsinv4Test, MenuRefusesWhatTheDataCannotServeAndStoresTheRestOnLeaving) {
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
    // One plane per datum, no rake range: 102, 105 and 203 are refused.
    test::fault_layout(10, 1, false);
    // Answers 102, 105 and 203 each get one warning and leave their value unchanged. 202 and 302
    // are taken. On leaving, the block holds 100, iglob 2, ifp 1 and iftm 2.
    keyboard("102\n105\n203\n202\n302\n99\n");
    std::string o = run(pc, iglob, ifp, iftm, 2);
    EXPECT_EQ(count(o, "WARNING"), 3);
    EXPECT_NE(o.find(" trying to set ifp2inva =    2\n with  nmultfs =    1\n ===> NO ACTION\n"), std::string::npos);
    EXPECT_NE(o.find(" trying to set ifp2inva =    5\n with  nmultfs =    1\n ===> NO ACTION\n"), std::string::npos);
    EXPECT_NE(o.find(" ==> INCORRECT DATA TYPE\n ==> MODIFICATION NOT DONE\n iftm2inva   =    1\n"), std::string::npos);
    expect_stored(100.0f, 2, 1, 2);
    EXPECT_EQ(fsinvblk.namsetup2inv, "100% Max P1 dirct diff");

    // Two planes with rake ranges: 105 (no misfit rule) is still refused.
    test::fault_layout(10, 2, true);
    // 105 is refused, while 104, 203 and 301 are taken. 77 matches no entry and raises no warning.
    // The result is iglob 1, ifp 4, iftm 3.
    keyboard("105\n104\n203\n301\n77\n99\n");
    o = run(pc, iglob, ifp, iftm, 0);
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_NE(o.find(" trying to set ifp2inva =    5\n with  nmultfs =    2\n"), std::string::npos);
    expect_stored(100.0f, 1, 4, 3);
    EXPECT_EQ(count(o, "@ subroutine sfsinv"), 6);  // the menu after every answer but 99

    // No data at all: every plane answer is refused, 101 included.
    test::fault_layout(0, 0, false);
    keyboard("101\n99\n");
    o = run(pc, iglob, ifp, iftm, 2);
    EXPECT_NE(o.find(" trying to set ifp2inva =    1\n with  nmultfs =    0\n ===> NO ACTION\n"), std::string::npos);
}

TEST_F(Sfsinv4Test, ListingShowsTheStoredValuesAndChangesNothing) {
    test::fault_layout(10, 1, false);
    // Stores the defaults at 100 % through mode 1, which sets nbdat2exp to 10 for the 10 data.
    // Mode 10 then prints the listing.
    params(100.0f);
    float pc = 1.0f;
    int iglob = 2, ifp = 2, iftm = 2;
    const std::string o = run(pc, iglob, ifp, iftm, 10);
    const std::string dashes = " " + std::string(43, '-') + "\n";
    EXPECT_EQ(o, dashes + " INVERSION PARAMETERS\n" + dashes + kSwitchesDefault +
                     " data   error: P1 rake diff    \n"
                     " global error: 100% Avg P1 rake diff  \n"
                     " %  of data to explain:   100.0\n"
                     " nb of data to explain:   10\n" +
                     dashes);
    // The listing hands the stored values back through the caller's variables, replacing 1.0 and
    // 2, 2, 2.
    EXPECT_EQ(pc, 100.0f);
    EXPECT_EQ(iglob + ifp + iftm, 3);
    expect_stored(100.0f, 1, 1, 1);
    EXPECT_EQ(fsinvblk.nbdat2exp, 10);
}

}  // namespace
}  // namespace vok

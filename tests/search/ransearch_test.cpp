/*
 * Tests of the random tensor search. search_run draws tensors in batches: the first fills slots
 * 1..800, and each later one refills only the slots above the nsave kept so far. At the end the
 * kept tensors, in order of rising ivftm, become a new tensor set of type 200 named after the
 * fault file. RecordingPlot counts the search's calls on its plot side and can raise SIGINT at
 * chosen batch ends, which drives the Ctrl-C tests. Other tests check that results do not depend
 * on the thread count, that refusals change nothing, the menu's bounds and sttrand3's draws.
 */
#include "search/ransearch.hpp"

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "console/fmt.hpp"
#include "console/stop.hpp"
#include "search/search_fixture.hpp"
#include "search/searchplot.hpp"
#include "tensors/sttframes.hpp"

namespace vok {
namespace {

using test::count;
using test::KnownTensor;
using test::Vec;

// The tensor most tests make their faults from.
constexpr KnownTensor kKnown{1.0, 0.6, 0.3, 0.4};

// What the search asked of its plot side; optionally sends Ctrl-C at the
// end of chosen batches.
class RecordingPlot : public SearchPlot {
  public:
    // Counts of each plot call; values adds up the tensors handed over rather than counting calls.
    int starts = 0, axes = 0, values = 0, histograms = 0, batches = 0, finishes = 0, opens = 0;
    bool drawn = false;
    std::vector<int> interrupt_at;  // batch numbers, once per entry
    void open(std::string_view) override { ++opens; }
    // drawn records whether the search asked for the live page.
    void search_start(const SearchStart& s) override {
        ++starts;
        drawn = s.draw;
    }
    void search_axes(int, int) override { ++axes; }
    void search_values(const float*, const float*, int n) override { values += n; }
    void search_histograms() override { ++histograms; }
    // A batch number listed twice raises SIGINT twice at the end of that batch, which the second
    // half of the Ctrl-C test relies on.
    void search_batch_end() override {
        ++batches;
        for (int b : interrupt_at)
            if (b == batches) std::raise(SIGINT);
    }
    void search_finish(bool) override { ++finishes; }
};

class RansearchTest : public test::SearchTest {
  protected:
    // The RecordingPlot is local to each test, so the pointer must be cleared before the next test
    // runs.
    void TearDown() override {
        set_search_plot(nullptr);
        SearchTest::TearDown();
    }
    // ntry tries, nsave kept, and the live page off unless draw is 1.
    static void settings(int ntry, int nsave, int draw = 0) {
        ransearch.ntry = ntry;
        ransearch.nsave = nsave;
        ransearch.iplotdraw = draw;
    }
    // Type id of the current tensor set: 200 after a search, and 0 where a refused run must have
    // left it.
    static int tensor_type() { return sttblk1.idtypstt(sttblk1.itypstt); }
};

TEST_F(RansearchTest, FindsTheTensorThatExplainsTheFaults) {
    // A million tries leave about 3 degrees and 0.05 between neighbouring
    // tensors of the four-parameter space: the best one lies within that.
    const KnownTensor known{0.5, 1.4, 0.2, 0.7};
    // 40 faults from a tensor other than kKnown.
    faults_from(known, 40);
    settings(1000000, 5);
    const SearchOutcome o = search_run();
    ASSERT_TRUE(o.ran);
    EXPECT_EQ(o.tried, 1000000);
    EXPECT_FALSE(o.interrupted);
    Vec s[3];
    test::principal_axes(known, s);
    // Each of the best tensor's three axes must lie within 4 degrees of the matching axis of
    // known.
    for (int c = 1; c <= 3; ++c) EXPECT_LT(test::line_angle(axis(1, c), s[c - 1]), 4.0) << "S" << c;
    // r0 must come within 0.05, and ivftm must be below 3.
    EXPECT_NEAR(column(1, sttblk1.ivr0), known.r0, 0.05);
    EXPECT_LT(column(1, sttblk1.ivftm), 3.0f);
    // Counts of a million fill their 6-character fields.
    EXPECT_NE(out().find(" NB OF TENSORS TRIED  : ******\n"), std::string::npos);
}

// The kept tensors, every slot the search wrote, the lines printed, the
// result table, the rank list and the generator afterwards are the same on
// 1, 3 and 8 threads, for a search of several groups of batches and for one
// stopped by Ctrl-C.
TEST_F(RansearchTest, SameTensorsAndLinesOnOneThreeAndEightThreads) {
    faults_from(kKnown, 200, 2);
    params(70.0f, 4);
    struct Run {
        std::string said;
        std::vector<float> rstt, sgstt, table;
        std::vector<int> ranks;
        SearchOutcome done;
        float next = 0.0f;
    };
    // A stop_at of 0 runs all 30000 tries; 5 raises SIGINT at the end of the fifth batch.
    for (int stop_at : {0, 5}) {
        SCOPED_TRACE(stop_at ? "stopped" : "whole");
        settings(30000, 40);
        auto run = [&](int threads) {
            set_search_threads(threads);
            // Reseeding before each run makes every thread count start from the same draws.
            random_seed(kRandomStartSeed);
            RecordingPlot plot;
            if (stop_at) plot.interrupt_at = {stop_at};
            set_search_plot(&plot);
            Run r;
            r.done = search_run();
            set_search_plot(nullptr);
            r.said = out();
            // Captures everything the search wrote: the first 15 rstt columns, the 3x3 entry of
            // every slot, three columns of the fault-by-tensor table, column 2 of ifs for the 200
            // faults, and the next random number, which shows where the generator was left.
            r.rstt.assign(sttblk1.rstt.ptr(1, 1), sttblk1.rstt.ptr(1, 16));  // columns 1..15
            r.sgstt.assign(sttblk1.sgstt.ptr(1, 1, 1), sttblk1.sgstt.ptr(1, 1, 1) + 9 * kMaxStt);
            const Fsxsttblk& x = fsxsttblk;
            for (int k : {x.kdrake(1), x.kdrake(2), x.kftm})
                r.table.insert(r.table.end(), x.rfsxstt.ptr(1, 1, k), x.rfsxstt.ptr(1, 1, k) + kMaxFs * kMaxStt);
            r.ranks.assign(fsblk1.ifs.col(2), fsblk1.ifs.col(2) + 200);
            r.next = rand(0);
            return r;
        };
        const Run one = run(1);
        // With 40 kept, each batch after the first tries 800 - 40 = 760 tensors, so five batches
        // try 800 + 4 x 760 = 3840.
        EXPECT_EQ(one.done.tried, stop_at ? 800 + 4 * 760 : 30000);
        EXPECT_EQ(one.done.interrupted, stop_at != 0);
        for (int threads : {3, 8}) {
            SCOPED_TRACE(threads);
            const Run r = run(threads);
            EXPECT_EQ(r.done.tried, one.done.tried);
            EXPECT_EQ(r.said, one.said);
            // memcmp compares raw bytes, so even a last-bit float difference between thread counts
            // fails.
            EXPECT_EQ(0, std::memcmp(r.rstt.data(), one.rstt.data(), one.rstt.size() * sizeof(float)));
            EXPECT_EQ(0, std::memcmp(r.sgstt.data(), one.sgstt.data(), one.sgstt.size() * sizeof(float)));
            EXPECT_EQ(0, std::memcmp(r.table.data(), one.table.data(), one.table.size() * sizeof(float)));
            EXPECT_EQ(r.ranks, one.ranks);
            EXPECT_EQ(r.next, one.next);
        }
    }
}

// A search stopped by Ctrl-C leaves the generator where the batches done
// left it: the next numbers are those that follow their draws.
TEST_F(RansearchTest, StoppedSearchGivesBackTheNumbersItDidNotUse) {
    faults_from(kKnown, 50);
    settings(40000, 5);
    RecordingPlot plot;
    plot.interrupt_at = {7};
    set_search_plot(&plot);
    random_seed(kRandomStartSeed);
    const SearchOutcome o = search_run();
    ASSERT_TRUE(o.interrupted);
    // With 5 kept, each later batch tries 795, so stopping at the end of batch 7 leaves 800 + 6 x
    // 795 = 5570 tried.
    ASSERT_EQ(o.tried, 800 + 6 * 795);
    const float next = rand(0);
    random_seed(kRandomStartSeed);
    // Each tried tensor takes 4 numbers, one each for theta, phi, psi and r0, so after reseeding,
    // 4 x tried draws must bring the generator to the same next number.
    for (int k = 0; k < 4 * o.tried; ++k) (void)rand(0);
    EXPECT_EQ(rand(0), next);
    out();
}

TEST_F(RansearchTest, BatchesFitTheTensorSlots) {
    struct Case {
        int ntry, nsave, ntir;
        std::vector<std::string> lines;  // progress lines: itir, nt1, it1, it2
    };
    // Each line gives the batch number, the tries before it, and the first and last slot. With
    // 1000 tries and 5 kept, batch 2 fills slots 6..205 with the 200 tries left after 800. With
    // 801 tries and 799 kept, batch 2 tries slot 800 alone, and 300 tries need only one batch.
    const Case cases[] = {
        {1000, 5, 2, {"      1      0      1    800", "      2    800      6    205"}},
        {2000, 5, 3, {"      1      0      1    800", "      2    800      6    800", "      3   1595      6    410"}},
        {801, 799, 2, {"      1      0      1    800", "      2    800    800    800"}},
        {300, 300, 1, {"      1      0      1    300"}},
    };
    faults_from(kKnown, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ntry << " tries, " << c.nsave << " kept");
        settings(c.ntry, c.nsave);
        ASSERT_TRUE(search_run().ran);
        const std::string o = out();
        // The batch count is printed in a 7-wide field.
        EXPECT_NE(o.find(" Starting drawing loop ntir =" + fmt_i(c.ntir, 7) + "\n"), std::string::npos) << o;
        EXPECT_NE(o.find("   itir    nt1    it1    it2\n" +
                         [&] {
                             std::string all;
                             for (const auto& l : c.lines) all += l + "\n";
                             return all;
                         }()),
                  std::string::npos)
            << o;
        EXPECT_NE(o.find(" NB OF TENSORS TRIED  :" + fmt_i(c.ntry, 7) + "\n"), std::string::npos);
        // The store ends with exactly nsave tensors, ordered by rising ivftm.
        EXPECT_EQ(sttblk1.nstt, c.nsave);
        for (int t = 2; t <= c.nsave; ++t) ASSERT_LE(column(t - 1, sttblk1.ivftm), column(t, sttblk1.ivftm));
    }
}

TEST_F(RansearchTest, KeptTensorsBecomeTheNamedTensorSet) {
    struct Case {
        const char* file;
        float pc;
        const char* label;
        const char* title;
        const char* name;
    };
    // The label shows the share as a whole percent, so 50.5 gives 50. The title is the file name
    // as given, followed by the label. The proposed name is built from the file name alone, for
    // example faults.txt at 100% gives faults.tx.100b5.
    const Case cases[] = {
        {"faults.txt", 100.0f, "100% random search", "faults.txt 100% random search", "faults.tx.100b5"},
        {"abc", 50.5f, "50% random search", "abc 50% random search", "abc.50b5"},
        // The proposed file name is the fault file's own, without directories.
        {"/data/x/faults.txt", 100.0f, "100% random search", "/data/x/faults.txt 100% random search",
         "faults.tx.100b5"},
    };
    faults_from(kKnown, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Only the fault file name and the share change between cases; the faults stay the same.
        fsblk2.filefs = c.file;
        params(c.pc);
        settings(1000, 5);
        ASSERT_TRUE(search_run().ran);
        EXPECT_EQ(tensor_type(), 200);
        EXPECT_EQ(sttblk1.nstt, 5);
        EXPECT_EQ(sttblk2.titlestt.trimmed(), c.title);
        EXPECT_EQ(sttblk2.filestt, c.name);
        SttAxisCols ax;
        ASSERT_TRUE(stt_axis_cols(ax));
        for (int t = 1; t <= 5; ++t) {
            // Kept tensors are numbered 1..5 in their order.
            EXPECT_EQ(sttblk1.istt(t, sttblk1.jsttacol(sttblk1.ividstt)), t);
            EXPECT_EQ(sttblk2.cstt(t, sttblk1.jsttacol(sttblk1.ivlabstt)).trimmed(), c.label);
            // Axis angles of the kept tensors, also without the live page.
            const Vec s1 = axis(t, 1);
            const float pl = sttblk1.rstt(t, ax.jpls(1));
            EXPECT_NEAR(std::sin(pl), s1.z, 1e-5);
            if (t > 1) {
                EXPECT_LE(column(t - 1, sttblk1.ivftm), column(t, sttblk1.ivftm));
            }
        }
        const std::string o = out();
        EXPECT_NE(o.find(" new tensor file name : " + std::string(c.name) + "\n"), std::string::npos) << o;
        EXPECT_NE(o.find(" new tensor file title: " + std::string(c.title) + "\n"), std::string::npos) << o;
    }
}

TEST_F(RansearchTest, RefusedRunsChangeNothing) {
    struct Case {
        const char* what;
        int nfaults, nplanes;
        float pc;
        int ifp;
        const char* says;
    };
    // Two cases leave no datum to explain: one has no faults and one uses a 1% share. The third
    // asks for plane choice 5 on two-plane data.
    const Case cases[] = {
        {"no data", 0, 1, 100.0f, 1, "NO DATA TO EXPLAIN"},
        {"a share that leaves no datum", 60, 1, 1.0f, 1, "NO DATA TO EXPLAIN"},
        {"plane choice 5", 60, 2, 100.0f, 5, "NO MISFIT RULE FOR THIS PLANE CHOICE"},
    };
    RecordingPlot plot;
    set_search_plot(&plot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        faults_from(kKnown, c.nfaults, c.nplanes);
        params(c.pc, c.nplanes);
        // The case's plane choice goes straight into fsinvblk before the menu is entered.
        fsinvblk.ifp2inva = c.ifp;
        ransearch.iplotdraw = 1;
        // Command 100 asks for a run; 99 leaves the menu.
        keyboard("100\n99\n");
        sttransearch(0);
        const std::string o = out();
        // The refusal must appear once, with no batch loop started, no tensor set made and the
        // plot untouched.
        EXPECT_EQ(count(o, c.says), 1) << o;
        EXPECT_EQ(count(o, "===> EXITING WITHOUT ACTION"), 1);
        EXPECT_EQ(o.find("Starting drawing loop"), std::string::npos);
        EXPECT_EQ(tensor_type(), 0);
        EXPECT_EQ(plot.opens + plot.starts, 0);  // the plot is left alone too
    }
    // Without slip the command does not show its menu.
    int id = 0;
    // A fault set of type 0 has no slip, so the command stops before its parameter list is shown.
    fstype(id, 1);
    sttransearch(0);
    const std::string o = out();
    EXPECT_NE(o.find(" NEED FAULT + SLIP DATA\n"), std::string::npos) << o;
    EXPECT_EQ(o.find("RANDOM TENSOR SEARCH PARAMETERS"), std::string::npos);
}

TEST_F(RansearchTest, CtrlCStopsAfterTheBatchAndASecondEndsTheRun) {
    faults_from(kKnown, 20);
    settings(4000, 5);  // 6 batches
    RecordingPlot plot;
    set_search_plot(&plot);
    // SIGINT at the end of batch 2 stops the search after it: 800 + 795 = 1595 tried, with the 5
    // kept so far left in order.
    plot.interrupt_at = {2};
    const SearchOutcome o = search_run();
    EXPECT_TRUE(o.interrupted);
    EXPECT_EQ(o.tried, 800 + 795);
    EXPECT_EQ(plot.batches, 2);
    EXPECT_EQ(sttblk1.nstt, 5);
    for (int t = 2; t <= 5; ++t) EXPECT_LE(column(t - 1, sttblk1.ivftm), column(t, sttblk1.ivftm));
    std::string said = out();
    EXPECT_NE(said.find("      2    800      6    800\n INTERRUPTED\n"), std::string::npos) << said;
    EXPECT_NE(said.find(" NB OF TENSORS TRIED  :   1595\n"), std::string::npos);
    // Ctrl-C has its usual effect again once the search is over.
    struct sigaction now {};
    // The search's own SIGINT handler must be gone again once it returns.
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);

    // A fresh recorder in the same object the search already points to.
    plot = RecordingPlot{};
    // Two SIGINTs in batch 3 end the whole run: search_run throws RunStop with status 130 instead
    // of returning, and the handler must be restored on that path too.
    plot.interrupt_at = {3, 3};
    try {
        search_run();
        ADD_FAILURE() << "the run went on";
    } catch (const RunStop& s) {
        EXPECT_EQ(s.status, 130);
        EXPECT_FALSE(s.end_block);
    }
    said = out();
    EXPECT_NE(said.find(" INTERRUPTED\n ===> STOPPING EXECUTION\n"), std::string::npos) << said;
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(RansearchTest, LivePageGetsEveryTensorAndRedrawsAtItsSteps) {
    // 1000 tries give two batches, so with the page on the axes are drawn twice. Histograms are
    // redrawn every nhstep tries and once at the end: step 100 gives 10 + 1 = 11 and step 300
    // gives 3 + 1 = 4. Step 0, or a step above 1000, gives only the final 1, and with no page
    // there are none.
    struct Case {
        int draw, nhstep;
        int axes, histograms;
    };
    // 1000 tries in two batches; histograms at every step and at the end.
    const Case cases[] = {{1, 100, 2, 11}, {1, 0, 2, 1}, {1, 5000, 2, 1}, {1, 300, 2, 4}, {0, 100, 0, 0}};
    faults_from(kKnown, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " step " << c.nhstep);
        RecordingPlot plot;
        set_search_plot(&plot);
        settings(1000, 5, c.draw);
        // nhstep is set after settings, which leaves it alone.
        ransearch.nhstep = c.nhstep;
        ASSERT_TRUE(search_run().ran);
        EXPECT_EQ(plot.starts, 1);
        EXPECT_EQ(plot.drawn, c.draw == 1);
        EXPECT_EQ(plot.values, 1000);  // the histograms are filled with or without the page
        EXPECT_EQ(plot.axes, c.axes);
        EXPECT_EQ(plot.histograms, c.histograms);
        EXPECT_EQ(plot.batches, 2);
        EXPECT_EQ(plot.finishes, 1);
        out();
    }
}

TEST_F(RansearchTest, MenuItemsKeepTheirBounds) {
    faults_from(kKnown, 20);
    RecordingPlot plot;
    set_search_plot(&plot);
    // 2000 tries; 800 kept is refused (at most 799 above 800 tries), then
    // 10; step 0; no live page; back to 800 tries and 800 kept; then 2000
    // tries again, which brings the kept count down to 799.
    keyboard("2\n2000\n1\n800\n10\n13\n0\n14\n0\n2\n800\n1\n800\n2\n2000\n99\n");
    // One menu visit with the answers above; no run is asked for.
    sttransearch(0);
    const std::string o = out();
    EXPECT_EQ(ransearch.ntry, 2000);
    EXPECT_EQ(ransearch.nsave, 799);
    EXPECT_EQ(ransearch.nhstep, 0);
    EXPECT_EQ(ransearch.iplotdraw, 0);
    EXPECT_NE(o.find(" outside [1,799]"), std::string::npos) << o;
    EXPECT_NE(o.find(" ===> RESET nb of tensors to save =    799\n"), std::string::npos) << o;
    // The menu listed both choices of the live-page item.
    EXPECT_NE(o.find(" No plot .......0\n Plot ..........1\n"), std::string::npos);
    // Changing settings alone never opens the plot.
    EXPECT_EQ(plot.opens, 0);
}

TEST(sttrand3, FillsItsSlotsWithinTheirRangesAndRepeatsAfterReseeding) {
    constexpr int kN = 800;
    std::vector<float> th(kN, -9.0f), ph(kN, -9.0f), ps(kN, -9.0f), r0(kN, -9.0f);
    (void)rand(1);
    // sttrand3 is asked to fill only slots 11..790; the others keep -9, which shows they were not
    // written. rand(1) is called before each fill, and the test expects the first tensor drawn to
    // come out the same both times.
    sttrand3(th.data(), ph.data(), ps.data(), r0.data(), kN, 11, 790);
    double cos_sum = 0.0;
    for (int i = 1; i <= kN; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        if (i < 11 || i > 790) {
            EXPECT_EQ(th[k], -9.0f) << i;
            continue;
        }
        // The bounds are the float values of 2 pi and pi/2: theta in [0, 2 pi], phi in [0, pi/2],
        // psi in [-pi/2, pi/2], r0 in [0, 1].
        EXPECT_TRUE(th[k] >= 0.0f && th[k] <= 6.2831855f) << i;
        EXPECT_TRUE(ph[k] >= 0.0f && ph[k] <= 1.5707964f) << i;
        EXPECT_TRUE(ps[k] >= -1.5707964f && ps[k] <= 1.5707964f) << i;
        EXPECT_TRUE(r0[k] >= 0.0f && r0[k] <= 1.0f) << i;
        cos_sum += std::cos(ph[k]);
    }
    // If cos phi is uniform on [0, 1], its mean is 0.5; 780 slots are averaged here.
    EXPECT_NEAR(cos_sum / 780.0, 0.5, 0.03);  // cos phi uniform: S1 even over the hemisphere
    const float first = th[10];
    (void)rand(1);
    // Slot 1 alone is filled, so th[0] must equal the value slot 11 got the first time.
    sttrand3(th.data(), ph.data(), ps.data(), r0.data(), kN, 1, 1);
    EXPECT_EQ(th[0], first);
    sttrand3(th.data(), ph.data(), ps.data(), r0.data(), kN, 5, 4);  // nothing
}

}  // namespace
}  // namespace vok

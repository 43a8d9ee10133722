/*
 * Tests of the one-parameter tensor optimisation. optim_run(command, first, last, tries) takes
 * each stored tensor from first to last and scans one of r0, theta, phi or psi (commands 100, 200,
 * 300 and 400) over a grid of tries points. It prints a before-and-after table and appends each
 * result as a new tensor. sttoptim is the menu around it: it refuses unusable data, cuts the
 * request down to the working space and then runs. The fixture builds stored tensors with put and
 * tensors, fault data come from the shared search fixture, and CountingPlot records which plot
 * calls a run makes.
 */
#include "search/optim.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "search/search_fixture.hpp"
#include "search/searchplot.hpp"
#include "tensors/sttframes.hpp"

namespace vok {
namespace {

using test::count;
using test::KnownTensor;

constexpr KnownTensor kKnown{1.0, 0.6, 0.3, 0.4};
// Radians per degree, used for the start offsets and tolerances below.
constexpr double kDeg = M_PI / 180.0;

// Plot side that only counts its calls, so a test can check how often the menu or a run opened,
// paged and drew, without drawing anything.
class CountingPlot : public SearchPlot {
  public:
    int enters = 0, leaves = 0, opens = 0, starts = 0, pages = 0, tensors = 0, new_pages = 0;
    void optim_enter() override { ++enters; }
    void optim_leave() override { ++leaves; }
    void open(std::string_view) override { ++opens; }
    void new_page() override { ++new_pages; }
    void optim_start(const OptimRun&) override { ++starts; }
    void optim_page(const OptimRun&) override { ++pages; }
    void optim_tensor(const OptimRun&, int, int) override { ++tensors; }
};

// Fixture with the optimisation's drawing switched off; tests that count plot calls set iplotdraw
// back to 1 themselves.
class OptimTest : public test::SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        optimset.iplotdraw = 0;
    }
    void TearDown() override {
        // A CountingPlot lives on a test's stack, so the pointer must be cleared before it goes
        // out of scope and before the next test starts.
        set_search_plot(nullptr);
        SearchTest::TearDown();
    }
    // n stored tensors of type id (200 unless said), all equal to k.
    static void tensors(int n, const KnownTensor& k, int id = 200) {
        // Sets the set's type, fills slots 1..n through put and numbers them 1..n in the id
        // column.
        stttype(id, 1);
        Sttblk1& b = sttblk1;
        for (int t = 1; t <= n; ++t) put(t, k);
        b.nstt = n;
        for (int t = 1; t <= n; ++t) b.istt(t, b.jsttacol(b.ividstt)) = t;
    }
    // Tensor k into slot t, with its frame and axis angles.
    static void put(int t, const KnownTensor& k) {
        Sttblk1& b = sttblk1;
        b.rstt(t, b.jsttacol(b.ivtheta)) = static_cast<float>(k.theta);
        b.rstt(t, b.jsttacol(b.ivphi)) = static_cast<float>(k.phi);
        b.rstt(t, b.jsttacol(b.ivpsi)) = static_cast<float>(k.psi);
        b.rstt(t, b.jsttacol(b.ivr0)) = static_cast<float>(k.r0);
        const float th = static_cast<float>(k.theta), ph = static_cast<float>(k.phi), ps = static_cast<float>(k.psi);
        // The angles go through named locals because eu2se231 takes pointers; it writes the 3x3
        // entry of slot t in sgstt, and sg2ap2(t, t) then redoes the axis columns of that slot
        // only, so a later put can overwrite one slot without disturbing the others.
        eu2se231(b.sgstt.ptr(1, 1, t), &th, &ph, &ps, 1, 1);
        sg2ap2(t, t);
    }
    // value reads a float column of slot t by variable index; label reads the text label column
    // with its padding trimmed.
    static float value(int t, int iv) { return sttblk1.rstt(t, sttblk1.jsttacol(iv)); }
    static std::string label(int t) {
        return std::string(sttblk2.cstt(t, sttblk1.jsttacol(sttblk1.ivlabstt)).trimmed());
    }
};

TEST_F(OptimTest, ScanBringsAPerturbedTensorBackToTheOneThatMadeTheFaults) {
    struct Case {
        int command;
        KnownTensor start;
        int iv;         // the variable scanned
        double within;  // half the grid step
    };
    // Each case moves exactly one parameter away from kKnown: r0 0.7 instead of 0.4, theta +20
    // degrees, phi -10 degrees, psi +30 degrees. Each tolerance is half of one step of a 361-point
    // grid with 360 steps over 1 for r0, 360 degrees for theta, 90 for phi and 180 for psi. For
    // example, 90 / 360 = 0.25 degrees per step gives 0.125.
    const Case cases[] = {
        {100, {kKnown.theta, kKnown.phi, kKnown.psi, 0.7}, 0, 0.5 / 360},
        {200, {kKnown.theta + 20 * kDeg, kKnown.phi, kKnown.psi, kKnown.r0}, 1, 0.5 * kDeg},
        {300, {kKnown.theta, kKnown.phi - 10 * kDeg, kKnown.psi, kKnown.r0}, 2, 0.125 * kDeg},
        {400, {kKnown.theta, kKnown.phi, kKnown.psi + 30 * kDeg, kKnown.r0}, 3, 0.25 * kDeg},
    };
    // 60 faults made by kKnown, so every scan has a true value to come back to.
    faults_from(kKnown, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The store is reset to the single start tensor for each case, so every run appends
        // exactly slot 2.
        tensors(1, c.start);
        ASSERT_TRUE(optim_run(c.command, 1, 1, 361));
        const Sttblk1& b = sttblk1;
        const int ivs[] = {b.ivr0, b.ivtheta, b.ivphi, b.ivpsi};
        const double want[] = {kKnown.r0, kKnown.theta, kKnown.phi, kKnown.psi};
        EXPECT_EQ(b.nstt, 2);
        // The start lies far from the data (ivftm above 5) and the result close to it (below 0.5).
        EXPECT_GT(value(1, b.ivftm), 5.0f);
        EXPECT_LT(value(2, b.ivftm), 0.5f);
        EXPECT_NEAR(value(2, ivs[c.iv]), want[c.iv], c.within + 1e-6);
        // The other three parameters stay those of the stored tensor.
        for (int p = 0; p < 4; ++p)
            if (p != c.iv) {
                // Exact equality: the three unscanned values are copied over, not recomputed.
                EXPECT_EQ(value(2, ivs[p]), value(1, ivs[p])) << p;
            }
        // Frame and axis angles belong to the new tensor.
        SttAxisCols ax;
        ASSERT_TRUE(stt_axis_cols(ax));
        // The appended slot must carry axis columns from its own frame: the sine of the column
        // jpls(1) value matches the z of axis(2, 1).
        EXPECT_NEAR(std::sin(b.rstt(2, ax.jpls(1))), axis(2, 1).z, 1e-5);
        // Drains the console so each case starts from empty output.
        out();
    }
}

// Two stored tensors equal to kKnown, except that slot 2 has r0 0.9 and id 17; both get an r0
// scan.
TEST_F(OptimTest, TableBeforeAndAfterAndTheAppendedTensors) {
    faults_from(kKnown, 30);
    tensors(2, kKnown);
    put(2, {kKnown.theta, kKnown.phi, kKnown.psi, 0.9});
    sttblk1.istt(2, sttblk1.jsttacol(sttblk1.ividstt)) = 17;
    ASSERT_TRUE(optim_run(100, 1, 2, 361));
    // Angles are printed in degrees: theta 1 rad gives 57.296, phi 0.6 rad gives 34.377 and psi
    // 0.3 rad gives 17.189. The copies take the next free numbers, 3 and 4, as both nb and id.
    const std::string o = out();
    // Tensor 1 is already the best of its grid: a copy, no improvement.
    const std::string first =
        " ==========================\n"
        " |#1 r0 optimized 100% Avg|\n"
        " |------------------------|\n"
        " |Tensor| Initial|   Final|\n"
        " |========================|\n"
        " |    nb|       1|       3|\n"
        " |    id|       1|       3|\n"
        " |    r0| 0.40000| 0.40000|\n"
        " | theta|  57.296|  57.296|\n"
        " |   phi|  34.377|  34.377|\n"
        " |   psi|  17.189|  17.189|\n";
    EXPECT_NE(o.find(first), std::string::npos) << o;
    // Only tensor 1 is already at its grid optimum; tensor 2 moves from 0.9 back towards 0.4.
    EXPECT_EQ(count(o, " |###  NO IMPROVEMENT  ###|\n"), 1);
    EXPECT_NE(o.find(" |    id|      17|       4|\n"), std::string::npos);
    EXPECT_NE(o.find(" TENSORS OPTIMISATION DONE\n TRIED TENSORS:  361\n SAVED TENSORS INITIAL:    2\n"
                     "               FINAL  :    4\n"),
              std::string::npos);
    EXPECT_EQ(sttblk1.nstt, 4);
    // Each label names the source tensor's number, the scanned variable and the 100% share used.
    EXPECT_EQ(label(3), "#1 r0 optimized 100% Avg");
    EXPECT_EQ(label(4), "#2 r0 optimized 100% Avg");
    EXPECT_EQ(sttblk1.istt(3, sttblk1.jsttacol(sttblk1.ividstt)), 3);
    EXPECT_EQ(value(3, sttblk1.ivr0), value(1, sttblk1.ivr0));
    EXPECT_NEAR(value(4, sttblk1.ivr0), kKnown.r0, 0.5 / 360 + 1e-6);
    // A second run starts again from the stored tensors and appends after.
    ASSERT_TRUE(optim_run(300, 2, 2, 361));
    EXPECT_EQ(sttblk1.nstt, 5);
    EXPECT_EQ(label(5), "#2 Phi optimized 100% Avg");
    EXPECT_EQ(value(5, sttblk1.ivr0), value(2, sttblk1.ivr0));
}

// Split over 8 threads, the optimisation must print the same lines and leave bit-identical float
// columns as on 1 thread.
TEST_F(OptimTest, SameTensorsAndLinesOnOneAndEightThreads) {
    faults_from(kKnown, 150, 2);
    params(70.0f, 3);
    auto run = [&](int threads) {
        set_search_threads(threads);
        // The store is rebuilt before each run, so both runs start from the same three tensors,
        // slot 2 differing from the others.
        tensors(3, {2.0, 0.9, -0.4, 0.3});
        put(2, {4.0, 0.2, 1.0, 0.8});
        EXPECT_TRUE(optim_run(400, 1, 3, 361));
        // Columns 1 to 15 of rstt as raw floats, later compared with memcmp so that a difference
        // in the last bit fails.
        return std::make_pair(out(), std::vector<float>(sttblk1.rstt.ptr(1, 1), sttblk1.rstt.ptr(1, 16)));
    };
    const auto one = run(1), eight = run(8);
    EXPECT_EQ(one.first, eight.first);
    EXPECT_EQ(0, std::memcmp(one.second.data(), eight.second.data(), one.second.size() * sizeof(float)));
}

// Each case breaks one condition. The expected message must appear exactly once, no run may finish
// and no plot window may open. The enter and leave calls must pair up, and the store must keep its
// size.
TEST_F(OptimTest, RefusalsComeBeforeThePlotIsTouched) {
    struct Case {
        const char* what;
        int faults;       // fault data (0: a fault set of type 0)
        int tensor_type;  // 0: none yet
        int stored;
        float pc;
        const char* says;
    };
    const Case cases[] = {
        {"faults without slip", 0, 200, 3, 100.0f, "NEED FAULT + SLIP DATA"},
        {"no tensors read", 30, 0, 0, 100.0f, "Si AXIS + R0 REQUIRED"},
        {"tensors of no type with r0", 30, 200, 0, 100.0f, "Number of saved tensors =    0"},
        {"working space", 30, 200, 790, 100.0f, "==> Reduce the number of saved tensors"},
        {"no datum to explain", 30, 200, 3, 1.0f, "NO DATA TO EXPLAIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingPlot plot;
        set_search_plot(&plot);
        if (c.faults > 0) {
            faults_from(kKnown, c.faults);
        } else {
            // A fault set of type 0, which carries no slip.
            int id = 0;
            fstype(id, 1);
        }
        params(c.pc);
        if (c.tensor_type > 0) {
            tensors(c.stored, kKnown, c.tensor_type);
        } else {
            int id = 0;
            stttype(id, 1);
        }
        // Drawing is on, so a refusal that came after the plot was opened would show in the
        // counts.
        optimset.iplotdraw = 1;
        // If the menu is shown, it asks for command 100 and then leaves with 99.
        keyboard("100\n99\n");
        sttoptim(0);
        const std::string o = out();
        EXPECT_EQ(count(o, c.says), 1) << o;
        EXPECT_EQ(o.find("TENSORS OPTIMISATION DONE"), std::string::npos);
        EXPECT_EQ(plot.opens, 0);
        EXPECT_EQ(plot.enters, plot.leaves);  // what is noted on entry is given back
        EXPECT_EQ(sttblk1.nstt, c.stored);
    }
    // Tensors with Sh and Sv.
    faults_from(kKnown, 30);
    tensors(3, kKnown);
    // Changes the set's type to 210 with 11 as the second argument; sttoptim then runs without
    // keyboard answers and must refuse.
    int id = 210;
    stttype(id, 11);
    sttoptim(0);
    EXPECT_NE(out().find(" CANNOT DEAL WITH Sv, Sh INFORMATION\n"), std::string::npos);
}

// The menu is entered and left with 99; its start-up lines show how the request is cut down to fit
// the slots.
TEST_F(OptimTest, WorkingSpaceCutsTheRequestDown) {
    struct Case {
        int stored;
        std::vector<std::string> lines;
    };
    // With 400 stored only 390 more fit, for 790 in all; with 789 stored only 1 more fits. 790
    // stored is refused in the test above, and only the 100 case fits without the too-small
    // warning.
    const Case cases[] = {
        {100, {" nb that will be saved:  200\n", " nb of tensors to try .......63  361\n"}},
        {300, {" Number of tensors to compute =  200\n", " final   nb to optimize .....62  300\n"}},
        {400,
         {" Number of tensors to compute =   10\n Initial tensor index         =    1\n"
          " Final   tensor index         =  390\n Number of tensors to store   =  790\n"}},
        {789, {" Final   tensor index         =    1\n"}},
    };
    faults_from(kKnown, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        tensors(c.stored, kKnown);
        keyboard("99\n");
        sttoptim(0);
        const std::string o = out();
        for (const auto& l : c.lines) EXPECT_NE(o.find(l), std::string::npos) << l << o;
        // The warning must appear exactly when the store is not the 100 case.
        EXPECT_EQ(o.find("Working space is too small") == std::string::npos, c.stored == 100);
    }
}

// Two runs from one menu visit each append two tensors: 2 stored, 4 after the first run, 6 after
// the second.
TEST_F(OptimTest, MenuRunsAppendAndPlotsFollowTheSettings) {
    faults_from(kKnown, 20);
    tensors(2, {1.2, 0.6, 0.3, 0.4});
    CountingPlot plot;
    set_search_plot(&plot);
    optimset.iplotdraw = 1;
    // Theta on one page for both tensors, then on a page each.
    keyboard("200\n16\nn\n200\n99\n");
    // Pages 1 + 2 come from one page in the first run and a page per tensor in the second. That
    // gives 4 tensor drawings, one new page, and a single enter and leave for the one menu visit.
    sttoptim(0);
    const std::string o = out();
    EXPECT_EQ(sttblk1.nstt, 6);
    EXPECT_EQ(count(o, "TENSORS OPTIMISATION DONE"), 2);
    EXPECT_EQ(plot.starts, 2);
    EXPECT_EQ(plot.pages, 1 + 2);
    EXPECT_EQ(plot.tensors, 4);
    EXPECT_EQ(plot.opens, 2);  // no plot window in these tests: each run opens one
    EXPECT_EQ(plot.new_pages, 1);
    EXPECT_EQ(plot.enters, 1);
    EXPECT_EQ(plot.leaves, 1);
}

}  // namespace
}  // namespace vok

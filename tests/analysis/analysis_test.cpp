#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/analysis_fixture.hpp"
#include "analysis/blocks.hpp"
#include "analysis/fsxsttanalyse.hpp"
#include "analysis/pages.hpp"
#include "analysis/quantities.hpp"
#include "axes/catalogue.hpp"
#include "console/ftext.hpp"
#include "misfit/fsxstt.hpp"

namespace vok {
namespace {

using test::count;
using test::Vec;

class Fsxsttanalyse : public test::AnalysisTest {
  protected:
    // One visit answering script (ending with 99); the console it printed.
    std::string visit(const std::string& script) {
        keyboard(script);
        fsxsttanalyse(0);
        return out();
    }
    static float ftm(int t) { return sttblk1.rstt(t, sttblk1.jsttacol(sttblk1.ivftm)); }
};

TEST_F(Fsxsttanalyse, FirstPageComputesTheRangeAndTheGeneratingTensorFitsEveryDatum) {
    synthetic_set();
    const std::string s = visit("200\n\n\n99\n");  // the plot opens: its two questions
    EXPECT_EQ(count(s, "COMPUTATION OF"), 1);
    EXPECT_NE(s.find("up to stress tensor #      3"), std::string::npos);
    const Fsxsttblk& r = fsxsttblk;
    for (int i = 1; i <= kNData; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r.rfsxstt(i, 1, r.kftm), 0.0f, 0.05f);
        // Mohr point of the datum: the traction of tensor 1 on its plane.
        Vec s1[3];
        frame(1, s1);
        const Vec n = normal(i);
        const Vec t = test::reduced_traction(s1, kR0[0], n);
        const double sn = test::dot(t, n);
        const double tau = std::sqrt(std::max(0.0, test::dot(t, t) - sn * sn));
        float x[kNData], y[kNData];
        mohr_points(x, y, 1, 1, kNData);
        EXPECT_NEAR(x[i - 1], sn, 1e-5);
        EXPECT_NEAR(y[i - 1], tau, 1e-5);
    }
    EXPECT_NEAR(ftm(1), 0.0f, 0.05f);
    EXPECT_GT(ftm(2), 5.0f);
    EXPECT_GT(ftm(3), 5.0f);
    // The table row of tensor 1: its index, misfit 0, r0 and axes.
    EXPECT_NE(s.find("|  1|   0.00| 0.400|"), std::string::npos) << s;
    EXPECT_NE(s.find("|  30.0|  60.0| 120.0|   0.0|"), std::string::npos);
    EXPECT_NE(s.find("|  3|"), std::string::npos);
}

TEST_F(Fsxsttanalyse, ComputesOnlyTensorsNotYetComputedInTheVisit) {
    synthetic_set();
    // 62 lowers the range to 2: tensors 1..2; then 3 alone; item 70 (the
    // inversion menu left at once) starts again from tensor 1.
    const std::string s = visit("62\n2\n200\n\n\n200\n0\n62\n3\n210\n0\n70\n99\n205\n0\n99\n");
    EXPECT_EQ(count(s, "COMPUTATION OF"), 3);
    const std::size_t a = s.find("   from stress tensor  #      1");
    const std::size_t b = s.find("   from stress tensor  #      3", a);
    const std::size_t c = s.find("   from stress tensor  #      1", b);
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    EXPECT_NE(c, std::string::npos);
    // 205 writes no table; 200 and 210 do.
    EXPECT_EQ(count(s, "Stress tensors parameters"), 3);
    // A new visit starts from tensor 1 again.
    EXPECT_NE(visit("201\n0\n99\n").find("already done up to stress tensor #      0"), std::string::npos);
}

TEST_F(Fsxsttanalyse, RefusesDataItCannotAnalyse) {
    // Faults without slip (type 0): the box, and no menu.
    std::string s = visit("");
    EXPECT_NE(s.find("NEED FAULT + SLIP DATA"), std::string::npos);
    EXPECT_EQ(s.find("FRICTION PARAMETERS"), std::string::npos);
    // Tensors without r0.
    synthetic_set();
    int id = 0;
    stttype(id, 1);
    out();
    s = visit("");
    EXPECT_NE(s.find("NEED R0 + AXIS DATA"), std::string::npos);
    EXPECT_EQ(s.find("FRICTION PARAMETERS"), std::string::npos);
}

TEST_F(Fsxsttanalyse, RefusesPagesFilesAndRangesWhileASetIsEmpty) {
    synthetic_set();
    sttblk1.nstt = 0;
    const std::string s = visit("200\n100\n62\n401\n99\n");
    EXPECT_NE(s.find("number of saved tensor ="), std::string::npos);
    EXPECT_EQ(count(s, "NO DATA ==> NO ACTION"), 4);
    EXPECT_EQ(s.find("COMPUTATION OF"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("fsxstt_out.txt"));
}

TEST_F(Fsxsttanalyse, FrictionAndColourSettings) {
    synthetic_set();
    // 82 with 1: 45 degrees, s0 when fixed unchanged; 81 refuses 90, takes
    // 45; 17 refuses 3, takes 0; 84 with 2 hides 85, which still edits s0;
    // 83 refuses 0.
    const std::string s = visit("82\n1\n81\n90\n45\n17\n3\n0\n84\n2\n85\n0.5\n83\n0\n0.9\n99\n");
    const Fsxsttanal& a = fsxsttanal;
    EXPECT_NEAR(a.phifricdeg, 45.0f, 1e-4f);
    EXPECT_NEAR(a.xmufric, 1.0f, 1e-5f);
    EXPECT_EQ(fsxsttparam1.icolorcode, 0);
    EXPECT_EQ(a.nfricline, 2);
    EXPECT_FLOAT_EQ(a.s0new, 0.5f);
    EXPECT_FLOAT_EQ(a.s0fixed, 0.9f);
    EXPECT_NE(s.find("friction angle in deg ......81 45.000"), std::string::npos);
    EXPECT_NE(s.find("s0 when fixed (for mu) .....83  0.679"), std::string::npos);
    const std::size_t last = s.rfind("@ subroutine fsxsttanaly");
    EXPECT_EQ(s.find("s0 fracture (intermediate) .85", last), std::string::npos);
    EXPECT_GE(count(s, "outside ["), 1);  // 17 with 3
    EXPECT_EQ(count(s, "outside [ 0.000,90.000)"), 1);
    EXPECT_EQ(count(s, "outside ( 0.000, 1.000]"), 1);
}

TEST_F(Fsxsttanalyse, OneTensorPagesPrintEachTensorAndKeepTheFrictionLines) {
    synthetic_set();
    iocom.lplotop = true;  // the plot is open: a page question per tensor
    const std::string s = visit("300\n0\n0\n0\n99\n");
    EXPECT_EQ(count(s, "Stress tensor no."), 3);
    EXPECT_NE(s.find("Stress tensor no.      2"), std::string::npos);
    EXPECT_NE(s.find(" r0  =  0.500"), std::string::npos);
    const float phi = std::atan(0.6f);
    EXPECT_NEAR(fsxsttparam1.s0fric(1), 2 * std::sin(phi) / (1 + std::sin(phi)), 1e-6);
    EXPECT_FLOAT_EQ(fsxsttparam1.s0fric(2), 1.0f);
    EXPECT_FLOAT_EQ(fsxsttparam1.s0fric(3), 0.8f);
}

TEST_F(Fsxsttanalyse, OneBoxPerTensorForMisfitsOutsideTheClasses) {
    synthetic_set();
    fsxsttparam1.rvaluelevel(4) = 1.0f;  // tensors 2 and 3 leave data out
    const std::string s = visit("300\n\n\n0\n0\n99\n");
    EXPECT_EQ(count(s, "=> ERROR IS OUT OF RANGE"), 2);
    EXPECT_EQ(count(s, "data out of range ="), 2);
}

TEST_F(Fsxsttanalyse, ResultFileItemWritesTheComputedRange) {
    synthetic_set();
    visit("100\nres.txt\n99\n");
    std::ifstream f("res.txt");
    std::stringstream t;
    t << f.rdbuf();
    EXPECT_NE(t.str().find("Output option         :   302"), std::string::npos);
}

TEST_F(Fsxsttanalyse, NumberAxesFollowTheRangesAndTheirScaling) {
    synthetic_set();
    std::string label(30, ' ');
    float lo = 0, hi = 0;
    // 250 is no page: the plot rule, the computation and the axes only.
    visit("61\n2\n68\nn\n250\n\n\n99\n");
    g1axbd(lo, hi, 3);
    EXPECT_FLOAT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, 7.0f);
    s1axlabel(label, 3, 3);
    EXPECT_EQ(std::string(trim(label)), "Fault & Slip nb");
    g1axbd(lo, hi, 4);
    EXPECT_FLOAT_EQ(lo, 1.0f);
    EXPECT_FLOAT_EQ(hi, 4.0f);
    s1axlabel(label, 4, 3);
    EXPECT_EQ(std::string(trim(label)), "Stress tensor nb");
}

TEST_F(Fsxsttanalyse, SettingsItemsOpenTheMenusOfTheDrawingLibraries) {
    synthetic_set();
    const std::string s = visit("13\n99\n55\n99\n65\n99\n99\n");
    EXPECT_NE(s.find("FAULT & SLIP PARAMETERS"), std::string::npos) << s;
    EXPECT_NE(s.find("@ subroutine snaxis"), std::string::npos);
    EXPECT_NE(s.find("@ subroutine sstt"), std::string::npos);
}

// ---- commands 400 and 401 ----------------------------------------------------

TEST_F(Fsxsttanalyse, R0DependencePrintsTheLegendAndOneBlockPerPair) {
    synthetic_set();
    const std::string s = visit("51\n2\n52\n3\n62\n2\n400\n\n\n0\n0\n0\n99\n");
    EXPECT_EQ(count(s, "F = s1 * (1-s0) |0| + s1 * s0 * Fr"), 1);
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 4);  // 2 faults x 2 tensors
    EXPECT_EQ(count(s, "Stress tensor no.   2"), 2);
}

TEST_F(Fsxsttanalyse, PageQuestionStopsTheLoopAndManyPagesAreConfirmed) {
    synthetic_set();
    iocom.lplotop = true;  // a plot is open: each next page is asked for
    // 2 faults x 3 tensors: the command's own page question (0), then the
    // question before the second pair answered 99 stops the loop.
    std::string s = visit("52\n2\n400\n0\n99\n99\n");
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 1);
    // 99 at the command's question: nothing drawn.
    s = visit("400\n99\n99\n");
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 0);
    // Each page but the first is asked for: 5 questions for 6 pages.
    s = visit("52\n2\n400\n0\n0\n2\n0\n0\n2\n99\n");
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 6);
    EXPECT_EQ(count(s, "stop these pages"), 6);
    // 6 data x 3 tensors: 18 pages, no confirmation; with 4 tensors (24
    // pages) the confirmation, answered no; superposed, none.
    std::string many = "400\n0\n";
    for (int k = 1; k < 18; ++k) many += "0\n";
    s = visit(many + "99\n");
    EXPECT_EQ(count(s, "draw all these pages"), 0);
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 18);
    sttblk1.nstt = 4;
    s = visit("400\n0\nn\n99\n");
    EXPECT_EQ(count(s, "draw all these pages"), 1);
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 0);
    EXPECT_NE(s.find("F = s1 * (1-s0)"), std::string::npos);
    s = visit("16\ny\n400\n0\n99\n");
    EXPECT_EQ(count(s, "draw all these pages"), 0);
    EXPECT_EQ(count(s, "|i|    ai|    bi|"), 24);
}

}  // namespace
}  // namespace vok

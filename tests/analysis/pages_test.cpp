// Recorded traces of the analysis pages.
#include <cstdio>
#include <sstream>
#include <string>

#include "analysis/analysis_fixture.hpp"
#include "analysis/fsxsttanalyse.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/recording.hpp"
#include "plot/transform.hpp"

namespace vok {
namespace {

using test::count;
using test::Vec;

// The synthetic set drawn on a recording device at 10 pixels per page
// centimetre, with the attributes a plot opening sets.
class AnalysisPages : public test::AnalysisTest {
  protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        plot_reset();
        windevsize.pagesetup = 0;
        windevsize.wintop = 0;
        windevsize.winbottom = 297;
        scm2de();
        plot_set_device(&dev);
        int one = 1, fill = 8, align = -1;
        float h = 0.5f, w = 0.02f;
        slinecolor(one, 1);
        stextcolor(one, 1);
        sfillstyle(one, 1);
        sfillcolor(fill, 1);
        stextalign(align, 1);
        stextsize(h, 1);
        slinewidth(w, 1);
        synthetic_set();
        iocom.lplotop = true;  // as the plot opening leaves it
        dev.clear();
    }
    void TearDown() override {
        plot_reset();
        AnalysisTest::TearDown();
    }
    std::string page(const std::string& script) {
        keyboard(script);
        fsxsttanalyse(0);
        out();
        std::string t = dev.trace();
        dev.clear();
        return t;
    }
    RecordingDevice dev;
};

TEST_F(AnalysisPages, MisfitMatrixHasOneCellPerPairColouredByClass) {
    const std::string t = page("210\n0\n99\n");  // 0: the page question
    // The legend: four squares from (18.5, 25) cm down, with their bounds.
    EXPECT_NE(t.find("move 185.00 250.00"), std::string::npos) << t;
    EXPECT_NE(t.find("move 185.00 220.00"), std::string::npos);
    for (const char* b : {"'5.0'", "'15.0'", "'30.0'", "'180.0'"})
        EXPECT_NE(t.find(b), std::string::npos) << b;
    // 6 faults x 3 tensors, filled and outlined: one fill per cell plus the
    // four legend squares.
    EXPECT_EQ(count(t, "\nfill\n"), 6 * 3 + 4);
    // Subplot 22 keeps its box (2, 2) cm, 15 x 15 cm; the window runs over
    // tensors 0..4 and faults 0..7: cell (tensor 1, fault 1) starts at
    // (2 + 0.5 x 15/4, 2 + 0.5 x 15/7) cm, in blue (class 1, misfit 0); the
    // cell of tensor 2 beside it is magenta (class 2).
    const std::size_t c = t.find("move 38.75 30.71");
    ASSERT_NE(c, std::string::npos);
    EXPECT_EQ(t.rfind("fill_rgb", c), t.rfind("fill_rgb 0.000 0.000 0.500", c));
    const std::size_t c2 = t.find("move 76.25 30.71");
    ASSERT_NE(c2, std::string::npos);
    EXPECT_EQ(t.rfind("fill_rgb", c2), t.rfind("fill_rgb 0.500 0.000 0.500", c2));
}

// The numbers of a trace line "line x y" or "move x y".
bool point_of(const std::string& line, float& x, float& y) {
    return std::sscanf(line.c_str(), "%*s %f %f", &x, &y) == 2;
}

TEST_F(AnalysisPages, ShearPathOfTheR0PageFollowsTheTraction) {
    // Subplot 2 as the page layout sets it: 3 cm per unit about (6.5, 14.5) cm.
    int isub = 2;
    ssubplot(isub, 1);
    float x0 = 6.5f, y0 = 14.5f, xx = 3.0f, xy = 0.0f, yx = 0.0f, yy = 3.0f;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    const std::string t = page("52\n1\n62\n1\n401\n0\n99\n");
    // The traction of tensor 1 on datum 1 at r0 = 0 and 1, in the fault frame.
    Vec s[3];
    frame(1, s);
    const Vec n = normal(1);
    const Fsblk1& f = fsblk1;
    const Vec e1{f.egfs(1, 1, 1, 1), f.egfs(2, 1, 1, 1), f.egfs(3, 1, 1, 1)};
    const Vec e2 = test::cross(n, e1);
    const std::size_t at = t.find("move 65.00 145.00", t.find("'e2'"));
    ASSERT_NE(at, std::string::npos) << t;
    std::istringstream in(t.substr(at));
    std::string line;
    std::getline(in, line);
    for (double r0 : {0.0, 1.0}) {
        SCOPED_TRACE(r0);
        const Vec tr = test::reduced_traction(s, r0, n);
        ASSERT_TRUE(std::getline(in, line));
        float x = 0, y = 0;
        ASSERT_TRUE(point_of(line, x, y)) << line;
        EXPECT_NEAR(x, 65.0 + 60.0 * test::dot(tr, e2), 0.02);
        EXPECT_NEAR(y, 145.0 - 60.0 * test::dot(tr, e1), 0.02);
    }
    // At the tensor's own r0 the shear lies along the slip: no e2 component.
    const Vec tr = test::reduced_traction(s, kR0[0], n);
    EXPECT_NEAR(test::dot(tr, e2), 0.0, 1e-6);
}

}  // namespace
}  // namespace vok

// Recorded traces of the analysis pages.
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

}  // namespace
}  // namespace vok

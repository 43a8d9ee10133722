// Recorded traces of the analysis pages.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_fixture.hpp"
#include "analysis/fsxsttanalyse.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/recording.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

using test::count;
using test::Vec;

// The texts of the trace in their order, joined by blanks, so that a title
// broken into lines reads as one.
std::string all_text(const std::string& t) {
    std::string all;
    std::istringstream in(t);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t a = line.find('\''), b = line.rfind('\'');
        if (line.rfind("text", 0) == 0 && a != std::string::npos && b > a) all += line.substr(a + 1, b - a - 1) + " ";
    }
    return all;
}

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
    // Boxes of subplots 7, 8 (6 x 6 cm) and 13, 14 (14 x 6 cm) as the page
    // layout sets them at start-up.
    static void layout() {
        const struct {
            int isub;
            float x, y, w, h;
        } boxes[] = {{7, 3.5f, 3.5f, 6, 6}, {8, 3.5f, 11.5f, 6, 6}, {13, 3.5f, 3.5f, 14, 6}, {14, 3.5f, 11.5f, 14, 6}};
        for (const auto& b : boxes) {
            int isub = b.isub, iso = 0;
            ssubplot(isub, 1);
            float x = b.x, y = b.y, w = b.w, h = b.h, u1 = 0, u2 = 1, v1 = 0, v2 = 1;
            sus2cm3(x, y, w, h, u1, u2, v1, v2, iso, 1);
        }
    }
    // The points of the last polyline that starts with the line "move x y".
    static std::vector<std::pair<float, float>> polyline_at(const std::string& t, const std::string& move) {
        std::vector<std::pair<float, float>> pts;
        std::size_t at = t.rfind(move);
        if (at == std::string::npos) return pts;
        std::istringstream in(t.substr(at));
        std::string line;
        while (std::getline(in, line)) {
            float x = 0, y = 0;
            const bool move_line = line.rfind("move", 0) == 0;
            if (move_line ? !pts.empty() : line.rfind("line", 0) != 0) break;
            std::sscanf(line.c_str(), "%*s %f %f", &x, &y);
            pts.emplace_back(x, y);
        }
        return pts;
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
    for (const char* b : {"'5.0'", "'15.0'", "'30.0'", "'180.0'"}) EXPECT_NE(t.find(b), std::string::npos) << b;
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

TEST_F(AnalysisPages, S0ToActivateCurveOfTheGeneratingTensor) {
    layout();
    // 320 for tensor 1: the s0 box in subplot 14 over faults 0..7.
    const std::string t = page("62\n1\n320\n0\n99\n");
    // s0 = mu / (tau + mu (1 - sigma_n)) of each datum under tensor 1.
    Vec s[3];
    frame(1, s);
    std::vector<double> v;
    double lo = 0.6;
    for (int i = 1; i <= kNData; ++i) {
        const Vec n = normal(i);
        const Vec tr = test::reduced_traction(s, kR0[0], n);
        const double sn = test::dot(tr, n);
        const double tau = std::sqrt(test::dot(tr, tr) - sn * sn);
        double s0 = 0.6 / (tau + 0.6 * (1 - sn));
        if (s0 > 1) s0 = 1.08;
        v.push_back(s0);
        lo = std::min(lo, s0);
    }
    lo = std::trunc(10 * lo) / 10;
    // Datum 1 at x = 3.5 + 14/7 cm; the axis runs lo .. 1.1 over 6 cm.
    const auto pts = polyline_at(t, "move 55.00 ");
    ASSERT_EQ(pts.size(), static_cast<std::size_t>(kNData)) << t;
    for (int i = 0; i < kNData; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(pts[static_cast<std::size_t>(i)].first, 10 * (3.5 + 2.0 * (i + 1)), 0.01);
        EXPECT_NEAR(pts[static_cast<std::size_t>(i)].second,
                    10 * (11.5 + 6 * (v[static_cast<std::size_t>(i)] - lo) / (1.1 - lo)), 0.02);
    }
    // The box is labelled.
    EXPECT_NE(all_text(t).find("s0 to activate"), std::string::npos);
}

TEST_F(AnalysisPages, GlobalMisfitCurveOfPage201) {
    layout();
    const std::string t = page("201\n0\n99\n");
    // Subplot 8: tensors 0..4 along 6 cm from x = 3.5 cm; tensor 1 (misfit 0)
    // at the bottom of the misfit axis, which starts at 0.
    const auto pts = polyline_at(t, "move 50.00 115.00");
    ASSERT_EQ(pts.size(), 3u) << t;
    EXPECT_NEAR(pts[1].first, 65.0f, 0.01f);
    EXPECT_NE(all_text(t).find("100% Avg P1 rake diff"), std::string::npos);
    EXPECT_NE(all_text(t).find("r0 = (s1-s2)/(s1-s3)"), std::string::npos);
}

// The matrix page as a picture: opened by the command on the page device,
// closed, and its PNG probed inside the cells of known class.
// Centres of the circle symbols of a trace: paths of 20 points whose last
// point is the first, radius at most 3 pixels.
std::vector<std::pair<float, float>> circle_centres(const std::string& t) {
    std::vector<std::pair<float, float>> centres, pts;
    std::istringstream in(t);
    std::string line;
    auto flush = [&] {
        if (pts.size() == 20 && std::fabs(pts.front().first - pts.back().first) < 0.02f &&
            std::fabs(pts.front().second - pts.back().second) < 0.02f) {
            float cx = 0, cy = 0;
            for (std::size_t k = 0; k < 19; ++k) cx += pts[k].first, cy += pts[k].second;
            cx /= 19, cy /= 19;
            if (std::fabs(pts.front().first - cx) <= 3 && std::fabs(pts.front().second - cy) <= 3)
                centres.emplace_back(cx, cy);
        }
        pts.clear();
    };
    while (std::getline(in, line)) {
        float x = 0, y = 0;
        const bool mv = line.rfind("move", 0) == 0, ln = line.rfind("line", 0) == 0;
        if (mv) flush();
        if ((mv || ln) && std::sscanf(line.c_str(), "%*s %f %f", &x, &y) == 2) pts.emplace_back(x, y);
        if (!mv && !ln) flush();
    }
    flush();
    return centres;
}

TEST_F(AnalysisPages, MohrPointsLieAtTheTractionsOfTheirPlanes) {
    layout();
    // 300 for tensor 1, points unlabelled and uncoloured; the Mohr diagram in
    // subplot 14 (14 x 6 cm at (3.5, 11.5)): sigma_n 0..1 by tau 0..0.5 with
    // equal scales, 12 cm per unit.
    const std::string t = page("56\n0\n17\n0\n62\n1\n300\n0\n99\n");
    // The circles inside the Mohr subplot (the nets above hold others).
    std::vector<std::pair<float, float>> centres;
    for (const auto& c : circle_centres(t))
        if (c.first >= 35 && c.first <= 175 && c.second >= 115 && c.second <= 175) centres.push_back(c);
    ASSERT_EQ(centres.size(), static_cast<std::size_t>(kNData)) << t;
    Vec s[3];
    frame(1, s);
    for (int i = 1; i <= kNData; ++i) {
        SCOPED_TRACE(i);
        const Vec n = normal(i);
        const Vec tr = test::reduced_traction(s, kR0[0], n);
        const double sn = test::dot(tr, n);
        const double tau = std::sqrt(test::dot(tr, tr) - sn * sn);
        const auto& c = centres[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(c.first, 10 * (3.5 + 12 * sn), 0.05);
        EXPECT_NEAR(c.second, 10 * (11.5 + 12 * tau), 0.05);
    }
    // The frame of the tensor and its three friction lines.
    EXPECT_NE(t.find("'r0 = 0.40'"), std::string::npos);
}

TEST_F(AnalysisPages, Page200NetsCarryEveryAxisAndSlip) {
    svokplot(5);
    const std::string t = page("200\n0\n99\n");
    // Each tensor's three axes, one per net, labelled with its id (the
    // slips of the fault net are radial marks, unlabelled).
    for (const char* id : {"'10'", "'20'", "'30'"}) EXPECT_EQ(count(t, id), 3) << id;
    EXPECT_EQ(count(t, "'101'"), 0);
    for (const char* label : {"'S1'", "'S2'", "'S3'", "'N = 3'", "'N = 6'"})
        EXPECT_NE(t.find(label), std::string::npos) << label;
}

TEST_F(AnalysisPages, PlaneRuleOfTheRakeDifferencePages) {
    layout();
    synthetic_set(true);
    params(100.0f, 2);  // the inversion on plane 2
    // Plane 2 alone, in subplot 14, its fault axis named after the plane.
    std::string t = page("62\n1\n350\n0\n99\n");
    EXPECT_NE(all_text(t).find("P2 Rake Difference ("), std::string::npos) << t;
    EXPECT_EQ(all_text(t).find("P1 Rake Difference ("), std::string::npos);
    EXPECT_NE(t.find("'Second nodal plane nb'"), std::string::npos);
    // Both planes displayed: both boxes.
    t = page("57\ny\n62\n1\n350\n0\n99\n");
    EXPECT_NE(all_text(t).find("P1 Rake Difference ("), std::string::npos);
    EXPECT_NE(all_text(t).find("P2 Rake Difference ("), std::string::npos);
    EXPECT_NE(t.find("'First nodal plane nb'"), std::string::npos);
}

// The x of every text line 'label' of the trace.
std::vector<float> text_x(const std::string& t, const std::string& label) {
    std::vector<float> xs;
    std::istringstream in(t);
    std::string line;
    while (std::getline(in, line)) {
        float x = 0, y = 0;
        if (line.rfind("text", 0) == 0 && line.find("'" + label + "'") != std::string::npos &&
            std::sscanf(line.c_str(), "text %f %f", &x, &y) == 2)
            xs.push_back(x);
    }
    return xs;
}

TEST_F(AnalysisPages, Page360SplitsTheFaultsBetweenTwoColumnsOfNets) {
    // Tensor 1 explains every datum: all of them in the left column.  Six
    // frames, each counting the data it shows (the whole set on the left,
    // none on the right); kind 1 marks its slips with radial arrows (no
    // numbers), poles and slips carry the fault ids.
    const std::string t = page("62\n1\n360\n0\n99\n");
    EXPECT_EQ(count(t, "'N = 6'"), 3) << t;
    EXPECT_EQ(count(t, "'N = 0'"), 3) << t;
    for (const char* kind : {"'FAULT & SL'", "'POLES OF P'", "'SLIPS'"}) EXPECT_EQ(count(t, kind), 2) << kind;
    for (int i = 1; i <= kNData; ++i) {
        const auto xs = text_x(t, std::to_string(100 + i));
        ASSERT_EQ(xs.size(), 2u) << i;
        for (float x : xs) EXPECT_LT(x, 105.0f) << i;  // left of the page's middle
    }
    EXPECT_NE(t.find("'P1 rake diff =< 15.0'"), std::string::npos);
}

TEST_F(AnalysisPages, R0PageNetHoldsTheOneFault) {
    const std::string t = page("52\n1\n62\n1\n400\n0\n99\n");
    EXPECT_NE(t.find("'N = 1'"), std::string::npos) << t;
    EXPECT_EQ(count(t, "'101'"), 1);
    EXPECT_EQ(count(t, "'102'"), 0);
    EXPECT_EQ(count(t, "'10'"), 3);  // the tensor's three axes
}

TEST_F(AnalysisPages, LongTitlesOfTheDataCaptionsKeepToTheirColumn) {
    sttblk2.titlestt = std::string(70, 'T');
    const std::string t = page("62\n1\n300\n0\n99\n");
    // The tensor caption ends at 19 cm: its title line is cut to at most
    // 5 cm (50 pixels), the file name kept whole.
    const std::size_t at = t.find("'Title: TTT");
    ASSERT_NE(at, std::string::npos) << t;
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(t.c_str() + t.rfind("text ", at), "text %f %f", &x, &y), 2);
    EXPECT_GE(x, 140.0f);
    EXPECT_LT(x, 145.0f);  // no more cut than needed
    EXPECT_NE(t.find("'File name: tensors.txt'"), std::string::npos);
}

class AnalysisPng : public test::AnalysisTest {};

TEST_F(AnalysisPng, MatrixCellsShowTheirClassColours) {
    synthetic_set();
    plot_device_maker(nullptr);  // the page device: PDF and PNG files
    keyboard("210\n\n\n99\n");
    fsxsttanalyse(0);
    // Subplot 22 of the layout: 14 x 22 cm at (3.5, 3.5); tensors 0..4
    // across, faults 0..7 up.
    float x1 = 0, y1 = 0, x3 = 0, y3 = 0;
    cm2de(x1, y1, 3.5f + 14.0f * 1.0f / 4.0f, 3.5f + 22.0f * 1.0f / 7.0f);  // tensor 1, fault 1
    cm2de(x3, y3, 3.5f + 14.0f * 3.0f / 4.0f, 3.5f + 22.0f * 1.0f / 7.0f);  // tensor 3, fault 1
    keyboard("\n");
    plend();
    out();
    test::Png png("fsxstt_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 10000);
    const auto c1 = png.at_device(x1, y1);
    EXPECT_EQ(c1, (std::array<int, 3>{0, 0, 128}));  // blue: misfit 0 under the generating tensor
    EXPECT_NE(png.at_device(x3, y3), c1);
}

}  // namespace
}  // namespace vok

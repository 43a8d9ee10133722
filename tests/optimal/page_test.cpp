// The result page of both commands, drawn after a computation: its recorded
// trace puts each axis, pole and slip where the net projects it, with the
// captions and frame labels; its PNG is a lower-hemisphere page, North up
// and East right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "optimal/fs2steff.hpp"
#include "optimal/optimal_fixture.hpp"
#include "optimal/optplot.hpp"
#include "plot/cairo_device.hpp"
#include "plot/layout.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotparam.hpp"
#include "plot/recording.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/trace.hpp"

namespace vok::test {
namespace {

constexpr double kAndersonDip = 45.0 + 30.963757 / 2.0;

class Page : public OptimalTest {
  protected:
    void SetUp() override {
        OptimalTest::SetUp();
        stereo_reset();
        srepstereo0(5);  // as every visit of the commands does
        svokplot(5);
        out();
    }
    void TearDown() override {
        plot_set_device(nullptr);
        plot_reset();
        OptimalTest::TearDown();
    }
    // The page size in device units, ppcm pixels per cm; the plot settings
    // of a plot opening.
    void page(float height) {
        windevsize.pagesetup = 0;
        windevsize.wintop = 0;
        windevsize.winbottom = static_cast<int>(height);
        scm2de();
        splotparam2(7);
        svokplot(5);
        out();
    }
    // The page of the optimal stress of one normal fault (strike 0, dipping
    // east at the optimal dip), with the default settings.
    static OptimalPage normal_fault_page() {
        faults(100, {{0, kAndersonDip, -90}}, {7});
        EXPECT_TRUE(steff_compute(100, 1, 1));
        OptimalPage p;
        p.fault_first = 1;
        p.nfault = 1;
        p.plane = 1;
        p.fault_ids = p.tensor_ids = true;
        p.tensor_first = p.tensor_last = p.ncount = 1;
        p.isubplt = steffset.isubplt;
        p.plotnam = steffset.plotnam;
        return p;
    }
};

// Schmidt net radius (net units) of a direction of plunge pl degrees.
double schmidt_r(double pl) {
    return std::sqrt(2.0) * std::sin((90.0 - pl) * kDeg / 2.0);
}

// Device points, at 10 pixels per cm, of net point (east, north) of the
// stereonet in subplot n (1..6: origin at 6.5 + 8 i, 6.5 + 8 j cm, 3 cm per
// net unit).
Pt net_point(int n, double east, double north) {
    const int i = (n - 1) / 3, j = (n - 1) % 3;
    return {10.0 * (6.5 + 8 * i + 3 * east), 10.0 * (6.5 + 8 * j + 3 * north)};
}

// True when some text s is anchored within tol device units of p (a number
// of a symbol is centred on it: its anchor, as the device gets it, lies
// within about a character of the point).
bool text_near(const Trace& t, const std::string& s, const Pt& p, double tol = 1.5) {
    for (std::size_t k = 0; k < t.texts.size(); ++k)
        if (t.texts[k] == s && std::hypot(t.text_at[k].x - p.x, t.text_at[k].y - p.y) < tol) return true;
    return false;
}

TEST_F(Page, AxesPolesAndSlipsWhereTheNetPutsThem) {
    RecordingDevice dev;
    plot_set_device(&dev);
    page(297.0f);  // 10 pixels per cm
    optimal_page(normal_fault_page());
    const Trace t = parse_trace(dev.trace());
    // S1 vertical at the centre of its net (subplot 6), S3 East and S2 North
    // or South on the circle (subplots 4 and 5), each numbered with the id.
    EXPECT_TRUE(text_near(t, "7", net_point(6, 0, 0)));
    EXPECT_TRUE(text_near(t, "7", net_point(4, 1, 0)) || text_near(t, "7", net_point(4, -1, 0)));
    EXPECT_TRUE(text_near(t, "7", net_point(5, 0, 1)) || text_near(t, "7", net_point(5, 0, -1)));
    // The slip plunges east by the dip (subplot 1), the pole west by 90 - dip (subplot 2).
    EXPECT_TRUE(text_near(t, "7", net_point(1, schmidt_r(kAndersonDip), 0)));
    EXPECT_TRUE(text_near(t, "7", net_point(2, -schmidt_r(90.0 - kAndersonDip), 0)));
    // The great circle of the plane (subplot 3): from North to South through
    // the dip line, east of the North-South diameter.
    const Pt n3 = net_point(3, 0, 1), s3 = net_point(3, 0, -1), d3 = net_point(3, schmidt_r(kAndersonDip), 0);
    const auto gc = std::find_if(t.lines.begin(), t.lines.end(), [&](const std::vector<Pt>& l) {
        return l.size() == 40 && std::hypot(l.front().x - n3.x, l.front().y - n3.y) < 0.5;
    });
    ASSERT_NE(gc, t.lines.end());
    EXPECT_NEAR(gc->back().x, s3.x, 0.5);
    EXPECT_NEAR(gc->back().y, s3.y, 0.5);
    const Pt mid = (*gc)[gc->size() / 2];
    EXPECT_LT(std::hypot(mid.x - d3.x, mid.y - d3.y), 1.0);
    // Six frames, each with its North and East, and the captions and frame labels.
    const auto has = [&](const std::string& s) {
        return std::find(t.texts.begin(), t.texts.end(), s) != t.texts.end();
    };
    EXPECT_EQ(std::count(t.texts.begin(), t.texts.end(), "North"), 6);
    EXPECT_EQ(std::count(t.texts.begin(), t.texts.end(), "East"), 6);
    EXPECT_TRUE(has("FAULT data type: FAULT+SLIP"));
    EXPECT_TRUE(has("STRESS TENSOR data type: Si(Euler)+r0"));
    EXPECT_TRUE(has("Title: Sf_p1_faults.txt"));
    EXPECT_TRUE(has("FAULT & SL"));
    EXPECT_TRUE(has("POLES OF P"));
    EXPECT_TRUE(has("SLIPS"));
    for (const char* s : {"S1", "S2", "S3", "N = 1", "Sf_p1_faul", "faults.txt"}) EXPECT_TRUE(has(s)) << s;
}

TEST_F(Page, PngIsALowerHemisphereNetNorthUpEastRight) {
    PlotDir dir("optimal-page");
    CairoDevice d([](bool, const std::string&) {});
    ASSERT_TRUE(d.open("page", kW, kH));
    d.begin_page();
    plot_set_device(&d);
    page(kH);
    optimal_page(normal_fault_page());
    plot_set_device(nullptr);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());

    Png png("page_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 20000);
    const float cm = kH / 29.7f;
    // Darkest channel sum within 2 device units of net point (east, north) of subplot n.
    const auto darkest = [&](int n, double east, double north) {
        const Pt p = net_point(n, east, north);
        int best = 3 * 255;
        for (float dx = -2; dx <= 2; dx += 0.5f)
            for (float dy = -2; dy <= 2; dy += 0.5f) {
                const auto c =
                    png.at_device(static_cast<float>(p.x / 10 * cm) + dx, static_cast<float>(p.y / 10 * cm) + dy);
                best = std::min(best, c[0] + c[1] + c[2]);
            }
        return best;
    };
    // A point of the plane's great circle (strike North, dipping East):
    // 45 degrees along it from North, at azimuth 26.2 and plunge 38.0.
    const double r = schmidt_r(37.97);
    EXPECT_LT(darkest(3, r * std::sin(26.22 * kDeg), r * std::cos(26.22 * kDeg)), 200);
    // Its mirror West of the diameter is empty: the net is not flipped.
    EXPECT_GT(darkest(3, -r * std::sin(26.22 * kDeg), r * std::cos(26.22 * kDeg)), 700);
    // The base of S3's triangle East on the circle, and nothing at its
    // mirror West.
    EXPECT_LT(darkest(4, 0.96, -0.0333), 200);
    EXPECT_GT(darkest(4, -0.96, -0.0333), 700);
    EXPECT_EQ(png.at_device(5, 5), (std::array<int, 3>{255, 255, 255}));
}

}  // namespace
}  // namespace vok::test

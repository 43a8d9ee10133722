// The drawn pages of the tensor search commands, read back from the trace of
// a recording page device: the live page of a small random search (every
// tensor's S1 and S3 on their nets, the histograms redrawn at each step, the
// same trace on one and several threads) and the page of a theta scan (the
// misfit curve over the grid, the stored and optimised tensors' marks).
#include "search/searchdraw.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "axes/blocks.hpp"
#include "console/stop.hpp"
#include "histo/blocks.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/layout.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotparam.hpp"
#include "plot/recording.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"
#include "search/optim.hpp"
#include "search/ransearch.hpp"
#include "search/search_fixture.hpp"
#include "stereo/blocks.hpp"
#include "stereo/projection.hpp"
#include "tensors/sttframes.hpp"

namespace vok {
namespace {

using test::KnownTensor;

constexpr float kW = 786.0f, kH = 1112.0f;  // A4 page set-up, device units
constexpr KnownTensor kKnown{1.0, 0.6, 0.3, 0.4};

// One painted path of the trace: its points (device units) and how it was painted.
struct Path {
    std::vector<float> x, y;
    bool filled = false;
};

std::vector<Path> strokes_of(const std::vector<std::string>& lines) {
    std::vector<Path> out;
    Path cur;
    bool painted = false;
    for (const std::string& l : lines) {
        std::istringstream in(l);
        std::string op;
        in >> op;
        if (op == "move" || op == "line") {
            if (painted || op == "move") {
                if (op == "move") cur = Path{};
                painted = false;
            }
            float x = 0, y = 0;
            in >> x >> y;
            cur.x.push_back(x);
            cur.y.push_back(y);
        } else if (op == "stroke" || op == "fill") {
            cur.filled = op == "fill";
            if (op == "stroke") out.push_back(cur);
            painted = true;
        }
    }
    return out;
}

// Centre (device units) and radius of the net of subplot isub.
void net_of(int isub, float& xc, float& yc, float& r) {
    ssubplot(isub, 1);  // isub is a copy: the routine may correct it
    float xe = 0, ye = 0;
    us2de(xc, yc, 0.0f, 0.0f);
    us2de(xe, ye, 1.0f, 0.0f);
    r = std::hypot(xe - xc, ye - yc);
}

// Outlines of n-gon symbols (n + 1 points, closed on the first) inside the
// net of subplot isub.
int polygons_in_net(const std::vector<Path>& paths, int n, int isub) {
    float xc = 0, yc = 0, r = 0;
    net_of(isub, xc, yc, r);
    int k = 0;
    for (const Path& p : paths) {
        if (static_cast<int>(p.x.size()) != n + 1 || p.x.front() != p.x.back() || p.y.front() != p.y.back()) continue;
        float mx = 0, my = 0;
        for (int i = 0; i < n; ++i) mx += p.x[i] / static_cast<float>(n), my += p.y[i] / static_cast<float>(n);
        if (std::hypot(mx - xc, my - yc) <= 1.02f * r) ++k;
    }
    return k;
}

class SearchDrawTest : public test::SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        plot_reset();
        axes_reset();
        stereo_reset();
        histo_reset();
        svokplot(5);
        install_search_drawing();
    }
    void TearDown() override {
        plot_set_device(nullptr);
        iocom.lplotop = false;
        set_search_plot(nullptr);
        SearchTest::TearDown();
    }
    // Opens the plot on the recording device.
    void open_plot() {
        rec_.clear();
        rec_.open("page", kW, kH);
        attach(rec_);
    }
    // Starts a page on the opened device d and makes it the plot's.
    static void attach(Device& d) {
        d.begin_page();
        plot_set_device(&d);
        windevsize.pagesetup = 1;
        windevsize.wintop = 0;
        windevsize.winbottom = static_cast<int>(kH);
        splotparam2(7);
        iocom.lplotop = true;
    }
    // The live page of a search of ntry tensors on the given threads.
    std::vector<std::string> live_page(int ntry, int threads) {
        faults_from(kKnown, 30);
        ransearch.ntry = ntry;
        ransearch.nsave = 5;
        ransearch.nhstep = 100;
        ransearch.iplotdraw = 1;
        set_search_threads(threads);
        open_plot();
        search_plot().search_enter();
        const SearchOutcome o = search_run();
        EXPECT_EQ(o.tried, ntry);
        search_plot().search_leave();
        return rec_.lines();
    }
    RecordingDevice rec_;
};

TEST_F(SearchDrawTest, LivePageDrawsEveryTensorAndRedrawsTheHistograms) {
    const std::vector<std::string> lines = live_page(300, 1);
    const std::vector<Path> paths = strokes_of(lines);
    // S1 pentagons on the S1 net (subplot 6), S3 triangles on the S3 net (4):
    // one outline per tensor tried, folded or not.
    EXPECT_EQ(polygons_in_net(paths, 5, 6), 300);
    EXPECT_EQ(polygons_in_net(paths, 3, 4), 300);
    EXPECT_EQ(polygons_in_net(paths, 5, 4), 0);
    // Every tensor counted once in each histogram.
    EXPECT_EQ(blkhst8.ntothst0(vokhisblk.ihstr0), 300);
    EXPECT_EQ(blkhst8.ntothst0(vokhisblk.ihstavm), 300);
    // Frames: the lower-right labels of the four nets.
    for (const char* t : {"'S1'", "'S2'", "'S3'", "'FAULT & SL'", "'N = 30'"}) {
        SCOPED_TRACE(t);
        int n = 0;
        for (const std::string& l : lines) n += l.rfind("text ", 0) == 0 && l.find(t) != std::string::npos;
        EXPECT_EQ(n, 1);
    }
    // The r0 values, an outline along the bin tops over the whole x range of
    // subplot 8 (100 bins: 202 points), redrawn at 100, 200 and 300 tensors
    // and once more at the end.  Each redraw but the last reaches the page
    // only where the next erase leaves it (near the frame), so the whole
    // outline is drawn once, after its parts.
    int isub = 8;
    ssubplot(isub, 1);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    us2de(x0, y0, 0.0f, 0.0f);
    us2de(x1, y1, 1.0f, 0.0f);
    int whole = 0, parts = 0, parts_after = 0;
    for (const Path& p : paths)
        if (std::fabs(p.x.front() - x0) < 0.01f && std::fabs(p.x.back() - x1) < 0.01f &&
            std::fabs(p.y.front() - y0) < 1.0f) {
            if (p.x.size() == 202) ++whole;
            if (p.x.size() < 202) ++(whole ? parts_after : parts);
        }
    EXPECT_EQ(whole, 1);
    EXPECT_GE(parts, 1);
    EXPECT_EQ(parts_after, 0);
}

// The live histograms are erased before every redraw, and at the end each
// one's y range holds its largest count: the estimate for the tries when the
// counts fit in it, else the largest count plus coef sqrt(tries).
TEST_F(SearchDrawTest, LiveHistogramsAreErasedAndEndInTheirBox) {
    const int ntry = 3000;
    const std::vector<std::string> lines = live_page(ntry, 1);
    int whites = 0;
    for (const std::string& l : lines) whites += l == "fill_rgb 1.000 1.000 1.000";
    EXPECT_GE(whites, 2 * (ntry / 100 + 1));
    struct Case {
        int nb;
        double coef;
    };
    for (const Case& c : {Case{vokhisblk.ihstr0, 0.2}, Case{vokhisblk.ihstavm, 0.4}}) {
        SCOPED_TRACE(c.nb);
        const Blkhst8& t = blkhst8;
        const int nbin = t.nbinhst0(t.ixhst0(c.nb));
        int top = 0;
        for (int k = 1; k <= nbin; ++k) top = std::max(top, t.nycthst0(k, c.nb));
        const float est =
            static_cast<float>(std::floor(ntry / static_cast<double>(nbin) + c.coef * std::sqrt(ntry) + 0.001));
        const float fit = static_cast<float>(std::floor(top + c.coef * std::sqrt(ntry) + 0.001));
        const float ymax = t.ymaxhst0(c.nb);
        EXPECT_GE(ymax, static_cast<float>(top));
        if (static_cast<float>(top) > est)
            EXPECT_EQ(ymax, fit);
        else
            EXPECT_TRUE(ymax == est || ymax == fit) << ymax;
    }
}

TEST_F(SearchDrawTest, LivePageIsTheSameOnOneAndFourThreads) {
    const std::vector<std::string> one = live_page(900, 1);
    search_reset();
    random_seed(kRandomStartSeed);
    const std::vector<std::string> four = live_page(900, 4);
    EXPECT_GT(one.size(), 5000u);
    EXPECT_TRUE(one == four);
}

// The drawing plot, with two Ctrl-C at the end of one batch: the run ends
// there by RunStop.
class StoppedPlot final : public SearchPlot {
  public:
    explicit StoppedPlot(int batch) : batch_(batch) {}
    void search_start(const SearchStart& s) override { p().search_start(s); }
    void search_axes(int it1, int it2) override { p().search_axes(it1, it2); }
    void search_values(const float* r0, const float* ftm, int n) override { p().search_values(r0, ftm, n); }
    bool search_bins(HstBins& r0, HstBins& ftm) override { return p().search_bins(r0, ftm); }
    void search_binned_values(const float* r0, const float* ftm, const std::uint8_t* b0, const std::uint8_t* b1,
                              int n) override {
        p().search_binned_values(r0, ftm, b0, b1, n);
    }
    void search_histograms() override { p().search_histograms(); }
    void search_batch_end() override {
        p().search_batch_end();
        if (++batches_ == batch_) {
            std::raise(SIGINT);
            std::raise(SIGINT);
        }
    }
    void search_finish(bool draw) override { p().search_finish(draw); }
    void search_abandoned() override { p().search_abandoned(); }

  private:
    static SearchPlot& p() { return drawing_search_plot(); }
    int batch_, batches_ = 0;
};

// A run ended by a second Ctrl-C leaves its histograms on the page as drawn
// last, whole: the redraw held back for the next one reaches the page.
TEST_F(SearchDrawTest, StoppedRunLeavesItsLastRedrawWhole) {
    faults_from(kKnown, 30);
    ransearch.ntry = 3000;
    ransearch.nsave = 5;
    ransearch.nhstep = 100;
    ransearch.iplotdraw = 1;
    open_plot();
    search_plot().search_enter();
    StoppedPlot stopped(3);
    set_search_plot(&stopped);
    EXPECT_THROW(search_run(), RunStop);
    set_search_plot(&drawing_search_plot());
    out();
    const std::vector<Path> paths = strokes_of(rec_.lines());
    int isub = 8;
    ssubplot(isub, 1);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    us2de(x0, y0, 0.0f, 0.0f);
    us2de(x1, y1, 1.0f, 0.0f);
    std::size_t last = 0;
    for (const Path& p : paths)
        if (std::fabs(p.x.front() - x0) < 0.01f && std::fabs(p.x.back() - x1) < 0.01f &&
            std::fabs(p.y.front() - y0) < 1.0f)
            last = p.x.size();
    EXPECT_EQ(last, 202u);  // the r0 outline of 100 bins, whole
}

// A search long enough for the raster layer, through the real page device:
// the PNG shows the frames and, at the best tensor's S1, its pentagon.
TEST_F(SearchDrawTest, LongSearchPagePngShowsTheBestTensorsS1) {
    test::PlotDir dir("search-livepage");
    faults_from(kKnown, 30);
    ransearch.ntry = kRasterTries + 1000;
    ransearch.nsave = 5;
    ransearch.iplotdraw = 1;
    std::vector<std::string> errors;
    CairoDevice d([&](bool error, const std::string& l) {
        if (error) errors.push_back(l);
    });
    ASSERT_TRUE(d.open("live", kW, kH));
    attach(d);
    search_plot().search_enter();
    ASSERT_EQ(search_run().tried, kRasterTries + 1000);
    // Where the best tensor's S1 pentagon has its top vertex.
    SttAxisCols c;
    ASSERT_TRUE(stt_axis_cols(c));
    float az = sttblk1.rstt(1, c.jazs(1)), pl = sttblk1.rstt(1, c.jpls(1));
    ASSERT_GE(pl, 0.0f);
    float xn = 0, yn = 0;
    spron(&xn, &yn, &az, &pl, 1);
    int isub = 6;
    ssubplot(isub, 1);
    float xd = 0, yd = 0, top = 0;
    us2de(xd, yd, xn, yn);
    lengthcm2de(top, 0.2f);  // half the symbol size
    float xc = 0, yc = 0, r = 0;
    net_of(6, xc, yc, r);
    plot_set_device(nullptr);
    EXPECT_TRUE(d.end_page());
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_LT(std::filesystem::file_size("live.pdf"), 2000000u);

    test::Png png("live_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 200000);
    auto dark = [&](float x, float y) {
        const auto p = png.at_device(x, y);
        return p[0] + p[1] + p[2] < 384;
    };
    EXPECT_TRUE(dark(xd, yd + top) || dark(xd, yd + top - 0.5f) || dark(xd, yd + top + 0.5f));
    EXPECT_TRUE(dark(xc + r, yc));  // the net's circle, East
    EXPECT_EQ(png.at_device(xc + 1.2f * r, yc + 1.2f * r), (std::array<int, 3>{255, 255, 255}));  // off the net
}

// The histograms of a live page, as the PNG shows them, pixel for pixel the
// same as a fixture drawn by the program when every redraw reached the page:
// a redraw that the next one hides may go, but not a pixel of what shows.
// The fixtures hold the two boxes with their frames, numbers and titles.
// VOK_UPDATE_GOLDEN=1 writes them.
TEST_F(SearchDrawTest, LivePageHistogramsKeepTheirPixels) {
    struct Case {
        const char* fixture;
        int ntry, nhstep, threads;
    };
    // A page drawn as vectors, and one dense enough for the raster layer.
    const Case cases[] = {{"livepage_vector.png", 3000, 100, 1}, {"livepage_raster.png", kRasterTries + 200, 100, 3}};
    // The crop, PNG pixels: device x 40..420, y 60..700 (y upward).
    constexpr int kX = 80, kY = 2 * (1112 - 700), kCropW = 760, kCropH = 1280;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        test::PlotDir dir("search-histopixels");
        search_reset();
        random_seed(kRandomStartSeed);
        faults_from(kKnown, 30);
        ransearch.ntry = c.ntry;
        ransearch.nsave = 5;
        ransearch.nhstep = c.nhstep;
        ransearch.iplotdraw = 1;
        set_search_threads(c.threads);
        CairoDevice d(nullptr);
        ASSERT_TRUE(d.open("live", kW, kH));
        attach(d);
        search_plot().search_enter();
        ASSERT_EQ(search_run().tried, c.ntry);
        search_plot().search_leave();
        plot_set_device(nullptr);
        iocom.lplotop = false;
        ASSERT_TRUE(d.close());

        test::Png page("live_p01.png");
        ASSERT_TRUE(page.ok());
        cairo_surface_t* crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCropW, kCropH);
        cairo_t* cr = cairo_create(crop);
        cairo_set_source_surface(cr, page.s, -kX, -kY);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(crop);
        const std::string path = std::string(VOK_FIXTURES) + "/search/" + c.fixture;
        if (std::getenv("VOK_UPDATE_GOLDEN")) {
            EXPECT_EQ(cairo_surface_write_to_png(crop, path.c_str()), CAIRO_STATUS_SUCCESS);
            cairo_surface_destroy(crop);
            continue;
        }
        test::Png want(path);
        ASSERT_TRUE(want.ok()) << "no fixture " << path << " (VOK_UPDATE_GOLDEN=1 writes it)";
        ASSERT_EQ(want.width(), kCropW);
        ASSERT_EQ(want.height(), kCropH);
        cairo_surface_flush(want.s);
        const unsigned char* a = cairo_image_surface_get_data(want.s);
        const unsigned char* b = cairo_image_surface_get_data(crop);
        const int sa = cairo_image_surface_get_stride(want.s), sb = cairo_image_surface_get_stride(crop);
        long differ = 0;
        int fx = -1, fy = -1;
        for (int y = 0; y < kCropH; ++y)
            for (int x = 0; x < kCropW; ++x) {
                const std::uint32_t pa = reinterpret_cast<const std::uint32_t*>(a + y * sa)[x] & 0xffffff;
                const std::uint32_t pb = reinterpret_cast<const std::uint32_t*>(b + y * sb)[x] & 0xffffff;
                if (pa == pb) continue;
                if (differ++ == 0) fx = x, fy = y;
            }
        EXPECT_EQ(differ, 0) << "first at PNG pixel " << fx + kX << ", " << fy + kY;
        cairo_surface_destroy(crop);
    }
}

TEST_F(SearchDrawTest, ThetaScanPageHasTheMisfitCurveAndTheTensorsMarks) {
    faults_from(kKnown, 30);
    // One stored tensor: the known one with theta moved by 20 degrees.
    int id = 200;
    stttype(id, 1);
    Sttblk1& b = sttblk1;
    const float th = static_cast<float>(kKnown.theta) + 0.35f, ph = static_cast<float>(kKnown.phi),
                ps = static_cast<float>(kKnown.psi);
    b.rstt(1, b.jsttacol(b.ivtheta)) = th;
    b.rstt(1, b.jsttacol(b.ivphi)) = ph;
    b.rstt(1, b.jsttacol(b.ivpsi)) = ps;
    b.rstt(1, b.jsttacol(b.ivr0)) = static_cast<float>(kKnown.r0);
    eu2se231(b.sgstt.ptr(1, 1, 1), &th, &ph, &ps, 1, 1);
    sg2ap2(1, 1);
    b.istt(1, b.jsttacol(b.ividstt)) = 1;
    b.nstt = 1;
    optimset.iplotdraw = 1;
    open_plot();
    search_plot().optim_enter();
    ASSERT_TRUE(optim_run(200, 1, 1, 361));
    search_plot().optim_leave();
    const std::vector<std::string>& lines = rec_.lines();
    const std::vector<Path> paths = strokes_of(lines);

    // The curve: 361 points from theta 0 to 2 pi, each at the misfit of its grid slot.
    int isub = 13;
    ssubplot(isub, 1);
    const int jth = b.jsttacol(b.ivtheta), jf = b.jsttacol(b.ivftm);
    const Path* curve = nullptr;
    for (const Path& p : paths)
        if (p.x.size() == 361) curve = &p;
    ASSERT_NE(curve, nullptr);
    for (int k : {0, 90, 180, 360}) {
        SCOPED_TRACE(k);
        const int slot = 3 + k;  // grid slots follow the stored and the optimised tensor
        float xd = 0, yd = 0;
        us2de(xd, yd, b.rstt(slot, jth), b.rstt(slot, jf));
        EXPECT_NEAR(curve->x[static_cast<std::size_t>(k)], xd, 0.01f);
        EXPECT_NEAR(curve->y[static_cast<std::size_t>(k)], yd, 0.01f);
    }
    float xa = 0, ya = 0, xb = 0, yb = 0;
    us2de(xa, ya, 0.0f, 0.0f);
    us2de(xb, yb, 2.0f * static_cast<float>(M_PI), 0.0f);
    EXPECT_NEAR(curve->x.front(), xa, 0.01f);
    EXPECT_NEAR(curve->x.back(), xb, 0.05f);
    // The optimised tensor is near the known theta with a misfit near zero;
    // its square (symbol 4) and the stored tensor's triangle (3) mark them.
    EXPECT_NEAR(b.rstt(2, jth), kKnown.theta, 0.02);
    EXPECT_LT(b.rstt(2, jf), 1.0f);
    auto marked = [&](int t, int sides) {
        float xd = 0, yd = 0;
        us2de(xd, yd, b.rstt(t, jth), b.rstt(t, jf));
        for (const Path& p : paths) {
            if (static_cast<int>(p.x.size()) != sides + 1) continue;
            float mx = 0, my = 0;
            for (int i = 0; i < sides; ++i)
                mx += p.x[i] / static_cast<float>(sides), my += p.y[i] / static_cast<float>(sides);
            if (std::hypot(mx - xd, my - yd) < 0.5f) return true;
        }
        return false;
    };
    EXPECT_TRUE(marked(1, 3));
    EXPECT_TRUE(marked(2, 4));
    // The grid's S1 axes as plus signs on the S1 net: two strokes each, but
    // for the few that would fall under the ids of the two tensors the scan
    // passes through; no stroke on the net crosses an id.
    float xc = 0, yc = 0, r = 0;
    net_of(optimset.isub(1), xc, yc, r);
    int bars = 0;
    for (const Path& p : paths)
        if (p.x.size() == 2 && std::hypot(p.x[0] - xc, p.y[0] - yc) < r * 1.02f) ++bars;
    EXPECT_GE(bars, 2 * (361 - 20));
    const std::regex id_text(R"(^text (\S+) (\S+) \S+ '([12])'$)");
    int ids = 0;
    float size = 12.0f;
    for (const std::string& l : lines) {
        std::smatch m;
        if (l.rfind("font ", 0) == 0) size = std::stof(l.substr(l.rfind(' ') + 1));
        if (!std::regex_match(l, m, id_text)) continue;
        const float x0 = std::stof(m[1]), y0 = std::stof(m[2]);
        if (std::hypot(x0 - xc, y0 - yc) > r) continue;  // on another net
        ++ids;
        const float x1 = x0 + 0.6f * size, y1 = y0 + 0.75f * size, yb = y0 - 0.25f * size;
        for (const Path& p : paths) {
            if (p.x.size() != 2) continue;
            const float mx = 0.5f * (p.x[0] + p.x[1]), my = 0.5f * (p.y[0] + p.y[1]);
            EXPECT_FALSE(mx > x0 && mx < x1 && my > yb && my < y1)
                << "a mark at (" << mx << ", " << my << ") on id " << m[3];
        }
    }
    EXPECT_EQ(ids, 2);
    for (const char* t : {"'Theta'", "Command =  200", "'S1'", "'S2'", "'S3'"}) {
        SCOPED_TRACE(t);
        bool found = false;
        for (const std::string& l : lines)
            found = found || (l.rfind("text ", 0) == 0 && l.find(t) != std::string::npos);
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace vok

// The stress tensor display (main menu 211): start-up, refusals, the display
// range, the listing, and the panels of its pages as recorded traces and work
// columns; page 100 as a PNG.
#include "tensordisplay/sttdisplay.hpp"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "axes/axes_fixture.hpp"
#include "axes/blocks.hpp"
#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "histo/blocks.hpp"
#include "math/angles.hpp"
#include "math/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotparam.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/triangle.hpp"
#include "tensordisplay/blocks.hpp"
#include "tensordisplay/panels.hpp"
#include "tensordisplay/regime.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

using test::count;

bool has(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

// One tensor: azimuth and plunge of S1, S2, S3 (degrees), r0, id, vertical axis.
struct T {
    float a1, p1, a2, p2, a3, p3, r0;
    int isv = 0;
    float x = 0, y = 0;
};

class Display : public test::PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        iocom.lpause = false;
        math_reset();
        tensors_reset();
        histo_reset();
        axes_reset();
        stereo_reset();
        tensordisplay_reset();
        svokplot(5);
        splotparam2(7);  // the plot settings of an opening
        plt2blk.icolorplot = 0;
        int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
        std::string lab(25, ' ');
        s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, lab, 1, 5);  // box 1 as every visit starts
        out();
        trace();
    }
    // A set of the given type (250, 252 or, with the Sh/Sv variables, 260).
    static void tensor_set(const std::vector<T>& t, int type = 250) {
        int id = type == 260 ? 250 : type;
        stttype(id, 1);
        if (type == 260) {
            id = 260;
            stttype(id, 11);
        }
        Sttblk1& b = sttblk1;
        int i = 0;
        for (const T& x : t) {
            ++i;
            const float v[6] = {x.a1, x.p1, x.a2, x.p2, x.a3, x.p3};
            for (int k = 1; k <= 3; ++k) {
                b.rstt(i, stt_col(b.ivazstt(k), 1)) = rad(v[2 * k - 2]);
                b.rstt(i, stt_col(b.ivplstt(k), 1)) = rad(v[2 * k - 1]);
            }
            b.rstt(i, stt_col(b.ivr0, 1)) = x.r0;
            b.istt(i, stt_col(b.ividstt, 2)) = i;
            if (type == 260) b.istt(i, stt_col(b.ivisv, 2)) = x.isv;
            if (b.nccstt >= 2) {
                b.rstt(i, stt_col(b.ivccstt(1), 1)) = x.x;
                b.rstt(i, stt_col(b.ivccstt(2), 1)) = x.y;
            }
        }
        b.nstt = i;
        ap2sg2(1, i);
    }
    static SttView view(int i1, int i2) {
        const Sttblk1& b = sttblk1;
        SttView v;
        v.i1 = i1;
        v.i2 = i2;
        for (int k = 1; k <= 3; ++k) {
            v.jazs(k) = stt_col(b.ivazstt(k), 1);
            v.jpls(k) = stt_col(b.ivplstt(k), 1);
        }
        v.ncc = b.nccstt;
        for (int c = 1; c <= v.ncc; ++c) v.jcc(c) = stt_col(b.ivccstt(c), 1);
        v.jr0 = stt_col(b.ivr0, 1);
        v.jid = stt_col(b.ividstt, 2);
        v.jisv = b.lsttflag(3) ? stt_col(b.ivisv, 2) : 0;
        return v;
    }
    // The user window of subplot isub is x0..x1 by y0..y1.
    static void window_is(int isub, float x0, float x1, float y0, float y1) {
        ssubplot(isub, 1);
        float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
        int iso = 0;
        sus2cm3(a, b, c, d, e, f, g, h, iso, 3);
        EXPECT_EQ(e, x0);
        EXPECT_EQ(f, x1);
        EXPECT_EQ(g, y0);
        EXPECT_EQ(h, y1);
    }
    // Device point of a user point of subplot isub.
    static test::Pt dev(int isub, float x, float y) {
        ssubplot(isub, 1);
        float xd = 0, yd = 0;
        us2de(&xd, &yd, &x, &y, 1);
        return {xd, yd};
    }
    // True when some stroked polyline of the trace has its centre (the mean
    // of its points) within 0.5 device units of p: a symbol drawn there.
    static bool symbol_at(const std::string& trace, const test::Pt& p) {
        for (const auto& l : test::polylines(trace)) {
            if (l.size() < 5) continue;
            float sx = 0, sy = 0;
            for (std::size_t k = 0; k + 1 < l.size(); ++k) sx += l[k].first, sy += l[k].second;
            const float n = static_cast<float>(l.size() - 1);
            if (std::fabs(sx / n - p.first) < 0.5f && std::fabs(sy / n - p.second) < 0.5f) return true;
        }
        return false;
    }
};

// Andersonian tensors: S1, S2, S3 vertical, r0 0.3.
const std::vector<T> kAnderson = {
    {30, 90, 120, 0, 210, 0, 0.3f, 1}, {120, 0, 30, 90, 210, 0, 0.3f, 2}, {120, 0, 210, 0, 30, 90, 0.3f, 3}};

TEST_F(Display, StartupSetsDefaultsWithoutMenu) {
    sttdisppar.iplotid = 0;
    yregframw.yfr0siz = 2.0f;
    sttdisplay(5);
    const std::string o = out();
    EXPECT_TRUE(has(o, "INITIALIZING STRESS DATA DISPLAY"));
    EXPECT_TRUE(has(o, "INITIALIZING TECTONIC REGIMER FRAME PARAMETERS"));
    EXPECT_FALSE(has(o, "PLOT STRESS TENSOR"));
    EXPECT_EQ(sttdisppar.plfilnam, "stt.ps");
    EXPECT_EQ(sttdisppar.iplotid, 1);
    EXPECT_EQ(sttdisppar.icoordplt, 0);
    EXPECT_TRUE(sttdisppar.lautoax);
    EXPECT_FALSE(sttdisppar.lhstlist);
    EXPECT_EQ(yregframw.yfr0siz, 0.5f);
}

TEST_F(Display, TypeWithoutAxesIsRefused) {
    sttdisplay(0);
    const std::string o = out();
    EXPECT_TRUE(has(o, "Data ID   =   0"));
    EXPECT_TRUE(has(o, "CANNOT DISPLAY THIS DATA TYPE"));
    EXPECT_FALSE(has(o, "PLOT STRESS TENSOR"));
}

// One tensor listed: r0, the Euler angles and the three axes in degrees.
TEST_F(Display, ListingOfOneTensor) {
    tensor_set({{10, 20, 100, 0, 190, 70, 0.25f}});
    Sttblk1& b = sttblk1;
    b.rstt(1, stt_col(b.ivtheta, 1)) = rad(30.0f);
    b.rstt(1, stt_col(b.ivphi, 1)) = rad(45.0f);
    b.rstt(1, stt_col(b.ivpsi, 1)) = rad(-10.0f);
    sttlist(1, 1);
    EXPECT_EQ(out(),
              " ====================\n"
              " Stress tensor no.      1\n"
              " r0  =  0.250\n"
              "  theta    phi    psi\n"
              "   30.0   45.0  -10.0\n"
              "   Si   azimut plunge\n"
              "    1     10.0   20.0\n"
              "    2    100.0    0.0\n"
              "    3    190.0   70.0\n"
              " ====================\n");
}

// Items 61 and 62 narrow the range for this visit only; the listing follows it.
TEST_F(Display, RangeOfOneVisit) {
    tensor_set({kAnderson[0], kAnderson[1], kAnderson[2]});
    keyboard("61\n2\n62\n3\n800\n99\n");
    sttdisplay(0);
    std::string o = out();
    EXPECT_TRUE(has(o, "nb of tensors to display:      2"));
    EXPECT_TRUE(has(o, "Stress tensor no.      2"));
    EXPECT_TRUE(has(o, "Stress tensor no.      3"));
    EXPECT_FALSE(has(o, "Stress tensor no.      1"));
    EXPECT_FALSE(iocom.lplotop);  // 800 opens no plot
    keyboard("99\n");
    sttdisplay(0);
    o = out();
    EXPECT_TRUE(has(o, "initial tensor to display .61      1"));
    EXPECT_TRUE(has(o, "final   tensor to display .62      3"));
    EXPECT_FALSE(has(o, "Tectonic regime plot"));  // a base type has no Sh/Sv
}

// An empty set: its box at entry, the last-tensor question and the listing
// refused.
TEST_F(Display, EmptySetRefusesRangeAndListing) {
    tensor_set({});
    keyboard("62\n800\n99\n");
    sttdisplay(0);
    const std::string o = out();
    EXPECT_EQ(count(o, "no tensor has been saved"), 3);
    EXPECT_FALSE(has(o, "final tensor to analyze"));
    EXPECT_FALSE(has(o, "Stress tensor no."));
}

// A coordinate page without a coordinate chosen only warns; a setting above
// the set's coordinates is brought down at entry.
TEST_F(Display, CoordinatePageNeedsACoordinate) {
    test::PlotDir dir("tdisp-coord");
    plot_device_maker([] { return std::make_unique<RecordingDevice>(false); });
    tensor_set({kAnderson[0]}, 252);
    sttdisppar.icoordplt = 3;
    keyboard("67\n0\n221\n\nw\n99\n");
    sttdisplay(0);
    const std::string o = out();
    EXPECT_TRUE(has(o, "Coord to plot .............67   2"));
    EXPECT_TRUE(has(o, "IMPROPER COORD SET UP"));
    EXPECT_TRUE(has(o, "Coord available =   2"));
    EXPECT_TRUE(iocom.lplotop);  // 99 leaves the plot open
    page_reset();
    plot_device_maker(nullptr);
}

// The nets: corner labels give the file, the title, the number of tensors
// drawn (the display range, not the whole set) and the axis name; page 102 projects the
// stress frames into the work columns (the last net, S3, stays there).
TEST_F(Display, StereonetLabelsAndFrameProjection) {
    std::vector<T> t(30, kAnderson[2]);
    t[5] = {120, 0, 30, 0, 0, -90, 0.5f};  // S3 pointing up: its antipode, upper flag
    tensor_set(t);
    sttblk2.filestt = "stress_file_name.txt";
    sttblk2.titlestt = "A title of the set";
    srepstereo0(5);  // as every visit starts
    trace();
    panel_stereonets(view(5, 10), 102);
    const std::string tr = trace();
    EXPECT_EQ(count(tr, "'N = 6'"), 3);  // the six tensors drawn, not the 30 of the set
    for (const char* s : {"'S1'", "'S2'", "'S3'", "'stress_fil'", "'A title of'"}) EXPECT_TRUE(has(tr, s)) << s;
    EXPECT_EQ(count(tr, "'North'"), 3);
    for (int k = 5; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(sttblk1.rstt(k, 16), 0.0f, 1e-5);
        EXPECT_NEAR(sttblk1.rstt(k, 17), 0.0f, 1e-5);
        EXPECT_EQ(sttblk1.istt(k, 4), k == 6 ? 2 : 1);
    }
    EXPECT_EQ(sttblk1.istt(4, 4), 0);  // outside the range: untouched
    // From the stored angles the same: S3 vertical at the centre of its net
    // (subplot 4), the upward one folded; S1 (120, 0) on the circle of the
    // S1 net (subplot 6), North up and East right.
    panel_stereonets(view(5, 10), 100);
    const std::string ta = trace();
    EXPECT_TRUE(symbol_at(ta, dev(4, 0.0f, 0.0f)));
    const float s = std::sin(rad(120.0f)), c = std::cos(rad(120.0f));
    EXPECT_TRUE(symbol_at(ta, dev(6, s, c)));
}

// The regime panel: the frame and the tensors at x = 1, y = index, with ids.
TEST_F(Display, RegimePanel) {
    tensor_set(kAnderson, 260);
    const SttView v = view(1, 3);
    panel_regime(v, 20);
    const std::string t = trace();
    const float want[3] = {0.7f, 1.3f, 2.7f};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sttblk1.rstt(k, 16), 1.0f);
        EXPECT_NEAR(sttblk1.rstt(k, 17), want[k - 1], 1e-6);
        EXPECT_TRUE(symbol_at(t, dev(20, 1.0f, want[k - 1])));
    }
    for (const char* s : {"'S1'", "'S2'", "'S3'", "'1'", "'2'", "'3'"}) EXPECT_TRUE(has(t, s)) << s;
    EXPECT_EQ(count(t, "'Sv'"), 1);  // once, below the box
    // Box 1 is back to its defaults.
    EXPECT_EQ(axisblk7a.ibborder(2, 1, 1), 1);
}

// Without ids no number is written beside any symbol: one text fewer per
// tensor and panel.
TEST_F(Display, NoIdsWhenSwitchedOff) {
    tensor_set(kAnderson, 260);
    SttView v = view(1, 3);
    int texts[2] = {0, 0};
    for (int id : {1, 0}) {
        v.iplotid = id;
        panel_regime(v, 20);
        panel_triangle(v, 20);
        texts[id] = count(trace(), "text ");
    }
    EXPECT_EQ(texts[1] - texts[0], 6);
}

// The triangle: S1 vertical lands on the S1 vertex, S3 vertical on the S3 one.
TEST_F(Display, TrianglePanel) {
    tensor_set(kAnderson);
    panel_triangle(view(1, 3), 7);
    EXPECT_TRUE(has(out(), "plotting data"));
    const std::string t = trace();
    EXPECT_TRUE(has(t, "'S1 Extension'"));
    const float lon[2] = {rad(90.0f), 0.0f}, lat[2] = {0.0f, 0.0f};
    float x[2], y[2];
    int seven = 7;
    ssubplot(seven, 1);
    frohprojll(x, y, lon, lat, 2);
    EXPECT_NEAR(sttblk1.rstt(1, 16), x[0], 1e-4);
    EXPECT_NEAR(sttblk1.rstt(1, 17), y[0], 1e-4);
    EXPECT_NEAR(sttblk1.rstt(3, 16), x[1], 1e-4);
    EXPECT_NEAR(sttblk1.rstt(3, 17), y[1], 1e-4);
    EXPECT_TRUE(symbol_at(t, dev(7, x[0], y[0])));
}

// r0 of tensors 1 to 25 against their numbers: the axis runs from 0 to 26
// without the nice-step rule.
TEST_F(Display, R0SequenceAxis) {
    std::vector<T> t(25, kAnderson[0]);
    for (int k = 0; k < 25; ++k) t[static_cast<std::size_t>(k)].r0 = 0.04f * static_cast<float>(k);
    tensor_set(t);
    SttView v = view(1, 25);
    v.lautoax = false;
    panel_r0_sequence(v);
    float a = 0, b = 0;
    g1axbd(a, b, 4);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 26.0f);
    const auto lines = test::polylines(trace());
    bool found = false;
    for (const auto& l : lines)
        if (l.size() == 25) {
            found = true;
            const test::Pt p = dev(9, 25.0f, 0.96f);
            EXPECT_NEAR(l.back().first, p.first, 0.01);
            EXPECT_NEAR(l.back().second, p.second, 0.01);
        }
    EXPECT_TRUE(found);
}

// Upward axes count at their antipode: (100, -20) as 280 and 20, (200, -20)
// as 20 and 20.
TEST_F(Display, AzimuthHistogramsFoldUpwardAxes) {
    tensor_set({{0, 70, 90, 0, 100, -20, 0.5f}, {0, 70, 90, 0, 200, -20, 0.5f}});
    panel_axis_histograms(view(1, 2), 205);
    EXPECT_NEAR(blkhst8.sumhst0(vokhisblk.ihstazi), 300.0f, 1e-3);
    EXPECT_NEAR(blkhst8.sumhst0(vokhisblk.ihstdip), 40.0f, 1e-3);
    const std::string t = trace();
    EXPECT_TRUE(has(t, "'N = 2'"));
    EXPECT_TRUE(has(t, "'Azimuth S3'"));
}

// r0 read at a multiple of the bin width (0.19, 0.2, ...) and azimuths read at
// multiples of 5 degrees count in the bin they open; 1 and the upper end of
// the azimuth axis in the last bin.  On the r0 axis the bounds accumulated
// from 0.01 once passed 0.2 read as a value, which counted in 0.19..0.2.
TEST_F(Display, R0AndAzimuthsAtBinEdgesOpenTheirBins) {
    std::vector<T> t;
    for (int k = 0; k <= 100; ++k) {
        const float az = static_cast<float>(5 * (k % 72));
        t.push_back({0, 90, std::fmod(az + 90.0f, 360.0f), 0, az, 0, static_cast<float>(k / 100.0)});
    }
    tensor_set(t);
    panel_r0_histogram(view(1, 101));
    panel_axis_histograms(view(1, 101), 200);
    EXPECT_EQ(count(out(), "subroutine hstadd"), 0);
    const int r0 = vokhisblk.ihstr0, naz = vokhisblk.ihstazi;
    for (int j = 1; j <= 100; ++j) EXPECT_EQ(blkhst8.nycthst0(j, r0), j == 100 ? 2 : 1) << "r0 bin " << j;
    // S3, the last axis counted: 0..355 once, 0..140 a second time.
    for (int j = 1; j <= 72; ++j) EXPECT_EQ(blkhst8.nycthst0(j, naz), j <= 29 ? 2 : 1) << "azimuth bin " << j;
}

// Plunges beyond 90 are refused in one box per histogram filled, not one per
// tensor.
TEST_F(Display, RefusedPlungesGiveOneBoxPerFilling) {
    tensor_set(kAnderson);
    Sttblk1& b = sttblk1;
    for (int k = 1; k <= 3; ++k) b.rstt(k, stt_col(b.ivplstt(1), 1)) = rad(95.0f + static_cast<float>(k));
    panel_axis_histograms(view(1, 3), 200);
    const std::string o = out();
    EXPECT_EQ(count(o, "subroutine hstadd"), 1) << o;
    EXPECT_TRUE(has(o, " Number of values =        3\n First value      =       96.000\n")) << o;
}

// Against a coordinate every axis is brought to the lower hemisphere, with
// its upper-hemisphere symbol.
TEST_F(Display, AxisAgainstCoordinateFoldsEveryAxis) {
    tensor_set({{30, -10, 250, -20, 100, 67, 0.5f, 0, 5.0f, 45.0f}}, 252);
    for (int z : {1, 2}) {
        SCOPED_TRACE(z);
        SttView v = view(1, 1);
        v.icoordplt = 1;
        panel_axis_coordinate(v, z);
        EXPECT_NEAR(deg(sttblk1.rstt(1, 16)), z == 1 ? 210.0f : 70.0f, 1e-3);
        EXPECT_NEAR(deg(sttblk1.rstt(1, 17)), z == 1 ? 10.0f : 20.0f, 1e-3);
        EXPECT_EQ(sttblk1.istt(1, 4), 1);
    }
    const std::string t = trace();
    // The side titles are broken at their blank onto two lines.
    EXPECT_TRUE(has(t, "'S2'\ntext") && has(t, "'Azimuth'")) << t;
    EXPECT_NE(t.find("'Azimuth'", t.find("'S2'")), std::string::npos);
    EXPECT_NE(t.find("'Plunge'", t.find("'S2'")), std::string::npos);
}

// Coordinates beyond their histogram are left out and reported once a page.
TEST_F(Display, RejectedCoordinatesInOneBox) {
    tensor_set({{0, 90, 0, 0, 90, 0, 0.5f, 0, 500.0f, 100.0f}, {0, 90, 0, 0, 90, 0, 0.5f, 0, 10.0f, 95.0f}}, 252);
    panel_coordinate_histograms(view(1, 2));
    const std::string o = out();
    EXPECT_EQ(count(o, "COORDINATES OUTSIDE"), 1) << o;
    EXPECT_TRUE(has(o, "COORDINATES OUTSIDE THEIR HISTOGRAM"));
    EXPECT_EQ(blkhst8.ntothst0(vokhisblk.ihstlon), 1);
    EXPECT_EQ(blkhst8.ntothst0(vokhisblk.ihstlat), 0);
    // The latitude panel, every value left out, is drawn on y 0..1 in its
    // own window (a window of no height was refused and the panel drawn in
    // whatever window the subplot had before).
    EXPECT_FALSE(has(o, "EMPTY USER RANGE")) << o;
    window_is(14, -90.0f, 90.0f, 0.0f, 1.0f);
}

// The regime frame in a 0..3 window: the zigzag, the labels in the middle of
// each band, and the text settings left as they were.
TEST_F(Display, RegimeFrame) {
    int isub = 20;
    ssubplot(isub, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 3, c = 0, d = 3;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
    a = 0, b = 3, c = 0, d = 3, iso = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 1);
    float h = 0.3f, ang = 20.0f;
    int j = 11;
    stextsize(h, 1);
    stextangle(ang, 1);
    stextalign(j, 1);
    trace();
    repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 0, 0, 0, 1);
    const std::string t = trace();
    bool zig = false;
    for (const auto& l : test::polylines(t))
        if (l.size() == 4) {
            const test::Pt w[4] = {dev(20, 2, 3), dev(20, 2.5f, 2), dev(20, 2, 1), dev(20, 2.5f, 0)};
            zig = true;
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(l[static_cast<std::size_t>(k)].first, w[k].first, 0.01);
                EXPECT_NEAR(l[static_cast<std::size_t>(k)].second, w[k].second, 0.01);
            }
        }
    EXPECT_TRUE(zig);
    EXPECT_FALSE(has(t, "'Sv'"));
    for (const char* s : {"'S1'", "'S2'", "'S3'"}) EXPECT_TRUE(has(t, s)) << s;
    stextsize(h, 3);
    stextangle(ang, 3);
    stextalign(j, 3);
    EXPECT_EQ(h, 0.3f);
    EXPECT_EQ(ang, 20.0f);
    EXPECT_EQ(j, 11);
}

TEST_F(Display, RegimeFrameSettingsFetchAndStore) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    std::string l1, l2;
    int i = 0, k = 0, m = 0, n = 0;
    srepyregime(a, b, c, l1, i, d, k, e, f, g, l2, m, h, n, 3);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(e, -3.0f);
    EXPECT_EQ(l2, "Tectonic regime");
    EXPECT_EQ(out(), "");
    l1 = "ratio-long";
    srepyregime(a, b, c, l1, i, d, k, e, f, g, l2, m, h, n, 1);
    EXPECT_EQ(yregframw.yfr0lab.str(), "ratio");
    keyboard("200\n99\n99\n");
    srepyregime(a, b, c, l1, i, d, k, e, f, g, l2, m, h, n, 2);
    EXPECT_TRUE(has(out(), "Y = gamma AXIS PARAMETERS"));
}

// Page 100 drawn into a PNG: three nets, the regime frame, the triangle.
TEST_F(Display, SummaryPagePng) {
    test::PlotDir dir("tdisp-png");
    plot_set_device(nullptr);
    plot_device_maker(nullptr);
    tensor_set(kAnderson, 260);
    keyboard("100\n\nstt\n99\n\n");
    sttdisplay(0);
    const test::Pt north = dev(6, 0.0f, 1.0f), zig = dev(8, 2.5f, 2.0f);
    plend();
    const std::string c = out();
    ASSERT_TRUE(has(c, "File written: stt_p01.png")) << c;
    if (const char* keep = std::getenv("VOK_TDISP_PNG"))
        std::filesystem::copy_file("stt_p01.png", keep, std::filesystem::copy_options::overwrite_existing);
    test::Png png("stt_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 20000);
    auto dark = [](const std::array<int, 3>& p) { return p[0] < 128 && p[1] < 128 && p[2] < 128; };
    EXPECT_TRUE(dark(png.at_device(north.first, north.second)));  // the S1 net's North point
    EXPECT_TRUE(dark(png.at_device(zig.first, zig.second)));      // the zigzag's right corner
    EXPECT_EQ(png.at_device(5, 5), (std::array<int, 3>{255, 255, 255}));
    page_reset();
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// Pages 222 (S2 against longitude) and 230 (coordinate histograms) as PNGs:
// the S2 plot holds its symbols inside its boxes, the histograms their bars.
TEST_F(Display, CoordinatePagesPng) {
    test::PlotDir dir("tdisp-coord-png");
    plot_set_device(nullptr);
    plot_device_maker(nullptr);
    tensor_set({{10, 80, 100, 5, 190, 8, 0.3f, 0, -120.0f, 35.0f},
                {20, 60, 250, -20, 120, 20, 0.5f, 0, -60.0f, 40.0f},
                {30, 10, 120, 70, 300, 15, 0.7f, 0, 30.0f, -10.0f},
                {40, 20, 140, -25, 260, 55, 0.2f, 0, 150.0f, 60.0f}},
               252);
    keyboard("67\n1\n222\n\nstt\n230\n\n99\n\n");
    sttdisplay(0);
    // Tensor 2's S2 (250, -20) is drawn at azimuth 70, plunge 20: page
    // positions in the boxes of subplots 15 (azimuth 0..360 degrees upwards)
    // and 14 (plunge 0..90), longitude -180..180 across 14 cm from x = 3.5 cm.
    const float cm = test::kH / 29.7f, xcm = 3.5f + 14.0f * 120.0f / 360.0f;
    const test::Pt az{xcm * cm, (19.5f + 6.0f * 70.0f / 360.0f) * cm};
    const test::Pt pl{xcm * cm, (11.5f + 6.0f * 20.0f / 90.0f) * cm};
    const test::Pt unfolded{xcm * cm, (19.5f + 6.0f * 250.0f / 360.0f) * cm};
    plend();
    const std::string c = out();
    ASSERT_TRUE(has(c, "File written: stt_p02.png")) << c;
    for (const char* f : {"stt_p01.png", "stt_p02.png"}) {
        if (const char* keep = std::getenv("VOK_TDISP_PNG"))
            std::filesystem::copy_file(f, std::string(keep) + "_" + f,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    test::Png p1("stt_p01.png"), p2("stt_p02.png");
    ASSERT_TRUE(p1.ok());
    ASSERT_TRUE(p2.ok());
    EXPECT_GT(p1.non_white(), 5000);
    EXPECT_GT(p2.non_white(), 5000);
    // Something is drawn within 0.25 cm of the folded position, nothing
    // within 0.25 cm of the unfolded azimuth.
    const float r = 0.25f * test::kH / 29.7f;
    auto drawn_near = [r](const test::Png& png, const test::Pt& p) {
        for (float dx = -r; dx <= r; dx += 0.5f)
            for (float dy = -r; dy <= r; dy += 0.5f)
                if (png.at_device(p.first + dx, p.second + dy) != std::array<int, 3>{255, 255, 255}) return true;
        return false;
    };
    EXPECT_TRUE(drawn_near(p1, az));
    EXPECT_TRUE(drawn_near(p1, pl));
    EXPECT_FALSE(drawn_near(p1, unfolded));
    page_reset();
}

}  // namespace
}  // namespace vok

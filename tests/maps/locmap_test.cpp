// The location map (main menu 310): a projected map of the 1994 Northridge
// aftershock mechanisms with a coastline and stress tensors, as a recorded
// trace and as a PNG page; the plain map of empty sets; the map symbols.
#include "maps/locmap.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "console/runinfo.hpp"
#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fstype.hpp"
#include "map_plot_fixture.hpp"
#include "maps/overlays.hpp"
#include "plot/blocks.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/recording.hpp"
#include "plot/transform.hpp"
#include "plot_dir.hpp"
#include "tensordisplay/shsv.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttread.hpp"
#include "tensors/stttype.hpp"
#include "test_page.hpp"

namespace vok {
namespace {

using test::count;
using test::drawn;
using test::fixture;
using test::Poly;
using test::Pt;
using test::texts;

class LocMapTest : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        page_reset();
        plot_reset();
        fsblk1 = Fsblk1{};
        fsblk2 = Fsblk2{};
        sttblk1 = Sttblk1{};
        sttblk2 = Sttblk2{};
        int id = 0;
        fstype(id, 5);
        stttype(id, 5);
        sttread0(5);
        maps_reset();
        plot_device_maker([] { return std::make_unique<RecordingDevice>(false); });
        out();
    }
    void TearDown() override {
        page_reset();
        plot_reset();
        plot_device_maker(nullptr);
        ConsoleTest::TearDown();
    }
    static void read_faults() {
        units_script(kUnitKeyboard, "100\n313\n99\n6\n1000\n" + std::string(VOK_FIXTURES) +
                                        "/faults/northridge_1994_hash.txt" + "\n99\n");
        fsread0(0);
    }
    static void read_tensors() {
        units_script(kUnitKeyboard, "100\n202\n99\n1000\n" + fixture("northridge_stress.txt") + "\n\n\n\n99\n");
        sttread0(0);
        units_script(kUnitKeyboard, "100\n99\n");
        stt2shv(0);
    }
    // The Northridge map: a Mercator window of 0.7 by 0.6 degrees with a
    // 0.1-degree graticule, the coastline, every fault symbol.
    static void northridge_settings() {
        float la1 = 33.9f, la2 = 34.5f, lo1 = -119.0f, lo2 = -118.3f, d = 0.1f, t = 0.01f;
        int ng = 4, nt = 2, ty = 1;
        sllgrid2(la1, la2, lo1, lo2, d, d, ng, t, nt, ty, 1);
        mapset.lprojmap = true;
        mapset.lcontmap = true;
        mapset.lfsdir = true;
        mapset.lfsslip = true;
        mapset.inpmap = 1;
        mapset.lsttloc = true;
        float s = 0.25f;
        int loc = -4, st = 1, dr = 2, sl = 1;
        smapfs(s, loc, st, dr, sl, 1);
        float smaj = 0.25f, smin = 0.1f;
        int epi = -3, sh = 0;
        smapsh2(smaj, smin, epi, sh, 1);
    }
    // Answers of a map run that opens the plot: 1000, the page set-up and
    // window name of the opening, the coastline file, 99.
    static std::string run_answers() { return "1000\n\nmap\n5\n" + fixture("santa_monica_coast.txt") + "\n99\n99\n"; }
    // Runs the map on the recording device: its trace (empty when the plot
    // did not open), the console in c.
    std::string map_trace(std::string& c) {
        keyboard(run_answers());
        fsxsttmap(0);
        c = out();
        auto* rec = iocom.lplotop ? dynamic_cast<RecordingDevice*>(view.device) : nullptr;
        return rec ? rec->trace() : std::string();
    }
    test::PlotDir dir_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// Device position of a longitude and latitude on the map subplot.
Pt dev_ll(double lon, double lat) {
    const float lo = static_cast<float>(lon * M_PI / 180), la = static_cast<float>(lat * M_PI / 180);
    float x = 0, y = 0, xd = 0, yd = 0;
    projlln(&x, &y, &lo, &la, 1);
    us2de(&xd, &yd, &x, &y, 1);
    return {xd, yd};
}

bool near_pt(const Pt& a, const Pt& b) {
    return std::fabs(a.first - b.first) <= 1.0f && std::fabs(a.second - b.second) <= 1.0f;
}

Pt centre(const Poly& p) {
    float x = 0, y = 0;
    for (const auto& q : p) {
        x += q.first;
        y += q.second;
    }
    return {x / static_cast<float>(p.size()), y / static_cast<float>(p.size())};
}

TEST_F(LocMapTest, NorthridgeMapTrace) {
    read_faults();
    read_tensors();
    ASSERT_EQ(fsblk1.nfs, 24) << out();
    ASSERT_EQ(sttblk1.nstt, 2) << out();
    northridge_settings();
    std::string c;
    const std::string t = map_trace(c);
    ASSERT_FALSE(t.empty()) << c;
    EXPECT_NE(c.find("SCALING GRID IN A4 Portrait"), std::string::npos);
    EXPECT_NE(c.find("nb of meridians =    8"), std::string::npos);
    EXPECT_NE(c.find("total nb of plotted curves =       1"), std::string::npos);
    EXPECT_NE(c.find("PROJECTING FAULT LOCATIONS"), std::string::npos);
    EXPECT_NE(c.find("Mapping nodal plane #   1"), std::string::npos);
    EXPECT_EQ(c.find("Mapping nodal plane #   2"), std::string::npos);
    EXPECT_NE(c.find("PLOTTING STRESS DIRECTIONS"), std::string::npos);
    // The grid fills the 17 cm width: the window's west and east edges at
    // 2 and 19 cm (the height is the shorter side).
    const float s = plt1blk.cmtodescale;
    const Pt sw = dev_ll(-119.0, 33.9), ne = dev_ll(-118.3, 34.5);
    EXPECT_NEAR(sw.first, 2.0f * s, 0.05f);
    EXPECT_NEAR(ne.first, 19.0f * s, 0.05f);
    EXPECT_GT(ne.second, sw.second);  // north up
    // Event 1 (137/49/141, reverse): its strike line, 12 x 0.25 cm long,
    // centred on the event and pointing to azimuth 137 (east of south).
    const Pt e1 = dev_ll(-118.61767, 34.24250);
    const auto lines = drawn(t);
    bool strike = false;
    for (const auto& l : lines) {
        if (l.size() != 2 || !near_pt(centre(l), e1)) continue;
        const float dx = l[1].first - l[0].first, dy = l[1].second - l[0].second;
        if (std::fabs(std::hypot(dx, dy) - 3.0f * s) > 0.1f) continue;
        const float az = std::atan2(dx, dy) * 180 / static_cast<float>(M_PI);
        strike = std::fabs(az - 137) < 0.5f || std::fabs(az + 43) < 0.5f;
        if (strike) break;
    }
    EXPECT_TRUE(strike);
    // Every event of the page lies inside the grid window and the page.
    for (int i = 1; i <= fsblk1.nfs; ++i) {
        float xd = 0, yd = 0;
        us2de(&xd, &yd, &fsblk1.rfs(i, 10), &fsblk1.rfs(i, 11), 1);
        EXPECT_GT(xd, sw.first);
        EXPECT_LT(xd, ne.first);
        EXPECT_GT(yd, sw.second);
        EXPECT_LT(yd, ne.second);
    }
    // The coordinate columns keep their degrees; the table lists them.
    EXPECT_NEAR(fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(1))), -118.61767f, 1e-4f);
    EXPECT_NE(c.find("|  1|-118.700|  34.350|"), std::string::npos) << c;
    // The coastline starts at its first point.
    bool coast = false;
    for (const auto& l : lines) coast = coast || (l.size() == 9 && near_pt(l[0], dev_ll(-119.0, 34.04)));
    EXPECT_TRUE(coast);
}

TEST_F(LocMapTest, NorthridgeMapPage) {
    plot_device_maker(nullptr);  // the Cairo device: PNG pages
    read_faults();
    read_tensors();
    northridge_settings();
    keyboard(run_answers() + "\n");
    fsxsttmap(0);
    const Pt e1 = dev_ll(-118.61767, 34.24250), sea = dev_ll(-118.9, 33.95);
    plend();
    const std::string c = out();
    ASSERT_NE(c.find("File written: vok.map_p01.png"), std::string::npos) << c;
    if (const char* keep = std::getenv("VOK_MAP_PNG"))
        std::filesystem::copy_file("vok.map_p01.png", keep, std::filesystem::copy_options::overwrite_existing);
    test::Png png("vok.map_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 20000);
    using C = std::array<int, 3>;
    EXPECT_NE(png.at_device(e1.first, e1.second), (C{255, 255, 255}));            // a filled location symbol
    EXPECT_EQ(png.at_device(sea.first + 3, sea.second + 3), (C{255, 255, 255}));  // open sea
}

// A narrow window (0.3 by 0.6 degrees) with the default tick size of one
// degree and meridians 0.02 degrees apart; the coastline enters across the
// western edge and leaves across the southern one.
void narrow_settings() {
    float la1 = 33.9f, la2 = 34.5f, lo1 = -118.7f, lo2 = -118.4f, d1 = 0.1f, d2 = 0.02f, t = 1.0f;
    int ng = 4, nt = 2, ty = 1;
    sllgrid2(la1, la2, lo1, lo2, d1, d2, ng, t, nt, ty, 1);
    mapset.lprojmap = true;
    mapset.lcontmap = true;
}

TEST_F(LocMapTest, NarrowWindowKeepsEverythingOnThePageAndInTheFrame) {
    read_faults();
    narrow_settings();
    std::string c;
    const std::string t = map_trace(c);
    ASSERT_FALSE(t.empty()) << c;
    const float s = plt1blk.cmtodescale;
    const Pt sw = dev_ll(-118.7, 33.9), ne = dev_ll(-118.4, 34.5);
    // Every stroke and every text anchor lies on the page.
    for (const auto& l : drawn(t))
        for (const auto& q : l) {
            EXPECT_TRUE(q.first >= 0 && q.first <= 21 * s && q.second >= 0 && q.second <= 29.7f * s)
                << q.first << " " << q.second;
        }
    // The longitude labels below the map: clear of each other (0.6 of the
    // text height per character), and more than one of them.
    const float h = plt2blk.txtheight * s;
    std::vector<test::Text> south;
    for (const auto& x : texts(t))
        if (x.y < sw.second - 0.8f * h && x.y > sw.second - 3 * s) south.push_back(x);  // below the 33.9 labels
    ASSERT_GE(south.size(), 3u) << t;
    // Labels of lines 0.02 degrees apart show two decimals, each its own.
    EXPECT_EQ(south.front().s, "-118.40");
    for (std::size_t k = 1; k < south.size(); ++k) EXPECT_NE(south[k].s, south[k - 1].s);
    for (std::size_t k = 1; k < south.size(); ++k) {
        const float half = 0.3f * h * static_cast<float>(south[k].s.size() + south[k - 1].s.size());
        EXPECT_GE(std::fabs(south[k].x - south[k - 1].x), half) << south[k].s;
    }
    // The ticks are short: nothing drawn further than 1.5 cm outside the frame.
    for (const auto& l : drawn(t))
        for (const auto& q : l)
            if (q.second < 26.5f * s) {  // below the captions
                EXPECT_GT(q.first, sw.first - 1.5f * s);
                EXPECT_LT(q.first, ne.first + 1.5f * s);
                EXPECT_GT(q.second, sw.second - 1.5f * s);
            }
    // The coastline: cut on the western edge (at 34.03) and on the southern
    // one, no point of it beyond the frame.
    Poly coast;
    for (const auto& l : drawn(t))
        if (near_pt(l[0], dev_ll(-118.7, 34.03))) coast = l;
    ASSERT_EQ(coast.size(), 6u) << t;  // the first point inside lies on the edge
    EXPECT_TRUE(near_pt(coast.back(), dev_ll(-118.412, 33.9)));
    for (const auto& q : coast) {
        EXPECT_GE(q.first, sw.first - 0.5f);
        EXPECT_LE(q.first, ne.first + 0.5f);
        EXPECT_GE(q.second, sw.second - 0.5f);
        EXPECT_LE(q.second, ne.second + 0.5f);
    }
}

TEST_F(LocMapTest, NarrowWindowPage) {
    plot_device_maker(nullptr);  // the Cairo device: PNG pages
    read_faults();
    narrow_settings();
    keyboard(run_answers() + "\n");
    fsxsttmap(0);
    // Where the coastline ran on past the southern edge before being cut.
    const Pt past = dev_ll(-118.409, 33.895), in = dev_ll(-118.44, 33.945);
    plend();
    ASSERT_NE(out().find("File written: vok.map_p01.png"), std::string::npos);
    if (const char* keep = std::getenv("VOK_NARROW_PNG"))
        std::filesystem::copy_file("vok.map_p01.png", keep, std::filesystem::copy_options::overwrite_existing);
    test::Png png("vok.map_p01.png");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(png.non_white(), 10000);
    using C = std::array<int, 3>;
    EXPECT_EQ(png.at_device(past.first, past.second), (C{255, 255, 255}));
    EXPECT_NE(png.at_device(in.first, in.second), (C{255, 255, 255}));  // the coastline inside
}

// The symbols of the Northridge aftershocks on a window of 0.04 by 0.04
// degrees that cuts their cloud (the westernmost lie beyond it), with tensor
// 1 moved a centimetre inside the western edge and tensor 2 south of the
// window: projected, or with the same numbers as x and y on a plain map;
// strike lines, dip-rake marks, slip arrows and Sh pairs of 0.25 cm units,
// or the location symbols alone.  No grid, so every stroke is a symbol's.
struct FrameCase {
    const char* name;
    bool projected;
    bool markers;  // location symbols only
};

const FrameCase kFrameCases[] = {
    {"projected, strike, dip-rake, slip and Sh marks", true, false},
    {"plain, strike, dip-rake, slip and Sh marks", false, false},
    {"projected, location symbols", true, true},
    {"plain, location symbols", false, true},
};

TEST_F(LocMapTest, SymbolsStayInsideTheFrame) {
    read_faults();
    read_tensors();
    const float lo1 = -118.62f, lo2 = -118.58f, la1 = 34.225f, la2 = 34.265f;
    Sttblk1& tb = sttblk1;
    const int tcx = tb.jsttacol(tb.ivccstt(1)), tcy = tb.jsttacol(tb.ivccstt(2));
    tb.rstt(1, tcx) = -118.6188f;
    tb.rstt(1, tcy) = 34.24f;
    tb.rstt(2, tcx) = -118.61f;
    tb.rstt(2, tcy) = 34.22f;
    for (const FrameCase& k : kFrameCases) {
        SCOPED_TRACE(k.name);
        page_reset();  // a fresh plot for each case
        plot_reset();  // (which puts the default device back)
        plot_device_maker([] { return std::make_unique<RecordingDevice>(false); });
        iocom.lplotop = false;
        float a1 = la1, a2 = la2, b1 = lo1, b2 = lo2, d = 0.1f, t = 0.01f;
        int ng = 4, nt = 2, none = 0;
        sllgrid2(a1, a2, b1, b2, d, d, ng, t, nt, none, 1);
        float x1 = lo1, x2 = lo2, y1 = la1, y2 = la2;
        sxygrid(x1, x2, y1, y2, d, d, ng, t, nt, none, 1);
        mapset.lprojmap = k.projected;
        mapset.lcontmap = false;
        mapset.inpmap = 0;
        mapset.lfsloc = k.markers;
        mapset.lfsdir = !k.markers;
        mapset.lfsslip = !k.markers;
        mapset.lsttloc = k.markers;
        mapset.lshdir = !k.markers;
        float s = 0.25f;
        int loc = k.markers ? -4 : 0, st = 1, dr = 2, sl = 1;
        smapfs(s, loc, st, dr, sl, 1);
        float smaj = 0.25f, smin = 0.1f;
        int epi = k.markers ? -3 : 0, sh = 0;
        smapsh2(smaj, smin, epi, sh, 1);
        keyboard("1000\n\nmap\n99\n");
        fsxsttmap(0);
        const std::string c = out();
        auto* rec = dynamic_cast<RecordingDevice*>(view.device);
        ASSERT_NE(rec, nullptr) << c;
        const auto strokes = test::polylines(rec->trace());
        // The frame in device units.
        float fx[2] = {lo1, lo2}, fy[2] = {la1, la2};
        if (k.projected) {
            for (int j = 0; j < 2; ++j) {
                fx[j] = static_cast<float>(fx[j] * M_PI / 180);
                fy[j] = static_cast<float>(fy[j] * M_PI / 180);
            }
            projlln(fx, fy, fx, fy, 2);
        }
        us2de(fx, fy, fx, fy, 2);
        auto in = [&](const Pt& q) {
            return q.first >= fx[0] - 0.5f && q.first <= fx[1] + 0.5f && q.second >= fy[0] - 0.5f &&
                   q.second <= fy[1] + 0.5f;
        };
        if (k.markers) {
            // A symbol for each datum inside the window, centred inside.
            int inside = 0;
            for (int i = 1; i <= fsblk1.nfs; ++i) {
                const float lon = fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivccfs(1)));
                const float lat = fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivccfs(2)));
                inside += lon >= lo1 && lon <= lo2 && lat >= la1 && lat <= la2;
            }
            ASSERT_GT(inside, 0);
            ASSERT_LT(inside, fsblk1.nfs);
            EXPECT_EQ(static_cast<int>(strokes.size()), inside + 1);  // and tensor 1
            for (const auto& p : strokes) EXPECT_TRUE(in(centre(p))) << centre(p).first << " " << centre(p).second;
            continue;
        }
        ASSERT_GT(strokes.size(), 40u) << c;
        int on_edge = 0;
        for (const auto& p : strokes)
            for (const auto& q : p) {
                EXPECT_TRUE(in(q)) << q.first << " " << q.second;
                on_edge += std::fabs(q.first - fx[0]) < 1 || std::fabs(q.first - fx[1]) < 1 ||
                           std::fabs(q.second - fy[0]) < 1 || std::fabs(q.second - fy[1]) < 1;
            }
        EXPECT_GT(on_edge, 10);  // the marks that reach the frame end on it
        // The Sh pairs of tensor 1 are cut on the western edge.
        float tx = tb.rstt(1, tcx), ty = tb.rstt(1, tcy);
        if (k.projected) {
            tx = static_cast<float>(tx * M_PI / 180);
            ty = static_cast<float>(ty * M_PI / 180);
            projlln(&tx, &ty, &tx, &ty, 1);
        }
        us2de(&tx, &ty, &tx, &ty, 1);
        int cut_pairs = 0;
        for (const auto& p : strokes) {
            bool edge = false;
            for (const auto& q : p)
                edge = edge || (std::fabs(q.first - fx[0]) < 0.5f && std::fabs(q.second - ty) < plt1blk.cmtodescale);
            cut_pairs += p.size() >= 4 && edge;
        }
        EXPECT_GE(cut_pairs, 1);
    }
}

TEST_F(LocMapTest, EmptySetsOnAPlainMap) {
    keyboard("1000\n\nmap\n99\n");
    fsxsttmap(0);
    const std::string c = out();
    EXPECT_NE(c.find("number of fault data =      0"), std::string::npos);
    EXPECT_NE(c.find("=> NO FAULT MAPPING"), std::string::npos);
    EXPECT_NE(c.find("=> NO STRESS MAPPING"), std::string::npos);
    EXPECT_NE(c.find("NO PROJECTION OF LOCATIONS"), std::string::npos);
    EXPECT_NE(c.find("nb of X = cte lines:   21"), std::string::npos);
    EXPECT_EQ(c.find("Selected stress tensor spatial data"), std::string::npos);
    // Items with an empty range are refused.
    keyboard("101\n99\n");
    fsxsttmap(0);
    EXPECT_NE(out().find("==> NOTHING TO SELECT"), std::string::npos);
}

TEST_F(LocMapTest, MenuShowsDefaultsAndNodalPlaneReset) {
    read_faults();
    mapset.inpmap = 2;
    fsblk1.nmultfs = 1;
    keyboard("105\n2\n1\n99\n");
    fsxsttmap(0);
    const std::string c = out();
    EXPECT_NE(c.find("Nodal planes to plot > total"), std::string::npos);
    EXPECT_NE(c.find("plot file name: vok.map.ps"), std::string::npos);
    EXPECT_NE(c.find("X Y grid ...................53"), std::string::npos);
    EXPECT_NE(c.find("scale to fit grid ..........54 T"), std::string::npos);
    EXPECT_EQ(c.find("Second only"), std::string::npos);
    EXPECT_EQ(mapset.inpmap, 1);  // 2 refused by the interval [0, 1]
}

TEST_F(LocMapTest, CaptionBlocksKeepApartAndFileNamesWhole) {
    // Long file names of both sets and a full-length machine description:
    // the three caption blocks share the top of the page without touching,
    // a file line shows the end of the name, and the sets keep their names.
    read_faults();
    read_tensors();
    const std::string ffile = "/data/projects/california/northridge/aftershocks/mechanisms/northridge_1994_hash.txt";
    const std::string sfile = "/data/projects/california/northridge/inversions/stress_tensors_of_the_area.txt";
    fsblk2.filefs = ffile;
    sttblk2.filestt = sfile;
    runinfocom.runsystem = "Linux-x86_64-2400MHz";
    keyboard("1000\n\nmap\n99\n");
    fsxsttmap(0);
    out();
    auto* rec = dynamic_cast<RecordingDevice*>(view.device);
    ASSERT_NE(rec, nullptr);
    const std::string t = rec->trace();
    EXPECT_EQ(fsblk2.filefs, ffile);
    EXPECT_EQ(sttblk2.filestt, sfile);
    EXPECT_NE(t.find("'File name: .../northridge_1994_hash.txt'"), std::string::npos) << t;
    EXPECT_NE(t.find("'File name: .../stress_tensors_of_the_area.txt'"), std::string::npos) << t;
    // Caption extents on the recording device (0.6 of the font size per
    // character): per line, the blocks in page order with a gap between.
    const float size = 28.346457f * 0.25f * plt1blk.cmtodescale / windevsize.pixpercm100;
    const float top = 26.5f * plt1blk.cmtodescale;
    std::vector<std::pair<float, std::pair<float, float>>> spans;  // y, [x0, x1]
    for (const auto& x : texts(t))
        if (x.y > top) spans.push_back({x.y, {x.x, x.x + 0.6f * size * static_cast<float>(x.s.size())}});
    ASSERT_EQ(spans.size(), 11u) << t;
    int pairs = 0;
    for (const auto& a : spans)
        for (const auto& b : spans) {
            if (&a == &b || std::fabs(a.first - b.first) > 0.5f || a.second.first >= b.second.first) continue;
            EXPECT_LT(a.second.second + 0.2f * plt1blk.cmtodescale, b.second.first) << t;
            ++pairs;
        }
    EXPECT_EQ(pairs, 10);  // lines 1 to 3 hold three blocks (three pairs each), line 4 two
}

TEST_F(LocMapTest, PlotParametersAndYesNoPrompts) {
    // 15 opens the plot parameter menu (here the text size); the yes/no
    // prompts end in one question mark.
    keyboard("15\n31\n0.8\n99\n13\ny\n99\n");
    fsxsttmap(0);
    const std::string c = out();
    EXPECT_NE(c.find("SETTING PLOT ATTRIBUTES"), std::string::npos) << c;
    EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.8f);
    EXPECT_NE(c.find("project coordinates ?"), std::string::npos) << c;
    EXPECT_EQ(c.find("? ?"), std::string::npos) << c;
    EXPECT_TRUE(mapset.lprojmap);
}

}  // namespace
}  // namespace vok

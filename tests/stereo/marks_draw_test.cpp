// Recorded traces of axes, poles and slip directions, and of fault-set nets.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "axes/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/symbols.hpp"
#include "stereo/blocks.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/stereo_fixture.hpp"
#include "stereo/trace.hpp"

namespace vok {
namespace {

using test::count;
using test::d2r;
using test::parse_trace;
using test::sind;

class MarksTest : public test::NetTraceTest {
  protected:
    void SetUp() override {
        NetTraceTest::SetUp();
        test::plot_attributes();
        float size = 0.4f;  // 4 device units
        ssymbolsize(size, 1);
        int t = 7;
        ssymboltype(t, 1);
        out();
        trace();
    }
    // Centre of the bounding box of polyline k, and whether the trace fills.
    static test::Pt centre(const std::vector<test::Pt>& l) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& p : l) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    void pair(int s, int a) { sdspaxsymb(s, a, 1); }
};

void expect_at(const test::Pt& p, const test::Pt& want, double tol = 0.02) {
    EXPECT_NEAR(p.x, want.x, tol);
    EXPECT_NEAR(p.y, want.y, tol);
}

const double kR15 = std::sqrt(2.0) * sind(15);

TEST_F(MarksTest, AxesFoldedWithTheirSymbols) {
    pair(4, -4);  // open square down, filled square up
    const float az[2] = {d2r(90), d2r(270)}, pl[2] = {d2r(60), d2r(-60)};
    dspaxfapn2(az, pl, 2);
    std::string t = trace();
    auto tr = parse_trace(t);
    ASSERT_GE(tr.lines.size(), 2u);
    expect_at(centre(tr.lines.front()), dev(kR15, 0));
    expect_at(centre(tr.lines.back()), dev(kR15, 0));
    EXPECT_EQ(count(t, "\nfill\n"), 1);  // the folded axis only
    int now = 0;
    ssymboltype(now, 3);
    EXPECT_EQ(now, 7);  // restored
    // dspaxfapn folds with the negated standard symbol.
    pair(-4, 3);
    dspaxfapn(az, pl, 2);
    t = trace();
    EXPECT_EQ(count(t, "\nfill\n"), 1);
}

// The subplot forms draw as the plain ones, each datum in its own subplot.
TEST_F(MarksTest, AxesInTheSubplotOfEachDatum) {
    pair(4, -4);
    const float az[2] = {d2r(90), d2r(270)}, pl[2] = {d2r(60), d2r(-60)};
    const int idx[2] = {7, 8};
    int here = 0;
    ssubplot(here, 3);
    const int isub[2] = {here, here};
    dspaxfapn2(az, pl, 2);
    const std::string plain = trace();
    dspaxfapsn2(az, pl, isub, 2);
    EXPECT_EQ(trace(), plain);
    dspaxfapin(az, pl, idx, 2);
    const std::string numbered = trace();
    dspaxfapisn(az, pl, idx, isub, 2);
    EXPECT_EQ(trace(), numbered);
    const int other[2] = {here, 5};
    dspaxfapisn(az, pl, idx, other, 2);
    int cur = 0;
    ssubplot(cur, 3);
    EXPECT_EQ(cur, 5);  // the last datum's subplot
    out();
}

TEST_F(MarksTest, RadialMarks) {
    pair(101, 5);
    const float az[2] = {d2r(90), d2r(270)}, pl[2] = {d2r(60), d2r(-60)};
    dspaxfapin(az, pl, nullptr, 0);
    EXPECT_EQ(trace(), "");
    const int idx[2] = {7, 8};
    dspaxfapin(az, pl, idx, 2);
    auto tr = parse_trace(trace());
    ASSERT_EQ(tr.lines.size(), 4u);  // shaft and head of two arrows, no numbers
    EXPECT_TRUE(tr.texts.empty());
    expect_at(tr.lines[0][0], dev(kR15, 0));
    expect_at(tr.lines[0][1], dev(kR15 + 0.6 * 0.2, 0));
    expect_at(tr.lines[1][2], dev(kR15 + 0.2, 0));  // the head's tip outwards
    expect_at(tr.lines[3][2], dev(kR15 - 0.2, 0));  // inwards when folded
    pair(100, 5);
    const float vaz = 0, vpl = d2r(90);
    dspaxfapn2(&vaz, &vpl, 1);
    tr = parse_trace(trace());
    ASSERT_EQ(tr.lines.size(), 1u);
    expect_at(tr.lines[0][0], dev(0, 0));
    expect_at(tr.lines[0][1], dev(0, 0));
    // 102: the axis drawers draw nothing, the pole drawers the plot core's symbol.
    pair(102, 5);
    dspaxfapn2(az, pl, 2);
    EXPECT_EQ(trace(), "");
    out();
}

TEST_F(MarksTest, PolesAndSlips) {
    pair(4, -4);
    const float azi[2] = {0, 0}, dip[2] = {d2r(30), d2r(100)};
    const int idx[2] = {11, 12};
    dsppolfadin(azi, dip, idx, 2);
    auto tr = parse_trace(trace());
    EXPECT_EQ(tr.texts, (std::vector<std::string>{"11", "12"}));
    expect_at(centre(tr.lines.front()), dev(-kR15, 0));
    expect_at(centre(tr.lines.back()), dev(std::sqrt(2.0) * sind(40), 0));

    // Normal, reverse and strike-slip motion on a plane striking North, dipping 60 East.
    const float sa[3] = {0, 0, 0}, sd[3] = {d2r(60), d2r(60), d2r(60)}, sr[3] = {d2r(-90), d2r(90), 0};
    std::string t;
    dspaxfadrn2(sa, sd, sr, 3);
    t = trace();
    tr = parse_trace(t);
    expect_at(centre(tr.lines.front()), dev(kR15, 0));
    expect_at(centre(tr.lines.back()), dev(0, 1));
    EXPECT_EQ(count(t, "\nfill\n"), 1);  // the reverse slip points up: folded
    // More than the point buffer holds: the first 1000 are drawn, with a warning.
    static float many_a[1200], many_d[1200], many_r[1200];
    for (int i = 0; i < 1200; ++i) many_d[i] = d2r(60), many_r[i] = d2r(-90);
    pair(101, 101);
    dspaxfadrn2(many_a, many_d, many_r, 1200);
    EXPECT_EQ(parse_trace(trace()).lines.size(), 2000u);  // shaft and head of each arrow
    EXPECT_NE(out().find("WILL NOT PLOT ALL THE DATA"), std::string::npos);
    EXPECT_EQ(ptblock.np, 1000);
    // No data: nothing drawn, nothing said.
    dspaxfadrn2(sa, sd, sr, 0);
    EXPECT_EQ(trace(), "");
    EXPECT_EQ(out(), "");
}

TEST_F(MarksTest, ProjectedPointsAndBadFlags) {
    pair(4, -4);
    const float x[3] = {0.1f, 0.2f, 0.3f}, y[3] = {0, 0, 0};
    const int h[3] = {1, 3, 3};
    dax1(x, y, h, 3);
    std::string o = out();
    EXPECT_EQ(count(o, "NOT in [1,2]"), 1);
    EXPECT_EQ(count(trace(), "\nfill\n"), 0);  // drawn with the standard symbol
}

TEST_F(MarksTest, FaultSetNets) {
    srepstereo0(5);
    out();
    const float azi[3] = {0, d2r(90), d2r(200)}, dip[3] = {d2r(45), d2r(60), d2r(80)},
                rak[3] = {d2r(-90), d2r(30), d2r(170)};
    const int idx[3] = {1, 2, 3}, isymb[2] = {4, -4};
    int kind = 7;
    spfsadri(kind, 1, isymb, 0, azi, dip, rak, idx, 3, "A first title longer than ten", "Second");
    EXPECT_EQ(kind, 1);
    auto tr = parse_trace(trace());
    EXPECT_EQ(tr.texts, (std::vector<std::string>{"North", "East", "N = 3", "FAULT & SL", "A first ti", "Second"}));
    EXPECT_EQ(dspgcbk.npgc, 40);
    // Three great circles of 40 points come last.
    ASSERT_GE(tr.lines.size(), 3u);
    for (std::size_t k = tr.lines.size() - 3; k < tr.lines.size(); ++k) EXPECT_EQ(tr.lines[k].size(), 40u);

    // Kind 2 of spfsadri and of spfadi give the same net.
    kind = 2;
    spfsadri(kind, 1, isymb, 1, azi, dip, rak, idx, 3, "t1", "t2");
    const std::string a = trace();
    kind = 2;
    spfadi(kind, 1, isymb, 1, azi, dip, idx, 3, "t1", "t2");
    EXPECT_EQ(trace(), a);

    // spfsadris: three frames with the same labels, each datum in its subplot.
    const int subs[3] = {2, 3, 4}, isub[3] = {4, 2, 2};
    kind = 4;
    spfsadris(kind, subs, 3, isymb, 0, azi, dip, rak, idx, isub, 3, "t1", "t2");
    tr = parse_trace(trace());
    int n3 = 0;
    for (const auto& s : tr.texts) n3 += s == "N = 3";
    EXPECT_EQ(n3, 3);
    int cur = 0;
    ssubplot(cur, 3);
    EXPECT_EQ(cur, 2);  // the last datum's subplot
    out();
}

// The whole trace of a "FAULT & SLIP" net of four faults (a normal, a
// reverse, a strike-slip and an oblique one) against its golden file, whose
// picture was checked by eye (lower hemisphere, North up, East right).
// VOK_UPDATE_GOLDEN=1 writes the file anew.
TEST_F(MarksTest, FaultSetNetGoldenTrace) {
    srepstereo0(5);
    out();
    const float azi[4] = {0, d2r(90), d2r(30), d2r(300)}, dip[4] = {d2r(60), d2r(40), d2r(85), d2r(50)},
                rak[4] = {d2r(-90), d2r(90), d2r(180), d2r(-45)};
    const int idx[4] = {1, 2, 3, 4}, isymb[2] = {101, 101};
    int kind = 1;
    spfsadri(kind, 1, isymb, 0, azi, dip, rak, idx, 4, "Example quarry", "Set A");
    const std::string got = trace();
    EXPECT_EQ(out(), "");
    const std::string path = std::string(VOK_FIXTURES) + "/stereo/faultnet.trace";
    if (std::getenv("VOK_UPDATE_GOLDEN")) std::ofstream(path) << got;
    std::ifstream in(path);
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str());
}

}  // namespace
}  // namespace vok

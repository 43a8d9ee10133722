// Recorded traces of the stereonet frame, great circles, the Mohr frame and
// the triangle frame.  The user window puts the net's centre at (50, 50)
// device units with 20 units per user unit (10 pixels per cm, 2 cm per user
// unit), y upwards.
#include <algorithm>
#include <cmath>

#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/plot_fixture.hpp"
#include "stereo/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/mohr.hpp"
#include "stereo/projection.hpp"
#include "stereo/stereo_fixture.hpp"
#include "stereo/trace.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"

namespace vok {
namespace {

using test::count;
using test::d2r;
using test::parse_trace;
using test::sind;

using DrawTest = test::NetTraceTest;

void expect_at(const test::Pt& p, const test::Pt& want, double tol = 0.01) {
    EXPECT_NEAR(p.x, want.x, tol);
    EXPECT_NEAR(p.y, want.y, tol);
}

TEST_F(DrawTest, DefaultStereonetFrame) {
    srepstereo0(5);
    out();
    float angle = 33;
    int align = 3;
    stextangle(angle, 1);
    stextalign(align, 1);
    trace();
    repstereo();
    const auto t = parse_trace(trace());
    // The circle (200 points, closed), two diameters, 40 tick segments.
    ASSERT_EQ(t.lines.size(), 1u + 2u + 40u);
    EXPECT_EQ(t.lines[0].size(), 200u);
    expect_at(t.lines[0].front(), dev(1, 0));
    expect_at(t.lines[0].back(), dev(1, 0));
    expect_at(t.lines[1][0], dev(-1, 0));
    expect_at(t.lines[1][1], dev(1, 0));
    expect_at(t.lines[2][0], dev(0, -1));
    expect_at(t.lines[2][1], dev(0, 1));
    expect_at(t.lines[3][0], dev(1.02, 0));
    expect_at(t.lines[3][1], dev(1.08, 0));
    // North above the circle, East to its right; no corner label.
    ASSERT_EQ(t.texts, (std::vector<std::string>{"North", "East"}));
    EXPECT_NEAR(t.text_at[0].y, 50 + 20 * 1.1, 0.01);  // bottom centre on (0, 1.1)
    EXPECT_LT(t.text_at[0].x, 50);
    EXPECT_NEAR(t.text_at[1].x, 50 + 20 * 1.1, 0.01);  // middle left on (1.1, 0)
    // The caller's text angle and alignment are back.
    stextangle(angle, 3);
    stextalign(align, 3);
    EXPECT_EQ(angle, 33);
    EXPECT_EQ(align, 3);
}

TEST_F(DrawTest, FrameLabelsFollowTheProjectionAndTheirSwitches) {
    srepstereo0(5);
    int type = 3;
    sspro(type, 1);
    stefram2.llabel(2) = false;  // East switched off
    std::string text = "A corner label";
    int on = 1, idx = 4;
    srepstereolabel1(text, on, idx, 1);
    stefram2.ldrawtics = false;
    out();
    trace();
    repstereo();
    const auto t = parse_trace(trace());
    EXPECT_EQ(t.lines.size(), 3u);
    ASSERT_EQ(t.texts, (std::vector<std::string>{"North", "A corner l"}));
    EXPECT_NEAR(t.text_at[0].x, 50 + 20 * 1.1, 0.01);  // North on page x with type 3
    EXPECT_NEAR(t.text_at[1].x, 50 + 20 * 0.5, 0.01);  // lower right, starting at x = 0.5
    EXPECT_NEAR(t.text_at[1].y, 50 - 20 - 5, 0.01);    // hanging below y = -1, clear of the ticks
}

TEST_F(DrawTest, GreatCirclesOfKnownPlanes) {
    int np = 41;
    sdspgc(np, 1);
    const float azi[3] = {0, 0, d2r(90)}, dip[3] = {d2r(90), d2r(45), d2r(0)};
    dspgcfadn(azi, dip, 3);
    const auto t = parse_trace(trace());
    ASSERT_EQ(t.lines.size(), 3u);
    for (const auto& l : t.lines) EXPECT_EQ(l.size(), 41u);
    // Vertical N-S plane: the diameter from North through the centre to South.
    expect_at(t.lines[0][0], dev(0, 1));
    expect_at(t.lines[0][20], dev(0, 0));
    expect_at(t.lines[0][40], dev(0, -1));
    // Dipping 45 towards East: the dip line at (sqrt2 sin 22.5, 0).
    expect_at(t.lines[1][0], dev(0, 1));
    expect_at(t.lines[1][20], dev(std::sqrt(2.0) * sind(22.5), 0));
    expect_at(t.lines[1][40], dev(0, -1));
    // Horizontal, strike East: half the primitive circle through South.
    expect_at(t.lines[2][0], dev(1, 0));
    expect_at(t.lines[2][20], dev(0, -1));
    expect_at(t.lines[2][40], dev(-1, 0));
    // n = 0 draws nothing; a count beyond 1000 is corrected and written back.
    dspgcfadn(azi, dip, 0);
    EXPECT_EQ(trace(), "");
    np = 1500;
    sdspgc(np, 1);
    dspgcfadn(azi, dip, 1);
    EXPECT_EQ(dspgcbk.npgc, 1000);
    // Drawn in slices of 501 points that share their ends.
    const auto big = parse_trace(trace());
    ASSERT_EQ(big.lines.size(), 2u);
    EXPECT_EQ(big.lines[0].size() + big.lines[1].size(), 1001u);
    EXPECT_NE(out().find("WILL NOT PLOT ALL THE DATA"), std::string::npos);
}

TEST_F(DrawTest, ColouredAndPerSubplotCircles) {
    int np = 5;
    sdspgc(np, 1);
    int c = 1;
    slinecolor(c, 1);
    trace();
    const float azi[3] = {0, 1, 2}, dip[3] = {0.5f, 0.5f, 0.5f};
    int icol[3] = {1, 1, 1};
    dspgcfadcn(azi, dip, icol, 3);
    EXPECT_EQ(parse_trace(trace()).lines.size(), 3u);
    int now = 0;
    slinecolor(now, 3);
    EXPECT_EQ(now, 1);
    int mixed[3] = {2, 2, 3};
    dspgcfadcn(azi, dip, mixed, 3);
    slinecolor(now, 3);
    EXPECT_EQ(now, 1);  // restored
    trace();
    const int isub[2] = {2, 3};
    dspgcfadsn(azi, dip, isub, 2);
    int cur = 0;
    ssubplot(cur, 3);
    EXPECT_EQ(cur, 3);
}

TEST_F(DrawTest, GreatCirclesFromFrames) {
    int np = 41;
    sdspgc(np, 1);
    const float c = std::sqrt(0.5f);
    const float frames[18] = {0, c, c, 1, 0, 0, 0, -c, c,    // plane dipping 45 towards East
                              1, 0, 0, 0, 1, 0, 0, 0,  -1};  // normal pointing up
    dspmg2gc(frames, 2, 3);
    const auto t = parse_trace(trace());
    ASSERT_EQ(t.lines.size(), 2u);
    expect_at(t.lines[0][20], dev(std::sqrt(2.0) * sind(22.5), 0));
    std::string o = out();
    EXPECT_EQ(count(o, "=> unexpected e3z < 0"), 1);
    EXPECT_NE(o.find(" data number=   2\n"), std::string::npos);
    // Only column 3 can be drawn.
    dspmg2gc(frames, 2, 1);
    EXPECT_EQ(trace(), "");
    EXPECT_NE(out().find(" itype =   1\n NOT in [3,3]\n => NO ACTION\n"), std::string::npos);
}

TEST_F(DrawTest, MohrFrameAndFrictionLines) {
    // One user unit per device unit's 20: sn from 0 to 1, tau from 0 to 0.5.
    repmohr2(0.5f);
    auto t = parse_trace(trace());
    ASSERT_EQ(t.lines.size(), 5u);
    expect_at(t.lines[0][0], dev(0, 0));
    expect_at(t.lines[0][1], dev(1.05, 0));
    expect_at(t.lines[1][1], dev(0, 0.53));
    const double centres[3] = {0.25, 0.5, 0.75}, radii[3] = {0.25, 0.5, 0.25};
    for (int k = 0; k < 3; ++k) {
        const auto& arc = t.lines[static_cast<std::size_t>(2 + k)];
        EXPECT_EQ(arc.size(), 100u);
        expect_at(arc.front(), dev(centres[k] + radii[k], 0));
        expect_at(arc.back(), dev(centres[k] - radii[k], 0));
    }
    EXPECT_EQ(t.texts, (std::vector<std::string>{"Sn", "tau", "r0 = 0.50", "Reduced Mohr"}));

    const float s0[3] = {1, 2, 0};
    s0line(0.6f, s0, 3);
    t = parse_trace(trace());
    ASSERT_EQ(t.lines.size(), 2u);
    expect_at(t.lines[0][0], dev(0, 0));
    expect_at(t.lines[0][1], dev(0.53 / 0.6, 0.53));
    expect_at(t.lines[1][0], dev(0, -0.3));
    expect_at(t.lines[1][1], dev(1, 0.3));
    EXPECT_EQ(count(out(), "===> skipping line plot"), 1);
    // No cut point without friction.
    const float one = 1;
    s0line(0.0f, &one, 1);
    t = parse_trace(trace());
    expect_at(t.lines[0][1], dev(1, 0));

    // Full frame: full circles, mirrored lines; kind 0: no frame.
    mohfram.ifullmohr = 1;
    repmohr2(0.5f);
    t = parse_trace(trace());
    EXPECT_EQ(t.lines[2].size(), 200u);
    expect_at(t.lines[1][0], dev(0, -0.53));
    s0line(0.6f, s0, 2);
    EXPECT_EQ(parse_trace(trace()).lines.size(), 4u);
    out();
    mohfram.ifullmohr = 0;
    repmohr2(0.5f);
    EXPECT_EQ(trace(), "");
}

TEST_F(DrawTest, TriangleFrameDefaults) {
    frohrep();
    const auto t = parse_trace(trace());
    // The gnomonic edges as one closed polyline, nine small circles around
    // each vertex, ten ticks on each edge; the three vertex labels.
    ASSERT_EQ(t.lines.size(), 1u + 27u + 30u);
    const double s2 = std::sqrt(2.0), s6 = std::sqrt(6.0);
    ASSERT_EQ(t.lines[0].size(), 4u);
    expect_at(t.lines[0][0], dev(-s6 / 2, -s2 / 2));
    expect_at(t.lines[0][1], dev(0, s2));
    expect_at(t.lines[0][2], dev(s6 / 2, -s2 / 2));
    expect_at(t.lines[0][3], dev(-s6 / 2, -s2 / 2));
    EXPECT_EQ(t.lines[1].size(), 91u);  // radius 0: one point, drawn as a polyline
    for (std::size_t k = 28; k < t.lines.size(); ++k) EXPECT_EQ(t.lines[k].size(), 2u);
    EXPECT_EQ(t.texts, (std::vector<std::string>{"S3 Compression", "S1 Extension", "S2 Wrench"}));
    // Clear of every tick: the lower labels (5 device units high) hang below
    // the lowest tick end, the top one stands above the highest.
    double low = 1e9, high = -1e9;
    for (std::size_t k = 28; k < t.lines.size(); ++k)
        for (const auto& p : t.lines[k]) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    EXPECT_LT(t.text_at[0].y + 5, low);
    EXPECT_LT(t.text_at[1].y + 5, low);
    EXPECT_GT(t.text_at[2].y, high);
}

TEST_F(DrawTest, TriangleLabelsWithoutTicksSitAtTheirVertices) {
    frohprojblk.ltickfroh = false;
    frohrep();
    const auto t = parse_trace(trace());
    ASSERT_EQ(t.text_at.size(), 3u);
    const double s2 = std::sqrt(2.0), d = std::sqrt(6.0) / 20;
    // Anchored d above the top vertex and d below the lower ones, centred
    // vertically (the baseline lies half a text height below the anchor).
    EXPECT_NEAR(t.text_at[2].y - t.text_at[0].y, 20 * (s2 + d + s2 / 2 + d), 0.02);
}

TEST_F(DrawTest, TriangleFrameOptionsAndIncrements) {
    // Increment 90 with both families: one small circle and two great
    // circles per vertex, two ticks per edge.
    frohprojblk.iframefroh = 2;
    frohprojblk.incsmcfroh = 90;
    frohprojblk.incgtcfroh = 90;
    frohrep();
    EXPECT_EQ(parse_trace(trace()).lines.size(), 1u + 3u + 6u + 6u);
    // Option 0 with ticks: the ticks alone, no labels.
    frohprojblk.iframefroh = 0;
    frohprojblk.incsmcfroh = 10;
    frohrep();
    const auto t = parse_trace(trace());
    EXPECT_EQ(t.lines.size(), 30u);
    EXPECT_TRUE(t.texts.empty());
    // Another projection: three edge arcs of 361 points.
    int p = 5;
    sfrohproj(p, 1);
    out();
    frohprojblk.iframefroh = 1;
    frohprojblk.lsmcfroh = false;
    frohprojblk.ltickfroh = false;
    frohrep();
    const auto e = parse_trace(trace());
    ASSERT_EQ(e.lines.size(), 3u);
    for (const auto& l : e.lines) EXPECT_EQ(l.size(), 361u);
}

}  // namespace
}  // namespace vok

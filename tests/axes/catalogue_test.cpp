/*
 * Checks the axis catalogue and the 2-D box on the AxesTest fixture: the start-up defaults, the
 * check of the annotation increment, the link between user space and annotation, label lengths,
 * axis numbers outside the catalogue, the scripted menus, and box drawing on the recording device.
 * Each test sets values through the setters, then reads the catalogue blocks axisblk7a and
 * axisblk7b directly. It reads console text with out() and device commands with trace(); each
 * returns only what was produced since its last call, so a test can check one step at a time.
 */
#include "axes/catalogue.hpp"

#include <gtest/gtest.h>

#include "axes/box.hpp"
#include "axes_fixture.hpp"
#include "console/fmt.hpp"
#include "math/angles.hpp"

namespace vok::test {
namespace {

using Catalogue = AxesTest;

// Axes 1 and 2 are both generic 0..10 axes with increment 5 and 5 subintervals, and axes 3 to 15
// each have their own row below. Once all the defaults are checked, the mode 3 and mode 7 calls
// must print nothing.
TEST_F(Catalogue, DefaultsAfterStartUp) {
    const Axisblk7a& a = axisblk7a;
    for (int i : {1, 2}) {
        // Catalogue labels are held at a fixed width of 30 and padded with blanks, so the expected
        // text is padded to match.
        EXPECT_EQ(axisblk7b.walab(i).view(), pad("Generic 0-10 axis", 30));
        EXPECT_FLOAT_EQ(a.usa2(i), 10.0f);
        EXPECT_FLOAT_EQ(a.waud(i), 5.0f);
        EXPECT_EQ(a.nasubint(i), 5);
    }
    // One catalogue axis: its number, label, user bounds u1..u2, annotation bounds w1..w2,
    // increment wd, digit count nd, subinterval count ns and nlabintk value nl.
    struct Row {
        int n;
        const char* label;
        float u1, u2, w1, w2, wd;
        int nd, ns, nl;
    } rows[] = {
        {3, "Fault nb", 0, 50, 0, 50, 5, 0, 5, 2},
        {4, "Stress tensor nb", 0, 50, 0, 50, 5, 0, 5, 2},
        {5, "r0 = (s1-s2)/(s1-s3)", 0, 1, 0, 1, 0.5f, 1, 5, 1},
        {6, "s0", 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 1, 0, 1},
        {7, "Angular Error", 0, 180, 0, 180, 30, 0, 3, 1},
        {8, "Rake", -180, 180, -180, 180, 30, 0, 3, 1},
        {9, "Strike mod[180]", 0, anglerad.pir, 0, 180, 30, 0, 3, 1},
        {10, "Strike", 0, anglerad.pi2pr, 0, 360, 30, 0, 3, 1},
        {11, "Dip", 0, anglerad.pi2r, 0, 90, 30, 0, 3, 1},
        {12, "Rake", -anglerad.pir, anglerad.pir, -180, 180, 30, 0, 3, 1},
        {13, "X-Longitude (Deg)", -180, 180, -180, 180, 30, 0, 3, 1},
        {14, "Y-Latitude (Deg)", -90, 90, -90, 90, 30, 0, 3, 1},
        {15, "Z-Depth (km)", 0, 700, 0, 700, 50, 0, 5, 2},
    };
    // Each failure message carries the axis number, so a failing row can be found in the table.
    for (const auto& r : rows) {
        EXPECT_EQ(axisblk7b.walab(r.n).view(), pad(r.label, 30)) << r.n;
        EXPECT_EQ(a.usa1(r.n), r.u1) << r.n;
        EXPECT_EQ(a.usa2(r.n), r.u2) << r.n;
        EXPECT_EQ(a.wau1(r.n), r.w1) << r.n;
        EXPECT_EQ(a.wau2(r.n), r.w2) << r.n;
        EXPECT_EQ(a.waud(r.n), r.wd) << r.n;
        // Every catalogue axis shares the annotation size 0.5, link type 0 and scaling 1, so these
        // values are not in the table.
        EXPECT_EQ(a.walas(r.n), 0.5f);
        EXPECT_EQ(a.nawdig(r.n), r.nd);
        EXPECT_EQ(a.nasubint(r.n), r.ns);
        EXPECT_EQ(a.nlabintk(r.n), r.nl);
        EXPECT_EQ(a.iuswdtyp(r.n), 0);
        EXPECT_EQ(a.waous(r.n), 1.0f);
    }
    EXPECT_EQ(a.ixaxbox(1), 0);  // the box waits for its first reset
    svokaxis(3);
    snaxis(7);
    EXPECT_EQ(out(), "");
}

// Each case gives annotation bounds, a typed increment, the increment expected after the check,
// and whether a warning is printed. Over 0..10 a zero increment becomes 5, and an increment
// against the direction changes sign: 10..0 with 5 gives -5, and 0..10 with -2.5 gives 2.5. With
// equal bounds 4..4, any nonzero increment is kept and zero becomes 1.
TEST_F(Catalogue, IncrementCheckCorrectsOnce) {
    struct Case {
        float w1, w2, wd, want;
        bool warned;
    } cases[] = {
        {0, 10, 0, 5, true}, {10, 0, 5, -5, true},  {0, 10, -2.5f, 2.5f, true},
        {4, 4, 1, 1, false}, {4, 4, -1, -1, false}, {4, 4, 0, 1, true},  // no correction settles: 1
    };
    // Each case stores axis 7 with user bounds 0..1. The corrected increment must reach both the
    // caller's wd and the catalogue.
    for (const auto& c : cases) {
        float u1 = 0, u2 = 1, w1 = c.w1, w2 = c.w2, wd = c.wd, ws = 0.5f;
        int nd = 0, ns = 1, nl = 1;
        std::string lab = "x";
        // The last two arguments are the axis number (7) and the mode (1).
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 7, 1);
        EXPECT_EQ(wd, c.want) << c.w1 << " " << c.w2 << " " << c.wd;
        EXPECT_EQ(axisblk7a.waud(7), c.want);
        // Each correction prints exactly one warning, and an accepted increment prints none.
        EXPECT_EQ(count(out(), "Inconsistent annotation increment:"), c.warned ? 1 : 0);
    }
}

// Link type 2 with scaling 2 on axis 3 makes the user bounds derive from the annotation bounds,
// but only when the axis is stored again.
TEST_F(Catalogue, LinksLabelsAndBadAxisNumbers) {
    int t = 2;
    float s = 2.0f;
    s1axuswdtyp(t, s, 3, 1);
    EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 50.0f);  // unchanged until the axis is stored again
    float u1 = 0, u2 = 0, w1 = 0, w2 = 10, wd = 5, ws = 0.5f;
    int nd = 0, ns = 1, nl = 1;
    std::string lab(35, ' ');
    // The annotation 0..10 under scaling 2 gives usa2 = 10 / 2 = 5. The caller's u1 and u2 are
    // ignored here.
    s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 3, 1);
    EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 5.0f);
    EXPECT_FLOAT_EQ(u2, 0.0f);                          // the caller's copy is not derived
    s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 3, 1);  // the second form stores type 2 like type 0
    // The user bound the caller passed (0) is stored as it is.
    EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 0.0f);

    t = 0;
    s = 0.0f;  // a zero scaling is never stored
    s1axuswdtyp(t, s, 4, 1);
    // The refused zero scaling leaves the default of 1 in place and prints the reset message.
    EXPECT_FLOAT_EQ(axisblk7a.waous(4), 1.0f);
    EXPECT_NE(out().find("==> RESET SCALING ="), std::string::npos);
    // Type 3 is unknown, so the link type of axis 4 stays 0.
    t = 3;
    s1axuswdtyp(t, s, 4, 1);
    EXPECT_EQ(axisblk7a.iuswdtyp(4), 0);
    EXPECT_NE(out().find("UNKNOWN TYPE"), std::string::npos);

    // The labels are 40, 25 and 35 characters long, each compared with the 30-character catalogue
    // field.
    std::string l40(40, 'a'), l25(25, ' '), l35(35, ' ');
    // Mode 1 stores the 40-character label, and only its first 30 characters fit in the catalogue.
    s1axlabel(l40, 5, 1);
    // Mode 3 hands the stored label back: 30 a's in the 35-character string, and the last 5 stay
    // blank.
    s1axlabel(l35, 5, 3);
    EXPECT_EQ(l35, std::string(30, 'a') + "     ");
    s1axlabel(l25, 5, 3);  // fetched and stored back at its length
    EXPECT_EQ(l25, std::string(25, 'a'));
    // The 25 a's are padded with 5 blanks in the 30-character field.
    EXPECT_EQ(axisblk7b.walab(5).view(), std::string(25, 'a') + "     ");

    // Axis numbers 0 and 16 fall outside 1..15. Each of the three setters prints NO ACTION and
    // leaves the catalogue unchanged. g1axbd then hands back [0, 10] and says so.
    for (int bad : {0, 16}) {
        // A copy of the whole wau2 array, compared element by element after the calls.
        auto before = axisblk7a.wau2;
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, bad, 1);
        s1axuswdtyp(t, s, bad, 1);
        s1axlabel(l35, bad, 1);
        EXPECT_EQ(axisblk7a.wau2.v, before.v);
        std::string o = out();
        EXPECT_EQ(count(o, "===> NO ACTION"), 3);
        // The rejected number is printed right-aligned in a field of 5.
        EXPECT_NE(o.find("trying to set axis nb =" + fmt_i(bad, 5)), std::string::npos);
        float a = -1, b = -1;
        g1axbd(a, b, bad);
        EXPECT_EQ(a, 0.0f);
        EXPECT_EQ(b, 10.0f);
        EXPECT_NE(out().find("===> RETURNING [0, 10]"), std::string::npos);
    }
}

TEST_F(Catalogue, MenuEditsAnAxis) {
    // Axis 3: annotation final value 40, label; an unknown answer; leave.
    keyboard("3\n21\n40\n26\nFaults\n99\n0\n101\n\n");
    // Mode 2 shows the catalogue menu and reads the scripted answers.
    snaxis(2);
    EXPECT_FLOAT_EQ(axisblk7a.wau2(3), 40.0f);
    EXPECT_EQ(axisblk7b.walab(3).view(), pad("Faults", 30));
    std::string o = out();
    // The catalogue listing shows the new label beside axis number 3.
    EXPECT_NE(o.find(" Faults               ............ 3"), std::string::npos);
    // Over this script the whole catalogue body, including its "all axes" item 100, is printed
    // four times.
    EXPECT_EQ(count(o, "Go through all axes.............100"), 4);
}

TEST_F(Catalogue, MenuBodiesFollowTheOutputLevel) {
    // Switching lwito(2) off lowers the output level to 1, and at that level the menu bodies are
    // printed differently.
    iocom.lwito(2) = false;
    // One 99 leaves the catalogue and the other leaves the label menu.
    keyboard("99\n99\n");
    snaxis(2);
    std::string lab(35, ' ');
    s1axlabel(lab, 1, 2);
    std::string o = out();
    EXPECT_EQ(count(o, "Go through all axes"), 0);                  // catalogue: head and prompt only
    EXPECT_EQ(count(o, "axis label ......................26"), 1);  // the label menu in full
}

TEST_F(Catalogue, LinkMenuResetsAZeroScalingAndLinksTheAxis) {
    // Axis 5 through the catalogue in mode 12: link menu first (type 2,
    // scaling 0, then 0.5 after the reset), then the axis set-up.
    keyboard("5\n10\n2\n20\n0\n\n20\n0.5\n99\n99\n99\n");
    // Mode 12 goes through the link menu before the axis set-up.
    snaxis(12);
    std::string o = out();
    // The zero scaling is refused once, and the next answer, 0.5, is kept.
    EXPECT_EQ(count(o, "==> RESET SCALING ="), 1);
    EXPECT_EQ(axisblk7a.iuswdtyp(5), 2);
    EXPECT_FLOAT_EQ(axisblk7a.waous(5), 0.5f);
    EXPECT_FLOAT_EQ(axisblk7a.usa2(5), 2.0f);  // annotation 0..1 over a scaling of 0.5
}

// The legacy dialog takes the typed increment 0 as it is, without the correction s1axis1 would
// apply.
TEST_F(Catalogue, LegacyDialogKeepsWhatIsTyped) {
    float u1 = 0, u2 = 1, w1 = 0, w2 = 1, wd = 0.5f, ws = 0.5f;
    std::string lab = "abcde";
    int nd = 1, nt = 3;
    // Item 22 is the increment, as the menu line checked below shows; it is answered with 0.
    keyboard("22\n0\n3\n99\n");
    m1baxis(u1, u2, w1, w2, wd, ws, lab, nd, nt);
    EXPECT_EQ(wd, 0.0f);
    std::string o = out();
    // The menu echoes the current label and the typed increment 0.000.
    EXPECT_NE(o.find("axis label ......................26      abcde"), std::string::npos);
    EXPECT_NE(o.find("increment .......................22    0.000"), std::string::npos);
}

// ---- the box -------------------------------------------------------------

using Box = AxesTest;

// In mode 5, box 1 is initialised to its defaults: x axis 1, y axis 2, and the label "Generic box"
// padded to 25.
TEST_F(Box, SetUpChecksAndDefaults) {
    int ix = 0, iy = 0, bl = 0, br = 0, bb = 0, bt = 0, clip = 0, mark = 0;
    std::string lab(25, ' ');
    // The last two arguments are the box number (1) and the mode (5).
    s1bx2d(ix, iy, bl, br, bb, bt, clip, mark, lab, 1, 5);
    EXPECT_EQ(axisblk7a.ixaxbox(1), 1);
    EXPECT_EQ(axisblk7a.iyaxbox(1), 2);
    EXPECT_EQ(axisblk7a.ibborder(2, 2, 1), 1);
    EXPECT_EQ(axisblk7b.wblab(1).view(), pad("Generic box", 25));
    EXPECT_NE(out().find("INITIALIZING BOX NB    1"), std::string::npos);

    ix = 0;
    iy = 16;
    bl = 1;
    br = bb = bt = 0;
    // Axis numbers 0 and 16 are outside the catalogue, so each is reset (to 1 and 2) and a message
    // is printed for each.
    s1bx2d(ix, iy, bl, br, bb, bt, clip, mark, lab, 1, 1);
    std::string o = out();
    EXPECT_NE(o.find("===> RESET axis nb =    1"), std::string::npos);
    EXPECT_NE(o.find("===> RESET axis nb =    2"), std::string::npos);
    EXPECT_EQ(axisblk7a.ibborder(2, 1, 1), 0);

    // Box 2 is not in the catalogue. Set-up, axis choice and drawing each print NO ACTION, and
    // nothing reaches the device.
    s1bx2d(ix, iy, bl, br, bb, bt, clip, mark, lab, 2, 1);
    s1bx2ax(ix, iy, 2, 1);
    d1bx2d(2);
    EXPECT_EQ(count(out(), "===> NO ACTION"), 3);
    EXPECT_EQ(trace(), "");
}

TEST_F(Box, MenuBoundsItsAnswers) {
    int ix = 1, iy = 2, bl = 1, br = 1, bb = 1, bt = 1, clip = 0, mark = 0;
    std::string lab(25, ' ');
    // Scripted answers for items 30, 40 and 20; the values kept are border 4, clip 1 and y axis
    // 15.
    keyboard("30\n6\n\n0\n\n4\n40\n1\n20\n15\n99\n");
    s1bx2d(ix, iy, bl, br, bb, bt, clip, mark, lab, 1, 0);
    EXPECT_EQ(axisblk7a.ibborder(1, 1, 1), 4);
    EXPECT_EQ(axisblk7a.iclipbox(1), 1);
    EXPECT_EQ(axisblk7a.iyaxbox(1), 15);
    EXPECT_NE(out().find("Z-Depth (km)"), std::string::npos);  // the list of axes before the question
}

TEST_F(Box, DrawsTheChosenAxesOverTheirUserRanges) {
    d1bx2d(1);  // never set up: axes 1 and 2, four annotated sides
    auto p = polylines(trace());
    // Axes 1 and 2 run 0..10 in user units equal to centimetres, at 10 pixels per cm. So the top
    // side runs from (0,100) to (100,100).
    EXPECT_EQ(p.front(), (Poly{{0, 100}, {100, 100}}));
    EXPECT_GT(p.size(), 4u);
    EXPECT_EQ(out(), "");

    // Box 1 now uses axis 3 for x and axis 15 for y, and only the left side is annotated (bl = 1).
    int ix = 3, iy = 15;
    s1bx2ax(ix, iy, 1, 1);
    int bl = 1, br = 0, bb = 0, bt = 0, clip = 0, mark = 0;
    std::string lab(25, ' ');
    s1bx2d(ix, iy, bl, br, bb, bt, clip, mark, lab, 1, 1);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The bounds of each chosen axis are fetched: 0..50 for axis 3 and 0..700 for axis 15.
    g1axbd(x1, x2, 3);
    g1axbd(y1, y2, 15);
    EXPECT_FLOAT_EQ(x2, 50.0f);
    EXPECT_FLOAT_EQ(y2, 700.0f);
    float cx = 2, cy = 2, lx = 10, ly = 10;
    int iso = 0;
    // Maps the user window 0..50 by 0..700 onto a 10 by 10 cm area whose origin is at (2,2) cm. In
    // pixels the box then spans 20..120 on each axis.
    sus2cm3(cx, cy, lx, ly, x1, x2, y1, y2, iso, 1);
    // Discards the trace of the set-up, so that only the drawing is parsed.
    trace();
    d1bx2d(1);
    std::string t = trace();
    auto tx = texts(t);
    ASSERT_FALSE(tx.empty());
    // The first text drawn is the annotation at the start value 0.
    EXPECT_EQ(tx.front().s, "0");
    // The side's title, broken at its blank beside the numbers.
    ASSERT_GE(tx.size(), 2u);
    EXPECT_EQ(tx[tx.size() - 2].s + " " + tx.back().s, "Z-Depth (km)");
    // The top side has no annotation and lies at y = (2 + 10) cm × 10 = 120 pixels.
    EXPECT_EQ(polylines(t).front(), (Poly{{20, 120}, {120, 120}}));  // the plain top side
}

}  // namespace
}  // namespace vok::test

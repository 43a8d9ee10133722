/*
 * Tests the step that turns the principal stress axes of each tensor into a vertical-axis index, a
 * Shmax azimuth and a quality flag against a minimum plunge. Some tests call siap2sv2 directly on
 * angle arrays, and one prints the listing of shallow tensors with writepbsv2. Others go through
 * the stt2shv menu on a type-250 tensor set held in sttblk1, driven by scripted keys. The type id,
 * the stored columns, the shsvpar settings and the captured console show the results.
 */
#include "tensordisplay/shsv.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "math/angles.hpp"
#include "tensordisplay/blocks.hpp"
#include "tensors/blocks.hpp"
#include "tensors/stt_fixture.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

using test::count;

bool has(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

// Azimuth and plunge of S1, S2, S3 in degrees.
struct Axes {
    float a1, p1, a2, p2, a3, p3;
};

// Each test starts from a reset display state on top of the tensor fixture, so shsvpar and sttblk1
// carry nothing over between tests.
class ShsvTest : public test::TensorTest {
  protected:
    void SetUp() override {
        TensorTest::SetUp();
        tensordisplay_reset();
    }
    // siap2sv2 on tensors given in degrees, minimum plunge plmin degrees.
    void compute(const std::vector<Axes>& t, float plmin = 70.0f) {
        const std::size_t n = t.size();
        az1.assign(n, 0), pl1.assign(n, 0), az2.assign(n, 0), pl2.assign(n, 0), az3.assign(n, 0), pl3.assign(n, 0);
        // The -1 prefills show whether siap2sv2 wrote each slot, because a valid result is never
        // negative.
        azsh.assign(n, -1.0f), isv.assign(n, -1), ivql.assign(n, -1);
        for (std::size_t i = 0; i < n; ++i) {
            az1[i] = rad(t[i].a1), pl1[i] = rad(t[i].p1), az2[i] = rad(t[i].a2);
            pl2[i] = rad(t[i].p2), az3[i] = rad(t[i].a3), pl3[i] = rad(t[i].p3);
        }
        siap2sv2(azsh.data(), isv.data(), ivql.data(), az1.data(), pl1.data(), az2.data(), pl2.data(), az3.data(),
                 pl3.data(), rad(plmin), static_cast<int>(n));
    }
    // A tensor set of type 250 with the given axes (r0 0.5).
    static void tensor_set(const std::vector<Axes>& t) {
        int id = 250;
        // Sets up the empty type-250 layout without a dialog; the later ASSERT on 260 shows that
        // the menu extends this type.
        stttype(id, 1);
        Sttblk1& b = sttblk1;
        int i = 0;
        for (const Axes& x : t) {
            ++i;
            const float v[6] = {x.a1, x.p1, x.a2, x.p2, x.a3, x.p3};
            for (int k = 1; k <= 3; ++k) {
                b.rstt(i, b.jsttacol(b.ivazstt(k))) = rad(v[2 * k - 2]);
                b.rstt(i, b.jsttacol(b.ivplstt(k))) = rad(v[2 * k - 1]);
            }
            b.rstt(i, b.jsttacol(b.ivr0)) = 0.5f;
        }
        b.nstt = i;
    }
    // Reads the id of the current type, which is how the tests see whether the Sh-Sv columns were
    // added.
    static int type_id() { return sttblk1.idtypstt(sttblk1.itypstt); }
    static float azsh_deg(int i) { return deg(sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivazsh))); }
    static int isv_of(int i) { return sttblk1.istt(i, sttblk1.jsttacol(sttblk1.ivisv)); }
    static int ivql_of(int i) { return sttblk1.istt(i, sttblk1.jsttacol(sttblk1.ivvql)); }

    std::vector<float> az1, pl1, az2, pl2, az3, pl3, azsh;
    std::vector<int> isv, ivql;
};

// Andersonian tensors, then oblique ones: the vertical axis, the Shmax
// azimuth (degrees in [0, 180)) and the quality against 70 degrees.
TEST_F(ShsvTest, VerticalAxisAndShmaxAzimuth) {
    const struct {
        const char* what;
        Axes t;
        int isv, ivql;
        float azsh;
    } cases[] = {
        {"S1 vertical, normal: Shmax along S2", {0, 90, 30, 0, 120, 0}, 1, 1, 30},
        {"S3 vertical, reverse: Shmax along S1", {30, 0, 120, 0, 0, 90}, 3, 1, 30},
        {"S2 vertical, strike-slip: Shmax along S1", {30, 0, 0, 90, 120, 0}, 2, 1, 30},
        {"S3 vertical, S2 shallower than S1: S2 + 90", {20, 10, 110, 5, 260, 78.8f}, 3, 1, 20},
        {"S2 vertical, S3 shallower than S1: S3 + 90", {200, 10, 20, 78, 110, 5}, 2, 1, 20},
        {"Shmax azimuth 350 gives 170", {350, 0, 80, 0, 0, 90}, 3, 1, 170},
        {"upward plunges compared by their size", {170, -80, 260, 0, 350, -10}, 1, 1, 80},
        {"steepest exactly 70: vertical enough", {0, 70, 90, 0, 180, 20}, 1, 1, 90},
        {"steepest 69.9: too shallow", {0, 69.9f, 90, 0, 180, 20.1f}, 1, 0, 90},
        {"oblique", {110, 45, 222.2f, 20.7f, 329.2f, 37.8f}, 1, 0, 42.2f},
        {"all horizontal: no vertical axis", {0, 0, 90, 0, 45, 0}, 0, 0, 0},
    };
    std::vector<Axes> t;
    for (const auto& c : cases) t.push_back(c.t);
    compute(t);
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Tolerance 1e-3 degrees is needed because the azimuth makes a round trip through radians
        // in float.
        EXPECT_EQ(isv[i], cases[i].isv);
        EXPECT_EQ(ivql[i], cases[i].ivql);
        EXPECT_NEAR(deg(azsh[i]), cases[i].azsh, 1e-3f);
        EXPECT_GE(azsh[i], 0.0f);
        // Azimuths are folded into [0, pi), so 350 degrees comes back as 170.
        EXPECT_LT(azsh[i], anglerad.pir);
    }
    // Valid input must print nothing: siap2sv2 writes messages only for bad angles.
    EXPECT_EQ(out(), "");
    compute(t, 0.0f);  // a minimum of 0: every tensor is vertical enough
    for (int q : ivql) EXPECT_EQ(q, 1);
}

// A plunge beyond 90 degrees is reported and taken as 90; a tensor with an
// angle that is not a number gets the marker, not the values of the tensor
// before it.
TEST_F(ShsvTest, BadAnglesAreReportedAndMarked) {
    // The first tensor has S3 plunging 95 degrees. The second tensor is valid and sits before the
    // NaN ones, so any leftover values from it would show up in them.
    compute({{30, 0, 120, 0, 0, 95}, {0, 90, 30, 0, 120, 0}, {0, NAN, 30, 0, 120, 0}, {0, 90, NAN, 0, 120, 0}});
    const std::string o = out();
    EXPECT_EQ(isv[0], 3);
    EXPECT_NEAR(deg(azsh[0]), 30.0f, 1e-3f);
    EXPECT_TRUE(has(o, " Out of range plunge for\n iSi     =          3\n data nb =          1\n")) << o;
    // Indices 2 and 3 are the NaN tensors. Both get the all-zero marker, while tensor 1 is still
    // computed with its plunge clamped to 90.
    for (std::size_t i : {2u, 3u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(isv[i], 0);
        EXPECT_EQ(ivql[i], 0);
        EXPECT_EQ(azsh[i], 0.0f);
    }
    EXPECT_EQ(count(o, " Out of range value\n"), 2) << o;
    // Data number 4 is the second NaN tensor, counted from 1 in the messages.
    EXPECT_TRUE(has(o, " data nb =          4\n")) << o;
}

TEST_F(ShsvTest, ListingOfShallowVerticalAxes) {
    // Only the second tensor (45 degree steepest plunge, ivql 0) is listed, and its upward S3
    // plunge is printed with its sign unchanged.
    compute({{0, 90, 30, 0, 120, 0}, {110, 45, 222.2f, 20.7f, 329.2f, -37.8f}});
    writepbsv2(azsh.data(), isv.data(), ivql.data(), az1.data(), pl1.data(), az2.data(), pl2.data(), az3.data(),
               pl3.data(), 2, kUnitConsole);
    // Each row of dashes is 74 characters plus a leading space, framing the header.
    const std::string rule = " " + std::string(74, '-') + "\n";
    EXPECT_EQ(out(), rule + " data nb|isv| azshmax| azim.S1|plung.S1| azim.S2|plung.S2| azim.S3|plung.S3\n" + rule +
                         "       2|  1|    42.2|   110.0|    45.0|   222.2|    20.7|   329.2|   -37.8\n");
}

TEST_F(ShsvTest, EmptySetIsRefused) {
    // The 99 would leave the menu if one appeared, but an empty set stops the command before the
    // choice prompt.
    keyboard("99\n");
    stt2shv(0);
    const std::string o = out();
    EXPECT_TRUE(has(o, " Number of saved tensors =      0\n ==> CANNOT PROCEED\n ==> EXITING\n")) << o;
    EXPECT_FALSE(has(o, "your choice"));
}

// Computing extends 250 to 260 and lists the shallow tensor; a second run
// asks first, and a no keeps the columns; the minimum refuses 95.
TEST_F(ShsvTest, MenuExtendsTheTypeAndAsksBeforeOverwriting) {
    // The first tensor is Andersonian with S1 vertical; the second is oblique, so only the second
    // falls below the 70 degree minimum.
    tensor_set({{0, 90, 30, 0, 120, 0}, {110, 45, 222.2f, 20.7f, 329.2f, 37.8f}});
    // Key 100 computes on the current set and 99 leaves the menu.
    keyboard("100\n99\n");
    stt2shv(0);
    std::string o = out();
    ASSERT_EQ(type_id(), 260) << o;
    EXPECT_NEAR(azsh_deg(1), 30.0f, 1e-3f);
    EXPECT_EQ(isv_of(1), 1);
    EXPECT_EQ(ivql_of(1), 1);
    EXPECT_NEAR(azsh_deg(2), 42.2f, 1e-3f);
    EXPECT_EQ(ivql_of(2), 0);
    EXPECT_TRUE(has(o, " nb of projected data =      2\n")) << o;
    EXPECT_TRUE(has(o, "\n       2|  1|    42.2|")) << o;
    // The vertical first tensor must not appear in the shallow listing.
    EXPECT_FALSE(has(o, "\n       1|  1|")) << o;

    sttblk1.istt(1, sttblk1.jsttacol(sttblk1.ivisv)) = 7;  // a value the no must keep
    // In order, the script: refuses the first overwrite; sets the minimum, where 95 is rejected
    // and 80 kept; answers no on the listing switch; then computes again after a yes and leaves.
    keyboard("100\nn\n50\n95\n80\n51\nn\n100\ny\n99\n");
    stt2shv(0);
    o = out();
    EXPECT_TRUE(has(o, " Sh-Sv ALREADY COMPUTED\n => CALCULATION WILL OVERWRITE THEM\n")) << o;
    EXPECT_TRUE(has(o, " ==> NO ACTION\n")) << o;
    EXPECT_EQ(count(o, " nb of projected data"), 1) << o;  // only after the yes
    EXPECT_EQ(type_id(), 260);
    EXPECT_FLOAT_EQ(shsvpar.plsvmin, 80.0f);
    EXPECT_FALSE(shsvpar.llistlowpl);
    EXPECT_EQ(isv_of(1), 1);  // recomputed after the yes
    EXPECT_EQ(ivql_of(1), 1);
    EXPECT_FALSE(has(o, "data with plunge lower"));  // listing switched off
}

TEST_F(ShsvTest, StartUpSetsTheDefaults) {
    shsvpar.plsvmin = 10.0f;
    shsvpar.llistlowpl = false;
    // Start-up mode 5 must overwrite the 10 and false set above with the defaults: 70 degrees
    // (also stored in radians) and listing on.
    stt2shv(5);
    EXPECT_TRUE(has(out(), " INITIALIZING S1,2,3 -> SH,h,v\n Sv plunge threshold =     70.000\n"));
    EXPECT_FLOAT_EQ(shsvpar.plsvmin, 70.0f);
    EXPECT_FLOAT_EQ(shsvpar.plsvminr, rad(70.0f));
    EXPECT_TRUE(shsvpar.llistlowpl);
}

}  // namespace
}  // namespace vok

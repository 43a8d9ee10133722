/*
 * Checks sttonfs2, which scores fault-slip data against stress tensors and writes the results into
 * slots: per datum and plane, the angle between slip and resolved shear, the shear and normal
 * stress, the predicted rake and an r0 match; per datum, the misfit kftm; per tensor, a global
 * misfit in its FTM column. Each test builds data with set_datum or turned_slip and tensors with
 * set_tensor, then sets the inversion parameters with params. It then calls sttonfs2 over a tensor
 * range and mode, and reads the slots and the drained output text. Further tests compare the
 * evaluation with the step-by-step sttonfs_ref, the fsxstt_current stamps, a threaded runner and
 * QuickMisfit.
 */
#include "misfit/sttonfs.hpp"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "misfit/misfit_fixture.hpp"
#include "misfit/reference.hpp"

namespace vok {
namespace {

using test::count;
using test::Vec;

// No angle in [0, 180] and no stress of these data reaches 999, so any slot still holding it was
// not written.
constexpr float kSentinel = 999.0f;

class SttonfsTest : public test::MisfitTest {
  protected:
    void SetUp() override {
        // The base reset runs first so that tensor_layout builds on a fresh state.
        MisfitTest::SetUp();
        test::tensor_layout();
    }
    // Plane of normal (1, 0, 1) whose slip is turned by theta degrees from
    // the up-dip direction (1, 0, -1) toward East: under S1 = North, S2 =
    // East and r0 = 0.5 the shear stress lies up-dip, so theta is the angle
    // between shear and slip.
    static void turned_slip(int i, int p, double theta) {
        // Degrees to radians; c weighs the up-dip part and s the East part.
        const double c = std::cos(theta * M_PI / 180.0), s = std::sin(theta * M_PI / 180.0);
        // The slip c(1, 0, -1)/√2 + s(0, 1, 0) has length c²/2 + s² + c²/2 = 1. It stays normal to
        // (1, 0, 1) for every theta, so theta = 0 gives up-dip slip and theta = 90 gives East.
        set_datum(i, p, {c / std::sqrt(2.0), s, -c / std::sqrt(2.0)}, {1, 0, 1});
    }
    // One-plane data whose angles under tensor slots 1..nt (S1 North, r0 0.5) are the given ones.
    static void data_with_angles(std::initializer_list<double> angles, int nt = 1) {
        // One plane per datum, so the per-datum misfit is the plane-1 angle.
        test::fault_layout(static_cast<int>(angles.size()), 1, false);
        int i = 0;
        // Data are numbered from 1, hence the pre-increment.
        for (double a : angles) turned_slip(++i, 1, a);
        // Every tensor slot 1..nt gets r0 0.5, so each tensor sees the same angles.
        for (int t = 1; t <= nt; ++t) set_tensor(t, 0.5);
    }
    // Marks every result slot of tensor t for data 1..ndata, so a test can tell written slots from
    // untouched ones.
    static void fill_tensor_slots(int t, int ndata) {
        for (int i = 1; i <= ndata; ++i)
            for (int k = 1; k <= kNSlotFsxStt; ++k) slot(i, t, k) = kSentinel;
    }
};

// Direction of the shear stress on the plane of normal n under S1 North,
// S2 East, S3 Down and the given r0: the traction less its normal part.
Vec shear_direction(double r0, Vec n) {
    // Unit normal first, so that s below is the normal stress itself.
    n = test::unit(n);
    // Traction under principal values 1, 1 - r0 and 0 along North, East and Down.
    const Vec t{n.x, (1.0 - r0) * n.y, 0.0};
    // Normal stress. For n = (1, 1, 1)/√3 and r0 = 0.3 it is 1/3 + 0.7/3 = 0.566667, the sign
    // value of the r0 = 0.3 cases below.
    const double s = t.x * n.x + t.y * n.y + t.z * n.z;
    // Shear direction. For n = (1, 1, 1)/√3 and r0 = 0.5 it is (0.289, 0, -0.289) before scaling,
    // which is (1, 0, -1)/√2.
    return test::unit({t.x - s * n.x, t.y - s * n.y, t.z - s * n.z});
}

TEST_F(SttonfsTest, WorkedTensorFaultPairs) {
    // One datum paired with one tensor, with the values expected in each result slot.
    struct Case {
        const char* what;
        double r0;
        Vec e1, e3;
        double rake;
        // tau is the shear magnitude and sign the normal stress. Under r0 0.5 on plane (1, 0, 1),
        // the traction is (0.707, 0, 0), its normal part is 0.5 and the remaining shear is also
        // 0.5.
        float angle, tau, sign, prake, r0match;  // degrees for the angles
    };
    // Shared normal of the r0 = 0.3 cases. Their tau is √(0.4967 - 0.5667²) = 0.418994.
    const Vec n{1, 1, 1};
    // Used as slip, this gives an angle of 0 and an r0 match equal to the tensor's own r0.
    const Vec s03 = shear_direction(0.3, n);
    const Case cases[] = {
        {"slip along the shear", 0.5, {1, 0, -1}, {1, 0, 1}, 30, 0.0f, 0.5f, 0.5f, 30.0f, -0.08f},
        {"slip 60 degrees off",
         0.5,
         {0.3535534, 0.8660254, -0.3535534},
         {1, 0, 1},
         30,
         60.0f,
         0.5f,
         0.5f,
         90.0f,
         -0.08f},
        {"slip against the shear", 0.5, {-1, 0, 1}, {1, 0, 1}, 30, 180.0f, 0.5f, 0.5f, -150.0f, -0.09f},
        {"r0 of the tensor found again", 0.3, s03, n, -45, 0.0f, 0.418994f, 0.566667f, -45.0f, 0.3f},
        {"match above 1", 0.3, shear_direction(1.5, n), n, -45, 62.110517f, 0.418994f, 0.566667f, -107.110517f, 1.08f},
        {"match below 0", 0.3, shear_direction(-0.5, n), n, -45, 36.102693f, 0.418994f, 0.566667f, -8.897307f, -0.08f},
        {"match against the slip", 0.3, {-s03.x, -s03.y, -s03.z}, n, -45, 180.0f, 0.418994f, 0.566667f, 135.0f, -0.09f},
        {"no shear on a principal plane", 0.4, {1, 0, 0}, {0, 0, 1}, 10, 0.0f, 0.0f, 0.0f, 0.0f, -0.08f},
    };
    // Case k is both datum k and tensor k, so only the diagonal slot(k, k, ...) is checked.
    const int n_cases = static_cast<int>(std::size(cases));
    test::fault_layout(n_cases, 1, false);
    for (int k = 1; k <= n_cases; ++k) {
        // Frame (e1, e3) and rake of the case.
        set_datum(k, 1, cases[k - 1].e1, cases[k - 1].e3, cases[k - 1].rake);
        set_tensor(k, cases[k - 1].r0);
    }
    // A 100% share: every datum counts toward the global misfit.
    params(100.0f);
    // Mode 4 writes every slot kind, as the mode table of a later test shows.
    sttonfs2(1, n_cases, 4);
    EXPECT_EQ(out(), "");
    const Fsxsttblk& x = fsxsttblk;
    for (int k = 1; k <= n_cases; ++k) {
        const Case& c = cases[k - 1];
        // Names the failing case in the test output.
        SCOPED_TRACE(c.what);
        // Near 0 and 180 degrees single precision resolves the angle to about 0.02 degrees.
        EXPECT_NEAR(slot(k, k, x.kdrake(1)), c.angle, 0.03f);
        EXPECT_NEAR(slot(k, k, x.ktau(1)), c.tau, 1e-5f);
        EXPECT_NEAR(slot(k, k, x.ksign(1)), c.sign, 1e-5f);
        // The predicted rake is stored in radians. It differs from the datum rake by the angle and
        // is wrapped into (-180, 180]: 30 + 180 = 210 becomes -150.
        EXPECT_NEAR(slot(k, k, x.kprake(1)) * 180.0 / M_PI, c.prake, 0.03);
        EXPECT_NEAR(slot(k, k, x.kr0match(1)), c.r0match, 1e-4f);
        // With a single plane the per-datum misfit equals the angle.
        EXPECT_NEAR(slot(k, k, x.kftm), c.angle, 0.03f);
    }
}

TEST_F(SttonfsTest, PlaneChoicesOnTwoPlaneData) {
    // Slip angles of plane 1 and plane 2 for each of three data.
    const double angles[3][2] = {{30, 150}, {120, 60}, {0, 90}};
    test::fault_layout(3, 2, false);
    for (int i = 1; i <= 3; ++i)
        for (int p = 1; p <= 2; ++p) turned_slip(i, p, angles[i - 1][p - 1]);
    set_tensor(1, 0.5);
    struct Case {
        int ifp;
        float ftm[3];
    };
    // Plane choice 1 takes plane 1 and 2 takes plane 2. Choice 3 takes the mean, (30 + 150)/2 =
    // 90. Choice 4 takes the smaller, min(0, 90) = 0.
    const Case cases[] = {{1, {30, 120, 0}}, {2, {150, 60, 90}}, {3, {90, 90, 45}}, {4, {30, 60, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ifp);
        params(100.0f, c.ifp);
        // Mode 2 computes both planes whatever the choice, so only kftm depends on ifp.
        sttonfs2(1, 1, 2);
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(slot(i, 1, fsxsttblk.kftm), c.ftm[i - 1], 1e-3f) << i;
        // With a 100% share the global misfit is the mean of the per-datum ones, e.g. (30 + 60 +
        // 0)/3 = 30 for choice 4.
        EXPECT_NEAR(misfit(1), (c.ftm[0] + c.ftm[1] + c.ftm[2]) / 3.0f, 1e-3f);
    }
}

TEST_F(SttonfsTest, EachModeWritesItsSlotsForThePlanesItComputes) {
    const Fsxsttblk& x = fsxsttblk;
    test::fault_layout(2, 2, false);
    for (int i = 1; i <= 2; ++i) {
        turned_slip(i, 1, 30);
        turned_slip(i, 2, 150);
    }
    set_tensor(1, 0.5);
    struct Case {
        int mode, ifp;
        bool plane1, plane2;  // angle slots written
        // The slot kinds are listed in the order angle, tau, sign, rake, r0 match.
        int written_up_to;    // highest slot kind written: 1 angle, 3 stresses, 4 rake, 5 r0 match
    };
    // Mode 1 computes only the planes the choice uses; modes 0 and 9 act as mode 1 here. Modes 2
    // to 4 compute both planes and add stresses, then rake, then the r0 match.
    const Case cases[] = {{1, 1, true, false, 1}, {1, 2, false, true, 1}, {1, 3, true, true, 1},
                          {0, 4, true, true, 1},  {2, 2, true, true, 3},  {3, 1, true, true, 4},
                          {4, 1, true, true, 5},  {9, 1, true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " plane choice " << c.ifp);
        params(100.0f, c.ifp);
        // Data 1..3 are marked, although nfs is 2.
        fill_tensor_slots(1, 3);
        sttonfs2(1, 1, c.mode);
        for (int p = 1; p <= 2; ++p) {
            const bool computed = p == 1 ? c.plane1 : c.plane2;
            // Slot indices of plane p, in the order the Case counts the kinds.
            const int kinds[] = {x.kdrake(p), x.ktau(p), x.ksign(p), x.kprake(p), x.kr0match(p)};
            for (int kind = 1; kind <= 5; ++kind) {
                const bool written = computed && kind <= c.written_up_to;
                EXPECT_EQ(slot(1, 1, kinds[kind - 1]) != kSentinel, written) << "plane " << p << " kind " << kind;
            }
        }
        // The per-datum misfit is written in every mode.
        EXPECT_NE(slot(2, 1, x.kftm), kSentinel);
        // A datum beyond nfs keeps what was there.
        for (int k = 1; k <= kNSlotFsxStt; ++k) EXPECT_EQ(slot(3, 1, k), kSentinel) << k;
    }
}

TEST_F(SttonfsTest, DataErrorTypes) {
    const Fsxsttblk& x = fsxsttblk;
    // Angles 20, 20 and 120, scored under tensor slot 2.
    data_with_angles({20, 20, 120}, 2);
    // Flags the data as carrying rake ranges.
    fsblk1.lfsflag(4) = true;
    // Ranges are stored in radians: 30, 5 and 0 degrees.
    fsblk1.rfs(1, test::kRangeVar) = static_cast<float>(30 * M_PI / 180);
    fsblk1.rfs(2, test::kRangeVar) = static_cast<float>(5 * M_PI / 180);
    fsblk1.rfs(3, test::kRangeVar) = 0.0f;
    // Type 3 takes the angle less the datum's range, floored at zero. That gives 20 - 30 → 0, 20 -
    // 5 = 15 and 120 - 0 = 120.
    params(100.0f, 1, 3);
    sttonfs2(1, 2, 1);
    EXPECT_NEAR(slot(1, 2, x.kftm), 0.0f, 1e-4f);
    EXPECT_NEAR(slot(2, 2, x.kftm), 15.0f, 1e-3f);
    EXPECT_NEAR(slot(3, 2, x.kftm), 120.0f, 1e-3f);

    // Type 2 maps the 20-degree datum to 0 and the 120-degree one to 180.
    params(100.0f, 1, 2);
    sttonfs2(1, 2, 1);
    EXPECT_EQ(slot(1, 2, x.kftm), 0.0f);
    EXPECT_EQ(slot(3, 2, x.kftm), 180.0f);
    EXPECT_EQ(out(), "");

    // Type 3 on data without rake ranges: one warning per call, the angle stays.
    params(100.0f, 1, 3);
    // Type 3 now lacks the ranges it needs.
    fsblk1.lfsflag(4) = false;
    sttonfs2(1, 2, 1);
    const std::string o = out();
    // The warning is printed once per call, not once per tensor or datum.
    EXPECT_EQ(count(o, "WARNING"), 1);
    EXPECT_NE(o.find(" inversion parameters:\n"
                     " iftm2inva   =    3\n"
                     " ftm type    = rake range difference\n"
                     " with fault data:\n"
                     " Rake range  = F\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" ==>INCORRECT DATA TYPE\n ==>USING STANDARD RAKE ERROR INSTEAD\n"), std::string::npos);
    // The plain angle is used instead.
    EXPECT_NEAR(slot(1, 2, x.kftm), 20.0f, 1e-3f);
    // The stored parameter is not reset, so the next call warns again.
    EXPECT_EQ(fsinvblk.iftm2inva, 3);
}

TEST_F(SttonfsTest, GlobalMisfitOverTheBestExplainedData) {
    struct Case {
        std::initializer_list<double> angles;
        float pc;
        int iglob;
        float global;
    };
    const Case cases[] = {
        {{60, 10, 20}, 100.0f, 1, 30.0f}, {{60, 10, 20}, 66.7f, 1, 15.0f},     {{60, 10, 20}, 66.7f, 2, 20.0f},
        {{60, 10, 20}, 100.0f, 2, 60.0f}, {{10, 50, 10, 10}, 50.0f, 1, 10.0f}, {{60, 10, 20}, 0.0f, 1, 10.0f},
        {{60, 10, 20}, 0.0f, 2, 10.0f},  // no datum left: the best one counts
        {{0, 0, 0}, 100.0f, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pc << "% switch " << c.iglob << " first " << *c.angles.begin());
        data_with_angles(c.angles);
        params(c.pc, 1, 1, c.iglob);
        // -1 marks the rank column so that writing it can be seen.
        for (int i = 1; i <= kMaxFs; ++i) fsblk1.ifs(i, 2) = -1;
        sttonfs2(1, 1, 1);
        EXPECT_NEAR(misfit(1), c.global, 1e-3f);
        // A rank list is written only when fewer data are explained than loaded.
        const bool ranked = fsinvblk.nbdat2exp < fsblk1.nfs;
        EXPECT_EQ(fsblk1.ifs(1, 2) != -1, ranked);
    }
    EXPECT_EQ(out(), "");
    // The rank list is that of the last tensor evaluated: tensor 2, with S1
    // vertical, sees the slips turned the other way, 180 degrees less.
    data_with_angles({60, 10, 20}, 2);
    // A frame with S1 Down and S3 South reverses the shear on these planes. The angles become 120,
    // 170 and 160, and the best two average 140.
    test::store_frame(sttblk1.sgstt.ptr(1, 1, 2), {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
    params(66.7f);
    sttonfs2(1, 2, 1);
    EXPECT_NEAR(misfit(1), 15.0f, 1e-3f);
    EXPECT_NEAR(misfit(2), 140.0f, 1e-3f);
    // Ranked by tensor 2's misfits in ascending order: datum 1 (120), datum 3 (160), datum 2
    // (170).
    EXPECT_EQ(fsblk1.ifs(1, 2), 1);
    EXPECT_EQ(fsblk1.ifs(2, 2), 3);
    EXPECT_EQ(fsblk1.ifs(3, 2), 2);
}

TEST_F(SttonfsTest, ResetsOfTheFirstTensorHoldForTheRest) {
    data_with_angles({60, 10, 20}, 2);
    params(100.0f);
    // More data to explain than the three loaded.
    fsinvblk.nbdat2exp = 5;
    // A global switch outside the values used elsewhere in these tests.
    fsinvblk.iftmg2inva = 3;
    sttonfs2(1, 2, 1);
    const std::string o = out();
    // Each fault is reported once, on the first tensor only.
    EXPECT_EQ(count(o, "ERROR"), 2);
    EXPECT_NE(o.find(" total nb of data =      3\n"
                     " nb of data to invert =      5\n"
                     " ==> reset nb of data to invert =      3\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" global error index =    3\n ==> reset global error index =    1\n"), std::string::npos);
    // The reset values are stored, so tensor 2 is scored under them too.
    EXPECT_EQ(fsinvblk.nbdat2exp, 3);
    EXPECT_EQ(fsinvblk.iftmg2inva, 1);
    // Mean of 60, 10 and 20 over all three data.
    EXPECT_NEAR(misfit(1), 30.0f, 1e-3f);
    EXPECT_NEAR(misfit(2), 30.0f, 1e-3f);
}

TEST_F(SttonfsTest, MisfitVariableNameFollowsTheSetUp) {
    struct Case {
        int ifp;
        float pc;
        const char* name;
    };
    // The name is ftm, the plane choice, a dot and the share to one decimal, with % when below
    // 100, padded to ten characters as in "ftm1.5.0% ".
    const Case cases[] = {{1, 100.0f, "ftm1.100.0"}, {1, 5.0f, "ftm1.5.0% "}, {4, 50.0f, "ftm4.50.0%"}};
    data_with_angles({30, 40});
    // Two planes per datum, which plane choice 4 requires.
    fsblk1.nmultfs = 2;
    for (int i = 1; i <= 2; ++i) turned_slip(i, 2, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params(c.pc, c.ifp);
        sttonfs2(1, 1, 1);
        EXPECT_EQ(misfit_name(), c.name);
    }
    // An empty tensor range names the variable and writes nothing else.
    params(100.0f);
    fill_tensor_slots(1, 2);
    sttblk1.rstt(1, test::kFtmVar) = kSentinel;
    // The range 2..1 is empty, yet the name follows the current parameters.
    sttonfs2(2, 1, 4);
    EXPECT_EQ(misfit_name(), "ftm1.100.0");
    EXPECT_EQ(slot(1, 1, 1), kSentinel);
    EXPECT_EQ(misfit(1), kSentinel);
    EXPECT_EQ(out(), "");
}

TEST_F(SttonfsTest, WhatCannotBeEvaluatedIsRefusedOnEntry) {
    struct Case {
        const char* line;
        // Breaks one input after a valid setup.
        std::function<void()> spoil;
        int i1 = 1, i2 = 1;
    };
    // Each input the evaluation checks before work begins: data flags, counts, tensor range, plane
    // choice against nmultfs, data error type, columns and result slots.
    const Case cases[] = {
        {" NEED FAULT + SLIP DATA\n", [] { fsblk1.lfsflag(1) = false; }},
        {" NEED R0 + AXIS DATA\n", [] { sttblk1.lsttflag(2) = false; }},
        {" NO FAULT DATA TO EVALUATE\n", [] { fsblk1.nfs = 0; }},
        {" first tensor #  =      0\n", [] {}, 0, 3},
        {" last tensor #   =    801\n", [] {}, 799, 801},
        {" ifp2inva      =    5\n", [] { fsinvblk.ifp2inva = 5; }},
        {" ifp2inva      =    2\n with nmultfs =    1\n", [] { fsinvblk.ifp2inva = 2; }},
        {" iftm2inva   =    4\n", [] { fsinvblk.iftm2inva = 4; }},
        {" r0 column        =    0\n", [] { sttblk1.jsttacol(test::kR0Var) = 0; }},
        {" rake column 1    =    0\n", [] { fsblk1.jfsacol(test::kRakeVar1) = 14; }},
        {" result slots set = F\n", [] { fsxsttblk.kftm = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        data_with_angles({30, 40});
        test::tensor_layout();
        params(100.0f);
        c.spoil();
        // A name the evaluation would overwrite if it got past its checks.
        sttblk2.varsttnam(test::kFtmVar) = "unchanged";
        fill_tensor_slots(1, 2);
        sttblk1.rstt(1, test::kFtmVar) = kSentinel;
        // Mode 4 would write every slot kind had the call not been refused.
        sttonfs2(c.i1, c.i2, 4);
        const std::string o = out();
        EXPECT_EQ(count(o, "WARNING"), 1);
        EXPECT_NE(o.find(c.line), std::string::npos) << o;
        EXPECT_NE(o.find(" ===> EXITING WITHOUT ACTION\n"), std::string::npos);
        EXPECT_EQ(sttblk2.varsttnam(test::kFtmVar), "unchanged");
        EXPECT_EQ(misfit(1), kSentinel);
        EXPECT_EQ(slot(1, 1, 1), kSentinel);
        // Called before the next case is set up.
        sfsxstt(5);
        // Drains the output left by that call.
        out();
    }
}

TEST_F(SttonfsTest, CosineBeyondOneIsReportedAndTheEvaluationGoesOn) {
    data_with_angles({60, 60, 60});
    // Tractions so small that their squares lose their precision.
    for (int i = 1; i <= 2; ++i) test::store_frame(fsblk1.egfs.ptr(1, 1, i, 1), {1e-22, 0, 0}, {0, 0, 0}, {1, 0, 0});
    params(100.0f);
    // With pauses on, the report waits for a key once per call.
    iocom.lpause = true;
    sttonfs2(1, 1, 1);
    const std::string o = out();
    EXPECT_EQ(count(o, "ERROR"), 2);
    EXPECT_EQ(count(o, "HIT RETURN"), 1);  // one pause per call
    EXPECT_NE(o.find(" stress tensor # =      1\n fault slip    # =      2\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" cos(drake)      =  1.0"), std::string::npos) << o;
    EXPECT_NE(o.find(" ==> Set Drake   =  0.00000\n"), std::string::npos) << o;
    // The angle is forced to 0 for the reported datum.
    EXPECT_EQ(slot(1, 1, fsxsttblk.kdrake(1)), 0.0f);
    // Datum 3 keeps its normal frame and its 60 degrees.
    EXPECT_NEAR(slot(3, 1, fsxsttblk.kdrake(1)), 60.0f, 1e-3f);
}

// The vectorised evaluation against the step-by-step one, over random data
// and every mode, plane choice, data error type and share.
TEST_F(SttonfsTest, VectorisedEvaluationEqualsTheStepByStepOne) {
    constexpr int kData = 300, kTensors = 24;
    // Seeded random data, so every run draws the same set.
    test::random_faults(kData, 2, 42u, true);
    test::random_tensors(kTensors, 43u);
    // Heap-allocated, and reused for each tensor.
    auto ref = std::make_unique<MisfitRef>();
    const Fsxsttblk& x = fsxsttblk;
    float worst = 0.0f;
    for (int mode = 1; mode <= 4; ++mode)
        for (int ifp = 1; ifp <= 4; ++ifp)
            for (int iftm = 1; iftm <= 3; ++iftm)
                for (float pc : {100.0f, 37.5f}) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << mode << " ifp " << ifp << " iftm " << iftm << " " << pc);
                    // Global switch 2 is tried alongside data error type 2 only.
                    params(pc, ifp, iftm, iftm == 2 ? 2 : 1);
                    // One vectorised call over all tensors, then one reference run per tensor.
                    sttonfs2(1, kTensors, mode);
                    for (int t = 1; t <= kTensors; ++t) {
                        sttonfs_ref(t, mode, *ref);
                        // Only mode 1 with plane choice 1 or 2 limits the computed planes to that
                        // one; otherwise both are compared.
                        const int p1 = mode == 1 && ifp <= 2 ? ifp : 1, p2 = mode == 1 && ifp <= 2 ? ifp : 2;
                        for (int i = 1; i <= kData; ++i) {
                            for (int p = p1; p <= p2; ++p) {
                                const float d = std::fabs(slot(i, t, x.kdrake(p)) - ref->slot(i, x.kdrake(p)));
                                worst = std::max(worst, d);
                                ASSERT_LT(d, 1e-4f) << "datum " << i << " tensor " << t;
                                // The same operations in the same order: equal tractions.
                                if (mode >= 2) {
                                    ASSERT_NEAR(slot(i, t, x.ktau(p)), ref->slot(i, x.ktau(p)), 1e-6f);
                                    ASSERT_NEAR(slot(i, t, x.ksign(p)), ref->slot(i, x.ksign(p)), 1e-6f);
                                }
                                if (mode >= 3) {
                                    const float a = slot(i, t, x.kprake(p)), b = ref->slot(i, x.kprake(p));
                                    // Both in (-pi, pi]: compare across the seam.
                                    ASSERT_LT(std::fabs(std::remainder(a - b, 2.0f * static_cast<float>(M_PI))), 3e-6f);
                                    ASSERT_GT(a, -static_cast<float>(M_PI));
                                    ASSERT_LE(a, static_cast<float>(M_PI) + 1e-6f);
                                }
                                if (mode >= 4) {
                                    ASSERT_NEAR(slot(i, t, x.kr0match(p)), ref->slot(i, x.kr0match(p)), 1e-5f);
                                }
                            }
                            ASSERT_NEAR(slot(i, t, x.kftm), ref->slot(i, x.kftm), 1e-4f);
                        }
                        // Tolerance grows with the misfit to allow single-precision sums.
                        ASSERT_NEAR(misfit(t), ref->global, 1e-4f + 1e-5f * ref->global) << "tensor " << t;
                    }
                    // The rank list is written only when the share leaves some data out.
                    if (fsinvblk.nbdat2exp < kData) {
                        // The rank list orders the per-datum misfits of the last tensor.
                        for (int k = 1; k < kData; ++k)
                            ASSERT_LE(slot(fsblk1.ifs(k, 2), kTensors, x.kftm),
                                      slot(fsblk1.ifs(k + 1, 2), kTensors, x.kftm));
                    }
                }
    // Every input combination here passes the checks, so nothing is printed.
    EXPECT_EQ(out(), "");
    // Records the largest angle gap seen, kept with the test results.
    RecordProperty("worst_angle_difference_deg", std::to_string(worst));
}

// Every call reads the fault set as it is then: a frame, a rake or a rake
// range changed between calls, and data beyond a count that shrank, changed
// meanwhile, when the count grows back.
TEST_F(SttonfsTest, EachCallReadsTheFaultSetAsItIsThen) {
    test::random_faults(50, 2, 11u, true);
    test::random_tensors(2, 12u);
    // Plane choice 3 and data error type 3, so frames of both planes and the rake ranges all
    // matter.
    params(100.0f, 3, 3);
    const Fsxsttblk& x = fsxsttblk;
    auto ref = std::make_unique<MisfitRef>();
    const auto expect_reference = [&] {
        // Mode 3 covers angles, stresses and rakes.
        sttonfs2(1, 2, 3);
        for (int t = 1; t <= 2; ++t) {
            sttonfs_ref(t, 3, *ref);
            for (int i = 1; i <= fsblk1.nfs; ++i) {
                for (int p = 1; p <= 2; ++p) {
                    ASSERT_NEAR(slot(i, t, x.kdrake(p)), ref->slot(i, x.kdrake(p)), 1e-4f) << i;
                    ASSERT_NEAR(slot(i, t, x.ktau(p)), ref->slot(i, x.ktau(p)), 1e-6f) << i;
                    const float d = slot(i, t, x.kprake(p)) - ref->slot(i, x.kprake(p));
                    ASSERT_LT(std::fabs(std::remainder(d, 2.0f * static_cast<float>(M_PI))), 3e-6f) << i;
                }
                ASSERT_NEAR(slot(i, t, x.kftm), ref->slot(i, x.kftm), 1e-4f) << i;
            }
            ASSERT_NEAR(misfit(t), ref->global, 1e-4f);
        }
    };
    // Copies the 3×3 frame of plane p from one datum to another.
    const auto copy_frame = [](int to, int from, int p) {
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= 3; ++j) fsblk1.egfs(j, k, to, p) = fsblk1.egfs(j, k, from, p);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool stale;  // the entries of the data 1..nfs no longer describe them
    };
    const Step steps[] = {
        {"frame of datum 7, plane 2", [&] { copy_frame(7, 8, 2); }, true},
        {"rake of datum 3", [] { fsblk1.rfs(3, test::kRakeVar1) += 0.5f; }, true},
        {"rake range of datum 4", [] { fsblk1.rfs(4, test::kRangeVar) += 0.3f; }, true},
        // A caller checks the inversion parameters after a new count.
        {"fewer data",
         [] {
             // Shrinks the data set and recomputes the derived parameters, as a caller would.
             fsblk1.nfs = 20;
             params(100.0f, 3, 3);
         },
         true},
        {"frame of datum 40, not loaded", [&] { copy_frame(40, 1, 1); }, false},
        {"the data back",
         [] {
             // Data 21..50 are back, datum 40 included, so the stamps are stale again.
             fsblk1.nfs = 50;
             params(100.0f, 3, 3);
         },
         true},
    };
    expect_reference();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The stamps of tensor 1 from the last call show whether the change touched the data they
        // describe.
        EXPECT_EQ(fsxstt_current(1, 3), !step.stale);
        expect_reference();
        // A fresh evaluation leaves tensor 2 current.
        EXPECT_TRUE(fsxstt_current(2, 3));
    }
    EXPECT_EQ(out(), "");
}

TEST_F(SttonfsTest, StampsTellWhetherTheEntriesOfATensorAreCurrent) {
    test::random_faults(20, 2, 7u);
    test::random_tensors(3, 8u);
    // Plane choice 3 uses both planes.
    params(100.0f, 3);
    // Nothing has been evaluated yet.
    EXPECT_FALSE(fsxstt_current(1, 1));
    sttonfs2(1, 3, 4);
    // Mode 4 entries also cover every lower mode.
    EXPECT_TRUE(fsxstt_current(1, 4));
    EXPECT_TRUE(fsxstt_current(2, 1));
    // The same inputs in a lower mode keep the higher mode's entries valid.
    sttonfs2(1, 1, 1);
    EXPECT_TRUE(fsxstt_current(1, 4));
    // Another tensor in slot 2 makes its entries stale, not those of slot 1.
    sttblk1.rstt(2, test::kR0Var) += 0.125f;
    EXPECT_FALSE(fsxstt_current(2, 1));
    EXPECT_TRUE(fsxstt_current(1, 4));
    // A new fault set makes every entry stale until evaluated again.
    fsblk1.egfs(1, 1, 20, 2) += 0.25f;
    EXPECT_FALSE(fsxstt_current(1, 1));
    EXPECT_FALSE(fsxstt_current(3, 1));
    sttonfs2(1, 2, 1);
    EXPECT_TRUE(fsxstt_current(1, 1));
    // Mode 1 stores angles only, so mode 2 entries are not current.
    EXPECT_FALSE(fsxstt_current(1, 2));
    // A new plane choice changes the per-datum misfits.
    params(100.0f, 4);
    EXPECT_FALSE(fsxstt_current(1, 1));
    // Slot 0 is never current.
    EXPECT_FALSE(fsxstt_current(0, 1));
    EXPECT_EQ(out(), "");
}

// Tensors spread over threads, one slot at a time in reverse order, give the
// entries, misfits, rank list and messages of the evaluation in turn.
TEST_F(SttonfsTest, RunnerOnThreadsGivesTheValuesOfTheEvaluationInTurn) {
    constexpr int kData = 200, kTensors = 40;
    test::random_faults(kData, 2, 11u, true);
    test::random_tensors(kTensors, 12u);
    // Four threads; thread k runs t = i2 - k, i2 - k - 4, ..., down to i1. Each body call covers a
    // single tensor slot.
    const auto threads = [](int i1, int i2, const std::function<void(int, int)>& body) {
        std::vector<std::thread> pool;
        for (int k = 0; k < 4; ++k)
            pool.emplace_back([&, k] {
                for (int t = i2 - k; t >= i1; t -= 4) body(t, t);
            });
        for (auto& th : pool) th.join();
    };
    for (int mode : {1, 4})
        for (int ifp : {1, 4})
            for (float pc : {100.0f, 60.0f}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " ifp " << ifp << " " << pc);
                // Type 3 error with global switch 2 and a reduced share, so the rank list and its
                // messages are exercised too.
                params(pc, ifp, 3, 2);
                sttonfs2(1, kTensors, mode);
                // Output of the plain evaluation, which the threaded run must repeat exactly.
                const std::string said = out();
                // Bit copies of the whole table, the misfit column and the rank column, to compare
                // with memcmp after the threaded run.
                std::vector<float> want(fsxsttblk.rfsxstt.ptr(1, 1, 1),
                                        fsxsttblk.rfsxstt.ptr(1, kTensors, kNSlotFsxStt) + kData);
                std::vector<float> misfits(sttblk1.rstt.ptr(1, test::kFtmVar),
                                           sttblk1.rstt.ptr(kTensors + 1, test::kFtmVar));
                std::vector<int> rank(fsblk1.ifs.col(2), fsblk1.ifs.col(2) + kData);
                for (int t = 1; t <= kTensors; ++t) {
                    // Overwrites some results, so that matching values must have been written
                    // again.
                    slot(kData, t, fsxsttblk.kdrake(1)) = kSentinel;
                    slot(kData, t, fsxsttblk.kftm) = kSentinel;
                    sttblk1.rstt(t, test::kFtmVar) = kSentinel;
                }
                sttonfs2(1, kTensors, mode, threads);
                EXPECT_EQ(out(), said);
                EXPECT_EQ(0, std::memcmp(want.data(), fsxsttblk.rfsxstt.ptr(1, 1, 1), want.size() * sizeof(float)));
                EXPECT_EQ(
                    0, std::memcmp(misfits.data(), sttblk1.rstt.ptr(1, test::kFtmVar), misfits.size() * sizeof(float)));
                EXPECT_EQ(0, std::memcmp(rank.data(), fsblk1.ifs.col(2), rank.size() * sizeof(int)));
            }
}

// The quick evaluation of a search gives, bit for bit, the global misfits
// that sttonfs2 stores in mode 1, under every plane choice, data error type,
// share of data and global error switch, on threads of its own; it leaves
// the table, the stamps and the tensor set alone and prints nothing.
TEST_F(SttonfsTest, QuickMisfitsAreThoseOfTheEvaluation) {
    constexpr int kData = 300, kTensors = 48;
    struct Case {
        int nplanes, ifp, iftm, iglob;
        float pc;
    };
    const Case cases[] = {{1, 1, 1, 1, 100.0f}, {1, 1, 2, 2, 100.0f}, {1, 1, 3, 1, 55.0f}, {2, 2, 1, 1, 100.0f},
                          {2, 3, 1, 2, 70.0f},  {2, 4, 3, 1, 100.0f}, {2, 4, 2, 2, 40.0f}, {2, 1, 1, 1, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nplanes << " planes, ifp " << c.ifp << ", iftm " << c.iftm << ", glob "
                                        << c.iglob << ", " << c.pc << "%");
        test::random_faults(kData, c.nplanes, 21u, true);
        test::random_tensors(kTensors, 22u);
        params(c.pc, c.ifp, c.iftm, c.iglob);
        std::vector<int> modes;
        for (int t = 1; t <= kTensors; ++t) {
            slot(kData, t, fsxsttblk.kdrake(1)) = kSentinel;
            // Stamp modes before the quick evaluation, to check that it leaves them unchanged.
            modes.push_back(fsxsttblk.stamp(t).mode);
        }
        out();
        QuickMisfit q;
        // prepare reads the current data and parameters once, before the threads share q.
        ASSERT_TRUE(q.prepare());
        std::vector<float> quick(kTensors, -1.0f);
        std::vector<char> ok(kTensors, 0);
        std::vector<std::thread> threads;
        for (int k = 0; k < 3; ++k)
            threads.emplace_back([&, k] {
                for (int t = 1 + k; t <= kTensors; t += 3) {
                    float g = 0.0f;
                    // Reads only the tensor's frame and r0. The result goes to g, with a flag for
                    // acceptance.
                    ok[static_cast<std::size_t>(t - 1)] =
                        q.global(sttblk1.sgstt.ptr(1, 1, t), sttblk1.rstt(t, test::kR0Var), g);
                    quick[static_cast<std::size_t>(t - 1)] = g;
                }
            });
        for (auto& th : threads) th.join();
        EXPECT_EQ(out(), "");
        for (int t = 1; t <= kTensors; ++t) {
            // Neither the table nor the stamps are touched.
            EXPECT_EQ(slot(kData, t, fsxsttblk.kdrake(1)), kSentinel);
            EXPECT_EQ(fsxsttblk.stamp(t).mode, modes[static_cast<std::size_t>(t - 1)]);
        }
        sttonfs2(1, kTensors, 1);
        for (int t = 1; t <= kTensors; ++t) {
            ASSERT_TRUE(ok[static_cast<std::size_t>(t - 1)]) << t;
            // Compared bit for bit, not within a tolerance.
            EXPECT_EQ(
                std::memcmp(&quick[static_cast<std::size_t>(t - 1)], &sttblk1.rstt(t, test::kFtmVar), sizeof(float)), 0)
                << "tensor " << t << ": " << quick[static_cast<std::size_t>(t - 1)] << " "
                << sttblk1.rstt(t, test::kFtmVar);
        }
        out();
    }
}

// No quick evaluation where sttonfs2 would speak whatever its tensors: data
// error type 3 without rake ranges, more data to explain than data, a global
// error switch to reset; nor before the fault data carry slip.
TEST_F(SttonfsTest, QuickMisfitRefusesWhatTheEvaluationWouldReport) {
    // Data without rake ranges.
    test::random_faults(50, 1, 5u, false);
    test::random_tensors(2, 6u);
    QuickMisfit q;
    params(100.0f, 1, 1);
    fsinvblk.iftm2inva = 3;  // as the parameter checks would not leave it
    // Refused even without any tensor.
    EXPECT_FALSE(q.prepare());
    float g = -1.0f;
    EXPECT_FALSE(q.global(sttblk1.sgstt.ptr(1, 1, 1), 0.5f, g));
    // A refused call leaves g as it was.
    EXPECT_EQ(g, -1.0f);
    fsinvblk.iftm2inva = 1;
    ASSERT_TRUE(q.prepare());
    // One more datum to explain than the 50 loaded.
    fsinvblk.nbdat2exp = 51;
    EXPECT_FALSE(q.prepare());
    fsinvblk.nbdat2exp = 50;
    // A global switch that sttonfs2 would reset with an error.
    fsinvblk.iftmg2inva = 3;
    EXPECT_FALSE(q.prepare());
    fsinvblk.iftmg2inva = 1;
    // No slip data.
    fsblk1.lfsflag(1) = false;
    EXPECT_FALSE(q.prepare());
    EXPECT_EQ(out(), "");
}

}  // namespace
}  // namespace vok

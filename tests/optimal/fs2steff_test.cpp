// Optimal stresses from fault-slip data (main menu 255).
#include "optimal/fs2steff.hpp"

#include <gtest/gtest.h>

#include <random>

#include "console/runinfo.hpp"
#include "misfit/sttonfs.hpp"
#include "optimal/optimal_fixture.hpp"
#include "optimal/stt2cps.hpp"

namespace vok::test {
namespace {

using Fs2steff = OptimalTest;

// Dip of the optimal plane under a vertical or horizontal S1 for the default
// friction: 45 + 30.964/2 degrees from the horizontal (normal faults), its
// complement for reverse faults.
constexpr double kAndersonDip = 45.0 + 30.963757 / 2.0;

// Andersonian faults: the optimal stress of each has one vertical axis and
// S1 at 45 - 30.964/2 degrees from the slip.
TEST_F(Fs2steff, AndersonianFaultsGiveTheirStressRegime) {
    struct Case {
        const char* name;
        Fault f;
        double s1_az, s1_pl, s3_az, s3_pl;  // degrees
    } cases[] = {
        {"normal", {0, kAndersonDip, -90}, 0, 90, 90, 0},
        {"reverse", {0, 90 - kAndersonDip, 90}, 90, 0, 0, 90},
        // The east block moves north: left-lateral, S1 turned anticlockwise from the strike.
        {"strike-slip", {0, 90, 0}, -29.518, 0, 60.482, 0},
    };
    std::vector<Fault> data;
    for (const Case& c : cases) data.push_back(c.f);
    faults(100, data);
    ASSERT_TRUE(steff_compute(100, 1, 3));
    for (int t = 1; t <= 3; ++t) {
        const Case& c = cases[t - 1];
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(line_angle(stress_axis(t, 1), axis_of(c.s1_az, c.s1_pl)), 0.0, 2e-3);
        EXPECT_NEAR(line_angle(stress_axis(t, 3), axis_of(c.s3_az, c.s3_pl)), 0.0, 2e-3);
    }
    EXPECT_NEAR(plunge(1, 1), 90.0, 2e-3);  // S1 vertical under the normal fault
}

// For random faults: an orthonormal frame whose S2 is the B axis and whose
// S1 lies 45 - phi/2 degrees from the slip, in the slip-normal plane; the
// tensor explains its datum with no misfit, and the stored angles obey
// their ranges.
TEST_F(Fs2steff, TensorsMakeEachSlipOptimal) {
    std::mt19937 g(7u);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Fault> data;
    const int n = 60;
    for (int i = 0; i < n; ++i) data.push_back({360.0 * u(g), 90.0 * u(g), 360.0 * u(g) - 180.0});
    faults(100, data);
    for (float mu : {0.0f, 0.6f, 1.2f}) {
        SCOPED_TRACE(mu);
        steff_friction(with_mu(mu));
        ASSERT_TRUE(steff_compute(100, 1, n));
        ASSERT_EQ(sttblk1.nstt, n);
        const double a = 45.0 - steffset.fric.fricdeg / 2.0;
        for (int t = 1; t <= n; ++t) {
            const Vec e1 = fault_axis(t, 1, 1), e2 = fault_axis(t, 1, 2), e3 = fault_axis(t, 1, 3);
            const Vec s1 = stress_axis(t, 1), s2 = stress_axis(t, 2), s3 = stress_axis(t, 3);
            EXPECT_NEAR(dot(s1, s2), 0.0, 1e-5);
            EXPECT_NEAR(dot(s1, s3), 0.0, 1e-5);
            EXPECT_NEAR(dot(cross(s3, s1), s2), 1.0, 1e-5);  // right-handed
            EXPECT_NEAR(line_angle(s2, e2), 0.0, 2e-3);
            EXPECT_NEAR(line_angle(s1, e1), a, 2e-3);
            EXPECT_NEAR(std::fabs(dot(s1, cross(e1, e3))), 0.0, 1e-5);
            EXPECT_GE(s1.z, -1e-6);
            EXPECT_GE(s3.z, -1e-6);
            const float th = tcol(t, sttblk1.ivtheta), ph = tcol(t, sttblk1.ivphi), ps = tcol(t, sttblk1.ivpsi);
            EXPECT_GE(th, 0.0f);
            EXPECT_LT(th, anglerad.pi2pr);
            EXPECT_GE(ph, 0.0f);
            EXPECT_LE(ph, anglerad.pi2r);
            EXPECT_LE(std::fabs(ps), anglerad.pi2r);
            EXPECT_NEAR(line_angle(axis_of(azimuth(t, 1), plunge(t, 1)), s1), 0.0, 1e-3);
        }
        // Under its own tensor every datum's resolved shear points along its slip.
        params(100.0f);
        sttonfs2(1, n, 1);
        for (int t = 1; t <= n; ++t) EXPECT_NEAR(slot(t, t, fsxsttblk.kdrake(1)), 0.0, 0.05) << t;
    }
}

// A friction angle of 0 makes the optimal stresses the P, B and T axes; the
// labels still say which command built them.
TEST_F(Fs2steff, ZeroFrictionEqualsPbtAxes) {
    faults(100, {{30, 50, -60}, {200, 80, 170}}, {12, 7});
    steff_friction(with_mu(0.0f));
    ASSERT_TRUE(steff_compute(100, 1, 2));
    std::vector<Vec> optimal;
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 3; ++k) optimal.push_back(stress_axis(t, k));
    EXPECT_EQ(tensor_label(1), "Sf<-fs.12");
    ASSERT_TRUE(steff_compute(110, 1, 2));
    EXPECT_EQ(tensor_label(1), "PBT<-fs.12");
    EXPECT_EQ(tensor_label(2), "PBT<-fs.7");
    EXPECT_EQ(tensor_id(1), 12);
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(line_angle(stress_axis(t, k), optimal[static_cast<std::size_t>(3 * (t - 1) + k - 1)]), 0.0,
                        1e-3);
    // P is 45 degrees from the slip.
    EXPECT_NEAR(line_angle(stress_axis(1, 1), fault_axis(1, 1, 1)), 45.0, 1e-3);
}

TEST_F(Fs2steff, NamesCountAndTypeOfTheNewSet) {
    faults(100, {{10, 60, -85}, {25, 55, -95}}, {3, 1234567});
    sttblk1.rstt(1, 7) = 42.0f;  // a misfit left by an earlier set
    ASSERT_TRUE(steff_compute(100, 1, 2));
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
    EXPECT_EQ(sttblk1.nstt, 2);
    EXPECT_EQ(sttblk2.titlestt.trimmed(), "Sf_p1_faults.txt");
    EXPECT_EQ(sttblk2.filestt, "faults.txt.Sef.p1.txt");
    EXPECT_EQ(tensor_label(1), "Sf<-fs.3");
    EXPECT_EQ(tensor_label(2), "Sf<-fs.999999");  // an id of 7 digits is reported
    EXPECT_FLOAT_EQ(tcol(1, sttblk1.ivr0), 0.5f);
    EXPECT_FLOAT_EQ(tcol(1, sttblk1.ivftm), 0.0f);
    const std::string o = out();
    EXPECT_NE(o.find("Cannot write integer"), std::string::npos);
    EXPECT_NE(o.find(" OPTIMAL STRESS COMPUTED"), std::string::npos);
    EXPECT_NE(o.find(" NB OF TENSORS SAVED  :      2"), std::string::npos);
    EXPECT_NE(o.find(" new tensor file name : faults.txt.Sef.p1.txt"), std::string::npos);

    // A long name keeps 15 characters in the file name (without its
    // directories) and all of it in the title.
    fsblk2.filefs = "data/abcdefghijklmnopqrst";
    ASSERT_TRUE(steff_compute(110, 2, 2));
    EXPECT_EQ(sttblk2.titlestt.trimmed(), "Sf_p1_data/abcdefghijklmnopqrst");
    EXPECT_EQ(sttblk2.filestt, "abcdefghijklmno.Sef.p1.txt");
    EXPECT_EQ(sttblk1.nstt, 1);
    EXPECT_EQ(tensor_id(1), 1234567);
}

// Plane 2 active: the tensors come from plane 2 and the names say so; data
// with x, y, z give type 203 with the coordinates.
TEST_F(Fs2steff, ActivePlaneAndCoordinates) {
    faults(313, {{10, 60, -85}, {120, 40, 30}});
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k) fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivccfs(k))) = static_cast<float>(10 * i + k);
    fsblk1.iplanfs = 2;
    ASSERT_TRUE(steff_compute(100, 1, 2));
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 203);
    EXPECT_EQ(sttblk2.titlestt.trimmed(), "Sf_p2_faults.txt");
    EXPECT_EQ(sttblk2.filestt, "faults.txt.Sef.p2.txt");
    for (int t = 1; t <= 2; ++t) {
        EXPECT_NEAR(line_angle(stress_axis(t, 2), fault_axis(t, 2, 2)), 0.0, 2e-3);
        for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(tcol(t, sttblk1.ivccstt(k)), static_cast<float>(10 * t + k));
    }
    faults(300, {{10, 60, -85}});
    ASSERT_TRUE(steff_compute(100, 1, 1));
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
    // A range past the data builds nothing.
    ASSERT_TRUE(steff_compute(100, 900, 905));
    EXPECT_EQ(sttblk1.nstt, 0);
}

// Round trip: the optimal planes of the optimal stress of a fault hold the
// fault itself, as plane 1 or plane 2.
TEST_F(Fs2steff, OptimalPlanesOfTheOptimalStressGiveTheFaultBack) {
    std::mt19937 g(11u);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Fault> data;
    const int n = 40;
    for (int i = 0; i < n; ++i) data.push_back({360.0 * u(g), 5.0 + 80.0 * u(g), 360.0 * u(g) - 180.0});
    faults(100, data);
    ASSERT_TRUE(steff_compute(100, 1, n));
    ASSERT_TRUE(cps_compute(100, 1, n));
    ASSERT_EQ(fsblk1.nfs, n);
    for (int i = 1; i <= n; ++i) {
        const Fault& f = data[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(i);
        bool found = false;
        for (int p = 1; p <= 2; ++p)
            found = found || (std::fabs(angle_diff(strike(i, p), f.strike)) < 0.01 &&
                              std::fabs(dip(i, p) - f.dip) < 0.01 && std::fabs(angle_diff(rake(i, p), f.rake)) < 0.01);
        EXPECT_TRUE(found);
    }
}

// The plot window after each answer: a drawing computation opens a closed
// plot before it computes and asks the new-page question of an open one; 105
// opens it and computes nothing; 30 appends; 20 closes; the settings items
// go to their menus.
TEST_F(Fs2steff, PlotWindowAndPage) {
    faults(100, {{10, 60, -85}, {25, 55, -95}, {40, 50, -90}});
    keyboard("10\n11\n15\n55\n65\n51\n2\n100\n110\n30\n20\n105\n99\n");
    fs2steff(0);
    const std::vector<std::string> want = {"frame_reset",   "settings 10",
                                           "settings 11",   "settings 15",
                                           "settings 55",   "settings 65",
                                           "open",          "page faults 2+2 plane 1 tensors 1..2 N 2",
                                           "new_page",      "page faults 2+2 plane 1 tensors 1..2 N 2",
                                           "open (append)", "close",
                                           "open"};
    EXPECT_EQ(plot.calls, want);
    EXPECT_EQ(sttblk1.nstt, 2);
}

}  // namespace
}  // namespace vok::test

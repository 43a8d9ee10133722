// Optimal planes from stress tensors (main menu 155).
#include "optimal/stt2cps.hpp"

#include <gtest/gtest.h>

#include <random>

#include "console/runinfo.hpp"
#include "optimal/friction.hpp"
#include "optimal/optimal_fixture.hpp"

namespace vok::test {
namespace {

using Stt2cps = OptimalTest;

const Vec kNorth{1, 0, 0}, kEast{0, 1, 0}, kDown{0, 0, 1};

// One vertical axis: normal, reverse and strike-slip conjugate pairs.
TEST_F(Stt2cps, ConjugatePlanesOfTheThreeRegimes) {
    struct Case {
        const char* name;
        Axes axes;
        double dip, rake1, rake2;  // degrees, both planes dip by dip
    } cases[] = {
        {"S1 vertical", {kDown, kEast}, 60.482, -90, -90},
        {"S3 vertical", {kEast, kDown}, 29.518, 90, 90},
        {"S2 vertical", {kNorth, kEast}, 90, 0, 180},
    };
    std::vector<Axes> data;
    for (const Case& c : cases) data.push_back(c.axes);
    tensors(200, data);
    ASSERT_TRUE(cps_compute(100, 1, 3));
    for (int i = 1; i <= 3; ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.name);
        const Vec s2 = stress_axis(i, 2);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_NEAR(dip(i, p), c.dip, 2e-3);
            // Both planes strike along S2.
            EXPECT_NEAR(line_angle(axis_of(strike(i, p), 0), s2), c.name[1] == '2' ? 90.0 : 0.0, 2e-3);
        }
        // Rakes 0 and 180 of the vertical planes are one set, in either order.
        const double r1 = rake(i, 1), r2 = rake(i, 2);
        EXPECT_TRUE((std::fabs(angle_diff(r1, c.rake1)) < 2e-3 && std::fabs(angle_diff(r2, c.rake2)) < 2e-3) ||
                    (std::fabs(angle_diff(r1, c.rake2)) < 2e-3 && std::fabs(angle_diff(r2, c.rake1)) < 2e-3))
            << r1 << " " << r2;
        // Opposite dip directions for the dipping pairs.
        if (c.dip < 89) {
            EXPECT_NEAR(std::fabs(angle_diff(strike(i, 1), strike(i, 2))), 180.0, 2e-3);
        }
    }
}

// For random tensors and frictions: both planes contain S2 and make the
// angle 45 - phi/2 with S1, their slips lie in the S1-S3 plane, and each
// stored datum obeys the ranges (normal down, strike [0, 360), dip
// [0, 90], rake (-180, 180]) and matches its frame.
TEST_F(Stt2cps, PlanesContainS2AtTheFrictionAngleFromS1) {
    std::mt19937 g(5u);
    std::vector<Axes> data;
    const int n = 50;
    for (int i = 0; i < n; ++i) {
        const Vec s1 = random_unit(g);
        data.push_back({s1, random_perpendicular(g, s1)});
    }
    tensors(200, data);
    for (float mu : {0.0f, 0.6f, 2.0f}) {
        SCOPED_TRACE(mu);
        cps_friction(with_mu(mu));
        ASSERT_TRUE(cps_compute(100, 1, n));
        ASSERT_EQ(fsblk1.nfs, n);
        const double a = 45.0 - cpsset.fric.fricdeg / 2.0;
        for (int i = 1; i <= n; ++i) {
            const Vec s1 = stress_axis(i, 1), s2 = stress_axis(i, 2), s3 = stress_axis(i, 3);
            for (int p = 1; p <= 2; ++p) {
                const Vec e1 = fault_axis(i, p, 1), e3 = fault_axis(i, p, 3);
                EXPECT_NEAR(dot(e3, s2), 0.0, 1e-5);
                EXPECT_NEAR(90.0 - line_angle(e3, s1), a, 2e-3);
                EXPECT_NEAR(dot(e1, cross(s1, s3)), 0.0, 1e-5);
                EXPECT_GE(e3.z, 0.0f);
                EXPECT_GE(strike(i, p), 0.0);
                EXPECT_LT(strike(i, p), 360.0);
                EXPECT_GE(dip(i, p), 0.0);
                EXPECT_LE(dip(i, p), 90.0 + 1e-4);
                EXPECT_GT(rake(i, p), -180.0);
                EXPECT_LE(rake(i, p), 180.0);
                // The angles give the frame back.
                const float th = static_cast<float>(strike(i, p) * kDeg), ph = static_cast<float>(dip(i, p) * kDeg),
                            ps = static_cast<float>(-rake(i, p) * kDeg);
                float f[9];
                eu2se123(f, &th, &ph, &ps, 1, 1);
                EXPECT_NEAR(line_angle(column(f, 1), e1), 0.0, 0.02);
                EXPECT_GT(dot(column(f, 1), e1), 0.0);
            }
            EXPECT_NEAR(line_angle(fault_axis(i, 1, 3), fault_axis(i, 2, 3)), 2.0 * a, 4e-3);
        }
    }
}

// Nodal planes do not depend on the friction, and a friction of 0 makes the
// conjugate planes the nodal ones.
TEST_F(Stt2cps, NodalPlanesAndZeroFriction) {
    tensors(200, {{axis_of(30, 20), axis_of(130, 30)}}, {12});
    // Perpendicular S3: project it.
    const Vec s1 = axis_of(30, 20);
    Vec s3 = axis_of(130, 30);
    const double k = dot(s1, s3);
    s3 = unit({s3.x - k * s1.x, s3.y - k * s1.y, s3.z - k * s1.z});
    tensors(200, {{s1, s3}}, {12});
    cps_friction(with_mu(1.5f));
    ASSERT_TRUE(cps_compute(110, 1, 1));
    EXPECT_EQ(fault_label(1), "NP<-PBT.12");
    EXPECT_EQ(fsblk2.titlefs.trimmed(), "Nodal_plane_from_tensors.txt");
    const double nodal[2][3] = {{strike(1, 1), dip(1, 1), rake(1, 1)}, {strike(1, 2), dip(1, 2), rake(1, 2)}};
    for (int p = 1; p <= 2; ++p) EXPECT_NEAR(90.0 - line_angle(fault_axis(1, p, 3), stress_axis(1, 1)), 45.0, 2e-3);
    cps_friction(with_mu(0.0f));
    ASSERT_TRUE(cps_compute(100, 1, 1));
    EXPECT_EQ(fault_label(1), "Cj<-st.12");
    for (int p = 1; p <= 2; ++p) {
        EXPECT_NEAR(angle_diff(strike(1, p), nodal[p - 1][0]), 0.0, 1e-3);
        EXPECT_NEAR(dip(1, p), nodal[p - 1][1], 1e-3);
        EXPECT_NEAR(angle_diff(rake(1, p), nodal[p - 1][2]), 0.0, 1e-3);
    }
}

TEST_F(Stt2cps, NamesTypeCoordinatesAndRunInformation) {
    tensors(203, {{kDown, kEast}, {kEast, kDown}});
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 3; ++k)
            sttblk1.rstt(t, sttblk1.jsttacol(sttblk1.ivccstt(k))) = static_cast<float>(t * 10 + k);
    sttblk2.filestt = "  stress.txt ";
    ASSERT_TRUE(cps_compute(110, 1, 2));
    EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 323);
    EXPECT_EQ(fsblk1.nfs, 2);
    EXPECT_EQ(fsblk1.iplanfs, 1);
    EXPECT_EQ(fsblk2.filefs, "None_Generated");
    EXPECT_EQ(fsblk2.titlefs.trimmed(), "Nodal_plane_from_stress.txt");
    EXPECT_EQ(fiocom.infilenam(1), "None_Generated");
    EXPECT_EQ(fiocom.infiletitle(1).trimmed(), "Nodal_plane_from_stress.txt");
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k)
            EXPECT_FLOAT_EQ(fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivccfs(k))), static_cast<float>(i * 10 + k));
    EXPECT_EQ(fsblk2.rfscolnam(fsblk1.jfsacol(fsblk1.ivazi(2))).trimmed(), "Strike_2");
    EXPECT_EQ(fsblk2.ifscolnam(1).trimmed(), "ID");
    EXPECT_EQ(fsblk2.cfscolnam(1).trimmed(), "label");
    const std::string o = out();
    EXPECT_NE(o.find(" CONJUGATE PLANES COMPUTED"), std::string::npos);  // for the nodal planes too
    EXPECT_NE(o.find(" NB OF FAULT & SLIP DATA SAVED :      2"), std::string::npos);
    EXPECT_NE(o.find(" new fault+slip data title: Nodal_plane_from_stress.txt"), std::string::npos);

    // Two coordinates are not carried over; a set of type 320 already in
    // force with plane 2 active comes back with plane 1 active.
    tensors(202, {{kDown, kEast}});
    ASSERT_TRUE(cps_compute(100, 1, 1));
    EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 320);
    fsblk1.iplanfs = 2;
    ASSERT_TRUE(cps_compute(100, 1, 1));
    EXPECT_EQ(fsblk1.iplanfs, 1);
    EXPECT_EQ(fsblk2.titlefs.trimmed(), "Conjugate_from_tensors.txt");
    // A range past the data builds nothing.
    ASSERT_TRUE(cps_compute(100, 900, 905));
    EXPECT_EQ(fsblk1.nfs, 0);
}

}  // namespace
}  // namespace vok::test

// The friction set-up of both commands: defaults, the two ways of entering
// it, the refusals, and the frames of the two optimal planes.
#include "optimal/friction.hpp"

#include <gtest/gtest.h>

#include "optimal/fs2steff.hpp"
#include "optimal/optimal_fixture.hpp"
#include "optimal/stt2cps.hpp"

namespace vok::test {
namespace {

using Friction_ = OptimalTest;

TEST_F(Friction_, StartUpValuesAndTheAngleOfTheOptimalPlanes) {
    fs2steff(5);
    stt2cps(5);
    const std::string o = out();
    EXPECT_EQ(count(o, "INITIALIZING PARAMETERS"), 2);
    for (const Friction& f : {steffset.fric, cpsset.fric}) {
        EXPECT_FLOAT_EQ(f.fricmu, 0.6f);
        EXPECT_NEAR(f.fricdeg, 30.963757, 1e-4);
        EXPECT_NEAR(f.fricphi, std::atan(0.6), 1e-7);
    }
    EXPECT_NEAR(steffset.steffang / kDeg, -29.518, 5e-4);
    EXPECT_NEAR(cpsset.cpsang / kDeg, 29.518, 5e-4);
}

TEST_F(Friction_, AngleAndCoefficientFollowEachOther) {
    struct Case {
        bool by_angle;
        float value;
        double mu, deg, plane_angle;
    } cases[] = {
        {true, 30.0f, 0.57735, 30.0, 30.0}, {false, 1.0f, 1.0, 45.0, 22.5},     {false, 0.0f, 0.0, 0.0, 45.0},
        {true, 0.0f, 0.0, 0.0, 45.0},       {true, 89.0f, 57.28996, 89.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Friction f;
        if (c.by_angle)
            friction_from_deg(f, c.value);
        else
            friction_from_mu(f, c.value);
        EXPECT_NEAR(f.fricmu, c.mu, 1e-4 * (1.0 + c.mu));
        EXPECT_NEAR(f.fricdeg, c.deg, 1e-4);
        EXPECT_NEAR(optimal_plane_angle(f) / kDeg, c.plane_angle, 1e-4);
    }
}

TEST_F(Friction_, AngleDialogRefusesNinetyDegreesAndOutsideAnswers) {
    keyboard("90\n-5\n100\n45\n");
    Friction f;
    ask_friction_angle({"test", "1.0", "01-01-2026"}, f);
    const std::string o = out();
    EXPECT_EQ(count(o, "friction angle must be below 90 degrees"), 1);
    EXPECT_EQ(count(o, "outside ["), 2);
    EXPECT_NEAR(f.fricdeg, 45.0, 1e-5);
    EXPECT_NEAR(f.fricmu, 1.0, 1e-5);
}

TEST_F(Friction_, CoefficientDialogRefusesNegativeAndNonFiniteAnswers) {
    keyboard("-0.1\nnan\ninf\n\n");  // the empty answer keeps the current 0.6
    Friction f;
    friction_from_deg(f, 10.0f);
    ask_friction_coefficient({"test", "1.0", "01-01-2026"}, f);
    const std::string o = out();
    EXPECT_EQ(count(o, "friction coefficient must be positive or zero"), 1);
    EXPECT_EQ(count(o, "could not read"), 2);
    EXPECT_NEAR(f.fricdeg, 10.0, 1e-4);
}

// Both frames are right-handed and orthonormal, contain S2 and make the
// angle a with S1 on both sides of it; their slips lie in the S1-S3 plane.
TEST_F(Friction_, PlanePairContainsS2AndMakesTheAngleWithS1) {
    for (double a : {0.0, 15.0, 29.518, 45.0}) {
        SCOPED_TRACE(a);
        Arr1<Mat3, 2> e;
        plane_pair(e, static_cast<float>(a * kDeg));
        const Vec s1{1, 0, 0}, s2{0, 1, 0};
        Vec normals[2];
        for (int p = 1; p <= 2; ++p) {
            const Vec e1 = column(e(p).ptr(), 1), e2 = column(e(p).ptr(), 2), e3 = column(e(p).ptr(), 3);
            const Vec c = cross(e3, e1);
            EXPECT_NEAR(c.x - e2.x, 0.0, 1e-6);
            EXPECT_NEAR(c.y - e2.y, 0.0, 1e-6);
            EXPECT_NEAR(c.z - e2.z, 0.0, 1e-6);
            EXPECT_NEAR(dot(e1, e3), 0.0, 1e-6);
            EXPECT_NEAR(line_angle(e2, s2), 0.0, 1e-3);
            EXPECT_NEAR(90.0 - line_angle(e3, s1), a, 1e-3);  // plane to S1
            EXPECT_NEAR(line_angle(e1, s1), a, 1e-3);         // slip to S1
            normals[p - 1] = e3;
        }
        EXPECT_NEAR(line_angle(normals[0], normals[1]), 2.0 * a, 2e-3);
    }
}

}  // namespace
}  // namespace vok::test

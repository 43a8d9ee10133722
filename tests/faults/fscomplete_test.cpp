// Angles of fault frames as every command that derives a plane stores them.
#include "faults/fscomplete.hpp"

#include <gtest/gtest.h>

#include <array>

#include "math/angles.hpp"
#include "math/euler.hpp"
#include "reading_fixture.hpp"

namespace vok {
namespace {

using FramesToAnglesTest = test::FaultSetTest;

// Strikes come back in [0, 2 pi), dips as built and rakes in (-pi, pi] with
// the sign of the rake (the frame holds minus the rake).  A strike a hair
// below 0 reduces to 2 pi itself in floats: it is stored as 0.
TEST_F(FramesToAnglesTest, StrikesStayBelowAFullTurn) {
    const float pi = anglerad.pir;
    const std::array<float, 4> strike = {-1e-7f, 0.0f, 1.0f, pi - 0.25f};
    const std::array<float, 4> dip = {0.5f, 0.7f, 1.2f, 0.3f};
    const std::array<float, 4> rake = {0.3f, -1.0f, pi, -2.0f};
    std::array<float, 4> psi;
    for (std::size_t i = 0; i < psi.size(); ++i) psi[i] = -rake[i];
    std::array<float, 36> eg;
    eu2se123(eg.data(), strike.data(), dip.data(), psi.data(), 4, 4);

    std::array<float, 4> azi, dp, rk;
    fs_frames_to_angles(azi.data(), dp.data(), rk.data(), eg.data(), 4, 4);
    float theta = 0, phi = 0, p = 0;
    se1232eu(&theta, &phi, &p, eg.data(), 1, 1);
    ASSERT_EQ(modulr1(theta, anglerad.pi2pr), anglerad.pi2pr) << "the case needs a strike that rounds up";
    for (std::size_t i = 0; i < azi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(azi[i], 0.0f);
        EXPECT_LT(azi[i], anglerad.pi2pr);
        EXPECT_NEAR(dp[i], dip[i], 1e-5f);
        EXPECT_GT(rk[i], -pi);
        EXPECT_LE(rk[i], pi);
    }
    EXPECT_EQ(azi[0], 0.0f);
    EXPECT_NEAR(azi[2], 1.0f, 1e-5f);
    EXPECT_NEAR(rk[0], 0.3f, 1e-5f);
    EXPECT_NEAR(rk[1], -1.0f, 1e-5f);
    EXPECT_NEAR(rk[3], -2.0f, 1e-5f);
}

}  // namespace
}  // namespace vok

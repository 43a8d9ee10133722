#include "faultlib/frames.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "faultlib/slipline.hpp"
#include "fixture.hpp"
#include "math/euler.hpp"

namespace vok {
namespace {

using test::ang_diff;
using Frame = std::array<float, 9>;

// Fault frame of strike, dip, rake in degrees: Rz(strike) Rx(dip) Rz(-rake).
Frame frame(float s, float d, float r) {
    Frame f{};
    float th = rad(s), ph = rad(d), ps = -rad(r);
    eu2se123(f.data(), &th, &ph, &ps, 1, 1);
    return f;
}
float el(const Frame& f, int r, int c) {
    return f[(r - 1) + 3 * (c - 1)];
}

// Strike, dip, rake in degrees of a frame (rake = -psi).
void angles(Frame f, float& s, float& d, float& r) {
    float th, ph, ps;
    se1232eu(&th, &ph, &ps, f.data(), 1, 1);
    s = deg(th), d = deg(ph), r = -deg(ps);
}

// Double couple e1 e3' + e3 e1', which both nodal planes share.
float dc(const Frame& f, int i, int j) {
    return el(f, i, 1) * el(f, j, 3) + el(f, i, 3) * el(f, j, 1);
}

float det(const Frame& f) {
    return el(f, 1, 1) * (el(f, 2, 2) * el(f, 3, 3) - el(f, 3, 2) * el(f, 2, 3)) -
           el(f, 1, 2) * (el(f, 2, 1) * el(f, 3, 3) - el(f, 3, 1) * el(f, 2, 3)) +
           el(f, 1, 3) * (el(f, 2, 1) * el(f, 3, 2) - el(f, 3, 1) * el(f, 2, 2));
}

TEST(eg2eg3up, TurnsOnlyUpwardNormalsAndAlwaysFillsTheOutput) {
    // An upward normal (dip beyond 90), a downward one, a vertical plane whose
    // normal's down component is 0 and one where it is -0.0.
    Frame up = frame(30, 120, 40), down = frame(30, 60, 40), vert = frame(0, 90, 0), negzero = vert;
    vert[8] = 0.0f;  // rad(90) leaves cos(dip) at -4.4e-8: make them exact
    negzero[8] = -0.0f;
    std::array<Frame, 4> in{up, down, vert, negzero}, out{};
    for (auto& f : out) f.fill(99.0f);
    eg2eg3up(out[0].data(), in[0].data(), 4, 4);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(el(out[0], r, 1), -el(up, r, 1));
        EXPECT_EQ(el(out[0], r, 2), el(up, r, 2));
        EXPECT_EQ(el(out[0], r, 3), -el(up, r, 3));
    }
    EXPECT_GT(el(out[0], 3, 3), 0.0f);
    EXPECT_NEAR(det(out[0]), 1.0f, 1e-5f);
    for (int k = 1; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(out[k], in[k]);  // copied, not left as they were
    }
    auto same = in;  // in place gives the same frames
    eg2eg3up(same[0].data(), same[0].data(), 4, 4);
    EXPECT_EQ(same, out);
    eg2eg3up(same[0].data(), in[0].data(), 0, 4);
    EXPECT_EQ(same, out);
}

TEST(p1eg2p2, GivesTheKnownAuxiliaryPlanes) {
    struct {
        float s1, d1, r1, s2, d2, r2;
    } cases[] = {
        {0, 45, 90, 180, 45, 90},
        {30, 60, -90, 210, 30, -90},
        {40, 60, 30, 293.8979f, 64.3411f, 146.3099f},
        {120, 35, -150, 4.6888f, 73.3342f, -58.7675f},
        {300, 80, 10, 208.2462f, 80.1534f, 169.8489f},
        {200, 20, 100, 9.3724f, 70.3165f, 86.3836f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << " " << c.d1 << " " << c.r1);
        Frame f1 = frame(c.s1, c.d1, c.r1), f2{};
        p1eg2p2(f2.data(), f1.data(), 1, 1);
        float s, d, r;
        angles(f2, s, d, r);
        EXPECT_NEAR(ang_diff(s, c.s2), 0.0, 0.01);
        EXPECT_NEAR(d, c.d2, 0.01);
        EXPECT_NEAR(ang_diff(r, c.r2), 0.0, 0.01);
        // And back: the auxiliary plane of the auxiliary plane is the first.
        Frame back = frame(s, d, r), f3{};
        p1eg2p2(f3.data(), back.data(), 1, 1);
        angles(f3, s, d, r);
        EXPECT_NEAR(ang_diff(s, c.s1), 0.0, 0.01);
        EXPECT_NEAR(d, c.d1, 0.01);
        EXPECT_NEAR(ang_diff(r, c.r1), 0.0, 0.01);
    }
}

TEST(p1eg2p2, KeepsTheDoubleCoupleAndADownwardRightHandedFrame) {
    std::array<Frame, 5> in{frame(0, 90, 0), frame(10, 30, -60), frame(250, 70, 120), frame(75, 89, -179),
                            frame(180, 5, 45)};
    std::array<Frame, 5> out{}, twice{};
    p1eg2p2(out[0].data(), in[0].data(), 5, 5);
    p1eg2p2(twice[0].data(), out[0].data(), 5, 5);
    auto inplace = in;
    p1eg2p2(inplace[0].data(), inplace[0].data(), 5, 5);
    EXPECT_EQ(inplace, out);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(el(out[k], 3, 3), 0.0f);
        EXPECT_NEAR(det(out[k]), 1.0f, 1e-5f);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) EXPECT_NEAR(dc(out[k], i, j), dc(in[k], i, j), 1e-6f);
        if (el(in[k], 3, 3) > 0.0f) {  // rad(90) leaves frame 0's normal a hair upward
            for (int j = 0; j < 9; ++j) EXPECT_NEAR(twice[k][j], in[k][j], 1e-7f);
        }
    }
    // Pure strike slip: s = +1, the auxiliary plane is vertical.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(el(out[0], r, 1), el(in[0], r, 3));
        EXPECT_EQ(el(out[0], r, 2), -el(in[0], r, 2));
        EXPECT_EQ(el(out[0], r, 3), el(in[0], r, 1));
    }
    EXPECT_NEAR(el(out[0], 3, 3), 0.0f, 1e-7f);
}

TEST(fsadr2steff, PBTAxesOfKnownMechanisms) {
    struct {
        float s, d, r;
        float azp, plp, azt, plt, plb;
    } cases[] = {
        {0, 90, 0, -45, 0, -135, 0, 90},      // vertical left-lateral: P and T horizontal, B vertical
        {30, 60, -90, -60, 75, -60, -15, 0},  // pure normal: T is the upper end of the line 15 -> 120
        {0, 45, 90, 90, 0, 0, 90, 0},         // pure reverse: P horizontal East-West, T vertical
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.d << " " << c.r);
        float az[3], pl[3];
        fsadr2steff(az, pl, rad(c.s), rad(c.d), rad(c.r), 0.0f);
        // asin loses digits near +-1: vertical axes are good to 0.05 degree.
        EXPECT_NEAR(deg(pl[0]), c.plp, 0.05);
        EXPECT_NEAR(deg(pl[2]), c.plt, 0.05);
        EXPECT_NEAR(std::fabs(deg(pl[1])), c.plb, 0.05);
        // Azimuths of horizontal axes are lines: compare modulo 180.
        auto line = [](double a, double b) { return std::fabs(test::ang_diff(2 * a, 2 * b)) / 2; };
        EXPECT_NEAR(line(deg(az[0]), c.azp), 0.0, 0.01);
        if (std::fabs(c.plt) < 89) {
            EXPECT_NEAR(line(deg(az[2]), c.azt), 0.0, 0.01);
        }
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(az[j] > -anglerad.pir - 1e-6f && az[j] <= anglerad.pir);
    }
    // The vertical left-lateral case as computed: azimuths not folded.
    float az[3], pl[3];
    fsadr2steff(az, pl, 0.0f, rad(90), 0.0f, 0.0f);
    EXPECT_NEAR(deg(az[0]), -45.0f, 0.01f);
    EXPECT_NEAR(deg(az[2]), -135.0f, 0.01f);
    EXPECT_NEAR(deg(pl[1]), 90.0f, 0.05f);
}

TEST(fsadr2steff, AtHalfPiPIsTheSlipVectorAndTTheNormal) {
    for (float r : {-150.f, -90.f, -20.f, 35.f, 90.f, 160.f}) {
        SCOPED_TRACE(r);
        float s = rad(70), d = rad(50), rk = rad(r);
        float az[3], pl[3];
        fsadr2steff(az, pl, s, d, rk, anglerad.pi2r);
        float saz, spl;
        sdr2ap(&saz, &spl, &s, &d, &rk, 1);
        EXPECT_NEAR(ang_diff(deg(az[0]), deg(saz)), 0.0, 0.01);
        EXPECT_NEAR(deg(pl[0]), deg(spl), 0.01);
        // Normal of a plane of strike 70 dipping 50: plunge 40 toward 340.
        EXPECT_NEAR(deg(pl[2]), 40.0f, 0.01f);
        EXPECT_NEAR(ang_diff(deg(az[2]), 340.0), 0.0, 0.01);
    }
}

}  // namespace
}  // namespace vok

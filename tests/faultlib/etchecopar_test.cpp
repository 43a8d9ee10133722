#include "faultlib/etchecopar.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "faultlib/slipline.hpp"
#include "fixture.hpp"

namespace vok {
namespace {

using test::ang_diff;
using test::count;
using test::has;
using Etchecopar = test::FaultlibTest;

// Boxes in captured output: each head prints its kind once.
int errors(const std::string& o) {
    return count(o, "ERROR   ");
}
int warnings(const std::string& o) {
    return count(o, "WARNING   ");
}

TEST(azd2cp0, BoundariesBelongToTheNextLetter) {
    struct {
        float az;
        char c;
    } cases[] = {{0, 'N'},      {44.9f, 'N'}, {45, 'E'},  {134.9f, 'E'}, {135, 'S'}, {225, 'W'},
                 {314.9f, 'W'}, {315, 'N'},   {-10, 'N'}, {405, 'E'},    {-90, 'W'}, {720, 'N'}};
    for (const auto& c : cases) EXPECT_EQ(azd2cp0(c.az), c.c) << c.az;
}

TEST(ak2etd, RowsOfTheRelationTable) {
    struct {
        float rake;
        char ft;
        float erake;
        char rq;
    } cases[] = {
        {-150, 'D', 30, 'S'}, {-135, 'N', 45, 'S'}, {-90, 'N', 90, 'N'}, {-45, 'S', 45, 'N'},
        {0, 'S', 0, 'S'},     {45, 'I', 45, 'S'},   {90, 'I', 90, 'N'},  {135, 'D', 45, 'N'},
        {180, 'D', 0, 'N'},   {270, 'N', 90, 'N'},  {-180, 'D', 0, 'N'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rake);
        char dq = '?', rq = '?', ft = '?';
        float e = c.rake;  // the same variable as rake and erake
        ak2etd(dq, e, rq, ft, 30.0f, 60.0f, e);
        EXPECT_EQ(dq, 'E');  // letter of 120
        EXPECT_EQ(ft, c.ft);
        EXPECT_FLOAT_EQ(e, c.erake);
        EXPECT_FALSE(std::signbit(e));
        EXPECT_EQ(rq, c.rq);
    }
}

TEST_F(Etchecopar, Addh2adPlanes) {
    struct {
        float s, d;
        char q;
        float strike, dip;
        int ier, warn, err;  // boxes; an error count includes the summary
    } cases[] = {
        {120, 60, 'N', 300, 60, 0, 0, 0}, {120, 60, 'S', 120, 60, 0, 0, 0},
        {0, 45, 'W', 180, 45, 0, 0, 0},   {0, 45, 'E', 0, 45, 0, 0, 0},
        {180, 45, 'E', 0, 45, 0, 0, 0},   {270, 30, 'S', 90, 30, 0, 0, 0},
        {90, 45, 'E', 90, 45, 1, 0, 2},   // along the strike: letter reset to S
        {0, 30, 'N', 0, 30, 1, 0, 2},     // reset to E
        {365, 45, 'E', 5, 45, 0, 1, 0},   // strike reduced: a warning only
        {-90, 45, 'S', 90, 45, 0, 1, 0},  // 270 dipping S: turned
        {30, -5, 'E', 30, 90, 1, 0, 2},   {30, 95, 'E', 30, 90, 1, 0, 2},
        {30, 90, ' ', 30, 90, 0, 1, 0},                                    // unknown letter on a vertical plane
        {30, 90, 'e', 30, 90, 0, 1, 0},   {30, 45, ' ', 30, 45, 1, 0, 2},  // elsewhere: the letter of strike + 90
        {210, 45, 'x', 210, 45, 1, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.d << " '" << c.q << "'");
        float s = -1, d = -1;
        int ier = -1;
        addh2ad(s, d, ier, c.s, c.d, c.q);
        std::string o = out();
        EXPECT_FLOAT_EQ(s, c.strike);
        EXPECT_FLOAT_EQ(d, c.dip);
        EXPECT_EQ(ier, c.ier);
        EXPECT_EQ(warnings(o), c.warn) << o;
        EXPECT_EQ(errors(o), c.err) << o;
    }
}

TEST_F(Etchecopar, Addh2adMessages) {
    float s, d;
    int ier;
    addh2ad(s, d, ier, 90, 45, 'E');
    std::string o = out();
    const char* want =
        " inconsistent strike & dip quadrant\n"
        " strike       =    90.00\n"
        " dip quadrant = E\n"
        " ==> dip quadrant reset to: S\n";
    EXPECT_TRUE(has(o, want)) << o;
    const char* table =
        " INCONSISTENT STRIKE & DIP DATA !\n"
        " INPUT FILE REQUIRES CORRECTION\n"
        " Continuing with altered data:\n"
        " ----------------------------------\n"
        " |         DATA |  INPUT |    NEW |\n"
        " | strike       |   90.0 |   90.0 |\n"
        " | dip          |   45.0 |   45.0 |\n"
        " | dip quadrant |      E |      S |\n"
        " ----------------------------------\n";
    EXPECT_TRUE(has(o, table)) << o;

    addh2ad(s, d, ier, 400, 95, 'e');
    o = out();
    for (const char* line :
         {" input strike out of [0,360[\n", " input strike =   400.00\n", " ==> strike reset to :    40.00\n",
          " input dip out of [0,90]\n", " input dip =    95.00\n", " ==> dip reset to:    90.00\n",
          " incorrect dip quadrant\n", " input dip quadrant = e\n", " dip                =    90.00\n",
          " strike             =    40.00\n", "  ==> dip quadrant reset to: E\n",
          " | strike       |  400.0 |   40.0 |\n"})
        EXPECT_TRUE(has(o, line)) << line << o;
    EXPECT_EQ(ier, 1);
}

TEST_F(Etchecopar, Arrhft2rSlipByRake) {
    struct {
        float s, e;
        char q, t;
        float rake;
        int ier, warn, err;
    } cases[] = {
        {30, 40, 'N', 'S', -40, 0, 0, 0},  {30, 40, 'N', 'D', 140, 0, 0, 0},
        {30, 40, 'S', 'I', 40, 0, 0, 0},   {30, 40, 'S', 'D', -140, 0, 0, 0},
        {30, 60, 'N', 'I', 120, 0, 0, 0},  {30, 60, 'S', 'N', -120, 0, 0, 0},
        {30, 0, 'N', 'I', 180, 0, 0, 0},   {30, 0, 'S', 'N', 0, 0, 0, 0},
        {30, 90, ' ', 'N', -90, 0, 1, 0},                                  // blank quadrant at rake 90: a warning
        {30, 50, ' ', 'N', -90, 1, 0, 2},                                  // elsewhere: rake 90 from the strike end
        {30, 50, ' ', 'I', 90, 1, 0, 2},   {30, 0, 'S', 'n', 0, 1, 0, 2},  // unknown type at rake 0: S
        {30, 40, 'S', 'n', 40, 1, 0, 2},                                   // elsewhere: I
        {30, 95, 'S', 'S', 0, 1, 0, 2},                                    // rake out of range: 0
        {0, 40, 'E', 'S', 40, 1, 0, 2},     // along the strike: letter reset to S, sign kept
        {90, 40, 'N', 'N', -140, 1, 0, 2},  // reset to W
        {200, 40, 'W', 'S', -40, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.e << " '" << c.q << "' '" << c.t << "'");
        float r = -999;
        int ier = -1;
        arrhft2r(r, ier, c.s, c.e, c.q, c.t);
        std::string o = out();
        EXPECT_FLOAT_EQ(r, c.rake);
        EXPECT_EQ(ier, c.ier);
        EXPECT_EQ(warnings(o), c.warn) << o;
        EXPECT_EQ(errors(o), c.err) << o;
    }
}

TEST_F(Etchecopar, Arrhft2rMessages) {
    float r;
    int ier;
    arrhft2r(r, ier, 30, 50, ' ', 'x');
    std::string o = out();
    for (const char* line :
         {" input rake hemis =  \n", " rake             =    50.00\n", " ==> rake hemis reset to: N\n",
          " ==> rake reset to :    90.00\n", " input fault type = x\n", " ==> fault type reset to: I\n",
          " INCONSISTENT SLIP DATA !\n", " CASE 1: SLIP GIVEN BY RAKE\n", " |          DATA |  INPUT |    NEW |\n",
          " | rake          |   50.0 |   90.0 |\n", " | strike        |   30.0 |   30.0 |\n",
          " | rake quadrant |        |      N |\n", " | fault type    |      x |      I |\n"})
        EXPECT_TRUE(has(o, line)) << line << o;
    arrhft2r(r, ier, 90, 40, 'N', 'N');
    o = out();
    EXPECT_TRUE(has(o, " strike           =    90.00\n input rake hemis = N\n ==> rake hemis reset to: W\n")) << o;
    arrhft2r(r, ier, 30, -5, 'N', 'S');
    o = out();
    EXPECT_TRUE(has(o, " input rake out of [0,90[\n input rake =    -5.00\n ==> input rake reset to:     0.00\n")) << o;
}

TEST_F(Etchecopar, Adaft2rSlipByAzimuth) {
    struct {
        float az;
        char t;
        float rake;
        int ier, warn, err;
    } cases[] = {
        {90, 'N', -90, 0, 0, 0},        {90, 'I', 90, 0, 0, 0},        {0, 'S', 0, 0, 0, 0},
        {0, 'D', 180, 0, 0, 0},         {0, 'N', 0, 1, 0, 2},  // along the strike: S
        {90, 'S', -90, 1, 0, 2},                               // down the dip: N
        {45, 'N', -54.7356f, 0, 0, 0},  {45, 'I', 125.2644f, 0, 0, 0}, {225, 'N', -54.7356f, 0, 0, 0},
        {180, 'D', -180, 0, 0, 0},       // kept at -180
        {400, 'N', -49.8793f, 0, 1, 0},  // as 40, under a warning
        {0, 'x', 0, 1, 0, 2},            // unknown type along the strike: S
        {45, 'x', 125.2644f, 1, 0, 2},   // elsewhere: I
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.az << " '" << c.t << "'");
        float r = -999, d = 45;
        int ier = -1;
        adaft2r(r, d, ier, 0.0f, c.az, c.t);
        std::string o = out();
        EXPECT_NEAR(r, c.rake, 1e-3);
        EXPECT_FALSE(std::signbit(r) && r == 0.0f);
        EXPECT_EQ(d, 45.0f);
        EXPECT_EQ(ier, c.ier);
        EXPECT_EQ(warnings(o), c.warn) << o;
        EXPECT_EQ(errors(o), c.err) << o;
    }
}

TEST_F(Etchecopar, Adaft2rVerticalPlaneTakesDip89) {
    float r, d = 90;
    int ier;
    adaft2r(r, d, ier, 10, 100, 'N');
    std::string o = out();
    EXPECT_EQ(d, 89.0f);
    EXPECT_EQ(ier, 1);
    EXPECT_NEAR(r, -90.0f, 1e-3f);
    for (const char* line : {" fault plane dip =    90.00\n", " Cannot define slip by azimuth\n",
                             " if plane dip = 90\n", " ==> THIS DATA NEED BE ENTERED AS RAKE\n",
                             " ==> dip reset to:    89.00\n", " CASE 2: SLIP GIVEN BY AZIMUTH\n",
                             " | dip           |   90.0 |   89.0 |\n", " | slip azimuth  |  100.0 |  100.0 |\n"})
        EXPECT_TRUE(has(o, line)) << line << o;
    adaft2r(r, d, ier, 0, 0, 'I');
    o = out();
    for (const char* line : {" input slip azimuth =     0.00\n fault strike =     0.00\n fault type = I\n"
                             " strike slip movement\n fault type must be either S or D\n ==> fault type reset to: S\n"})
        EXPECT_TRUE(has(o, line)) << line << o;
}

TEST_F(Etchecopar, AkiRichardsToEtchecoparAndBack) {
    // Every rake and strike, given by either end of the strike line, comes
    // back through the letters; by rake exactly, by slip azimuth to rounding.
    for (float s : {0.f, 30.f, 45.f, 90.f, 135.f, 180.f, 200.f, 270.f, 315.f, 359.f}) {
        for (float rk = -180.0f; rk <= 180.0f; rk += 15.0f) {
            SCOPED_TRACE(testing::Message() << "strike " << s << " rake " << rk);
            char dq, rq, ft;
            float e;
            ak2etd(dq, e, rq, ft, s, 50.0f, rk);
            for (float given : {s, std::fmod(s + 180.0f, 360.0f)}) {
                float strike, dip, rake;
                int ier1, ier2;
                addh2ad(strike, dip, ier1, given, 50.0f, dq);
                arrhft2r(rake, ier2, strike, e, rq, ft);
                EXPECT_EQ(ier1 + ier2, 0);
                EXPECT_FLOAT_EQ(strike, s);
                EXPECT_NEAR(ang_diff(rake, rk), 0.0, 1e-4);
            }
            float sr = rad(s), dr = rad(50), rr = rad(rk), az, pl;
            sdr2ap(&az, &pl, &sr, &dr, &rr, 1);
            float rake, dip = 50;
            int ier;
            adaft2r(rake, dip, ier, s, deg(az), ft);
            EXPECT_NEAR(ang_diff(rake, rk), 0.0, 0.01);
        }
    }
    EXPECT_EQ(errors(out()), 0);
}

}  // namespace
}  // namespace vok

#include "tensordisplay/regime.hpp"

#include <string>

#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;

class Yregime1 : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
    }
};

// The three bands join at 1 and 2; a tensor without a vertical axis is
// marked -0.2 with one box of its own.
TEST_F(Yregime1, BandsJoinAndMissingAxesAreMarked) {
    const struct {
        float r0;
        int isv;
        float want;
    } cases[] = {
        {0.3f, 1, 0.7f}, {0.3f, 2, 1.3f}, {0.3f, 3, 2.7f}, {0.0f, 1, 1.0f},  {0.0f, 2, 1.0f},  {1.0f, 2, 2.0f},
        {1.0f, 3, 2.0f}, {1.0f, 1, 0.0f}, {0.0f, 3, 3.0f}, {0.5f, 0, -0.2f}, {0.5f, 4, -0.2f},
    };
    constexpr int n = static_cast<int>(std::size(cases));
    float r0[n], yreg[n];
    int isv[n];
    for (int i = 0; i < n; ++i) {
        r0[i] = cases[i].r0;
        isv[i] = cases[i].isv;
    }
    iocom.lpause = true;  // the boxes pause once for the whole call
    keyboard("\n");
    yregime1(yreg, r0, isv, n);
    for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(yreg[i], cases[i].want) << i;
    const std::string o = out();
    EXPECT_EQ(count(o, "subroutine yregime1"), 2) << o;
    EXPECT_EQ(count(o, "HIT RETURN"), 1) << o;
    EXPECT_NE(o.find(" PB: isv  =     0\n data nb  =    10\n ==> setting:\n y regime =  -0.20\n"), std::string::npos)
        << o;
}

}  // namespace
}  // namespace vok

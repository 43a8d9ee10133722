/*
 * Tests the range checks that report a bad value in a box and then either reset it, ask whether to
 * stop, or stop the run by throwing RunStop. The integer checks cinvin and cinmax, the real
 * interval check crevin2 and the point classifier locate2dbox all print to the captured console
 * and read answers from the scripted keyboard. Automatic pauses are off in each test unless one
 * turns them on, so the scripts hold only the answers to questions.
 */
#include "console/check.hpp"

#include <cmath>

#include "console/arr.hpp"
#include "console/stop.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;

class CheckTest : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Only explicit questions read the keyboard, so each script holds exactly their answers.
        iocom.lpause = false;
    }
    int ier = -1;
};

// NaN fails every comparison, which the NaN cases rely on.
const float kNaN = std::nanf("");

TEST_F(CheckTest, IntegerChecks) {
    struct Case {
        int ival, imin, imax;
        int ier;
    } cases[] = {{1, 1, 10, 0}, {10, 1, 10, 0}, {0, 1, 10, 1}, {11, 1, 10, 1}, {5, 10, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ival << " in " << c.imin << ".." << c.imax);
        // "n" declines to stop, and Return closes the error box.
        keyboard("n\n\n");  // go on after the stop question, then Return
        cinvin(c.ival, c.imin, c.imax, "curve      ", "  number of points ", ier);
        std::string o = out();
        EXPECT_EQ(ier, c.ier);
        // A value in range prints nothing.
        EXPECT_EQ(o.empty(), c.ier == 0);
    }
    keyboard("n\n\n");
    cinvin(11, 1, 10, "curve      ", "  number of points ", ier);
    std::string o = out();
    EXPECT_NE(o.find(" number of points =           11\n"
                     " outside [            1 ,           10 ]\n"
                     " Problem originated in :\n"
                     " subroutine: curve\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find("subroutine cinvin "), std::string::npos);
    EXPECT_NE(o.find("UNRECOVERABLE ERROR =====> QUITTING ADVISED"), std::string::npos);

    // An in-range value asks nothing, so an empty keyboard is enough.
    keyboard("");
    cinmax(1000, 1000, "fig", "plot array dimension", ier);
    EXPECT_EQ(ier, 0);
    keyboard("n\n\n");
    cinmax(1001, 1000, "fig", "plot array dimension", ier);
    EXPECT_EQ(ier, 1);
    EXPECT_NE(out().find(" plot array dimension =         1001 > max =         1000\n"), std::string::npos);
    // A plain Return takes the default answer, which stops the run.
    keyboard("\n");  // stopping is the default
    EXPECT_THROW(cinmax(1001, 1000, "fig", "n", ier), RunStop);
}

TEST_F(CheckTest, RealIntervalResetsToTheNearerBound) {
    struct Case {
        float val;
        int gravity;
        const char* keys;
        float want;
        int ier;
        bool warning;
    } cases[] = {
        {0.5f, 1, "", 0.5f, 0, false},  {0.f, 1, "", 0.f, 0, false},   {-2.f, 0, "", 0.f, 1, true},
        {3.f, 1, "", 1.f, 1, false},    {3.f, 2, "\n", 1.f, 1, false},  // resume (default yes)
        {3.f, 3, "n\n", 1.f, 1, false},                                 // do not stop
        {3.f, 7, "n\n", 1.f, 1, false}, {kNaN, 1, "", 0.f, 1, false},   // not a number: reported and set to
                                                                        // the lower bound
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.val << " gravity " << c.gravity);
        keyboard(c.keys);
        float v = c.val;
        crevin2("ratio", v, 0.f, 1.f, "stress     ", c.gravity, ier);
        std::string o = out();
        EXPECT_EQ(v, c.want);
        EXPECT_EQ(ier, c.ier);
        EXPECT_EQ(count(o, "WARNING"), c.warning ? 1 : 0);
        // An error box appears once for each failure, so its count equals ier.
        EXPECT_EQ(count(o, "subroutine crevin "), c.ier);
        EXPECT_EQ(count(o, "unknown  gravity =            7\n ==> RESET gravity =            3\n"),
                  c.gravity == 7 ? 1 : 0);
        EXPECT_EQ(count(o, "QUITTING ADVISED"), c.gravity == 3 || c.gravity == 7 ? 1 : 0);
    }
    keyboard("");
    float v = 3.f;
    // Blanks around the name are trimmed in the message.
    crevin2(" ratio ", v, 0.f, 1.f, "stress     ", 1, ier);
    EXPECT_NE(out().find(" Problem in subroutine: stress\n"
                         " ratio =        3.000000 outside [        0.000000 ,        1.000000 ]\n"
                         " ==> RESET ratio =        1.000000\n"),
              std::string::npos);
    // Gravity 4 keeps the value and stops the program.
    v = 3.f;
    try {
        crevin2("ratio", v, 0.f, 1.f, "stress", 4, ier);
        ADD_FAILURE() << "did not stop";
    } catch (const RunStop& r) {
        // Stopping on gravity 4 throws RunStop with status 1, before any reset.
        EXPECT_EQ(r.status, 1);
    }
    EXPECT_EQ(v, 3.f);
    EXPECT_EQ(count(out(), "RESET"), 0);
}

TEST_F(CheckTest, LocationCodesAroundTheBox) {
    // Box [0, 10] x [0, 5].
    struct Case {
        float x, y;
        int code;
    } cases[] = {
        {5, 2, 0},  {10, 0, 0},  {-1, 6, 1}, {5, 6, 2}, {11, 6, 3},    {11, 2, 4},    {11, -1, 5},
        {5, -1, 6}, {-1, -1, 7}, {-1, 2, 8}, {0, 5, 0}, {kNaN, 2, -1}, {2, kNaN, -2}, {kNaN, kNaN, -2},
    };
    // 14 points, one per case.
    constexpr int n = sizeof cases / sizeof cases[0];
    Arr1<float, n> x, y;
    Arr1<int, n> iloc;
    for (int i = 1; i <= n; ++i) {
        x(i) = cases[i - 1].x;
        y(i) = cases[i - 1].y;
        // 99 shows any point the classifier skips.
        iloc(i) = 99;
    }
    iocom.lpause = true;
    keyboard("\n\n\n");
    locate2dbox(iloc.ptr(), 0.f, 10.f, 0.f, 5.f, x.ptr(), y.ptr(), n);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(iloc(i), cases[i - 1].code) << "point " << i;
    std::string o = out();
    // One error box for each of the three NaN points.
    EXPECT_EQ(count(o, "subroutine locate2dbox"), 3);
    EXPECT_EQ(count(o, "HIT RETURN"), 1);  // one pause for all the boxes
    EXPECT_NE(o.find(" X RANGE TEST FAILED FOR:\n X    =          NaN\n Xmin =  0.00000    \n"
                     " Xmax =   10.000    \n => SET LOCATION =  -1\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(count(o, " Y RANGE TEST FAILED FOR:\n"), 2);

    iloc(1) = 99;
    // A count of 0 leaves the codes as they were.
    locate2dbox(iloc.ptr(), 0.f, 10.f, 0.f, 5.f, x.ptr(), y.ptr(), 0);
    EXPECT_EQ(iloc(1), 99);
}

}  // namespace
}  // namespace vok

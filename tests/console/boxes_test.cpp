/*
 * Tests the framed messages printed on errors and warnings, the pauses that follow them, and two
 * text-length helpers. The boxes write to the console captured by ConsoleTest, and the pauses read
 * the scripted keyboard. iocom flags decide whether a tail pauses, and PauseOnce limits a scope to
 * a single wait. Each out() takes the output printed since the last call, so its counts cover only
 * the newest calls.
 */
#include "console/boxes.hpp"

#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::ConsoleTest;
using test::count;

using BoxesTest = ConsoleTest;

TEST_F(BoxesTest, InitsioPrintsTheDefaults) {
    // Set to 15 beforehand so the check shows that initsio restores 5.
    iocom.lunin = 15;
    initsio();
    std::string o = out();
    EXPECT_EQ(iocom.lunin, 5);
    EXPECT_NE(o.find(" standard  input unit        =  5\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" pause after warning or error:  T\n"), std::string::npos);
    EXPECT_NE(o.find(" maximum output enabled      :  F\n"), std::string::npos);
}

TEST_F(BoxesTest, ErrorHeadFramesTheName) {
    errorhead("opef2      ", "1.00", "01-01-2000");
    std::string o = out();
    EXPECT_NE(o.find(" ***        subroutine opef2             ***\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" ***                ERROR                ***\n"), std::string::npos);
    // The head is 9 lines long.
    EXPECT_EQ(count(o, "\n"), 9);
}

TEST_F(BoxesTest, TailPausesOnTheErrorInputOnly) {
    keyboard("\n");
    // With lcomfop set, the error tail pauses; after lpause is cleared, the warning tail only
    // draws its line.
    iocom.lcomfop = true;
    errortail00();
    EXPECT_EQ(out(), " ===> HIT RETURN TO RESUME COMMANDS\n *******************************************\n");
    iocom.lpause = false;
    warningtail00();
    EXPECT_EQ(out(), " ///////////////////////////////////////////\n");
}

TEST_F(BoxesTest, TailAtEndOfInputActsAsReturn) {
    // End of input ends the pause as Return would, without throwing.
    keyboard("");
    errortail00();
    EXPECT_EQ(count(out(), "HIT RETURN"), 1);
}

TEST_F(BoxesTest, PauseOnceWaitsOnlyTheFirstTime) {
    keyboard("\n\n\n");
    {
        // Inside this scope only the first tail waits, so the three boxes need one Return.
        PauseOnce once;
        for (int i = 0; i < 3; ++i) {
            warninghead("x", "", "");
            warningtail00();
        }
    }
    EXPECT_EQ(count(out(), "HIT RETURN"), 1);
    warningtail00();
    // Once the scope ends, tails pause again.
    EXPECT_EQ(count(out(), "HIT RETURN"), 1);
}

TEST(textlen, FindsTheNonBlankRun) {
    struct {
        const char* s;
        int a, b;
    } cases[] = {{"  abcd  ", 3, 6}, {"     ", 5, 5}, {"", 1, 0}, {"abc", 1, 3}};
    for (auto& c : cases) {
        int a = 0, b = 0;
        textlen(a, b, c.s);
        EXPECT_EQ(a, c.a) << c.s;
        EXPECT_EQ(b, c.b) << c.s;
    }
}

TEST(integlen, CountsDigitsAndSign) {
    struct {
        int v, n;
    } cases[] = {
        {0, 1}, {9, 1}, {10, 2}, {-1, 2}, {-10, 3}, {999999, 6}, {1000000, 7}, {-999999, 7}, {-2147483647 - 1, 11}};
    for (auto& c : cases) EXPECT_EQ(integlen(c.v), c.n) << c.v;
}

}  // namespace
}  // namespace vok

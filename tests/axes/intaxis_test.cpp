/*
 * Checks the integer-axis helpers on a console fixture. int2sbint2 picks the step, the subinterval
 * count and the label interval from the interval width, using one table for each of the types 100,
 * 110, 200 and 210. int2ax2 rounds the start of an axis and returns those three values, with the
 * end left at the final value. The tables are checked at each boundary width. An unknown type and
 * a zero width print a message, while known types stay silent.
 */
#include "axes/intaxis.hpp"

#include <gtest/gtest.h>

#include "support/console_fixture.hpp"

namespace vok::test {
namespace {

using IntAxis = ConsoleTest;

// Each row gives a type, a width and the expected step, subintervals and label interval. For type
// 100, width 25 gives step 5 with nlab 1 and width 26 gives nlab 2. A negative width of -17 gives
// step -5, so the sign follows the width.
TEST_F(IntAxis, TableRowsAtTheirBoundaries) {
    struct Row {
        int type, width, step, nsub, nlab;
    } rows[] = {
        {100, 0, 1, 1, 1},        {100, 5, 1, 1, 1},        {100, 6, 2, 2, 1},        {100, 9, 2, 2, 1},
        {100, 10, 5, 5, 1},       {100, 25, 5, 5, 1},       {100, 26, 5, 5, 2},       {100, 50, 5, 5, 2},
        {100, 51, 10, 2, 2},      {100, 99, 10, 2, 2},      {100, 100, 50, 5, 1},     {100, 250, 50, 5, 1},
        {100, 251, 50, 5, 2},     {100, 500, 50, 5, 2},     {100, 501, 100, 2, 2},    {100, 999, 100, 2, 2},
        {100, 1000, 500, 5, 1},   {100, 2500, 500, 5, 1},   {100, 2501, 500, 5, 2},   {100, 5000, 500, 5, 2},
        {100, 5001, 1000, 2, 2},  {100, 9999, 1000, 2, 2},  {100, 10000, 5000, 5, 1}, {100, 25000, 5000, 5, 1},
        {100, 25001, 5000, 5, 2}, {100, -17, -5, 5, 1},     {110, 9, 2, 2, 1},        {110, 10, 5, 5, 1},
        {110, 105, 5, 5, 2},      {110, 106, 10, 5, 2},     {110, 210, 10, 5, 2},     {110, 211, 10, 2, 5},
        {110, 510, 10, 2, 5},     {110, 511, 50, 5, 2},     {110, 1050, 50, 5, 2},    {110, 1051, 100, 5, 2},
        {110, 2100, 100, 5, 2},   {110, 2101, 100, 2, 5},   {110, 5100, 100, 2, 5},   {110, 5101, 500, 5, 2},
        {110, 10500, 500, 5, 2},  {110, 10501, 1000, 5, 2}, {110, 20999, 1000, 5, 2}, {110, 21000, 1000, 2, 5},
        {110, 51000, 1000, 2, 5}, {110, 51001, 5000, 5, 2}, {200, 5, 1, 1, 1},        {200, 6, 5, 5, 1},
        {200, 30, 5, 5, 1},       {200, 31, 15, 3, 1},      {200, 90, 15, 3, 1},      {200, 91, 30, 3, 1},
        {200, 180, 30, 3, 1},     {200, 181, 90, 3, 1},     {200, 720, 90, 3, 1},     {200, 721, 180, 2, 1},
        {200, 1440, 180, 2, 1},   {200, 1441, 360, 4, 1},   {200, 3600, 360, 4, 1},   {200, 3601, 1800, 5, 1},
        {210, 30, 5, 5, 1},       {210, 31, 5, 5, 2},       {210, 90, 5, 5, 2},       {210, 91, 15, 3, 2},
        {210, 180, 15, 3, 2},     {210, 181, 90, 3, 1},     {210, 3601, 1800, 5, 1},
    };
    for (const auto& r : rows) {
        int step = 0, nsub = 0, nlab = 0;
        // Outputs come first, then the width and the table type.
        int2sbint2(step, nsub, nlab, r.width, r.type);
        EXPECT_EQ(step, r.step) << r.type << " " << r.width;
        EXPECT_EQ(nsub, r.nsub) << r.type << " " << r.width;
        EXPECT_EQ(nlab, r.nlab) << r.type << " " << r.width;
    }
    // No row of a known type prints anything.
    EXPECT_EQ(out(), "");
}

// Each case gives origin, final, base and type, and the expected start and table values. Start 17
// with step 5 is rounded to 15, and 15 stays 15. On the reversed axis 17 to 0, step -5 starts at
// 20. The end always equals the final value. A base of -10 on a direct axis and of 10 on a reverse
// axis each print their message.
TEST_F(IntAxis, StartRoundedDownToStepOrBase) {
    struct Case {
        int orig, fin, base, type;
        int start, step, nsub, nlab;
        const char* message;
    } cases[] = {
        {0, 101, 0, 110, 0, 5, 5, 2, nullptr},
        {17, 40, 0, 100, 15, 5, 5, 1, nullptr},
        {15, 40, 0, 100, 15, 5, 5, 1, nullptr},
        {17, 0, 0, 100, 20, -5, 5, 1, nullptr},
        {-7, 10, 0, 100, -10, 5, 5, 1, nullptr},
        {-10, 10, 0, 100, -15, 5, 5, 1, nullptr},
        {-3, 10, 0, 100, 0, 5, 5, 1, nullptr},
        {4, 4, 0, 100, 4, 1, 1, 1, nullptr},
        {-4, -4, 0, 100, -5, 1, 1, 1, nullptr},
        {0, 100, -10, 100, 0, 50, 5, 1, "=> DIRECT AXIS"},
        {100, 0, 10, 100, 110, -50, 5, 1, "=> REVERSE AXIS"},
        {17, 40, 5, 100, 15, 5, 5, 1, nullptr},
    };
    for (const auto& c : cases) {
        int start = 0, end = 0, step = 0, nsub = 0, nlab = 0;
        // Outputs first, then origin, final, base and type.
        int2ax2(start, end, step, nsub, nlab, c.orig, c.fin, c.base, c.type);
        EXPECT_EQ(start, c.start) << c.orig << " " << c.fin << " " << c.base;
        EXPECT_EQ(end, c.fin);
        EXPECT_EQ(step, c.step) << c.orig << " " << c.fin;
        EXPECT_EQ(nsub, c.nsub);
        EXPECT_EQ(nlab, c.nlab);
        std::string o = out();
        if (c.message)
            EXPECT_NE(o.find(c.message), std::string::npos);
        else
            EXPECT_EQ(o, "");
        // The same with outputs sharing the input variables.
        int a = c.orig, b = c.fin;
        // The start and end variables are also passed as origin and final; the result must not
        // change.
        int2ax2(a, b, step, nsub, nlab, a, b, c.base, c.type);
        EXPECT_EQ(a, c.start);
        EXPECT_EQ(b, c.fin);
        out();
    }
}

// Unknown type 300: the step is the width (40), nsub is 1, and nlab keeps the caller's 7.
TEST_F(IntAxis, UnknownType) {
    int step = 0, nsub = 0, nlab = 7;
    int2sbint2(step, nsub, nlab, 40, 300);
    EXPECT_EQ(step, 40);
    EXPECT_EQ(nsub, 1);
    EXPECT_EQ(nlab, 7);
    std::string o = out();
    EXPECT_EQ(count(o, "UNKNOWN TYPE"), 1);
    EXPECT_EQ(count(o, "UNEXPECTED INTERVAL WIDTH = 0"), 0);
    // A zero width falls back to step 1 and says so.
    int2sbint2(step, nsub, nlab, 0, 300);
    EXPECT_EQ(step, 1);
    EXPECT_NE(out().find("UNEXPECTED INTERVAL WIDTH = 0"), std::string::npos);
    int start = 0, end = 0;
    // With the smallest 32-bit base, the start stays at origin 0.
    int2ax2(start, end, step, nsub, nlab, 0, 10, -2147483647 - 1,
            100);  // the base cannot be negated in 32 bits
    EXPECT_EQ(start, 0);
    out();
}

}  // namespace
}  // namespace vok::test

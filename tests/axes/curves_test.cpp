/*
 * Checks the curve parameters: how sclevel2 derives its level count and increment, the refusals of
 * the level menu, the fixed-parameter setters scparfixnb and scparfix1, and the overview scall.
 * Results are read from the caller's variables and from plevblock, pfixblock and ptblock. Console
 * messages come from out(). In mode 1 the derivation warnings still print their message, and the
 * expected text for each is given in its case.
 */
#include "axes/curves.hpp"

#include <gtest/gtest.h>

#include "axes_fixture.hpp"

namespace vok::test {
namespace {

using Curves = AxesTest;

TEST_F(Curves, LevelDerivations) {
    // Type 2 recomputes the increment so that the levels reach the final value: 0..1 with 0.3
    // gives 4 levels at 1/3. Type 3 keeps 0.3 and warns that the final level is not reached. A
    // final value of 1 - 1e-4 still gives 11 levels. An increment against the direction, a count
    // above the limit, or a zero count each falls back to 1 level. Unknown type 7 is computed as
    // type 2.
    struct Case {
        float i, f, d;
        int n, t;
        int n_after, t_after;
        float d_after;
        const char* message;
    } cases[] = {
        {0, 1, 0.1f, 0, 2, 11, 2, 0.1f, nullptr},
        {0, 1, 0.3f, 0, 2, 4, 2, 1.0f / 3.0f, "==> RECOMPUTED:"},
        {0, 1, 0.3f, 0, 3, 4, 3, 0.3f, "==> final level not reached"},
        {0, 1 - 1e-4f, 0.1f, 0, 2, 11, 2, 0.1f, nullptr},
        {1, 0, -0.25f, 0, 2, 5, 2, -0.25f, nullptr},
        {0, 1, -0.1f, 0, 2, 1, 1, 1.0f, "==> INCONSISTENT LOOP"},
        {0, 1, 1e-6f, 0, 2, 1, 1, 1.0f, "==> MORE LEVELS THAN"},  // a million levels are refused
        {0, 1, 0, 0, 1, 1, 1, 1.0f, "==> NEED nb > 0"},
        {0, 1, 0, 3, 4, 1, 4, 0.0f, "==> RESETTING:"},
        {0, 1, 0.5f, 0, 7, 3, 2, 0.5f, "==> Unknown"},
    };
    for (const auto& c : cases) {
        float i = c.i, f = c.f, d = c.d;
        int n = c.n, t = c.t;
        std::string name = "levels of stress";
        sclevel2(i, f, d, n, t, name, 1);
        EXPECT_EQ(n, c.n_after) << c.f << " " << c.d << " " << c.t;
        EXPECT_EQ(t, c.t_after);
        EXPECT_FLOAT_EQ(d, c.d_after);
        EXPECT_EQ(plevblock.nlev, c.n_after);
        EXPECT_EQ(plevblock.levname.view(), "level");
        std::string o = out();
        if (c.message)
            EXPECT_NE(o.find(c.message), std::string::npos) << o;
        else
            EXPECT_EQ(o, "");
    }
    // The label comes from the last case: type 7 over 0..1 at 0.5. It is padded to 56 characters.
    EXPECT_EQ(plevblock.levlabel.view(), pad("level init = 0.000 final = 1.000 inc = 0.500", 56));
}

TEST_F(Curves, LevelMenuRefusesOnceThenKeepsThePreviousValue) {
    float i = 0, f = 1, d = 0.1f;
    int n = 11, t = 2;
    std::string name(35, ' ');
    // Increment 0 twice; count 0, then 200000; leave.
    keyboard("12\n0\n\n0\n\n14\n0\n\n200000\n\n99\n");
    // Mode 0 opens the menu. Each refused answer is asked again once, then the previous value is
    // kept.
    sclevel2(i, f, d, n, t, name, 0);
    std::string o = out();
    EXPECT_EQ(count(o, "Increment MUST be non zero"), 2);
    EXPECT_EQ(count(o, "==> BACK TO QUERY"), 2);
    EXPECT_EQ(count(o, "==> KEEPING PREVIOUS VALUE"), 2);
    EXPECT_EQ(n, 11);
    EXPECT_FLOAT_EQ(d, 0.1f);
    // The level type ends at 1 after the menu, while the count and increment keep their earlier
    // values.
    EXPECT_EQ(t, 1);

    // Item 20 with 2.5 gives type 4: a single level at 2.5, with levd set to 1.
    keyboard("20\n2.5\n99\n");
    sclevel2(i, f, d, n, t, name, 0);
    EXPECT_EQ(t, 4);
    EXPECT_EQ(plevblock.nlev, 1);
    EXPECT_FLOAT_EQ(plevblock.levf, 2.5f);
    EXPECT_FLOAT_EQ(plevblock.levd, 1.0f);
    out();
}

TEST_F(Curves, FixedParameterChecksWarnAndReset) {
    int nfix = 7;
    // Seven fixed parameters exceed the limit, so the count is reset to 4 with a message. It never
    // reaches the stop question.
    scparfixnb(nfix, 1);
    std::string o = out();
    EXPECT_EQ(pfixblock.nparfix, 4);
    EXPECT_NE(o.find("  ===> reset nparfixa =      4"), std::string::npos);
    EXPECT_EQ(o.find("STOP"), std::string::npos);  // never the stop question

    nfix = 0;
    scparfixnb(nfix, 1);
    std::string name(10, ' '), text(35, ' ');
    int t = 1, iv = 0, k = 1;
    float rv = 0;
    auto before = pfixblock.pfixname;
    // With no fixed parameters in use, index 5 is refused and the names in the block are left as
    // they were.
    scparfix1(name, t, rv, iv, text, k, 5);
    EXPECT_NE(out().find("need to set nparfix > 1 first"), std::string::npos);
    EXPECT_EQ(pfixblock.pfixname.v, before.v);

    nfix = 2;
    scparfixnb(nfix, 1);
    // With 2 parameters in use, indices 0 and 9 are each reset into 1..2 before anything is
    // fetched.
    for (int bad : {0, 9}) {  // checked before it is fetched
        k = bad;
        scparfix1(name, t, rv, iv, text, k, 3);
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 2);
        EXPECT_NE(out().find("===> reset ifix1 ="), std::string::npos);
    }
    k = 3;
    name = "depth";
    t = 1;
    rv = -2.7f;
    // Index 3 is reset to 2. A real value of -2.7 (type 1) is stored in ipfix as -2, and the info
    // text shows "depth = -2.700000".
    scparfix1(name, t, rv, iv, text, k, 1);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(pfixblock.ipfix(2), -2);
    EXPECT_EQ(pfixblock.pfixinfo(2).view(), "depth = -2.700000");
    out();
    t = 2;
    iv = 42;
    // Type 2 takes the integer 42, and pfix holds it as 42.0.
    scparfix1(name, t, rv, iv, text, k, 1);
    EXPECT_FLOAT_EQ(pfixblock.pfix(2), 42.0f);
    EXPECT_EQ(pfixblock.pfixinfo(2).view(), pad("depth = 42", 17));
    t = 9;
    // Type 9 is unknown: the type becomes 0 and the value text becomes "---".
    scparfix1(name, t, rv, iv, text, k, 1);
    EXPECT_EQ(pfixblock.ipfixtype(2), 0);
    EXPECT_EQ(pfixblock.pfixvalue(2).view(), pad("---", 12));
    out();

    // Menu: a value item of another type is refused.
    keyboard("30\n\n99\n");
    scparfix1(name, t, rv, iv, text, k, 2);
    EXPECT_NE(out().find("Wrong type of parameter"), std::string::npos);
}

TEST_F(Curves, OverviewDefaultsAndMenu) {
    // Mode 5 sets the defaults: no fixed parameters, 11 levels, and 11 points named "Point".
    scall(5);
    EXPECT_EQ(pfixblock.nparfix, 0);
    EXPECT_EQ(plevblock.nlev, 11);
    EXPECT_EQ(ptblock.np, 11);
    EXPECT_EQ(ptblock.ptname.view(), "Point");
    out();
    keyboard("1\n100\n10\n2\n99\n2\n10\nname\n99\n99\n");
    scall(0);
    EXPECT_EQ(pfixblock.nparfix, 2);
    EXPECT_EQ(pfixblock.pfixname(2).view(), "name ");
    std::string o = out();
    EXPECT_NE(o.find("current nb of fixed params ...100      2"), std::string::npos);
    // Mode 6 prints the overview, which includes the 11 points to draw.
    scall(6);
    o = out();
    EXPECT_NE(o.find("nb of points to draw .....:     11"), std::string::npos);
}

}  // namespace
}  // namespace vok::test

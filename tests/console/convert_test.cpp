/*
 * Checks the number-to-text routines by writing into a 20-character text that starts as kOld, then
 * comparing the text, the returned length nchar and what was printed. Each test walks a table of
 * Case rows, where each row holds the inputs, the expected text padded by blanks_to_20 and how
 * many warning boxes should appear. SCOPED_TRACE tags any failure with the row, and out() is read
 * once after every call, so each check sees only that call's output.
 */
#include "console/convert.hpp"

#include <cmath>
#include <functional>

#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;

class ConvertTest : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Warning boxes then print without waiting for a Return, so no row has to queue keyboard
        // input.
        iocom.lpause = false;
    }
};

// Twenty distinct letters, so any character a call leaves alone shows in the comparison: a
// 4-character overflow must leave "efgh…t" after "9999".
const std::string kOld = "abcdefghijklmnopqrst";  // what the text holds before a call
// s must be at most 20 characters long; the blanks bring it to the full width of kOld.
std::string blanks_to_20(const std::string& s) {
    return s + std::string(20 - s.size(), ' ');
}
const float kNaN = std::nanf("");
const float kInf = INFINITY;

// With nmax digits allowed, 12345 needs 5 but gets 4, so the first 4 characters become "9999",
// nchar is 4 and a box names the limit; fitting values are left-aligned and the rest of the text
// is blanked.
TEST_F(ConvertTest, IntegerToText) {
    struct Case {
        int ival, nmax;
        std::string text;
        int nchar;
        bool box;
    } cases[] = {
        {0, 20, blanks_to_20("0"), 1, false},
        {-9, 2, blanks_to_20("-9"), 2, false},
        {-2147483647 - 1, 11, blanks_to_20("-2147483648"), 11, false},
        {999999, 6, blanks_to_20("999999"), 6, false},
        {12345, 4, "9999" + kOld.substr(4), 4, true},  // the rest of the text is left as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ival);
        // Both routines are held to the same table, output box included.
        for (auto* f : {&intg2char, &carinm2}) {
            std::string t = kOld;
            // -1 is never a valid length, so a call that does not set nchar fails the check.
            int nchar = -1;
            f(t, nchar, c.nmax, c.ival);
            EXPECT_EQ(t, c.text);
            EXPECT_EQ(nchar, c.nchar);
            std::string o = out();
            EXPECT_EQ(count(o, "subroutine intg2char"), c.box ? 1 : 0);
            if (c.box) {
                EXPECT_NE(o.find(" with only                     4 digits\n"), std::string::npos) << o;
                EXPECT_NE(o.find(" ==> fill with 9 and set nchar =                    4\n"), std::string::npos);
            }
        }
    }
}

// real2charf1 sizes the text to the number: 9.9996 with 3 decimals rounds to "10.000" (6
// characters), while 9.9991 keeps a leading blank, " 9.999", at the same width. When nmax is too
// small, decimals are dropped first (123.456 gives " 123.5"). If even that fails, 12345.6 fills 6
// nines with one box. NaN and ±Inf are written as their names, right-aligned over 7 characters,
// also with one box.
TEST_F(ConvertTest, RealSizedToTheNumber) {
    struct Case {
        float x;
        int ndec, nmax;
        std::string text;
        int nchar;
        int boxes;
    } cases[] = {
        {9.9996f, 3, 20, blanks_to_20("10.000"), 6, 0},  // rounds into a further digit
        {9.9991f, 3, 20, blanks_to_20(" 9.999"), 6, 0},    {-0.5f, 2, 20, blanks_to_20("-0.50"), 5, 0},
        {0.f, 2, 20, blanks_to_20("0.00"), 4, 0},          {-123.4f, 1, 20, blanks_to_20("-123.4"), 6, 0},
        {123.456f, 3, 6, blanks_to_20(" 123.5"), 6, 0},  // decimals given up
        {12345.6f, 2, 6, "999999" + kOld.substr(6), 6, 1}, {kNaN, 2, 20, blanks_to_20("    NaN"), 7, 1},
        {kInf, 2, 20, blanks_to_20("    Inf"), 7, 1},      {-kInf, 2, 20, blanks_to_20("   -Inf"), 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.ndec << " " << c.nmax);
        std::string t = kOld;
        int nchar = -1;
        real2charf1(t, nchar, c.ndec, c.nmax, c.x);
        EXPECT_EQ(t, c.text);
        EXPECT_EQ(nchar, c.nchar);
        std::string o = out();
        EXPECT_EQ(count(o, "subroutine real2charf1"), c.boxes);
        // Only the non-finite rows add the hint line to their box.
        if (!std::isfinite(c.x)) {
            EXPECT_NE(o.find(" Watch for NaN or +/-Inf in output ?\n"), std::string::npos);
        }
    }
}

// careafmp fits 123.456 into 6 characters silently, but on overflow it writes a single "X" and
// blanks the rest instead of nines, while still reporting nchar 6.
TEST_F(ConvertTest, OlderSizedRealFillsWithX) {
    std::string t = kOld;
    int nchar = 0;
    careafmp(t, nchar, 3, 6, 123.456f);
    EXPECT_EQ(t, blanks_to_20(" 123.5"));
    EXPECT_EQ(out(), "");
    careafmp(t, nchar, 2, 6, 12345.6f);
    EXPECT_EQ(t, blanks_to_20("X"));
    EXPECT_EQ(nchar, 6);
    std::string o = out();
    // The first 58 characters are the star line and the error title line of the box.
    EXPECT_EQ(o.substr(0, 58), " ***************************\n *** ERROR in careafmp   ***\n");
    EXPECT_NE(o.find(" *** with only             6 digits\n *** => fill with X      ***\n"), std::string::npos) << o;
    EXPECT_EQ(count(o, "HIT RETURN"), 0);
    // A value that is not finite is written as its name, never with a negative length.
    careafmp(t, nchar, 2, 20, kNaN);
    EXPECT_EQ(t, blanks_to_20("    NaN"));
    EXPECT_EQ(nchar, 7);
}

// careafmpn and careaempn take the field width m and decimals n, as in Fortran f and e edits.
// "f4.3" drops the leading zero to fit ".500", and a value too wide for f4.1 becomes "****" with
// no box. Refused widths (f5.5, f100, e10.4, e6.0) write "X" and print a box.
TEST_F(ConvertTest, GivenWidth) {
    using F = std::function<void(std::string&)>;
    struct Case {
        const char* name;
        F call;
        std::string text;
        const char* box;  // "" for none
    } cases[] = {
        {"f6.2", [](std::string& t) { careafmpn(t, 6, 2, -3.14159f); }, " -3.14", ""},
        {"f4.0", [](std::string& t) { careafmpn(t, 4, 0, 123.f); }, "123.", ""},
        {"f5.3", [](std::string& t) { careafmpn(t, 5, 3, 0.5f); }, "0.500", ""},
        {"f4.3", [](std::string& t) { careafmpn(t, 4, 3, 0.5f); }, ".500", ""},
        {"f4.1", [](std::string& t) { careafmpn(t, 4, 1, 12345.f); }, "****", ""},
        {"f5.5", [](std::string& t) { careafmpn(t, 5, 5, 1.f); }, "X", " fm.n is not a valid format\n"},
        {"f100", [](std::string& t) { careafmpn(t, 100, 2, 1.f); }, "X", " fm.n is not a valid format\n"},
        {"e10.3", [](std::string& t) { careaempn(t, 10, 3, 1234.5f); }, " 0.123E+04", ""},
        {"e12.5", [](std::string& t) { careaempn(t, 12, 5, -0.001234f); }, "-0.12340E-02", ""},
        {"e10.4", [](std::string& t) { careaempn(t, 10, 4, 1.f); }, "X", " em.n is not a valid format\n"},
        {"e6.0", [](std::string& t) { careaempn(t, 6, 0, 1.f); }, "X", " em.n is not a valid format\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string t = kOld;
        c.call(t);
        EXPECT_EQ(t, blanks_to_20(c.text));
        std::string o = out();
        // An empty box string means the call must print nothing.
        if (*c.box) {
            EXPECT_NE(o.find(c.box), std::string::npos) << o;
            EXPECT_NE(o.find("  ===> fill with X\n"), std::string::npos);
        } else {
            EXPECT_EQ(o, "");
        }
    }
    // A refused format also prints m and n in its box.
    std::string t = kOld;
    careafmpn(t, 5, 5, 1.f);
    EXPECT_NE(out().find(" m =          5 n =          5\n"), std::string::npos);
}

// caream picks the form from the width alone. With 9 characters, 2.5 takes six decimals, 1234567
// keeps a trailing point, and 123456789 or 0.000001 switch to the E form. A width that cannot hold
// the value's exponent writes "X" and a box giving the test that failed.
TEST_F(ConvertTest, FormChosenForTheWidth) {
    struct Case {
        int m;
        float x;
        std::string text;
        const char* box;  // error line of the old box, "" for none
    } cases[] = {
        {9, 0.f, " 0.000000", ""},
        {9, 2.5f, " 2.500000", ""},
        {9, 0.05f, " 0.050000", ""},
        {9, 1234567.f, " 1234567.", ""},
        {9, 123456789.f, " 0.12E+09", ""},
        {9, 0.000001f, " 0.10E-05", ""},
        {4, -123.f, "****", ""},  // no room for the sign with 0 decimals
        {9, kNaN, "      NaN", ""},
        {6, 0.000001f, "X", " *** m =            6 log10(x) <           -6\n"},
        {5, 123456.f, "X", " *** m =            5 1+log10(x) >            6\n"},
        {2, 1.f, "X", " *** m =            2 need m >            2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " " << c.x);
        std::string t = kOld;
        caream(t, c.m, c.x);
        EXPECT_EQ(t, blanks_to_20(c.text));
        std::string o = out();
        if (*c.box) {
            EXPECT_NE(o.find(c.box), std::string::npos) << o;
        } else {
            EXPECT_EQ(o, "");
        }
    }
}

}  // namespace
}  // namespace vok

/*
 * Tests the fixed-width editors for integers, reals, text and logicals, the rounding helper
 * nint_shown, and the parsers for free-form and fixed-column input. A value that does not fit its
 * field is written as asterisks unless Ovf::widen lets the field grow. G editing picks an F or an
 * E form from the value's magnitude. The parsers return false on bad text, and the fixed-column
 * ones then leave the output variable as it was. FixedRecord reads columns of one line and
 * remembers whether any field failed.
 */
#include "console/fmt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vok {
namespace {

// In G editing, a value that fits the significant digits is written as F, followed by four blanks
// where the exponent would go; otherwise it is written as E. For example, 999999.7 at 6 digits
// rounds to 1000000, which needs a seventh digit, so it becomes E. 123456. stays F, and 0.05 below
// 0.1 becomes E.
TEST(fmt, FixedWidthEditsAsTheClassicDescriptors) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {fmt_i(42, 5), "   42"},
        {fmt_i(-7, 2), "-7"},
        {fmt_i(123456, 4), "****"},
        {fmt_f(0.5, 6, 3), " 0.500"},
        {fmt_f(1.0, 6, 3), " 1.000"},
        {fmt_f(0.5, 4, 3), ".500"},  // no room for the leading zero
        {fmt_f(-0.5, 5, 3), "-.500"},
        {fmt_f(1000.0, 7, 2), "1000.00"},
        {fmt_f(12345.0, 6, 2), "******"},
        {fmt_f(3.0, 4, 0), "  3."},
        {fmt_e(12.3456, 12, 6), "0.123456E+02"},
        {fmt_e(-1.5e10, 12, 6), "-.150000E+11"},
        {fmt_e(0.0, 10, 3), " 0.000E+00"},
        {fmt_g(0.0, 12, 6), "0.000000    "},
        {fmt_g(2.5, 12, 6), " 2.50000    "},
        {fmt_g(999999.7, 12, 6), "0.100000E+07"},
        {fmt_g(0.05, 12, 6), "0.500000E-01"},
        {fmt_g(123456.0, 12, 6), " 123456.    "},
        {fmt_g(-1234567.0, 12, 6), "-.123457E+07"},  // no room for the leading 0
        {fmt_g(0.1f, 12, 6), "0.100000    "},
        {fmt_g(9.9999996, 12, 6), " 10.0000    "},  // rounds into a further digit
        {fmt_g(-2.5, 12, 6), "-2.50000    "},
        {fmt_g(1.0, 20, 1), "              1.    "},
        {fmt_g(1000.0, 20, 1), "             0.1E+04"},
        {fmt_g(0.5, 20, 1), "             0.5    "},
        {fmt_a("abc", 5), "  abc"},
        {fmt_a("abcdef", 3), "abc"},
        {fmt_l(true, 2), " T"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Every column is a digit, so a negative value overflows unless it is widened. When widened, the
// sign is put in front of the padded digits, giving "-01".
TEST(fmt, LeadingZerosFillTheDigits) {
    EXPECT_EQ(fmt_iz(7, 2), "07");
    EXPECT_EQ(fmt_iz(0, 2), "00");
    EXPECT_EQ(fmt_iz(2026, 4), "2026");
    EXPECT_EQ(fmt_iz(123, 2), "**");
    EXPECT_EQ(fmt_iz(-1, 2), "**");  // the sign has no column
    EXPECT_EQ(fmt_iz(123, 2, Ovf::widen), "123");
    EXPECT_EQ(fmt_iz(-1, 2, Ovf::widen), "-01");
}

// Widening only changes a value that overflows. A value that fits gives the same bytes as without
// Ovf::widen.
TEST(fmt, WideningNeverWritesAsterisks) {
    EXPECT_EQ(fmt_i(123456, 4, Ovf::widen), "123456");
    EXPECT_EQ(fmt_f(1234567.0, 8, 2, Ovf::widen), "1234567.00");
    EXPECT_EQ(fmt_f(12.5, 8, 2, Ovf::widen), "   12.50");  // fits: byte-identical
}

TEST(fmt, ManyDigitsAreWrittenWhole) {
    // Regression: a number with more digits than a fixed buffer held was cut,
    // and the exponent of an E field was then read past the buffer's end.
    EXPECT_EQ(fmt_e(1.5, 99, 92), " 0.15" + std::string(90, '0') + "E+01");
    // Width 70 holds "-0.25", 58 more zeros and "E+00", which is 67 characters, so three leading
    // blanks pad it. The 60 decimals are "25" plus the 58 zeros.
    EXPECT_EQ(fmt_e(-0.25, 70, 60), "   -0.25" + std::string(58, '0') + "E+00");
    // At 80 significant digits, 1.25e89 is too large for the F form, so G gives exactly the E
    // field.
    EXPECT_EQ(fmt_g(0.125e90, 99, 80), fmt_e(0.125e90, 99, 80));
    // This adds up to 99 columns: 14 blanks, then "2.5" with 78 zeros (80 significant digits),
    // then 4 blanks in place of an exponent.
    EXPECT_EQ(fmt_g(2.5, 99, 80), std::string(14, ' ') + "2.5" + std::string(78, '0') + "    ");
    // The total is 301 integer digits, the point and 250 decimals, giving 552 characters. Width 0
    // with widen lets the field grow to that length.
    const std::string f = fmt_f(1.0e300, 0, 250, Ovf::widen);  // 301 digits, the point, 250 decimals
    ASSERT_EQ(f.size(), 552u);
    EXPECT_EQ(f.substr(301), "." + std::string(250, '0'));
}

// A value that rounds to zero at its precision was written "-0.0".
TEST(fmt, ZeroHasNoSign) {
    // -0.05 to one decimal rounds away from zero to -0.1, so it keeps the sign. -0.04 and -0.4
    // round to zero and lose it.
    const struct {
        std::string got, want;
    } cases[] = {
        {fmt_f(-0.0, 6, 1), "   0.0"},        {fmt_f(-0.04, 6, 1), "   0.0"},
        {fmt_f(-0.0004, 8, 3), "   0.000"},   {fmt_f(-0.0004, 4, 3), ".000"},
        {fmt_f(-0.4, 3, 0), " 0."},           {fmt_f(-0.05, 6, 1), "  -0.1"},  // not a zero: keeps its sign
        {fmt_g(-0.0, 12, 6), "0.000000    "}, {fmt_e(-0.0, 12, 4), "  0.0000E+00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Halves away from zero, judged on six significant digits.
TEST(fmt, NintShownRoundsHalvesAwayFromZero) {
    // Rounding looks at six significant digits, so 0.49999997f shows as 0.500000 and rounds up to
    // 1, and 359.49997f shows as 359.500 and rounds to 360. 0.4999 and 2.4999 stay below the half
    // and round down. NaN gives 0.
    const struct {
        double x;
        long long want;
    } cases[] = {{0.5, 1},          {0.49999997f, 1}, {44.5, 45},  {359.49997f, 360}, {-0.5, -1},
                 {-89.49999f, -90}, {0.4999, 0},      {2.4999, 2}, {-2.49, -2},       {0, 0},
                 {NAN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(nint_shown(c.x), c.want);
    }
}

// Non-finite values are written as NaN, Inf or -Inf, right-justified in the field.
TEST(fmt, NonFiniteValuesAreNamed) {
    EXPECT_EQ(fmt_f(std::nan(""), 6, 2), "   NaN");
    EXPECT_EQ(fmt_f(-INFINITY, 6, 2), "  -Inf");
    EXPECT_EQ(fmt_g(INFINITY, 12, 6), "         Inf");
}

// parse_int takes the full int range but fails on overflow, on a bare sign, on a decimal point or
// on trailing text. parse_real accepts a d or E exponent and a point at either end. It refuses
// NaN, infinities, 1e39 (which is beyond float range), hex, and forms such as "3*1" or "/".
TEST(parse, RejectsNanInfOverflowAndTrailingText) {
    int i = 0;
    float x = 0;
    EXPECT_TRUE(parse_int("-2147483648", i));
    EXPECT_EQ(i, -2147483648);
    for (const char* bad : {"", "2147483648", "1.0", "12a", "+", "nan"}) EXPECT_FALSE(parse_int(bad, i)) << bad;
    for (const char* bad : {"", "nan", "NaN", "inf", "Infinity", "1e39", "1.2.3", "1e", ".", "3*1", "/", "0x10"})
        EXPECT_FALSE(parse_real(bad, x)) << bad;
    struct {
        const char* s;
        float v;
    } good[] = {{"5", 5.f}, {"-.5", -0.5f}, {"5.", 5.f}, {"1.5d3", 1500.f}, {"2E-1", 0.2f}, {"+3.25", 3.25f}};
    for (auto& g : good) {
        EXPECT_TRUE(parse_real(g.s, x)) << g.s;
        EXPECT_FLOAT_EQ(x, g.v);
    }
}

// Fields are separated by blanks, tabs or commas. Two commas in a row, or a leading comma, give a
// null field, while a trailing comma adds none. Quotes may be single or double, and a doubled
// quote stands for one. An unclosed quote fails unless it lies past the field limit.
TEST(parse, SplitsFreeFormFields) {
    std::vector<Field> f;
    ASSERT_TRUE(split_fields("  1\t2 , 3,,'it''s a',\"q\" x,", f));
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[0].text, "1");
    EXPECT_EQ(f[1].text, "2");
    EXPECT_EQ(f[2].text, "3");
    EXPECT_TRUE(f[3].null);
    EXPECT_EQ(f[4].text, "it's a");
    EXPECT_TRUE(f[4].quoted);
    EXPECT_EQ(f[5].text, "q");
    EXPECT_EQ(f[6].text, "x");
    EXPECT_FALSE(split_fields("'open", f));
    ASSERT_TRUE(split_fields(",5", f));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(f[0].null);
    ASSERT_TRUE(split_fields("1 2 'open", f, 2));  // what follows the limit is not looked at
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].text, "2");
    ASSERT_TRUE(split_fields(",, 3", f, 1));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0].null);
    EXPECT_EQ(quote_text("it's"), "it''s");
}

// field_cols takes 1-based inclusive columns and pads with blanks past the line's end. It returns
// empty when the last column comes before the first. An all-blank integer field reads as 0. A sign
// may lead and blanks may surround the digits, but blanks or tabs inside the digits fail.
TEST(parse, FixedColumnFieldsArePaddedAndStrict) {
    EXPECT_EQ(field_cols("  45", 3, 5), "45 ");  // a short line reads as blanks past its end
    EXPECT_EQ(field_cols("abcdef", 2, 3), "bc");
    EXPECT_EQ(field_cols("", 70, 72), "   ");
    EXPECT_EQ(field_cols("abc", 3, 2), "");
    int v = -1;
    struct {
        const char* s;
        int v;
    } good[] = {{"   ", 0}, {" 45", 45}, {"45 ", 45}, {"-5 ", -5}, {"+7", 7}};
    for (auto& g : good) {
        EXPECT_TRUE(parse_int_field(g.s, v)) << g.s;
        EXPECT_EQ(v, g.v);
    }
    for (const char* bad : {"4 5", "4\t5", "\t45", "a45", "-", "4.5"}) EXPECT_FALSE(parse_int_field(bad, v)) << bad;
}

// The implied-decimals count places the point only in a field that has none. So "4550" with 2
// gives 45.50, while "45.5" keeps its own point. A negative count scales nothing ("12" gives 12).
// Any exponent is refused.
TEST(parse, RealFieldsTakeImpliedDecimals) {
    struct {
        const char* s;
        int d;
        float v;
    } good[] = {
        {"     4550", 2, 45.5f}, {"45.5     ", 2, 45.5f}, {" 455", 1, 45.5f}, {" 45", 0, 45.f},
        {"    ", 2, 0.f},        {"-3752", 2, -37.52f},   {"+5", 3, 0.005f},  {"-.5", 2, -0.5f},
        {"7.", 2, 7.f},          {"12", -1, 12.f},        {"0", 2, 0.f},      {"1234", 5, 0.01234f},
    };
    for (auto& g : good) {
        SCOPED_TRACE(g.s);
        float v = -1.f;
        EXPECT_TRUE(parse_real_field(g.s, g.d, v));
        EXPECT_FLOAT_EQ(v, g.v);
    }
    for (const char* bad : {"4 5", "4\t5", "a45", "-", ".", "+.", "1.2.3", "1e5", "1.5E3", "4,5", "nan", "inf"}) {
        float v = -1.f;
        EXPECT_FALSE(parse_real_field(bad, 2, v)) << bad;
        EXPECT_EQ(v, -1.f) << bad;
    }
    float v = 0.f;
    EXPECT_FALSE(parse_real_field(std::string(60, '9'), 0, v));  // beyond the float range
}

// Columns are 1-based. Once one field fails, ok() stays false even after later good reads, so a
// caller can read every field and check once. Columns 13 to 15 here are "0xy".
TEST(parse, FixedRecordReadsFieldsAndRemembersAFailure) {
    FixedRecord r("2005 03  4550xy");
    EXPECT_EQ(r.integer(1, 4), 2005);
    EXPECT_EQ(r.integer(6, 7), 3);
    EXPECT_FLOAT_EQ(r.real(8, 13, 2), 45.5f);
    EXPECT_FLOAT_EQ(r.real(30, 40, 1), 0.f);  // past the end of the line: blank
    EXPECT_EQ(r.text(14, 17), "xy  ");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.integer(13, 15), 0);  // "0xy"
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.integer(1, 4), 2005);
    EXPECT_FALSE(r.ok());
}

}  // namespace
}  // namespace vok

namespace vok {
namespace {

// quoted wraps a text in single quotes, doubles any quote inside it and writes a tab as a blank.
TEST(quoted, WritesATextAsOneFieldOfATabSeparatedFile) {
    // The fault writer kept a TAB inside a label, which split the label over
    // two columns for any reader of the file but ours.
    EXPECT_EQ(quoted("it's\tA"), "'it''s A'");
    // trim_or_blank strips the surrounding blanks, and an all-blank text becomes a single blank,
    // so the quoted field is ' ' rather than empty.
    EXPECT_EQ(quoted(trim_or_blank("  label  ")), "'label'");
    EXPECT_EQ(quoted(trim_or_blank("   ")), "' '");
}

}  // namespace
}  // namespace vok

// Fixed-width number formatting and free-format reading: the one place where
// field widths are turned into text and answers and file fields into numbers.
//
// Formatting follows the classic edit descriptors:
//   fmt_i(n, w)     Iw    integer right-aligned in w
//   fmt_iz(n, w)    Iw.w  integer in w digits with leading zeros ("07")
//   fmt_f(x, w, d)  Fw.d  fixed, d decimals ("0.500", or ".500" without room)
//   fmt_e(x, w, d)  Ew.d  0.dddE+xx, d significant digits
//   fmt_g(x, w, d)  Gw.d  fixed in w-4 plus 4 blanks when 0.1 <= |x| < 10^d
//                          (after rounding to d digits) or x = 0, else Ew.d
//   fmt_a(s, w)     Aw    text right-aligned in w, or its first w characters
//   fmt_l(b, w)     Lw    "T" or "F" right-aligned in w
// A number that does not fit its field fills it with asterisks (Ovf::stars,
// for console fields) or widens the field (Ovf::widen, for data files, which
// never hold asterisks).  Non-finite values print as "NaN", "Inf", "-Inf".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vok {

enum class Ovf { stars, widen };

std::string fmt_i(long long n, int w, Ovf o = Ovf::stars);
std::string fmt_iz(long long n, int w, Ovf o = Ovf::stars);
std::string fmt_f(double x, int w, int d, Ovf o = Ovf::stars);
std::string fmt_e(double x, int w, int d, Ovf o = Ovf::stars);
std::string fmt_g(double x, int w, int d, Ovf o = Ovf::stars);
std::string fmt_a(std::string_view s, int w);
std::string fmt_l(bool b, int w);
// A value that rounds to zero at its field's precision is written without a
// sign ("0.0", never "-0.0").

// x rounded to the nearest integer, halves away from zero (44.5 gives 45,
// -0.5 gives -1), judged on x as shown to six significant digits, so that a
// half that went through a conversion in single precision stays a half
// (0.49999997 gives 1).  NaN and Inf give 0.
long long nint_shown(double x);

// One console line built of items, each preceded by one blank:
//   put(u, Ln().a("Enter").a(prompt));
// j() appends without the blank.
struct Ln {
    std::string s;
    Ln& a(std::string_view t) {
        s += ' ';
        s += t;
        return *this;
    }
    Ln& j(std::string_view t) {
        s += t;
        return *this;
    }
    Ln& i(long long n, int w = 12) { return a(fmt_i(n, w)); }
    Ln& f(double x, int w = 15, int d = 6) { return a(fmt_f(x, w, d)); }
    Ln& e(double x, int w, int d) { return a(fmt_e(x, w, d)); }
    Ln& g(double x, int w = 12, int d = 6) { return a(fmt_g(x, w, d)); }
    Ln& l(bool b, int w = 2) { return a(fmt_l(b, w)); }
    operator std::string_view() const { return s; }  // NOLINT: lets put() take a Ln
};

// ---- free-format reading ------------------------------------------------
// Strict conversions of one whole field.  They fail on empty text, trailing
// characters, NaN and Inf, and values that overflow (32-bit int, float).
// Reals accept integers, decimals and E or D exponents ("1.5d3", ".5", "5.").
bool parse_int(std::string_view s, int& v);
bool parse_real(std::string_view s, float& v);

// One field of a free-format line.
struct Field {
    std::string text;  // the field, quotes removed and doubled quotes undoubled
    bool quoted = false;
    bool null = false;  // an empty field between two commas (unreadable as a value)
};

// Splits a line into fields: blanks, TABs and commas separate (blanks around
// a comma belong to it); a text in single or double quotes is one field.
// Nothing else is special: "/" or a repeat count "3*1" is a field that no
// number conversion accepts.  False when a quote is not closed.  With a
// limit, splitting stops once out holds that many fields: the rest of the
// line is not looked at (a reader that needs the first n values of a line
// ignores what follows them, texts with stray quotes included).
bool split_fields(std::string_view line, std::vector<Field>& out, std::size_t limit = SIZE_MAX);

// ---- fixed-column fields -------------------------------------------------
// Columns a..b (1-based, inclusive) of a fixed-column record.  Columns past the
// end of the line read as blanks, so the result always holds b - a + 1
// characters (none when b < a); a < 1 counts from column 1.
std::string field_cols(std::string_view line, int a, int b);
// An integer in a fixed-column field: blanks around it are ignored and an
// all-blank field reads as 0.  A blank inside the number, a TAB or any other
// character makes the field unreadable (false, v unchanged).
bool parse_int_field(std::string_view field, int& v);
// A real in a fixed-column field with d implied decimals: an optionally
// signed number with or without a decimal point; without one, its last d
// digits are the decimals ("4550" with d = 2 reads 45.5, "45" with d = 0
// reads 45); with one it reads as written.  Blanks around the number are
// ignored and an all-blank field reads as 0.  A blank inside the number, a
// TAB, an exponent, a second point, a lone sign or point, any other character
// and a value beyond the float range make the field unreadable (false, v
// unchanged).  d below 0 counts as 0.
bool parse_real_field(std::string_view field, int d, float& v);

// One fixed-column record decoded field by field, each taken from its columns
// of the line (field_cols: a short line reads as blanks past its end):
//   FixedRecord r(line);
//   float lat = r.real(30, 35, 2);
//   int year = r.integer(1, 4);
//   if (!r.ok()) ...   // some numeric field could not be read
// A field that cannot be read gives 0 and leaves ok() false for good.
class FixedRecord {
  public:
    explicit FixedRecord(std::string_view line) : line_(line) {}
    std::string text(int a, int b) const { return field_cols(line_, a, b); }
    int integer(int a, int b);
    float real(int a, int b, int d);
    // Leaves ok() false when every field (columns first..second) of fields
    // is blank or beyond the end of the line: the record holds none of the
    // values it cannot do without (a plane given by none of its angles).
    void need_one_of(std::initializer_list<std::pair<int, int>> fields);
    bool ok() const { return ok_; }

  private:
    std::string_view line_;
    bool ok_ = true;
};

// Doubles every apostrophe: the form a quoted text takes in a written file.
std::string quote_text(std::string_view s);
// A text as a quoted field of a written file: between apostrophes, its own
// apostrophes doubled and TABs (the column separator) written as blanks.
std::string quoted(std::string_view s);
// s without its leading and trailing blanks; a blank text gives one blank.
std::string_view trim_or_blank(std::string_view s);

}  // namespace vok

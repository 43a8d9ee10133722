/*
 * Turns numbers into fixed-width console and file fields, and reads free-format and fixed-column
 * fields back into int and float. Each formatter builds its text with snprintf or to_string and
 * hands it to fit, which right-aligns it or applies the overflow rule; fmt_g chooses between fmt_f
 * and fmt_e from the exponent snprintf reports. The readers go the other way: split_fields cuts a
 * line into Field items, field_cols copies fixed columns, and parse_int and parse_real accept one
 * whole field strictly, while parse_real_field rebuilds an implied-decimal field into text that
 * parse_real takes. FixedRecord holds only a view of its line, so the line must outlive it.
 */
#include "console/fmt.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vok {
namespace {

std::string stars(int w) {
    return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*');
}

// s right-aligned in w; when longer: asterisks, or s itself when widening.
std::string fit(const std::string& s, int w, Ovf o) {
    // With no room at all, stars mode gives empty text and widen gives the text unpadded.
    if (w <= 0) return o == Ovf::widen ? s : std::string();
    if (static_cast<int>(s.size()) <= w) return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
    return o == Ovf::widen ? s : stars(w);
}

// x printed by snprintf with format f ("%.*f" or "%.*e") and precision prec,
// however many characters that takes.
std::string printed(const char* f, int prec, double x) {
    // The call with a null buffer only measures; the second call writes n characters plus the
    // terminating zero, which lands on the string's own terminator slot, hence s.size() + 1.
    const int n = std::snprintf(nullptr, 0, f, prec, x);
    if (n <= 0) return std::string();
    std::string s(static_cast<std::size_t>(n), '\0');
    std::snprintf(s.data(), s.size() + 1, f, prec, x);
    return s;
}

// The exponent of a number written as "D.DDDe+XX".
int exponent_of(const std::string& e_form) {
    const std::size_t p = e_form.find('e');
    // Without an 'e' the exponent counts as 0; atoi reads the sign and digits after it, so
    // "5.000e-03" gives -3.
    return p == std::string::npos ? 0 : std::atoi(e_form.c_str() + p + 1);
}

std::string nonfinite(double x) {
    return std::isnan(x) ? "NaN" : (x > 0 ? "Inf" : "-Inf");
}

// Removes the zero before the decimal point ("0.5" -> ".5", "-0.5" -> "-.5").
void drop_lead_zero(std::string& s) {
    std::size_t p = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.size() > p + 1 && s[p] == '0' && s[p + 1] == '.') s.erase(p, 1);
}

// A value that rounds to zero at the printed precision carries no sign:
// "-0.0" becomes "0.0" (and "-.0" becomes ".0").
void drop_negative_zero(std::string& s) {
    if (s.empty() || s[0] != '-') return;
    // Any nonzero digit marks a real negative value; only an all-zero text loses its sign, so
    // "-0.000" becomes "0.000".
    if (s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
}

}  // namespace

long long nint_shown(double x) {
    if (!std::isfinite(x)) return 0;
    // Six significant digits: a float that went through degrees -> radians ->
    // degrees carries an error of a few units in its 7th digit, which must not
    // decide a half ("0.49999997" is the 0.5 that was read).
    const double shown = std::strtod(printed("%.*e", 5, x).c_str(), nullptr);
    const double r = std::round(shown);  // halves away from zero
    // Beyond about 9.2e18 the cast to long long would overflow, so the result clamps to LLONG_MAX
    // or LLONG_MIN.
    if (r >= 9.2e18 || r <= -9.2e18) return r > 0 ? LLONG_MAX : LLONG_MIN;
    return static_cast<long long>(r);
}

std::string fmt_i(long long n, int w, Ovf o) {
    return fit(std::to_string(n), w, o);
}

std::string fmt_iz(long long n, int w, Ovf o) {
    std::string digits =
        std::to_string(n < 0 ? -static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n));
    if (digits.size() < static_cast<std::size_t>(w > 0 ? w : 0))
        digits.insert(0, static_cast<std::size_t>(w) - digits.size(), '0');
    return fit(n < 0 ? "-" + digits : digits, w, o);  // a sign needs a column beyond the w digits
}

std::string fmt_f(double x, int w, int d, Ovf o) {
    if (!std::isfinite(x)) return fit(nonfinite(x), w, o);
    std::string s = printed("%.*f", d < 0 ? 0 : d, x);
    // With no decimals the point is still written: 3.0 with d 0 gives "3.".
    if (d == 0) s += '.';
    drop_negative_zero(s);
    // The leading zero goes only when the text would otherwise overflow in stars mode: 0.5 in F4.3
    // prints "0.500", five characters, and becomes ".500".
    if (static_cast<int>(s.size()) > w && o == Ovf::stars) drop_lead_zero(s);
    return fit(s, w, o);
}

std::string fmt_e(double x, int w, int d, Ovf o) {
    if (!std::isfinite(x)) return fit(nonfinite(x), w, o);
    if (d < 1) d = 1;
    std::string mant;
    int ex = 0;
    if (x == 0.0) {
        mant = "0." + std::string(static_cast<std::size_t>(d), '0');
    } else {
        // D.DDDDe+XX -> digits and exponent
        const std::string e_form = printed("%.*e", d - 1, std::fabs(x));
        std::string digits;
        for (char c : e_form.substr(0, e_form.find('e')))
            if (c != '.') digits += c;
        ex = exponent_of(e_form) + 1;
        mant = "0." + digits;
    }
    std::string expo;
    char eb[16];
    // Two-digit exponents keep the letter E; a three-digit one takes its place, so 1e150 with d 3
    // gives "0.100+151".
    if (std::abs(ex) <= 99) {
        std::snprintf(eb, sizeof eb, "E%c%02d", ex < 0 ? '-' : '+', std::abs(ex));
    } else {
        std::snprintf(eb, sizeof eb, "%c%03d", ex < 0 ? '-' : '+', std::abs(ex));
    }
    expo = eb;
    // x != 0.0 keeps -0.0 from printing a minus sign.
    std::string s = (std::signbit(x) && x != 0.0 ? "-" : "") + mant + expo;
    if (static_cast<int>(s.size()) > w && o == Ovf::stars) drop_lead_zero(s);
    return fit(s, w, o);
}

std::string fmt_g(double x, int w, int d, Ovf o) {
    if (!std::isfinite(x)) return fit(nonfinite(x), w, o);
    if (d < 1) d = 1;
    double ax = std::fabs(x);
    int k = 0;  // digits before the decimal point once rounded to d digits
    bool fixed = false;
    if (x == 0.0) {
        fixed = true;
    } else {
        // e10 is taken after rounding to d digits, so 9.9996 with d 4 rounds to "1.000e+01" and
        // counts as two integer digits.
        const int e10 = exponent_of(printed("%.*e", d - 1, ax));  // rounded value = m * 10^e10, 1 <= m < 10
        if (e10 >= -1 && e10 < d) {
            fixed = true;
            k = e10 + 1;
        }
    }
    if (!fixed) return fmt_e(x, w, d, o);
    // Giving d - k decimals keeps d significant digits in w - 4 columns, and the four blanks stand
    // where the exponent would be; for 45.678 in G12.4, k is 2, fmt_f gives "   45.68" in 8
    // columns, then four blanks follow.
    std::string f = fmt_f(x, w - 4, d - k, o);
    return f + "    ";
}

std::string fmt_a(std::string_view s, int w) {
    if (w <= 0) return std::string();
    if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}

std::string fmt_l(bool b, int w) {
    return fmt_a(b ? "T" : "F", w);
}

bool parse_int(std::string_view s, int& v) {
    if (s.empty()) return false;
    std::size_t p = 0;
    bool neg = false;
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        p = 1;
    }
    if (p >= s.size()) return false;
    long long r = 0;
    for (; p < s.size(); ++p) {
        char c = s[p];
        if (c < '0' || c > '9') return false;
        r = r * 10 + (c - '0');
        // The bound INT_MAX + 1 lets -2147483648 through and stops the loop before r can overflow
        // on a long run of digits.
        if (r > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) r = -r;
    if (r < INT_MIN || r > INT_MAX) return false;
    v = static_cast<int>(r);
    return true;
}

bool parse_real(std::string_view s, float& v) {
    if (s.empty() || s.size() > 200) return false;
    // Grammar: [sign] (digits [. [digits]] | . digits) [(E|e|D|d) [sign] digits]
    std::string t;
    t.reserve(s.size());
    std::size_t p = 0;
    if (s[p] == '+' || s[p] == '-') t += s[p++];
    std::size_t nd = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') t += s[p++], ++nd;
    if (p < s.size() && s[p] == '.') {
        t += s[p++];
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') t += s[p++], ++nd;
    }
    // At least one digit before or after the point is needed, so ".", "+" and "E5" all fail.
    if (nd == 0) return false;
    if (p < s.size() && (s[p] == 'E' || s[p] == 'e' || s[p] == 'D' || s[p] == 'd')) {
        // D and d exponents are rewritten as e so that strtod reads them: "1.5d3" becomes "1.5e3".
        t += 'e';
        ++p;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) t += s[p++];
        std::size_t ne = 0;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') t += s[p++], ++ne;
        if (ne == 0) return false;
    }
    if (p != s.size()) return false;
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return false;
    if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
    v = static_cast<float>(d);
    return std::isfinite(v);
}

bool split_fields(std::string_view line, std::vector<Field>& out, std::size_t limit) {
    out.clear();
    // A carriage return counts as a blank, so a trailing one never ends up in the last field.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t p = 0, n = line.size();
    while (out.size() < limit) {
        while (p < n && blank(line[p])) ++p;
        if (p >= n) break;
        if (line[p] == ',') {  // a comma right after a separator: an empty field
            Field f;
            f.null = true;
            out.push_back(std::move(f));
            // So "1,,2" gives "1", a null field and "2", and a leading comma gives a null field
            // first.
            ++p;
            continue;
        }
        Field f;
        if (line[p] == '\'' || line[p] == '"') {
            char q = line[p++];
            bool closed = false;
            while (p < n) {
                if (line[p] == q) {
                    if (p + 1 < n && line[p + 1] == q) {  // doubled quote
                        f.text += q;
                        p += 2;
                        continue;
                    }
                    ++p;
                    closed = true;
                    break;
                }
                f.text += line[p++];
            }
            // An unclosed quote fails the whole line, though the fields already pushed stay in
            // out.
            if (!closed) return false;
            f.quoted = true;
        } else {
            while (p < n && !blank(line[p]) && line[p] != ',') f.text += line[p++];
        }
        out.push_back(std::move(f));
        while (p < n && blank(line[p])) ++p;
        if (p < n && line[p] == ',') ++p;  // one comma belongs to the separator
    }
    return true;
}

std::string field_cols(std::string_view line, int a, int b) {
    if (a < 1) a = 1;
    if (b < a) return std::string();
    std::string r(static_cast<std::size_t>(b - a + 1), ' ');
    for (int c = a; c <= b && c <= static_cast<int>(line.size()); ++c)
        r[static_cast<std::size_t>(c - a)] = line[static_cast<std::size_t>(c - 1)];
    return r;
}

bool parse_int_field(std::string_view field, int& v) {
    std::size_t a = field.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        v = 0;
        return true;
    }
    std::size_t b = field.find_last_not_of(' ');
    return parse_int(field.substr(a, b - a + 1), v);
}

bool parse_real_field(std::string_view field, int d, float& v) {
    std::size_t a = field.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        v = 0.0f;
        return true;
    }
    std::size_t b = field.find_last_not_of(' ');
    std::string_view s = field.substr(a, b - a + 1);
    std::string t;
    std::size_t p = 0;
    if (s[0] == '+' || s[0] == '-') t += s[p++];
    std::string digits;
    bool point = false;
    for (; p < s.size(); ++p) {
        const char c = s[p];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == '.' && !point) {
            point = true;
            digits += c;
        } else {
            return false;
        }
    }
    if (digits.empty() || digits == ".") return false;
    if (!point) {
        // The last d digits are the decimals.
        const std::size_t nd = digits.size();
        const std::size_t dd = static_cast<std::size_t>(std::max(d, 0));
        // "5" with d 2 has fewer digits than decimals and becomes "0.05"; "4550" gets its point
        // after 4 - 2 digits and becomes "45.50".
        if (nd <= dd)
            digits = "0." + std::string(dd - nd, '0') + digits;
        else
            digits.insert(nd - dd, ".");
    }
    t += digits;
    return parse_real(t, v);
}

int FixedRecord::integer(int a, int b) {
    int v = 0;
    if (!parse_int_field(field_cols(line_, a, b), v)) {
        // ok_ is never set back to true, so one bad field marks the whole record.
        ok_ = false;
        v = 0;
    }
    return v;
}

float FixedRecord::real(int a, int b, int d) {
    float v = 0.0f;
    if (!parse_real_field(field_cols(line_, a, b), d, v)) {
        ok_ = false;
        v = 0.0f;
    }
    return v;
}

void FixedRecord::need_one_of(std::initializer_list<std::pair<int, int>> fields) {
    for (const auto& [a, b] : fields)
        if (field_cols(line_, a, b).find_first_not_of(' ') != std::string::npos) return;
    ok_ = false;
}

std::string quoted(std::string_view s) {
    // Apostrophes are doubled inside the quotes, so it's becomes 'it''s'; TABs are replaced
    // afterwards.
    std::string r = "'" + quote_text(s) + "'";
    for (char& c : r)
        if (c == '\t') c = ' ';
    return r;
}

std::string_view trim_or_blank(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    // An empty text also gives one blank, so the result is never empty.
    if (a == std::string_view::npos) return " ";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string quote_text(std::string_view s) {
    std::string r;
    r.reserve(s.size() + 2);
    for (char c : s) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r;
}

}  // namespace vok

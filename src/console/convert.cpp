#include "console/convert.hpp"

#include <algorithm>
#include <cmath>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

constexpr RoutineId kIntg2char{"intg2char  ", "1.0 ", "12-12-2026"};
constexpr RoutineId kReal2charf1{"real2charf1", "1.0 ", "12-12-2026"};
constexpr RoutineId kCareafmpn{"careafmpn  ", "1.0 ", "12-12-2026"};
constexpr RoutineId kCareaempn{"careaempn  ", "1.0 ", "12-12-2026"};

// Characters of text that a routine may touch: n, kept inside the text.
std::size_t within(const std::string& text, int n) {
    return static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size())));
}

// The text becomes s followed by blanks (its length is kept).
void set_text(std::string& text, std::string_view s) {
    text = pad(s, text.size());
}
// The text becomes a single X followed by blanks.
void set_x(std::string& text) {
    set_text(text, "X");
}
// The first n characters become 9; the rest of the text is left as it was.
void fill_nines(std::string& text, int n) {
    std::fill_n(text.begin(), within(text, n), '9');
}

// Box of a number that does not fit its nmax characters.
void box_too_long(const RoutineId& id, const Ln& what, int nmax) {
    error_box(id, {what.s, Ln().j("with only ").i(nmax, 20).a("digits").s, "==> NEED LONGER CHARACTER STRING",
                   Ln().j("==> fill with 9 and set nchar =").i(nmax, 20).s});
}

void box_bad_format(const RoutineId& id, std::string_view form, int m, int n) {
    error_box(id, {"m = " + fmt_i(m, 10) + " n = " + fmt_i(n, 10), std::string(form), " ===> fill with X"});
}

// The older boxes go straight to the console, without head, tail or pause.
void old_box(std::string_view error_line, std::initializer_list<Ln> values) {
    const std::string stars(27, '*');
    put(kUnitConsole, Ln().a(stars));
    put(kUnitConsole, Ln().a(error_line));
    for (const Ln& l : values) put(kUnitConsole, l);
    put(kUnitConsole, Ln().a("*** => fill with X      ***"));
    put(kUnitConsole, Ln().a(stars));
}

// Integer digits k and characters nchar of x in fixed point with ndec
// decimals.  The margin h (one unit of the last decimal and a guard) sizes a
// value that rounds up into a further digit for it.  False for a value that
// is not finite.
bool fixed_size(float x, int ndec, int& k, int& nchar) {
    if (!std::isfinite(x)) return false;
    const float h = std::pow(10.f, static_cast<float>(-ndec)) + 0.0000001f;
    if (x + h <= -1.f) {
        k = 1 + static_cast<int>(std::log10(std::fabs(x) + h));
        nchar = k + ndec + 2;
    } else if (x < 0.f) {
        k = 1;
        nchar = ndec + 3;
    } else if (x - h < 1.f) {
        k = 1;
        nchar = ndec + 2;
    } else {
        k = 1 + static_cast<int>(std::log10(x + h));
        nchar = k + ndec + 1;
    }
    return true;
}

// Width left to a value that does not fit: nmax characters and the decimals
// that remain (negative when even the integer digits do not fit).
int decimals_within(int k, int ndec, int& nchar, int nmax) {
    if (nchar <= nmax) return ndec;
    nchar = nmax;
    return nmax - k - 2;
}

// Sizes a non-finite value as four integer digits, enough for its name.
void nonfinite_size(int ndec, int& k, int& nchar) {
    k = 4;
    nchar = ndec + 5;
}

}  // namespace

void intg2char(std::string& text, int& nchar, int nmax, int ival) {
    nchar = integlen(ival);
    if (nchar > nmax) {
        box_too_long(kIntg2char, Ln().j("Cannot write integer =").i(ival, 20), nmax);
        fill_nines(text, nmax);
        nchar = nmax;
        return;
    }
    set_text(text, fmt_i(ival, nchar));
}

void carinm2(std::string& text, int& nchar, int nmax, int ival) {
    intg2char(text, nchar, nmax, ival);
}

void real2charf1(std::string& text, int& nchar, int ndec, int nmax, float x) {
    int k = 0;
    if (!fixed_size(x, ndec, k, nchar)) {
        nonfinite_size(ndec, k, nchar);
        error_box(kReal2charf1, {"Cannot get size of real = " + fmt_f(x, 30, 5), "set n before = " + fmt_i(k, 20),
                                 "set nchar = " + fmt_i(nchar, 20), "Watch for NaN or +/-Inf in output ?"});
    }
    int d = decimals_within(k, ndec, nchar, nmax);
    if (d >= 0) {
        careafmpn(text, nchar, d, x);
        return;
    }
    box_too_long(kReal2charf1, Ln().j("Cannot write real =").f(x, 30, 5), nmax);
    fill_nines(text, nmax);
}

void careafmp(std::string& text, int& nchar, int ndec, int nmax, float x) {
    int k = 0;
    if (!fixed_size(x, ndec, k, nchar)) nonfinite_size(ndec, k, nchar);  // written as its name
    int d = decimals_within(k, ndec, nchar, nmax);
    if (d >= 0) {
        careafmpn(text, nchar, d, x);
        return;
    }
    old_box("*** ERROR in careafmp   ***",
            {Ln().a("*** Cannot write x =").f(x, 30, 5), Ln().a("*** with only ").i(nmax, 12).a("digits")});
    set_x(text);
}

void careafmpn(std::string& text, int m, int n, float x) {
    if (m < 1 || m > 99 || n < 0 || n >= m) {
        box_bad_format(kCareafmpn, "fm.n is not a valid format", m, n);
        set_x(text);
        return;
    }
    set_text(text, fmt_f(x, m, n));
}

void careaempn(std::string& text, int m, int n, float x) {
    if (m < 7 || m > 99 || n < 0 || n > m - 7) {
        box_bad_format(kCareaempn, "em.n is not a valid format", m, n);
        set_x(text);
        return;
    }
    // With n = 0 the field still has room for one digit: it is shown.
    set_text(text, fmt_e(x, m, n));
}

void caream(std::string& text, int m, float x) {
    if (m < 3) {
        old_box("*** ERROR in caream     ***", {Ln().a("*** m =").i(m).a("need m >").i(2)});
        set_x(text);
        return;
    }
    if (!std::isfinite(x)) {  // its name, right-aligned
        careafmpn(text, m, 0, x);
        return;
    }
    if (x == 0.f) {
        careafmpn(text, m, m - 3, x);
        return;
    }
    const int e = static_cast<int>(std::log10(std::fabs(x)));  // truncated toward zero
    if (e >= 0) {
        const int k = e + 1;
        if (k < m - 2) {
            careafmpn(text, m, m - k - 2, x);
        } else if (k <= m - 1) {
            careafmpn(text, m, 0, x);
        } else if (m >= 7) {
            careaempn(text, m, m - 7, x);
        } else {
            old_box("*** ERROR in carem      ***", {Ln().a("*** m =").i(m).a("1+log10(x) >").i(k)});
            set_x(text);
        }
    } else if (e >= -4) {
        careafmpn(text, m, m - 3, x);
    } else if (m >= 7) {
        careaempn(text, m, m - 7, x);
    } else {
        old_box("*** ERROR in carem      ***", {Ln().a("*** m =").i(m).a("log10(x) <").i(e)});
        set_x(text);
    }
}

}  // namespace vok

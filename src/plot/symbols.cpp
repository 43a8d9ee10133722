/*
 * Draws plot symbols and their integer labels, and holds the symbol size and type settings kept in
 * plt2blk. ussymbol builds one shape's offsets from the type once per call, converts each point
 * from user to device units and draws through the shared pltbuff1 device buffers with depolygon or
 * deline. ussymnb and usnb read the current text height and alignment with mode 3, set their own
 * with mode 1, write the labels and put the old values back. Both settings run the settings.hpp
 * steps in order: start value, mode-5 announcement, dialog, refusal, store.
 */
#include "plot/symbols.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/draw.hpp"
#include "plot/settings.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kUssymbol{"ussymbol   ", " 1.0", "12-12-2026"};
constexpr RoutineId kSsymbolsize{"ssymbolsize", " 1.0", "12-12-2026"};
constexpr RoutineId kSsymboltype{"ssymboltype", " 1.0", "12-12-2026"};

// The symbol table, in code order: each name with its code, which is shown
// after a blank in a field of two or three characters (none before 40).
struct SymbolRow {
    const char* name;
    int code;
    int field;
};
constexpr SymbolRow kTable[] = {
    {"circle   ", 0, 2},  {"circle   ", 1, 2},  {"circle   ", 2, 2},  {"triangle ", 3, 2},  {"square   ", 4, 2},
    {"pentagon ", 5, 2},  {"hexagon  ", 6, 2},  {"heptagon ", 7, 2},  {"octogon  ", 8, 2},  {"enneagon ", 9, 2},
    {"   .     ", 10, 3}, {"   -     ", 11, 3}, {"   |     ", 12, 3}, {"   +     ", 13, 3}, {"   x     ", 14, 3},
    {"   *     ", 15, 3}, {"   *     ", 16, 3}, {"   *     ", 17, 3}, {"circle . ", 20, 3}, {"circle - ", 21, 3},
    {"circle | ", 22, 3}, {"circle + ", 23, 3}, {"square   ", 40, 2},
};

// The table as menu rows; any other code draws nothing.
void symbol_rows(Menu& m) {
    // Each code is printed in its row's field width; the closing text line stands for every code
    // not in the table.
    for (const SymbolRow& r : kTable) m.item(r.code, r.name).code_field(r.field);
    m.text("nothing  ....... other values");
}

bool known(int k) {
    // Linear search over the table; codes such as 18, 19 and 24 to 39 are absent and so refused.
    return std::any_of(std::begin(kTable), std::end(kTable), [k](const SymbolRow& r) { return r.code == k; });
}

// One symbol's shape, offsets from its centre in device units.
struct Shape {
    // Room for 20 points and no bound check in add: the circle is the largest shape and fills it
    // exactly.
    float x[20] = {}, y[20] = {};
    int n = 0;
    void add(float a, float b) {
        x[n] = a;
        y[n] = b;
        ++n;
    }
};

// The 19-sided circle: 20 points from straight right, the last on the first.
Shape circle(float r) {
    Shape s;
    // 360/19 degrees, so point 19 lands at 360 degrees, on point 0, and the 20 points close the
    // outline.
    const float step = rad(18.947369f);
    for (int j = 0; j < 20; ++j) {
        const float a = static_cast<float>(j) * step;
        s.add(r * std::cos(a), r * std::sin(a));
    }
    return s;
}

// Draws points [from, from + n) of a shape at the centre, closed or open.
void place(const Shape& s, int from, int n, float xc, float yc, bool polygon) {
    // Overwrites the start of the shared device buffers on every call.
    float* xb = pltbuff1.xdevbuff.ptr();
    float* yb = pltbuff1.ydevbuff.ptr();
    for (int j = 0; j < n; ++j) {
        xb[j] = xc + s.x[from + j];
        yb[j] = yc + s.y[from + j];
    }
    if (polygon)
        depolygon(xb, yb, n);
    else
        deline(xb, yb, n);
}

// Draws each branch of a star: centre to branch end.
void branches(const Shape& s, float xc, float yc) {
    float* xb = pltbuff1.xdevbuff.ptr();
    float* yb = pltbuff1.ydevbuff.ptr();
    // Each branch is its own two-point line from the centre, so branches are never joined or
    // filled.
    for (int j = 0; j < s.n; ++j) {
        xb[0] = xc;
        yb[0] = yc;
        xb[1] = xc + s.x[j];
        yb[1] = yc + s.y[j];
        deline(xb, yb, 2);
    }
}

}  // namespace

void ussymbol(const float* x, const float* y, int n) {
    // An empty call returns before the type check, so it gives no warning even for an unknown
    // type.
    if (n < 1) return;
    const int k = std::abs(plt2blk.isymbtype);
    // The sign only chooses filling; the shape comes from the absolute value, so 4 and -4 are the
    // same square.
    const bool filled = plt2blk.isymbtype < 0;
    if (!known(k)) {
        warning_box(kUssymbol, {Ln().j("UNKNOWN SYMBOL TYPE =").i(plt2blk.isymbtype, 6).s, "===> NOTHING DRAWN"});
        return;
    }
    float len = 0.0f;
    lengthcm2de(len, plt2blk.symbsize);
    // Half the symbol size in device units: 0.4 cm at 20 device units per cm gives len 8 and r 4.
    const float r = 0.5f * len;
    // The shape, built once for the call.
    Shape s;
    Shape marks;  // the marks of the circles 20..23: (0, -r) (0, r) (-r, 0) (r, 0)
    if (k >= 3 && k <= 9) {
        // k sides need k + 1 points, the last repeating the first; starting at 90 degrees, k = 4
        // puts vertices at 90, 180, 270 and 360 degrees.
        const float step = rad(360.0f / static_cast<float>(k)), start = rad(90.0f);
        for (int j = 0; j <= k; ++j) {
            const float a = start + static_cast<float>(j) * step;
            s.add(r * std::cos(a), r * std::sin(a));
        }
    } else if (k >= 11 && k <= 13) {
        // Points 0-1 form the horizontal bar and 2-3 the vertical one; the drawing loop picks the
        // pairs per type.
        s.add(-r, 0), s.add(r, 0), s.add(0, -r), s.add(0, r);
    } else if (k == 14) {
        const float a = 0.70710677f * r;
        s.add(a, a), s.add(-a, -a), s.add(-a, a), s.add(a, -a);
    } else if (k == 15) {
        const float c = 0.8660254f * r, h = 0.5f * r;
        // Three diameters 60 degrees apart, through 30, 90 and 150 degrees, as pairs 0-1, 2-3 and
        // 4-5.
        s.add(c, h), s.add(-c, -h), s.add(0, r), s.add(0, -r), s.add(-c, h), s.add(c, -h);
    } else if (k == 16) {
        const float c = 0.8660254f * r, h = 0.5f * r;
        // Branch ends at -30, 90 and 210 degrees, 120 degrees apart.
        s.add(c, -h), s.add(0, r), s.add(-c, -h);
    } else if (k == 17) {
        const float c54 = std::cos(rad(54.0f)), s54 = std::sin(rad(54.0f));
        const float c18 = std::cos(rad(18.0f)), s18 = std::sin(rad(18.0f));
        // Branch ends at -54, 18, 90, 162 and 234 degrees, 72 degrees apart.
        s.add(r * c54, -r * s54), s.add(r * c18, r * s18), s.add(0, r), s.add(-r * c18, r * s18),
            s.add(-r * c54, -r * s54);
    } else if (k == 40) {
        // r over the square root of two puts the corners on the circle; the fifth point repeats
        // the first to close the outline.
        const float a = r / 1.4142135f;
        s.add(a, a), s.add(-a, a), s.add(-a, -a), s.add(a, -a), s.add(a, a);
    } else if (k != 10) {
        s = circle(r);
        marks.add(0, -r), marks.add(0, r), marks.add(-r, 0), marks.add(r, 0);
    }
    for (int i = 0; i < n; ++i) {
        float xc = 0.0f, yc = 0.0f;
        us2de(xc, yc, x[i], y[i]);
        if (k >= 3 && k <= 9) {
            place(s, 0, k + 1, xc, yc, filled);
        } else if (k == 10) {
            Shape p;
            p.add(0, 0), p.add(0, 0);
            place(p, 0, 2, xc, yc, false);
        } else if (k >= 11 && k <= 15) {
            // Type 11 draws pair 0-1, 12 pair 2-3, 13 and 14 both pairs and 15 all three.
            if (k != 12) place(s, 0, 2, xc, yc, false);
            if (k >= 12) place(s, 2, 2, xc, yc, false);
            if (k == 15) place(s, 4, 2, xc, yc, false);
        } else if (k == 16 || k == 17) {
            branches(s, xc, yc);
        } else if (k == 40) {
            place(s, 0, 5, xc, yc, filled);
        } else {
            place(s, 0, 20, xc, yc, filled);
            // Type 20 adds a centre point; marks 0-1 give the vertical stroke of 22 and 23, marks
            // 2-3 the horizontal one of 21 and 23.
            if (k == 20) {
                Shape p;
                p.add(0, 0), p.add(0, 0);
                place(p, 0, 2, xc, yc, false);
            }
            if (k == 22 || k == 23) place(marks, 0, 2, xc, yc, false);
            if (k == 21 || k == 23) place(marks, 2, 2, xc, yc, false);
        }
    }
}

namespace {
// Writes the labels at the points in the current text height and alignment.
void write_numbers(const float* x, const float* y, const int* label, int n) {
    for (int i = 0; i < n; ++i) {
        std::string text(11, ' ');
        int nchar = 0;
        // Only the nchar characters intg2char reports are written, so unused blanks of the buffer
        // never reach the page.
        intg2char(text, nchar, 11, label[i]);  // 11 characters hold every integer
        ustext2(x[i], y[i], std::string_view(text).substr(0, static_cast<std::size_t>(nchar)));
    }
}
}  // namespace

float symbol_number_height() {
    float size = 0.0f;
    // Mode 3 fills size with the stored value and stores that same value back; a stored 0.4 cm
    // gives labels of 0.24 cm, while 0.01 cm is raised to 0.02.
    ssymbolsize(size, 3);
    // Labels are written at 0.6 of the symbol size, within the text heights
    // the text size setting accepts.
    return std::fmin(std::fmax(0.6f * size, 0.02f), 1000.0f);
}

void ussymnb(const float* x, const float* y, const int* label, int n) {
    float h0 = 0.0f;
    int j0 = 0;
    // Read now so the caller's height and alignment can be put back at the end.
    stextsize(h0, 3);
    stextalign(j0, 3);
    float h = symbol_number_height();
    int j = -6;
    stextsize(h, 1);
    stextalign(j, 1);
    ussymbol(x, y, n);
    write_numbers(x, y, label, n);
    stextsize(h0, 1);
    stextalign(j0, 1);
}

void usnb(const float* x, const float* y, const int* label, int n, int align) {
    float h0 = 0.0f;
    int j0 = 0;
    stextsize(h0, 3);
    stextalign(j0, 3);
    float h = symbol_number_height();
    stextsize(h, 1);
    stextalign(align, 1);
    write_numbers(x, y, label, n);
    stextsize(h0, 1);
    stextalign(j0, 1);
}

void ssymbolsize(float& size, int mode) {
    start_value(size, mode, plt2blk.symbsize, 0.4f);
    if (mode == 5) {
        submenuhead(kSsymbolsize);
        say(Ln().j("INITIALISING SYMBOL SIZE (cm) =").f(size, 8, 3).s);
    }
    if (dialog_mode(mode)) {
        submenuhead(kSsymbolsize);
        // The stored and proposed sizes are shown only when iocom.lwito(2) holds; the question is
        // asked either way.
        if (iocom.lwito(2)) {
            say({kRule43, "SYMBOL SIZE (cm):", kRule43});
            say(Ln().j("currently stored size =").f(plt2blk.symbsize, 8, 3).s);
            say(Ln().j("ready to  store  size =").f(size, 8, 3).s);
            menutail();
        }
        size = ask_real("symbol size in cm", size);
    }
    // Checked after the dialog: a mode outside 0..5 ends here without storing, so modes such as 6
    // change nothing.
    if (mode_refused(kSsymbolsize, mode)) return;
    plt2blk.symbsize = size;
}

void ssymboltype(int& itype, int mode) {
    // Mode 102 only prints the table, without head or tail, and returns before anything is read or
    // stored.
    if (mode == 102) {
        Menu m{kSsymboltype};
        m.head = MenuHead::none;
        m.tail = false;
        m.body_at_level2 = true;
        symbol_rows(m);
        m.print();
        return;
    }
    start_value(itype, mode, plt2blk.isymbtype, 1);
    if (mode == 5) {
        submenuhead(kSsymboltype);
        say(Ln().j("INITIALISING SYMBOL TYPE =").i(itype, 4).s);
    }
    if (dialog_mode(mode) || mode == 200) {
        Menu m{kSsymboltype};
        m.body_at_level2 = true;
        m.tail_at_level2 = true;
        m.text(kRule43).text("SYMBOL TYPE:").text(" Negative number => filled symbol");
        m.text(" N.B. Symbols also depend on").text("      polygon & line attributes").text(kRule43);
        // Mode 200 shows no stored value and words the proposed one as set rather than store.
        if (mode != 200) m.text(Ln().j("currently stored type =").i(plt2blk.isymbtype, 4).s);
        m.text(Ln().j(mode == 200 ? "ready to set type =" : "ready to  store  type =").i(itype, 4).s);
        m.text(kRule43).text("Symbol type ... symbol number");
        symbol_rows(m);
        // Any integer is a type (other values draw nothing), so the answer
        // is a value asked with the type as its default.
        m.print();
        itype = ask_int("symbol number", itype);
    }
    // Mode 200 leaves before the refusal check, so it neither warns nor stores; the caller gets
    // the answer in itype.
    if (mode == 200) return;
    if (mode_refused(kSsymboltype, mode, 4)) return;
    plt2blk.isymbtype = itype;
}

}  // namespace vok

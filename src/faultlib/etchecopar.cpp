#include "faultlib/etchecopar.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/messages.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

constexpr RoutineId kAddh2ad{"addh2ad    ", " 1.1", "18-05-2007"};
constexpr RoutineId kArrhft2r{"arrhft2r   ", " 1.1", "14-01-2008"};
constexpr RoutineId kAdaft2r{"adaft2r    ", " 1.1", "14-01-2008"};

bool is_cardinal(char c) {
    return c == 'N' || c == 'E' || c == 'S' || c == 'W';
}
bool is_ftype(char c) {
    return c == 'N' || c == 'I' || c == 'S' || c == 'D';
}

// Box lines: a value with 2 decimals in 8 columns, a letter.
std::string val(std::string_view label, float v) {
    return Ln().j(label).f(v, 8, 2).s;
}
std::string letter(std::string_view label, char c) {
    return std::string(label) + " " + c;
}

// Reduction into [0, 360).  A tiny negative value rounds to 360 itself in
// floats; that is the direction 0.
float reduce360(float a) {
    na360(a);
    return a >= 360.0f ? 0.0f : a;
}

// Error box of a value outside its range, reset to a fixed value.
void range_reset(const RoutineId& who, std::string_view title, std::string_view in_label, float in,
                 std::string_view out_label, float out) {
    error_box(who, {std::string(title), val(in_label, in), val(out_label, out)});
}

// An azimuth outside [0, 360) is reduced under a warning: the title, the
// value read and the value taken.
void azimuth_in_range(float& a, const RoutineId& who, std::string_view title, std::string_view in_label,
                      std::string_view out_label) {
    if (a >= 0.0f && a < 360.0f) return;
    float in = a;
    a = reduce360(a);
    warning_box(who, {std::string(title), val(in_label, in), val(out_label, a)});
}

// One row of the summary box: a number or a letter before and after.
struct Cell {
    bool letter;
    float v;
    char c;
};
Cell num(float v) {
    return {false, v, ' '};
}
Cell chr(char c) {
    return {true, 0.0f, c};
}
struct Row {
    std::string_view label;
    Cell in, out;
};

std::string cell_text(const Cell& c) {
    return c.letter ? rjust(std::string_view(&c.c, 1), 6) : fmt_f(c.v, 6, 1);
}

// The box that closes a decoder which had to alter its data: titles, a rule,
// the table of inputs and values used, the rule again.
void summary(const RoutineId& id, std::initializer_list<std::string_view> titles, std::size_t width,
             std::initializer_list<Row> rows) {
    const std::string rule(34, '-');
    std::vector<std::string> lines(titles.begin(), titles.end());
    lines.push_back(rule);
    lines.push_back("| " + rjust("DATA", width) + " | " + rjust("INPUT", 6) + " | " + rjust("NEW", 6) + " |");
    for (const Row& r : rows)
        lines.push_back("| " + pad(r.label, width) + " | " + cell_text(r.in) + " | " + cell_text(r.out) + " |");
    lines.push_back(rule);
    error_box(id, lines);
}

// Where a quadrant letter stands against the strike s: on the side that makes
// the routine turn (flip) its angle, on the side that keeps it, or along the
// strike (bad: the letter is reset).  The eight sectors are s = 0, 0 < s < 90,
// s = 90, ..., s > 270, compared exactly.
struct QuadRule {
    std::string_view flip;
    std::string_view keep;
    char reset;  // for the exact sectors: the letter that replaces a bad one
};
enum class Side { flip, keep, bad };

int sector(float s) {
    if (s == 0.0f) return 0;
    if (s < 90.0f) return 1;
    if (s == 90.0f) return 2;
    if (s < 180.0f) return 3;
    if (s == 180.0f) return 4;
    if (s < 270.0f) return 5;
    if (s == 270.0f) return 6;
    return 7;
}

Side side(const QuadRule* rules, float s, char c, char& reset) {
    const QuadRule& q = rules[sector(s)];
    reset = q.reset;
    if (q.flip.find(c) != std::string_view::npos) return Side::flip;
    if (q.keep.find(c) != std::string_view::npos) return Side::keep;
    return Side::bad;
}

// Dip-quadrant letters: the strike turns by 180 when the letter names the side
// opposite to its A&R dip direction (strike + 90).
constexpr QuadRule kDipRules[8] = {{"W", "E", 'E'}, {"NW", "ES", ' '}, {"N", "S", 'S'}, {"NE", "SW", ' '},
                                   {"E", "W", 'W'}, {"ES", "NW", ' '}, {"S", "N", 'N'}, {"SW", "NE", ' '}};
// Rake-quadrant letters: the rake is negated when the letter names the end of
// the strike line that the strike points to.
constexpr QuadRule kRakeRules[8] = {{"N", "S", 'S'}, {"NE", "SW", ' '}, {"E", "W", 'W'}, {"SE", "NW", ' '},
                                    {"S", "N", 'N'}, {"WS", "NE", ' '}, {"W", "E", 'E'}, {"NW", "SE", ' '}};

}  // namespace

char azd2cp0(float az) {
    if (az < 0.0f || az >= 360.0f) modulr(&az, &az, 360.0f, 1);
    if (az < 45.0f) return 'N';
    if (az < 135.0f) return 'E';
    if (az < 225.0f) return 'S';
    if (az < 315.0f) return 'W';
    return 'N';
}

void ak2etd(char& dipquad, float& erake, char& rakequad, char& ftype, float strike, float dip, float rake) {
    (void)dip;
    float r = rake;
    na180(r);
    dipquad = azd2cp0(strike + 90.0f);
    char back = azd2cp0(strike + 180.0f);
    char fore = azd2cp0(strike);
    float e;
    if (r < -135.0f) {
        ftype = 'D', e = 180.0f + r, rakequad = back;
    } else if (r < -90.0f) {
        ftype = 'N', e = 180.0f + r, rakequad = back;
    } else if (r < -45.0f) {
        ftype = 'N', e = -r, rakequad = fore;
    } else if (r < 0.0f) {
        ftype = 'S', e = -r, rakequad = fore;
    } else if (r < 45.0f) {
        ftype = 'S', e = r, rakequad = back;
    } else if (r < 90.0f) {
        ftype = 'I', e = r, rakequad = back;
    } else if (r < 135.0f) {
        ftype = 'I', e = 180.0f - r, rakequad = fore;
    } else {
        ftype = 'D', e = 180.0f - r, rakequad = fore;
    }
    erake = e + 0.0f;  // no negative zero
}

void addh2ad(float& strike, float& dip, int& ier, float strikein, float dipin, char dipquad) {
    ier = 0;
    strike = strikein;
    dip = dipin;
    char q = dipquad;

    azimuth_in_range(strike, kAddh2ad, "input strike out of [0,360[", "input strike =", "==> strike reset to :");
    if (dip < 0.0f || dip > 90.0f) {
        dip = 90.0f;
        ier = 1;
        range_reset(kAddh2ad, "input dip out of [0,90]", "input dip =", dipin, "==> dip reset to:", dip);
    }
    if (!is_cardinal(q)) {
        q = azd2cp0(strike + 90.0f);
        std::vector<std::string> lines{"incorrect dip quadrant", letter("input dip quadrant =", dipquad),
                                       val("dip                =", dip)};
        if (dip == 90.0f) {
            lines.push_back(val("strike             =", strike));
            lines.push_back(letter(" ==> dip quadrant reset to:", q));
            warning_box(kAddh2ad, lines);
        } else {
            ier = 1;
            lines.push_back(letter("==> dip quadrant reset to:", q));
            error_box(kAddh2ad, lines);
        }
    }
    char reset = ' ';
    switch (side(kDipRules, strike, q, reset)) {
        case Side::flip:
            strike = reduce360(strike + 180.0f);
            break;
        case Side::keep:
            break;
        case Side::bad:
            // The strike stays: the plane dips toward its A&R dip direction,
            // whose letter replaces the one read.
            ier = 1;
            error_box(kAddh2ad, {"inconsistent strike & dip quadrant", val("strike       =", strike),
                                 letter("dip quadrant =", q), letter("==> dip quadrant reset to:", reset)});
            q = reset;
            break;
    }
    if (ier == 1)
        summary(kAddh2ad,
                {"INCONSISTENT STRIKE & DIP DATA !", "INPUT FILE REQUIRES CORRECTION", "Continuing with altered data:"},
                12,
                {{"strike", num(strikein), num(strike)},
                 {"dip", num(dipin), num(dip)},
                 {"dip quadrant", chr(dipquad), chr(q)}});
}

void arrhft2r(float& rake, int& ier, float strike, float erake, char rakequad, char ftype) {
    ier = 0;
    float r = erake;
    char q = rakequad;
    char t = ftype;

    if (r < 0.0f || r > 90.0f) {
        r = 0.0f;
        ier = 1;
        range_reset(kArrhft2r, "input rake out of [0,90[", "input rake =", erake, "==> input rake reset to:", r);
    }
    if (!is_cardinal(q)) {
        // The letter of the strike end is always one that negates the rake.
        q = azd2cp0(strike);
        if (r == 90.0f) {
            warning_box(kArrhft2r, {letter("input rake hemis =", rakequad), val("rake             =", r),
                                    val("strike           =", strike), letter("==> rake hemis reset to:", q)});
        } else {
            ier = 1;
            const float rin = r;
            r = 90.0f;
            error_box(kArrhft2r, {letter("input rake hemis =", rakequad), val("rake             =", rin),
                                  letter("==> rake hemis reset to:", q), val("==> rake reset to :", r)});
        }
    }
    if (!is_ftype(t)) {
        t = r == 0.0f ? 'S' : 'I';
        ier = 1;
        error_box(kArrhft2r, {letter("input fault type =", ftype), letter("==> fault type reset to:", t)});
    }
    char reset = ' ';
    switch (side(kRakeRules, strike, q, reset)) {
        case Side::flip:
            if (r != 0.0f) r = -r;  // counted from the strike direction (no negative zero)
            break;
        case Side::keep:
            break;
        case Side::bad:  // the rake keeps its sign
            ier = 1;
            error_box(kArrhft2r, {val("strike           =", strike), letter("input rake hemis =", q),
                                  letter("==> rake hemis reset to:", reset)});
            q = reset;
            break;
    }
    // Sense of slip: the type letter chooses between the rake and its
    // supplement; at rake 0 it alone decides (I, D: 180; N, S: 0).
    if (r <= 0.0f && (t == 'I' || t == 'D'))
        r = 180.0f + r;
    else if (r > 0.0f && (t == 'N' || t == 'D'))
        r = r - 180.0f;
    rake = r;
    if (ier == 1)
        summary(kArrhft2r,
                {"INCONSISTENT SLIP DATA !", "CASE 1: SLIP GIVEN BY RAKE", "INPUT FILE REQUIRES CORRECTION",
                 "Continuing with altered data:"},
                13,
                {{"rake", num(erake), num(r)},
                 {"strike", num(strike), num(strike)},
                 {"rake quadrant", chr(rakequad), chr(q)},
                 {"fault type", chr(ftype), chr(t)}});
}

void adaft2r(float& rake, float& dip, int& ier, float strike, float slipaz, char ftype) {
    ier = 0;
    const float dipin = dip;
    float az = slipaz;
    char t = ftype;

    azimuth_in_range(az, kAdaft2r,
                     "input slip azimuth out of [0,360[:", "input slip azimuth =", "==> slip azimuth reset to :");
    if (!is_ftype(t)) {
        t = (az == strike || az == reduce360(strike + 180.0f)) ? 'S' : 'I';
        ier = 1;
        error_box(kAdaft2r, {letter("input fault type =", ftype), letter("==> fault type reset to:", t)});
    }
    if (dip == 90.0f) {
        dip = 89.0f;
        ier = 1;
        error_box(kAdaft2r, {val("fault plane dip =", dipin), "Cannot define slip by azimuth", "if plane dip = 90",
                             "==> THIS DATA NEED BE ENTERED AS RAKE", val("==> dip reset to:", dip)});
    }
    // Angle in [0, 180] from the strike direction toward the dip side of the
    // horizontal projection of the slip line.
    float x = az - strike;
    na180(x);
    if (x < 0.0f) x += 180.0f;

    auto wrong_type = [&](std::string_view movement, std::string_view must, char to) {
        ier = 1;
        error_box(kAdaft2r,
                  {val("input slip azimuth =", slipaz), val("fault strike =", strike), letter("fault type =", t),
                   std::string(movement), std::string(must), letter("==> fault type reset to:", to)});
        t = to;
    };
    if (x == 0.0f || x == 180.0f) {
        if (t != 'S' && t != 'D') wrong_type("strike slip movement", "fault type must be either S or D", 'S');
    } else if (x == 90.0f) {
        if (t != 'N' && t != 'I') wrong_type("dip slip movement", "fault type must be either N or I", 'N');
    }
    // Minus the angle in the plane between the strike direction and the line
    // whose horizontal projection has azimuth strike + x: a normal slip.
    float xr = rad(x), dr = rad(dip);
    float st = std::sin(xr) * std::tan(dr);
    float r = deg(-acos_c(std::cos(xr) / std::sqrt(1.0f + st * st))) + 0.0f;
    if (r > -90.0f && (t == 'I' || t == 'D'))
        r += 180.0f;
    else if (r <= -90.0f && (t == 'I' || t == 'S'))
        r += 180.0f;
    rake = r;
    if (ier == 1)
        summary(kAdaft2r,
                {"INCONSISTENT SLIP DATA !", "CASE 2: SLIP GIVEN BY AZIMUTH", "INPUT FILE REQUIRES CORRECTION",
                 "Continuing with altered data:"},
                13,
                {{"rake", num(r), num(r)},
                 {"slip azimuth", num(slipaz), num(az)},
                 {"strike", num(strike), num(strike)},
                 {"dip", num(dipin), num(dip)},
                 {"fault type", chr(ftype), chr(t)}});
}

}  // namespace vok

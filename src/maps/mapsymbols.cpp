// Map symbols of the location map: fault location, strike and dip-rake
// marks and slip arrows; horizontal-stress bars and arrows.
#include <cmath>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/check.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "maps/locmap.hpp"
#include "maps/projection.hpp"
#include "math/vector.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kSmapfs{"smapfs     ", " 1.0", "19-11-2009"};
constexpr RoutineId kSmapsh2{"smapsh2    ", " 1.0", "19-11-2009"};
constexpr RoutineId kDmapsh2{"dmapsh2    ", " 1.0", "19-11-2009"};
const std::string kDash30(30, '-');
constexpr int kShapeBuf = 7;  // points of the largest stress symbol

// User units of one page centimetre along x in the current subplot.
float cm_unit() {
    // Two page points 1 cm apart along x are mapped to user units, and the distance between their
    // images is the scale. An offset added by the transform cancels out, and a rotation or shear
    // is taken into account; with 2 user units per cm, xu = {a, a + 2} gives 2.
    const float xc[2] = {0.0f, 1.0f}, yc[2] = {0.0f, 0.0f};
    float xu[2], yu[2];
    cm2us(xu, yu, xc, yc, 2);
    return std::hypot(xu[1] - xu[0], yu[1] - yu[0]);
}

// A type chosen from its list (codes lo..hi), without a frame of its own.
int choose_type(const RoutineId& who, std::string_view title, std::initializer_list<const char*> labels,
                std::string_view prompt, int v) {
    Menu m{who, std::string(prompt), v};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    // The answers are bounded to 0..labels-1, and the items below are numbered 0, 1, 2… in label
    // order, so the returned code is the chosen label's index.
    m.hi = static_cast<int>(labels.size()) - 1;
    m.text(kDash30).text(title);
    int code = 0;
    for (const char* l : labels) m.item(code++, l);
    m.text(kDash30);
    return m.ask();
}

// A symbol number (0: none), asked after its legend.
int ask_symbol(std::string_view title, std::string_view prompt, int v) {
    say({kDash30, title, "0 => no plot", "else = symbol #", kDash30});
    return ask_int(prompt, v);
}

void reset_box(const RoutineId& who, const std::string& label, const std::string& old, const std::string& now) {
    warning_box(who, {label + " " + old, "==> RESET TO:", label + " " + now});
}

// Draws a map's location symbols (type 0: none) at those of (x, y; n
// points) inside the frame with the given size (cm) and type, then the map's
// further marks; the plot's symbol size and type are given back after.
template <class Marks>
void with_location_symbols(const MapFrame& frame, float size, int type, const float* x, const float* y, int n,
                           Marks marks) {
    float keep_size = 0.0f;
    int keep_type = 0;
    // Mode 3 reads the plot's current size and type into keep_*, and mode 1 puts them back once
    // the marks are drawn, so the plot's own symbol settings are unchanged after the call.
    ssymbolsize(keep_size, 3);
    ssymboltype(keep_type, 3);
    // The type is copied before ssymboltype, which takes it by reference, so the decision to draw
    // markers rests on the value the caller passed. The further marks are drawn even when the type
    // is 0.
    const int drawn = type;
    ssymbolsize(size, 1);
    ssymboltype(type, 1);
    if (drawn != 0) frame.markers(x, y, n);
    marks();
    ssymbolsize(keep_size, 1);
    ssymboltype(keep_type, 1);
}

}  // namespace

// ---- fault map symbols --------------------------------------------------------
void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int mode) {
    if (stored_mode(mode)) {
        sizmaxa = mapfspar.sizmaxa;
        iloctypa = mapfspar.iloctypa;
        istrika = mapfspar.istrika;
        idprka = mapfspar.idprka;
        islipa = mapfspar.islipa;
    } else if (defaults_mode(mode)) {
        submenuhead(kSmapfs);
        say("INITIALIZING FAULT MAP PARAMETERS");
        sizmaxa = 0.4f;
        iloctypa = -4;
        istrika = 1;
        idprka = 0;
        islipa = 0;
    } else {
        // The negated test also resets a NaN size, not only zero or a negative one.
        if (!(sizmaxa > 0.0f)) {
            warning_box(kSmapfs, {"size location symbol = " + fmt_f(sizmaxa, 10, 3),
                                  "==> RESET TO:", "sizmaxa = " + fmt_f(0.4, 10, 3)});
            sizmaxa = 0.4f;
        }
        // An out-of-range type is reset to 0, the "No plot" entry of its list. The location type
        // is not checked here.
        auto check = [](int& v, int hi, const char* label) {
            if (v >= 0 && v <= hi) return;
            reset_box(kSmapfs, label, fmt_i(v, 6), fmt_i(0, 6));
            v = 0;
        };
        check(istrika, 1, "istrika =");
        check(idprka, 2, "idprka =");
        check(islipa, 1, "islipa =");
    }
    if (even(mode)) {
        Menu m{kSmapfs, "your choice", 99};
        m.unknown = Unknown::pass;
        m.text(kRule43).text("FAULT MAP SYMBOL PARAMETERS").text(kRule43).text(kDash30);
        m.value(10, "Location symbol size ", sizmaxa, 10, 3, "location symbol size", 0.0f, 100.0f).width(28);
        m.item(20, "Location type ", "", 28).shows([&iloctypa] { return fmt_i(iloctypa, 6); }).on_pick([&iloctypa] {
            iloctypa = ask_symbol("Location type:", "location type", iloctypa);
        });
        m.item(30, "Strike type ", "", 28).shows([&istrika] { return fmt_i(istrika, 6); }).on_pick([&istrika] {
            istrika = choose_type(kSmapfs, "Strike type:", {"No plot ", "Line along strike "}, "strike type", istrika);
        });
        m.item(40, "Dip-Rake type ", "", 28).shows([&idprka] { return fmt_i(idprka, 6); }).on_pick([&idprka] {
            idprka = choose_type(kSmapfs, "Dip-Rake type:", {"No plot ", "Fixed  tail ", "Fixed  tail normal/reverse "},
                                 "dip-rake type", idprka);
        });
        m.item(50, "Slip type ", "", 28).shows([&islipa] { return fmt_i(islipa, 6); }).on_pick([&islipa] {
            islipa = choose_type(kSmapfs, "Slip type:", {"No plot ", "Slip vector "}, "slip type", islipa);
        });
        m.text(kDash30).item(99, "EXIT ", "", 33);
        // The pick handlers write straight into the caller's references, so the loop only has to
        // keep asking until EXIT.
        while (m.ask() != 99) {  // each pass asks; the end of the input ends the run
        }
    }
    // The values, as checked and edited, are stored in mapfspar, which dmapfs and dmapslip read.
    mapfspar = Mapfspar{sizmaxa, iloctypa, istrika, idprka, islipa};
}

namespace {

// Draws shape (px, py; np points) turned clockwise by s (radians) and moved
// to (x0, y0): (p, q) -> (x0 + p cos s + q sin s, y0 - p sin s + q cos s),
// cut at the frame.
void place_shape(const MapFrame& frame, const float* px, const float* py, int np, float s, float x0, float y0,
                 bool closed) {
    // Callers here pass shapes of 2 or 4 points, and the buffer holds 4.
    float x[4], y[4];
    const float c = std::cos(s), sn = std::sin(s);
    for (int k = 0; k < np; ++k) {
        // With the clockwise turn, a strike measured clockwise from north maps correctly. For
        // example, p = 0, q = len with s = pi/2 gives c = 0, sn = 1, so the point lands at (x0 +
        // len, y0), due east.
        x[k] = x0 + px[k] * c + py[k] * sn;
        y[k] = y0 - px[k] * sn + py[k] * c;
    }
    if (closed)
        frame.polygon(x, y, np);
    else
        frame.line(x, y, np);
}

// The slip arrow from (x1, y1) to (x2, y2), the arrow of usarrow1 (a shaft
// over 60 % of the length, an open head of base half-width 0.15 of it), cut
// at the frame.
void slip_arrow(const MapFrame& frame, float x1, float y1, float x2, float y2) {
    const float dx = 0.6f * (x2 - x1);
    const float dy = 0.6f * (y2 - y1);
    const float bx = x1 + dx, by = y1 + dy;
    // The half-width of the head is 0.25 × 0.6 = 0.15 of the full vector, set at right angles to
    // it. For (0,0)→(10,0), dx = 6, ey = 1.5, and the head is (6,1.5), (6,-1.5), (10,0), (6,1.5):
    // the first point is repeated to close the outline.
    const float ex = -0.25f * dy, ey = 0.25f * dx;
    const float sx[2] = {x1, bx}, sy[2] = {y1, by};
    frame.line(sx, sy, 2);
    const float hx[4] = {bx + ex, bx - ex, x2, bx + ex};
    const float hy[4] = {by + ey, by - ey, y2, by + ey};
    frame.line(hx, hy, 4);
}

}  // namespace

void dmapfs(const float* x, const float* y, const float* strike, const float* /*dip*/, const float* rake, int n,
            const MapFrame& frame) {
    if (n < 1) return;
    const Mapfspar& p = mapfspar;
    with_location_symbols(frame, p.sizmaxa, p.iloctypa, x, y, n, [&] {
        // The default sizmaxa of 0.4 gives 2.4 cm, so the strike line spans ±2.4 cm about the
        // datum.
        const float len = 6.0f * p.sizmaxa * cm_unit();
        const float sx[2] = {0.0f, 0.0f}, sy[2] = {-len, len};
        // The tail is half as long and lies along the shape's p axis, at right angles to the
        // strike. With strike 0, the strike line runs north-south and the tail points east.
        const float tx[2] = {0.0f, len / 2}, ty[2] = {0.0f, 0.0f};
        const float h = 0.3f * len / 2;
        // The triangle has a base of 2h = 0.3 × len/2 across the datum, and its apex lies len/2
        // out along the tail. The first vertex is repeated so the polygon closes.
        const float rx[4] = {0.0f, 0.0f, len / 2, 0.0f}, ry[4] = {h, -h, 0.0f, h};
        std::vector<char> in(static_cast<std::size_t>(n));
        // The inside test is made once per datum and shared by the three passes below. Only data
        // inside get marks, although place_shape also clips each mark.
        for (int i = 0; i < n; ++i) in[static_cast<std::size_t>(i)] = frame.inside(x[i], y[i]);
        auto shown = [&in](int i) { return in[static_cast<std::size_t>(i)] != 0; };
        if (p.istrika == 1)
            for (int i = 0; i < n; ++i)
                if (shown(i)) place_shape(frame, sx, sy, 2, strike[i], x[i], y[i], false);
        if (p.idprka == 1)
            for (int i = 0; i < n; ++i)
                if (shown(i)) place_shape(frame, tx, ty, 2, strike[i], x[i], y[i], false);
        if (p.idprka == 2) {
            for (int i = 0; i < n; ++i) {
                if (!shown(i)) continue;
                // A rake of zero or more gets the triangle; a negative rake gets the plain tail.
                if (rake[i] >= 0.0f)
                    place_shape(frame, rx, ry, 4, strike[i], x[i], y[i], true);
                else
                    place_shape(frame, tx, ty, 2, strike[i], x[i], y[i], false);
            }
        }
    });
}

void dmapslip(const float* x, const float* y, const float* az, const float* /*plunge*/, int n, const MapFrame& frame) {
    // Only slip type 1 draws. No location symbols are placed here; those come from dmapfs.
    if (mapfspar.islipa != 1 || n < 1) return;
    const float len = 6.0f * mapfspar.sizmaxa * cm_unit();
    for (int i = 0; i < n; ++i) {
        if (!frame.inside(x[i], y[i])) continue;
        // The azimuth is in radians, clockwise from north: az = 0 points along +y, and az = pi/2
        // along +x. The arrow has the same length as the strike line of dmapfs.
        const float x2 = x[i] + len * std::sin(az[i]), y2 = y[i] + len * std::cos(az[i]);
        slip_arrow(frame, x[i], y[i], x2, y2);
    }
}

// ---- horizontal-stress symbols -----------------------------------------------
void smapsh2(float& sizmaxa, float& sizmina, int& iepisymb, int& isha, int mode) {
    if (stored_mode(mode)) {
        sizmaxa = mapshpar.sizmaxa;
        sizmina = mapshpar.sizmina;
        iepisymb = mapshpar.iepisymb;
        isha = mapshpar.isha;
    } else if (defaults_mode(mode)) {
        submenuhead(kSmapsh2);
        say("INITIALIZING Sh MAP PARAMETERS");
        sizmaxa = 0.4f;
        sizmina = 0.13f;
        iepisymb = -1;
        isha = 0;
    } else {
        if (!(sizmaxa > 0.0f)) {
            reset_box(kSmapsh2, "sizmaxa =", fmt_f(sizmaxa, 10, 3), fmt_f(0.4, 10, 3));
            sizmaxa = 0.4f;
        }
        if (!(sizmina > 0.0f)) {
            reset_box(kSmapsh2, "sizmina =", fmt_f(sizmina, 10, 3), fmt_f(0.2, 10, 3));
            sizmina = 0.2f;
        }
        // The Sh type is kept within -2..2, the range the menu below offers.
        if (isha < -2 || isha > 2) {
            reset_box(kSmapsh2, "isha =", fmt_i(isha, 6), fmt_i(0, 6));
            isha = 0;
        }
    }
    if (even(mode)) {
        Menu m{kSmapsh2, "your choice", 99};
        m.unknown = Unknown::pass;
        m.text(kRule43).text("Sh MAP PARAMETERS :").text(kRule43).text(kDash30);
        m.value(10, "Major size ", sizmaxa, 10, 3, "Major size", 0.0f, 100.0f).width(28);
        m.value(20, "Minor size ", sizmina, 10, 3, "Minor size", 0.0f, 100.0f).width(28);
        m.item(30, "Epicenter type ", "", 28).shows([&iepisymb] { return fmt_i(iepisymb, 6); }).on_pick([&iepisymb] {
            iepisymb = ask_symbol("epicenter type:", "Epicenter type", iepisymb);
        });
        m.item(40, "Sh type ", "", 28).shows([&isha] { return fmt_i(isha, 6); }).on_pick([&isha] {
            say({kDash30, "Sh type:", "-2 => Shmin only", "-1 => Shmin + Shmax small", "0  => Shmin + Shmax",
                 "+1 => Shmax + Shmin small", "+2 => Shmax only", kDash30});
            // The bounds -2..2 keep the answer within the listed types.
            isha = ask_int("Sh type", isha, -2, 2);
        });
        m.text(kDash30).item(99, "EXIT ", "", 33);
        while (m.ask() != 99) {  // each pass asks; the end of the input ends the run
        }
    }
    // The values are stored in mapshpar, which dmapsh2 reads.
    mapshpar = Mapshpar{sizmaxa, sizmina, iepisymb, isha};
}

namespace {

struct Shape {
    float x[kShapeBuf] = {}, y[kShapeBuf] = {};
    int np = 0;
};

// arrow2d or rectangle1 fills a unit shape of up to kShapeBuf points, which is then scaled by len
// along both axes.
Shape scaled(bool arrow, float len) {
    Shape s;
    if (arrow)
        arrow2d(s.x, s.y, s.np, kShapeBuf);
    else
        rectangle1(s.x, s.y, s.np, kShapeBuf);
    for (int k = 0; k < s.np; ++k) {
        s.x[k] *= len;
        s.y[k] *= len;
    }
    return s;
}

// Draws s moved by (dx, 0) from the position, turned counter-clockwise by
// ang about it, and again turned by a further pi, cut at the frame.
void pair_at(const MapFrame& frame, const Shape& s, float x0, float y0, float dx, float ang) {
    float x[kShapeBuf], y[kShapeBuf];
    transl2d1(x, y, s.x, s.y, s.np, x0 + dx, y0);
    // The shape is first moved dx along x, then turned about the position.
    rot2daff(x, y, x, y, s.np, x0, y0, ang);
    frame.polygon(x, y, s.np);
    // Turning the already-turned copy by a further half turn about the same centre draws its
    // mirror on the opposite side. This gives a symmetric pair with 2·dx between the inner ends
    // when dx is the gap.
    rot2daff(x, y, x, y, s.np, x0, y0, 3.14159265f);
    frame.polygon(x, y, s.np);
}

void isv_box(int i, int isv, const char* which) {
    warning_box(kDmapsh2, {"data nb = " + fmt_i(i, 4), "isv     = " + fmt_i(isv, 4), "isv outside [1,3]",
                           std::string("=> will plot bars for ") + which});
}

}  // namespace

void dmapsh2(const float* x, const float* y, const float* azsh, const int* isv, int n, const MapFrame& frame) {
    const Mapshpar& p = mapshpar;
    with_location_symbols(frame, p.sizmaxa, p.iepisymb, x, y, n, [&] {
        // With the defaults, lmaj = 0.4 × 5 = 2 cm, lmin = 0.13 × 5 = 0.65 cm, and the gap is 0.2
        // × 2 = 0.4 cm.
        const float unit = 5.0f * cm_unit();
        const float lmaj = p.sizmaxa * unit, lmin = p.sizmina * unit;
        const Shape bar_min = scaled(false, lmin), arr_min = scaled(true, lmin);
        const Shape bar_maj = scaled(false, lmaj), arr_maj = scaled(true, lmaj);
        const float gap = 0.2f * lmaj;
        constexpr float kHalfPi = 1.57079633f;
        // Shmax is drawn for every type but -2, and at the minor size only for type -1.
        if (p.isha != -2) {
            const bool minor = p.isha == -1;
            for (int i = 0; i < n; ++i) {
                if (!frame.inside(x[i], y[i])) continue;
                // An isv of 2 or 3 draws Shmax as arrows, and 1 as bars. Any other value is
                // reported and drawn as bars.
                bool arrow = isv[i] == 2 || isv[i] == 3;
                if (isv[i] < 1 || isv[i] > 3) {
                    isv_box(i + 1, isv[i], "Shmax");
                    arrow = false;
                }
                const Shape& s = arrow ? (minor ? arr_min : arr_maj) : (minor ? bar_min : bar_maj);
                // pi/2 - azsh turns an azimuth clockwise from north into an angle
                // counter-clockwise from +x. For example, azsh = 0 gives pi/2, so the pair lies
                // north-south.
                pair_at(frame, s, x[i], y[i], gap, kHalfPi - azsh[i]);
            }
        }
        // Shmin is drawn for every type but +2, and at the minor size only for type +1.
        if (p.isha != 2) {
            const bool minor = p.isha == 1;
            for (int i = 0; i < n; ++i) {
                if (!frame.inside(x[i], y[i])) continue;
                // An isv of 1 or 2 draws Shmin as arrows, and 3 as bars. Any other value gives
                // bars after its report.
                const bool arrow = isv[i] == 1 || isv[i] == 2;
                if (isv[i] < 1 || isv[i] > 3) isv_box(i + 1, isv[i], "Shmin");
                const float len = minor ? lmin : lmaj;
                if (arrow)
                    pair_at(frame, minor ? arr_min : arr_maj, x[i], y[i], -gap - len, -azsh[i]);
                else
                    pair_at(frame, minor ? bar_min : bar_maj, x[i], y[i], gap, -azsh[i]);
            }
        }
    });
}

}  // namespace vok

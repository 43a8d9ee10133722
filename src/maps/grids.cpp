// The longitude-latitude grid of projected maps and the x-y grid of plain
// maps: settings menus, drawing with ticks and labels, and the extent of
// the projected window.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "console/answer.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/units.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kSllgrid2{"sllgrid2   ", " 2.4", "17-12-2006"};
constexpr RoutineId kDrawllgrid{"drawllgrid ", " 2.3", "11-08-2002"};
constexpr RoutineId kExtrllgrid{"extrllgrid ", " 2.3", "11-08-2002"};
constexpr RoutineId kSxygrid{"sxygrid2   ", " 1.0", "29-01-2009"};
constexpr RoutineId kDrawxygrid{"drawxygrid ", " 1.1", "31-01-2009"};
constexpr int kMaxPasses = 100000;  // unreadable answers to one three-number question
constexpr int kMaxLines = 1000;     // grid lines of one family, at most
constexpr int kMaxSteps = 1000;     // steps of one grid line or tick, at most

// One grid in neutral terms: a runs along the first coordinate (longitude
// or x), b along the second (latitude or y).
struct Grid {
    float amin, amax, bmin, bmax, ainc, binc, tic;
    int nptgrid, nptick, type;
};

// Number of whole increments in a range; a range short of a whole number by
// less than 0.0005 increment counts as whole.  An increment that is not > 0
// or a count that is not finite gives 0; counts are capped at kMaxLines.
int grid_count(float range, float inc) {
    if (!(inc > 0.0f)) return 0;
    const float v = range / inc + 0.0005f;
    if (!std::isfinite(v)) return 0;
    if (v > static_cast<float>(kMaxLines)) return kMaxLines;
    if (v < -static_cast<float>(kMaxLines)) return -kMaxLines;
    return static_cast<int>(v);
}

int steps(int n) {
    return std::clamp(n, 1, kMaxSteps);
}

using Mapper = std::function<void(float a, float b, float& x, float& y)>;
using Labeller = std::function<std::string(float v)>;

// The page the grid is drawn on, in centimetres (A4 portrait).
constexpr float kPageW = 21.0f, kPageH = 29.7f;

// A box on the page, in centimetres.
struct PageBox {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool on_page() const { return x0 >= 0.0f && x1 <= kPageW && y0 >= 0.0f && y1 <= kPageH; }
    bool overlaps(const PageBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Pen strokes through mapped points; points without an image lift the pen.
// Ticks and labels are drawn only where they lie whole on the page, and a
// label that would overlap the previous label of its row is left out.
struct GridPen {
    const Mapper& map;
    bool down = false;
    bool have_last = false;  // a label of the current row was written
    PageBox last;
    void to(float a, float b, bool draw) {
        float x = 0, y = 0;
        map(a, b, x, y);
        if (!has_image(x, y)) {
            down = false;
            return;
        }
        usplot(x, y, draw && down ? 1 : 0);
        down = true;
    }
    // Page position (cm) of a grid point; false when it has no image.
    bool page_of(float a, float b, float& xc, float& yc) const {
        float x = 0, y = 0;
        map(a, b, x, y);
        if (!has_image(x, y)) return false;
        us2cm(xc, yc, x, y);
        return std::isfinite(xc) && std::isfinite(yc);
    }
    bool point_on_page(float a, float b) const {
        float xc = 0, yc = 0;
        return page_of(a, b, xc, yc) && PageBox{xc, xc, yc, yc}.on_page();
    }
    // A tick from (a, b) in n steps of (da, db); true when it was drawn.
    bool tick(float a, float b, float da, float db, int n) {
        if (!point_on_page(a, b) || !point_on_page(a + static_cast<float>(n) * da, b + static_cast<float>(n) * db))
            return false;
        to(a, b, false);
        for (int i = 1; i <= n; ++i) to(a + static_cast<float>(i) * da, b + static_cast<float>(i) * db, true);
        return true;
    }
    // A label at (a, b) with the alignment code in force (-10 top centre,
    // -2 bottom centre, -5 middle left, -7 middle right; blanks ignored).
    void text(float a, float b, const std::string& s, int code) {
        float xc = 0, yc = 0;
        if (!page_of(a, b, xc, yc)) return;
        float h = 0;
        stextsize(h, 3);
        const std::string_view t = trim(s);
        const float w = 0.6f * h * static_cast<float>(t.size());
        PageBox box;
        switch (code) {
            case -10:
                box = {xc - 0.5f * w, xc + 0.5f * w, yc - h, yc};
                break;
            case -2:
                box = {xc - 0.5f * w, xc + 0.5f * w, yc, yc + h};
                break;
            case -5:
                box = {xc, xc + w, yc - 0.5f * h, yc + 0.5f * h};
                break;
            default:
                box = {xc - w, xc, yc - 0.5f * h, yc + 0.5f * h};
                break;
        }
        if (!box.on_page() || (have_last && box.overlaps(last))) return;
        float x = 0, y = 0;
        map(a, b, x, y);
        ustext2(x, y, s);
        last = box;
        have_last = true;
    }
    void new_row() { have_last = false; }
};

void align(int code) {
    stextalign(code, 1);
}

// Length of the ticks: the set tick size, but at most 1/40 of the larger
// side of the grid, so that a small window scaled to the page keeps short
// ticks and its labels next to the frame.
float tick_length(float tic, float da, float db) {
    const float side = std::max(std::fabs(da), std::fabs(db));
    if (std::isfinite(side) && side > 0.0f) return std::min(tic, side / 40.0f);
    return tic;
}

// Decimals of the labels of a grid family of the given range and increment
// (degrees): 1, or for lines less than a degree apart the fewest (up to 4)
// that show their spacing exactly, so that neighbouring lines never share a
// label (0.02 degrees apart: 2 decimals).
int label_decimals(float range, float inc) {
    const int n = grid_count(range, inc);
    if (n < 1) return 1;
    const float spacing = std::fabs(range) / static_cast<float>(n);
    if (!(spacing < 1.0f)) return 1;
    int d = 1;
    for (float f = 10.0f; d < 4; ++d, f *= 10.0f) {
        const float v = spacing * f;
        if (std::fabs(v - std::round(v)) <= 1.0e-3f * std::max(1.0f, v)) break;
    }
    return d;
}

// Draws a grid: lines of both families, then their ticks and labels; prints
// the counts with the labels of the report.  Each line and tick is a move to
// its first point and draws to its further points.
void draw_grid(const Grid& g, const Mapper& map, const Labeller& alab, const Labeller& blab, const std::string& acount,
               const std::string& bcount) {
    GridPen pen{map, false, false, PageBox{}};
    const float da = g.amax - g.amin, db = g.bmax - g.bmin;
    const int ng = steps(g.nptgrid), nt = steps(g.nptick);
    const float tic = tick_length(g.tic, da, db);
    const float ts = (g.type == 3 ? 1.0f : -1.0f) * tic / static_cast<float>(nt);
    // Family a = constant (meridians, x = constant).
    const int na = grid_count(da, g.ainc);
    say(acount + " " + fmt_i(na + 1, 4));
    int m = g.type == 1 ? (na == 0 ? 1 : na) : 1;
    if (g.type == 1 && na < 0) m = -1;
    for (int j = 0; j <= m; ++j) {
        const float a = g.amax - static_cast<float>(j) / static_cast<float>(m) * da;
        pen.to(a, g.bmin, false);
        for (int i = 1; i <= ng; ++i) pen.to(a, g.bmin + static_cast<float>(i) * db / static_cast<float>(ng), true);
    }
    if (na >= 1) {
        align(-10);
        pen.new_row();
        for (int j = 0; j <= na; ++j) {
            const float a = g.amax - static_cast<float>(j) / static_cast<float>(na) * da;
            if (pen.tick(a, g.bmin, 0.0f, ts, nt)) pen.text(a, g.bmin - 1.5f * tic, alab(a), -10);
        }
        align(-2);
        pen.new_row();
        for (int j = 0; j <= na; ++j) {
            const float a = g.amax - static_cast<float>(j) / static_cast<float>(na) * da;
            if (pen.tick(a, g.bmax, 0.0f, -ts, nt)) pen.text(a, g.bmax + 1.5f * tic, alab(a), -2);
        }
    }
    // Family b = constant (parallels, y = constant).
    const int nb = grid_count(db, g.binc);
    say(bcount + " " + fmt_i(nb + 1, 4));
    m = g.type == 1 ? (nb == 0 ? 1 : nb) : 1;
    if (g.type == 1 && nb < 0) m = -1;
    for (int j = 0; j <= m; ++j) {
        const float b = g.bmin + static_cast<float>(j) / static_cast<float>(m) * db;
        pen.to(g.amax, b, false);
        for (int i = 1; i <= ng; ++i) pen.to(g.amax - static_cast<float>(i) * da / static_cast<float>(ng), b, true);
    }
    if (nb >= 1) {
        align(-5);
        pen.new_row();
        for (int j = 0; j <= nb; ++j) {
            const float b = g.bmin + static_cast<float>(j) / static_cast<float>(nb) * db;
            if (pen.tick(g.amax, b, -ts, 0.0f, nt)) pen.text(g.amax + 1.5f * tic, b, blab(b), -5);
        }
        align(-7);
        pen.new_row();
        for (int j = 0; j <= nb; ++j) {
            const float b = g.bmin + static_cast<float>(j) / static_cast<float>(nb) * db;
            if (pen.tick(g.amin, b, ts, 0.0f, nt)) pen.text(g.amin - 1.5f * tic, b, blab(b), -7);
        }
    }
    endpath();
}

// ---- settings menus --------------------------------------------------------
struct GridTexts {
    RoutineId who;
    const char* title;
    const char* a;     // "latitude" / "X": the family listed first
    const char* b;     // "longitude" / "Y"
    const char* unit;  // " (degrees)" / ""
    bool degrees;      // the three-number prompts end with "in degrees"
};

void ask_three(const char* family, bool degrees, float& vmin, float& vmax, float& inc) {
    const std::string l1 = std::string("enter ") + family + " mini, maxi and increment";
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        say(l1);
        if (degrees) say(std::string(l1.size() - 10, ' ') + "in degrees");
        std::string line;
        const Ans a = read_answer(line);
        if (a == Ans::again) continue;
        std::vector<Field> f;
        float v[3];
        if (a == Ans::ok && split_fields(line, f, 3) && f.size() == 3 && parse_real(f[0].text, v[0]) &&
            parse_real(f[1].text, v[1]) && parse_real(f[2].text, v[2]) && v[2] > 0.0f) {
            vmin = v[0];
            vmax = v[1];
            inc = v[2];
            return;
        }
    }
}

// An increment, asked until it is > 0 (the end of the input ends the run).
float ask_increment(const std::string& prompt, float v) {
    for (;;) {
        const float w = ask_real(prompt, v);
        if (w > 0.0f) return w;
        warning_box(kSllgrid2, {"increment = " + fmt_f(w, 9, 3), "must be > 0", "==> WILL ASK AGAIN"});
    }
}

// The grid types, listed without a frame of their own.
int grid_type(const RoutineId& who, int type) {
    Menu m{who, "your choice", type};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 3;
    m.item(0, "no grid ", "", 19).item(1, "regular grid ", "", 19);
    m.item(2, "ticks out grid ", "", 19).item(3, "ticks in  grid", "", 19);
    return m.ask();
}

// A real of the grid shown in 8 columns with 3 decimals.
void real_row(Menu& m, int code, const std::string& label, float& v, const std::string& prompt) {
    m.value(code, label, v, 8, 3, prompt).width(33);
}

// The menu of either grid on the values of g (a = first family of the menu).
void grid_menu(const GridTexts& t, Grid& g) {
    Menu m{t.who, "your choice", 99};
    m.unknown = Unknown::pass;
    m.body_at_level2 = true;
    std::string title = t.title;
    title.resize(43, ' ');
    m.text(kRule43).text(title).text(kRule43);
    const std::string a = t.a, b = t.b;
    auto r = [](const float& v) { return [&v] { return fmt_f(v, 8, 3); }; };
    m.item(10, a + " min, max and inc ", "", 33).on_pick([&t, &g] {
        ask_three(t.a, t.degrees, g.amin, g.amax, g.ainc);
    });
    real_row(m, 11, a + " minimum ", g.amin, a + " minimum");
    real_row(m, 12, a + " maximum ", g.amax, a + " maximum");
    m.item(13, a + " increment ", "", 33).shows(r(g.ainc)).on_pick([&g, a] {
        g.ainc = ask_increment(a + " increment", g.ainc);
    });
    m.item(20, b + " min, max and inc ", "", 33).on_pick([&t, &g] {
        ask_three(t.b, t.degrees, g.bmin, g.bmax, g.binc);
    });
    real_row(m, 21, b + " minimum ", g.bmin, b + " minimum");
    real_row(m, 22, b + " maximum ", g.bmax, b + " maximum");
    m.item(23, b + " increment ", "", 33).shows(r(g.binc)).on_pick([&g, b] {
        g.binc = ask_increment(b + " increment", g.binc);
    });
    m.value(6, "nb of points to draw grid", g.nptgrid, 6, "nb of pts per grid line", 1, kMaxSteps).width(33);
    m.value(7, "nb of points to draw tick", g.nptick, 6, "nb of pts per tick", 1, kMaxSteps).width(33);
    m.item(8, "grid type ", "", 33).shows([&g] { return fmt_i(g.type, 6); }).on_pick([&t, &g] {
        g.type = grid_type(t.who, g.type);
    });
    real_row(m, 9, std::string("tic size") + t.unit + " ", g.tic, t.degrees ? "tic size in degrees" : "tic size");
    m.block([&g] {
        if ((g.type == 2 || g.type == 3) && g.nptick > std::max(2, g.nptgrid / 3))
            say({kRule43, "WARNING:", "too many points for tick marks ?", kRule43});
    });
    m.text(kRule43).item(99, "EXIT ", "", 33);
    while (m.ask() != 99) {  // each pass asks; the end of the input ends the run
    }
}

// The settings call both grids share, on g in the units the user sees:
// modes 2 and 3 start from the stored grid, 4 and 5 from the start-up grid,
// even modes run the menu.  True when the caller stores the result (every
// mode but 3).
bool grid_settings(const GridTexts& t, int mode, Grid& g, const Grid& stored, const Grid& startup) {
    if (stored_mode(mode)) g = stored;
    if (defaults_mode(mode)) g = startup;
    if (even(mode)) grid_menu(t, g);
    return mode != 3;
}

// A grid drawing command: its head, then "NO <name> GRID" when the grid
// type is 0, else the type and the grid (draw_grid).
void grid_command(const RoutineId& who, const std::string& name, const Grid& g, const Mapper& map, const Labeller& alab,
                  const Labeller& blab, const std::string& acount, const std::string& bcount) {
    submenuhead(who);
    if (g.type == 0) {
        say("NO " + name + " GRID");
        menutail();
        return;
    }
    say(name + " GRID TYPE = " + fmt_i(g.type, 4));
    draw_grid(g, map, alab, blab, acount, bcount);
    menutail();
}

}  // namespace

// ---- longitude-latitude grid --------------------------------------------------
void sllgrid2(float& latmin, float& latmax, float& longmin, float& longmax, float& latinc, float& longinc, int& nptgrid,
              float& ticsize, int& nptick, int& igridtype, int mode) {
    const Llgrid& b = llgrid;
    // The menu lists the latitudes first: a = latitude, b = longitude.
    Grid g{latmin, latmax, longmin, longmax, latinc, longinc, ticsize, nptgrid, nptick, igridtype};
    const Grid stored{deg(b.latmin),  deg(b.latmax),  deg(b.longmin), deg(b.longmax), deg(b.latinc),
                      deg(b.longinc), deg(b.ticsize), b.nptgrid,      b.nptick,       b.igridtype};
    const bool store =
        grid_settings({kSllgrid2, "LATITUDE-LONGITUDE GRID PARAMETERS", "latitude", "longitude", " (degrees)", true},
                      mode, g, stored, Grid{-80.0f, 80.0f, -80.0f, 80.0f, 10.0f, 10.0f, 1.0f, 3, 2, 1});
    latmin = g.amin;
    latmax = g.amax;
    longmin = g.bmin;
    longmax = g.bmax;
    latinc = g.ainc;
    longinc = g.binc;
    ticsize = g.tic;
    nptgrid = g.nptgrid;
    nptick = g.nptick;
    igridtype = g.type;
    if (!store) return;
    llgrid = Llgrid{rad(latmin),  rad(latmax),  rad(longmin), rad(longmax), rad(latinc),
                    rad(longinc), rad(ticsize), nptgrid,      nptick,       igridtype};
}

namespace {

void project_one(float lon, float lat, float& x, float& y) {
    projlln(&x, &y, &lon, &lat, 1);
}

}  // namespace

void drawllgrid() {
    const Llgrid& b = llgrid;
    const Grid g{b.longmin, b.longmax, b.latmin,  b.latmax, b.longinc,
                 b.latinc,  b.ticsize, b.nptgrid, b.nptick, b.igridtype};
    // One decimal, or as many as a grid finer than a degree needs to tell
    // its lines apart (the field widens by the added decimals).
    const int dlon = label_decimals(deg(b.longmax - b.longmin), deg(b.longinc));
    const int dlat = label_decimals(deg(b.latmax - b.latmin), deg(b.latinc));
    auto lonlab = [dlon](float a) {
        const int w = 5 + dlon;
        std::string s(static_cast<std::size_t>(w), ' ');
        careafmpn(s, w, dlon, deg(a));
        return s;
    };
    auto latlab = [dlat](float v) {
        const int w = 4 + dlat;
        std::string s(static_cast<std::size_t>(w), ' ');
        careafmpn(s, w, dlat, deg(v));
        return s + " ";
    };
    grid_command(kDrawllgrid, "LAT-LONG", g, project_one, lonlab, latlab, "nb of meridians =", "nb of parallels =");
}

bool extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
    const Llgrid& b = llgrid;
    const float lon[4] = {b.longmin, b.longmax, b.longmax, b.longmin};
    const float lat[4] = {b.latmin, b.latmin, b.latmax, b.latmax};
    bool any = false;
    int dropped = 0;
    xmin = ymin = xmax = ymax = 0.0f;
    for (int k = 0; k < 4; ++k) {
        float x = 0, y = 0;
        project_one(lon[k], lat[k], x, y);
        if (!has_image(x, y)) {
            ++dropped;
            continue;
        }
        if (!any) {
            xmin = xmax = x;
            ymin = ymax = y;
            any = true;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    if (dropped > 0)
        warning_box(kExtrllgrid,
                    {"corners of the window without image: " + fmt_i(dropped, 2), "==> LEFT OUT OF THE MAP EXTENT"});
    return any;
}

// ---- x-y grid ------------------------------------------------------------------
void sxygrid(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& nptgrid, float& ticsize,
             int& nptick, int& igridtype, int mode) {
    const Xygrid& b = xygrid;
    Grid g{xmin, xmax, ymin, ymax, xinc, yinc, ticsize, nptgrid, nptick, igridtype};
    const bool store =
        grid_settings({kSxygrid, "X-Y GRID PARAMETERS", "X", "Y", "", false}, mode, g,
                      Grid{b.xmin, b.xmax, b.ymin, b.ymax, b.xinc, b.yinc, b.ticsize, b.nptgrid, b.nptick, b.igridtype},
                      Grid{-10.0f, 10.0f, -10.0f, 10.0f, 1.0f, 1.0f, 0.5f, 2, 2, 1});
    xmin = g.amin;
    xmax = g.amax;
    ymin = g.bmin;
    ymax = g.bmax;
    xinc = g.ainc;
    yinc = g.binc;
    ticsize = g.tic;
    nptgrid = g.nptgrid;
    nptick = g.nptick;
    igridtype = g.type;
    if (!store) return;
    xygrid = Xygrid{xmin, xmax, ymin, ymax, xinc, yinc, ticsize, nptgrid, nptick, igridtype};
}

void drawxygrid() {
    const Xygrid& b = xygrid;
    const Grid g{b.xmin, b.xmax, b.ymin, b.ymax, b.xinc, b.yinc, b.ticsize, b.nptgrid, b.nptick, b.igridtype};
    auto lab = [](float v) {
        std::string s(8, ' ');
        int n = 0;
        real2charf1(s, n, 1, 8, v);
        return s.substr(0, static_cast<std::size_t>(std::clamp(n, 0, 8)));
    };
    auto same = [](float a, float c, float& x, float& y) {
        x = a;
        y = c;
    };
    grid_command(kDrawxygrid, "X-Y", g, same, lab, lab, "nb of X = cte lines:", "nb of Y = cte lines:");
}

}  // namespace vok

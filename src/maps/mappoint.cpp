// Map points: a single point typed in, or the points of a column file,
// projected or taken as x-y, marked with their own symbol and listed.
#include <algorithm>
#include <string>
#include <vector>

#include "axes/blocks.hpp"
#include "colfile/colfile.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/units.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/symbols.hpp"

namespace vok {

namespace {

constexpr RoutineId kMappoint{"mappoint   ", " 2.3", "16-04-2010"};
constexpr int kUnit = 12;
const std::string kSep(22, '=');

// One visit of the menu.
struct Visit {
    int n = 0;
    ColName varnam[2]{ColName("X-long"), ColName("Y-lat")};
    ColName rvarcolnam[2]{};
    std::string title;
    std::string file;
};

std::string name8(std::string_view s) {
    std::string t(s.substr(0, 8));
    t.resize(8, ' ');
    return t;
}

void listing(const Visit& v) {
    auto& xp = cc2dbuff.xp;
    auto& yp = cc2dbuff.yp;
    say(kSep);
    say("Plotted coordinates:");
    say(kSep);
    say("|" + fmt_a("nb", 3) + "|" + name8(v.varnam[0].view()) + "|" + name8(v.varnam[1].view()) + "|");
    say("|" + fmt_a("", 3) + "|" + name8(v.rvarcolnam[0].view()) + "|" + name8(v.rvarcolnam[1].view()) + "|");
    for (ptblock.ipt = 1; ptblock.ipt <= v.n; ++ptblock.ipt) {
        const int i = ptblock.ipt;
        say("|" + fmt_i(i, 3) + "|" + fmt_f(xp(i), 8, 3) + "|" + fmt_f(yp(i), 8, 3) + "|");
    }
    say(kSep);
}

// The range a map accepts for a point in degrees: any latitude of the
// sphere, and a longitude given at most once around either way (east or
// west of Greenwich, 0 to 360, or across the date line).
constexpr float kMaxLat = 90.0f, kMaxLon = 360.0f;

bool on_the_map(float lon, float lat) {
    return lat >= -kMaxLat && lat <= kMaxLat && lon >= -kMaxLon && lon <= kMaxLon;
}

const char* const kRangeLine = "accepted: latitude in [-90, 90], longitude in [-360, 360]";

// The file line of each data record of a column file with iskip header
// lines (the column reader skips blank data lines); 0 where the file cannot
// tell.
std::vector<long> record_lines(const std::string& file, int iskip, int n) {
    std::vector<long> at(static_cast<std::size_t>(n), 0);
    if (!unit_open(kUnit, file, OpenMode::read)) return at;
    std::string line;
    long fileline = 0;
    int k = 0;
    while (k < n && unit_read(kUnit, line) == Rd::ok) {
        ++fileline;
        if (fileline <= iskip || blank_line(line)) continue;
        at[static_cast<std::size_t>(k++)] = fileline;
    }
    unit_close(kUnit);
    return at;
}

// The points 1..n of a projected file (degrees) that a map cannot take are
// refused in one box, with their file lines, and left out; the others keep
// their order.  Returns the number kept.
int keep_on_the_map(const Visit& v, int iskip, int n) {
    auto& xp = cc2dbuff.xp;
    auto& yp = cc2dbuff.yp;
    struct Refused {
        int record;
        float lon, lat;
    };
    std::vector<Refused> refused;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (!on_the_map(xp(i), yp(i))) {
            refused.push_back({i, xp(i), yp(i)});
            continue;
        }
        ++kept;
        xp(kept) = xp(i);
        yp(kept) = yp(i);
    }
    if (refused.empty()) return n;
    constexpr std::size_t kShown = 10;  // lines listed in the box
    const std::vector<long> at = record_lines(v.file, iskip, n);
    std::vector<std::string> lines{"POINTS OUTSIDE THE RANGE OF A MAP", kRangeLine};
    for (std::size_t k = 0; k < refused.size() && k < kShown; ++k) {
        const Refused& r = refused[k];
        lines.push_back("line nb in file = " + fmt_i(at[static_cast<std::size_t>(r.record - 1)], 6) +
                        "  long = " + fmt_f(r.lon, 10, 3) + "  lat = " + fmt_f(r.lat, 10, 3));
    }
    if (refused.size() > kShown) lines.push_back("and " + std::to_string(refused.size() - kShown) + " more");
    lines.push_back("IN FILE: " + v.file);
    lines.push_back("====> POINTS REFUSED: " + fmt_i(static_cast<int>(refused.size()), 6));
    error_box(kMappoint, lines);
    return kept;
}

void place(bool lproj, int n) {
    auto& xp = cc2dbuff.xp;
    auto& yp = cc2dbuff.yp;
    if (lproj) {
        say(kSep);
        say("PROJECTING LOCATIONS");
        say("LONG, LAT (input) --> X, Y");
        deg2rad(&xp(1), &xp(1), n);
        deg2rad(&yp(1), &yp(1), n);
        projlln(&xp(1), &yp(1), &xp(1), &yp(1), n);
    } else {
        say(kSep);
        say("NO PROJECTION");
        say("X, Y = input ");
        say(kSep);
    }
    say(kSep);
    say("PLOTTING LOCATION");
    say(kSep);
    symbols_projected(&xp(1), &yp(1), n);
}

void single_point(bool lproj, Visit& v) {
    const Mapptset& s = mapptset;
    if (lproj && !on_the_map(s.xlong1, s.ylat1)) {
        error_box(kMappoint, {"POINT OUTSIDE THE RANGE OF A MAP", kRangeLine, "longitude = " + fmt_f(s.xlong1, 10, 3),
                              "latitude  = " + fmt_f(s.ylat1, 10, 3), "====> SKIPPING PLOT"});
        return;
    }
    v.n = 1;
    cc2dbuff.xp(1) = mapptset.xlong1;
    cc2dbuff.yp(1) = mapptset.ylat1;
    place(lproj, 1);
    if (mapptset.lscreen) listing(v);
}

void point_file(bool lproj, Visit& v) {
    int jacol[2] = {1, 2}, jfcol[2] = {1, 2};
    int nlindisp = 4, iskip = 2, ititle = 1, iheader = 2;
    int nvar = 2, nlin = 0, ncol = 0, ier = 0;
    static float buf[2 * kMp];  // the file's two columns, column-major
    readreal6(ier, v.title, v.file, "long-lat data input", kUnit, nlindisp, iskip, ititle, iheader, jacol, jfcol,
              v.varnam, nvar, 2, buf, v.rvarcolnam, nlin, ncol, kMp, 2, 1, 0);
    if (ier != 0) {
        v.n = 0;
        warning_box(kMappoint, {"INPUT FILE HAS NOT BEEN READ", "====> NO DATA", "====> SKIPPING PLOT"});
        return;
    }
    v.n = std::clamp(nlin, 0, kMp);
    for (int i = 1; i <= v.n; ++i) {
        cc2dbuff.xp(i) = buf[i - 1];
        cc2dbuff.yp(i) = buf[kMp + i - 1];
    }
    say("INPUT FILE HAS BEEN READ");
    say("NB OF DATA = " + fmt_i(v.n, 6));
    if (lproj) v.n = keep_on_the_map(v, iskip, v.n);
    if (v.n < 1) return;
    say("====> GOING TO PLOT");
    place(lproj, v.n);
    if (mapptset.lscreen) listing(v);
}

}  // namespace

namespace {

// A plot attribute of the points: shown after the code, set by its own
// settings routine (mode 0) when chosen.
template <class T>
void attribute_row(Menu& m, int code, std::string_view label, T& v, std::string (*show)(const T&),
                   void (*set)(T&, int)) {
    m.item(code, label, "", 30).shows([&v, show] { return show(v); }).on_pick([&v, set] { set(v, 0); });
}

std::string int6(const int& v) {
    return fmt_i(v, 6);
}
std::string real83(const float& v) {
    return fmt_f(v, 8, 3);
}

}  // namespace

void mappoint(bool& lproj, int mode) {
    Mapptset& s = mapptset;
    if (defaults_mode(mode)) {
        submenuhead(kMappoint);
        std::string t = "INITIALIZING PARAMETERS";
        t.resize(43, ' ');
        say(t);
        s = Mapptset{true, 0.0f, 0.0f, -5, 0.3f, 1, 1};
        return;
    }
    // The plot's attributes are kept and the points' own put in force.
    int lcol = 0, fcol = 0, type = 0;
    float size = 0.0f;
    slinecolor(lcol, 3);
    sfillcolor(fcol, 3);
    ssymboltype(type, 3);
    ssymbolsize(size, 3);
    slinecolor(s.icollinpt, 1);
    sfillcolor(s.icolfilpt, 1);
    ssymboltype(s.isymbpt, 1);
    ssymbolsize(s.sizpt, 1);
    Menu m{kMappoint, "your choice", kMenuUnknown};
    m.unknown = Unknown::pass;
    m.text(kRule43).text("MAPPING POINTS").text(kRule43);
    m.value(13, "use projection ", lproj, "project coordinates").width(30);
    m.value(14, "screen listing ", s.lscreen, "coord on sreen").width(30);
    attribute_row(m, 51, "line color ", s.icollinpt, int6, slinecolor);
    attribute_row(m, 52, "fill color ", s.icolfilpt, int6, sfillcolor);
    attribute_row(m, 53, "symbol type ", s.isymbpt, int6, ssymboltype);
    attribute_row(m, 54, "symbol size ", s.sizpt, real83, ssymbolsize);
    m.value(10, "X or longitude ", s.xlong1, 8, 3, "X or long-deg").width(30);
    m.value(20, "Y or latitude ", s.ylat1, 8, 3, "Y or lat-deg").width(30);
    m.text(kRule43).item(100, "Plot single point (x,y ) ", "", 30).item(200, "Plot set of point (file) ", "", 30);
    m.text(kRule43).item(99, "RETURN TO MAIN ", "", 30);
    Visit v;
    // Each pass reads one answer: the end of the input ends the run.
    for (;;) {
        switch (m.ask()) {
            case 100:
                single_point(lproj, v);
                break;
            case 200:
                point_file(lproj, v);
                break;
            case 99:
                slinecolor(lcol, 1);
                sfillcolor(fcol, 1);
                ssymboltype(type, 1);
                ssymbolsize(size, 1);
                return;
            default:
                break;
        }
    }
}

}  // namespace vok

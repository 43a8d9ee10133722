// The map projection set-up: the projection menu, the defaults of the map
// blocks, and the dialogs and constants of the chosen projection.
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/units.hpp"
#include "maps/ellipsoid.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"

namespace vok {
namespace {

constexpr RoutineId kSprojll2{"sprojll2   ", " 3.5", "16-04-2010"};
constexpr int kMaxRetries = 10;  // passes through the dialogs of refused parameters

bool valid(int n) {
    return proj_row(n) != nullptr;
}

void number_line(std::string_view label, int n) {
    say(std::string(label) + " " + fmt_i(n, 4));
}

// Modes 4, 5: the default projection and the defaults of every dialog.
void defaults(int mode) {
    submenuhead(kSprojll2);
    say("INITIALIZING MAP PROJECTION");
    say("(longitude, latitude) --> (x, y)");
    screenproj();
    say("Default projection  = Spherical Mercator");
    number_line("projection number =", kDefaultProjection);
    projtype.iproj = kDefaultProjection;
    float lon = 0.0f, lat = 0.0f, v = 0.0f;
    int iell = 0;
    sllorig(lon, lat, mode);
    slong1(v, mode);
    slong2(v, mode);
    slat1(v, mode);
    slat2(v, mode);
    sangle1(v, mode);
    sellipsoid(iell, mode);
    soblique(lon, lat, mode);
    contours1(0.0f, 0.0f, 0.0f, 0.0f, mode);  // the map line files
}

// The menu; returns the number to set.
int projection_menu(int number) {
    if (iocom.lwito(2)) screenproj();
    Menu m{kSprojll2, "your choice", 99};
    m.body_at_level2 = true;
    m.text("           EARTH MAP PROJECTIONS").text("    (longitude,latitude) -------> (x,y)").text(kRule43);
    m.text(" current projection number: " + fmt_i(projtype.iproj, 4));
    m.block([&number] { say(" setting projection number: " + fmt_i(number, 4)); });
    m.text(kRule43);
    projection_menu_lines(m);
    m.item(99, "SET AND EXIT ", "", kProjectionRowWidth);
    for (;;) {  // each pass asks; the end of the input ends the run
        const int ans = m.ask();
        if (ans == 99) return number;
        if (valid(ans)) number = ans;
    }
}

// The parameter dialogs of a projection (all but the oblique centre) and
// the set-up of its constants; false when the set-up refuses them.
bool parameters(const ProjRow& r, int dmode) {
    float v = 0.0f;
    if (r.dialogs & kAskLong1) slong1(v, dmode);
    if (r.dialogs & kAskLong2) {
        // The true-scale meridian is offered as the central one plus 2 degrees.
        float v2 = v + 2.0f;
        slong2(v2, dmode - 2);
    }
    if (r.dialogs & kAskLat1) slat1(v, dmode);
    if (r.dialogs & kAskLat2) slat2(v, dmode);
    if (r.dialogs & kAskAngle) sangle1(v, dmode);
    return !r.setup || r.setup();
}

// What a refused set-up restores.
struct Saved {
    Projtype p = projtype;
    Llpparam l = llpparam;
    Forimwpoly f = forimwpoly;
    Ellipsoid e = ellipsoid;
    int iell = iellips;
};

void apply(int number, int mode) {
    const ProjRow* r = proj_row(number);
    if (!r) {
        error_box(kSprojll2, {"iproj = " + fmt_i(number, 4), "NO SUCH PROJECTION AVALAIBLE", "===> NO ACTION"});
        return;
    }
    const Saved saved;
    projtype.iproj = number;
    const int dmode = even(mode) ? 2 : 3;
    if (r->ellipsoidal) {
        int iell = 0;
        sellipsoid(iell, dmode);
    }
    submenuhead(kSprojll2);
    for (std::string_view h : r->heads)
        if (!h.empty()) say(h);
    bool ok = parameters(*r, dmode);
    for (int k = 1; !ok && even(dmode) && k < kMaxRetries; ++k) ok = parameters(*r, dmode);
    if (!ok) {
        projtype = saved.p;
        llpparam = saved.l;
        forimwpoly = saved.f;
        ellipsoid = saved.e;
        iellips = saved.iell;
        error_box(kSprojll2, {"projection nb = " + fmt_i(number, 4), "==> PROJECTION NOT CHANGED"});
        return;
    }
    float lon = 0.0f, lat = 0.0f;
    if (r->dialogs & kAskOblique) soblique(lon, lat, dmode);
    sllorig(lon, lat, dmode);
}

}  // namespace

void sprojll2(int& iproj, int mode) {
    int number = iproj;
    if (stored_mode(mode)) {
        number = projtype.iproj;
    } else if (defaults_mode(mode)) {
        number = kDefaultProjection;
        defaults(mode);
    } else if (!valid(number)) {
        error_box(kSprojll2, {"projection nb = " + fmt_i(number, 4), "==> NO SUCH PROJECTION NB",
                              "==> RESETTING TO:", "projection nb = " + fmt_i(kDefaultProjection, 4)});
        number = kDefaultProjection;
    }
    if (even(mode)) number = projection_menu(number);
    apply(number, mode);
    iproj = projtype.iproj;
}

void reset_projection() {
    projtype.iproj = kDefaultProjection;
    number_line("projection number =", kDefaultProjection);
    float lon = 0.0f, lat = 0.0f;
    sllorig(lon, lat, 3);
}

}  // namespace vok

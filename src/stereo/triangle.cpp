// Triangle diagram projection and its settings dialogs.
#include "stereo/triangle.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "stereo/blocks.hpp"
#include "stereo/sphere.hpp"

namespace vok {

namespace {

constexpr RoutineId kFrohprojll{"frohprojll ", " 2.0", "08-10-2009"};
constexpr RoutineId kFrohprojxyz{"frohprojxyz", " 2.0", "08-10-2009"};
constexpr RoutineId kSfrohproj{"sfrohproj  ", " 2.0", "08-10-2009"};
constexpr RoutineId kSfrohoblique{"sfrohobliqu", " 1.0", "08-10-2009"};
constexpr RoutineId kSfrohangle1{"sfrohangle1", " 1.0", "08-10-2009"};
constexpr RoutineId kSfrohangle2{"sfrohangle2", " 1.0", "08-10-2009"};
constexpr RoutineId kSfrohllorig{"sfrohllorig", " 1.0", "08-10-2009"};

constexpr float kCentreLon = 45.0f;
constexpr float kCentreLat = 35.264389f;  // asin(1/sqrt(3)): the centre is (1, 1, 1)/sqrt(3)
constexpr float kCentralAngle = 90.0f;
constexpr float kViewAngle = 40.0f;
constexpr int kChunk = 256;         // points rotated per pass of frohprojxyz (stack copies)
constexpr float kFarOrigin = 1e6f;  // radii of the sphere

// The angle dialog a projection asks besides the centre and the origin.
enum class ExtraAngle { none, central, view };
// One projection of the diagram: the sphere formulas (sphere.hpp) applied in
// the oblique frame, its menu line and its dialogs.
struct TriProjection {
    int number;
    std::string_view group;  // the menu's head line before it, "" for none
    std::string_view menu;   // its menu item
    SphereForward forward;
    SphereForwardXyz forward_xyz;
    SphereInverse inverse;
    ExtraAngle angle;
    std::string_view heads[5];  // head lines printed when it is set
};
// The projections in the order of their numbers and menu.
// clang-format off
constexpr TriProjection kProjections[] = {
    {1, "GENERAL:", " Gnonomic oblique ", gnomonic_fwd, gnomonic_fwd_xyz, gnomonic_inv, ExtraAngle::none,
        {"GNOMOMIC OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"}},
    {2, "", " Orthographic oblique ", orthographic_fwd, orthographic_fwd_xyz, orthographic_inv, ExtraAngle::central,
        {"ORTHOGRAPHIC OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"}},
    {3, "", " Perspective oblique ", perspective_fwd, perspective_fwd_xyz, perspective_inv, ExtraAngle::view,
        {"PERSPECTIVE OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien", "  1 central parallel"}},
    {4, "EQUIVALENT:", " Lambert azimutal equal area oblique ", lambert_fwd, lambert_fwd_xyz, lambert_inv, ExtraAngle::central,
        {"LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"}},
    {5, "CONFORMAL:", " Stereographic (inversion) oblique ", stereographic_fwd, stereographic_fwd_xyz, stereographic_inv, ExtraAngle::central,
        {"STEREOGRAPHIC INVERSION CONFORMAL OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"}},
};
// clang-format on

// The row of a projection number, nullptr for a number outside 1..5.
const TriProjection* projection_row(int p) {
    for (const TriProjection& r : kProjections)
        if (r.number == p) return &r;
    return nullptr;
}
bool valid_projection(int p) {
    return projection_row(p) != nullptr;
}
// The constants of the settings in force.
SphereConst constants() {
    const Frohprojblk& b = frohprojblk;
    SphereConst c;
    c.angmax = b.angcenfroh;
    c.cv = b.cosviewfroh;
    c.sv = b.sinviewfroh;
    return c;
}
std::string real_item(std::string_view label, float v) {
    return std::string(label) + " " + fmt_f(v, 8, 3);
}

// The width of the items of the four dialogs (label, dots and code).
constexpr int kDialogWidth = 24;
// A line of a dialog that shows a value without offering it: the label
// filled with dots to the width of the items, then the value.
std::string shown_only(std::string_view label, float v) {
    std::string s(label);
    s.append(kDialogWidth - s.size(), '.');
    return real_item(s, v);
}

// A valid projection number, through the projection dialog with its defaults
// when the stored one is not (that dialog always leaves a valid number).
void check_projection(const RoutineId& who) {
    if (valid_projection(frohprojblk.iprojfroh)) return;
    error_box(who,
              {"iproj = " + fmt_i(frohprojblk.iprojfroh, 4), "NO SUCH PROJECTION AVALAIBLE", "==> RESET PROJECTION"});
    int iproj = 1;
    sfrohproj(iproj, 4);
}

// The projection of points already rotated into the oblique frame, given by
// longitude and latitude (in place), and of rotated vectors.  The stored
// number is valid (check_projection).
int project_ll(float* x, float* y, int n) {
    const Frohprojblk& b = frohprojblk;
    return sphere_lln(projection_row(b.iprojfroh)->forward, constants(), x, y, x, y, n, b.xofffroh, b.yofffroh);
}

int project_xyz(float* x, float* y, const float* u, const float* v, const float* w, int n) {
    const Frohprojblk& b = frohprojblk;
    return sphere_xyzn(projection_row(b.iprojfroh)->forward_xyz, constants(), x, y, u, v, w, n, b.xofffroh, b.yofffroh);
}

}  // namespace

int frohprojll(float* x, float* y, const float* lon, const float* lat, int n) {
    check_projection(kFrohprojll);
    const Mat3& r = frohprojblk.rotfroh;
    for (int i = 0; i < n; ++i) {
        float a = 0, b = 0, c = 0;
        ll2ccn(&a, &b, &c, lon + i, lat + i, 1);
        cca2ccbm(&a, &b, &c, &a, &b, &c, 1, r);
        // The latitude from atan2, not from the arc sine of c: near the
        // centre (c close to 1) the arc sine of a float loses 3e-4 radians.
        x[i] = (a == 0.0f && b == 0.0f) ? 0.0f : std::atan2(b, a);
        y[i] = std::atan2(c, std::hypot(a, b));
    }
    return n > 0 ? project_ll(x, y, n) : 0;
}

int frohprojxyz(float* x, float* y, const float* c1, const float* c2, const float* c3, int n) {
    check_projection(kFrohprojxyz);
    int lost = 0;
    float u[kChunk], v[kChunk], w[kChunk];
    for (int i0 = 0; i0 < n; i0 += kChunk) {
        const int m = std::min(kChunk, n - i0);
        cca2ccbm(u, v, w, c1 + i0, c2 + i0, c3 + i0, m, frohprojblk.rotfroh);
        lost += project_xyz(x + i0, y + i0, u, v, w, m);
    }
    return lost;
}

// ---- the projection menu ----------------------------------------------------

namespace {

constexpr const char* kPicture[] = {
    "          &&&&&&&&&&&&&             ",  "           &&&&&&&&&&&              ",
    "             &&&&&#&                ",  "               &&& \\                ",
    "                    \\               ", "     /***************\\*************/",
    "    /                 \\           / ", "   /                   |         /  ",
    "  /                    V        /   ",  " /                     #       /    ",
    "/*****************************/     ",
};

int projection_menu(int iproj) {
    Menu m{kSfrohproj, "projection number", 99};
    m.body_at_level2 = true;
    m.text("       TRIANGULAR PROJECTION        ").text(" (longitude,latitude) -------> (x,y)").text(kRule43);
    for (const char* line : kPicture) m.text(line);
    m.text(kRule43).text(kRule43);
    m.text("current projection number: " + fmt_i(frohprojblk.iprojfroh, 4));
    m.text("setting projection number: " + fmt_i(iproj, 4));
    m.text(kRule43);
    for (const TriProjection& p : kProjections) {
        if (!p.group.empty()) m.text(p.group);
        m.item(p.number, p.menu, "", 41);
    }
    m.text(kRule43).item(99, "SET AND EXIT ", "", 41);
    return m.ask();
}

}  // namespace

void sfrohproj(int& iproj, int mode) {
    Frohprojblk& b = frohprojblk;
    if (stored_mode(mode)) iproj = b.iprojfroh;
    if (defaults_mode(mode)) {
        iproj = 1;
        submenuhead(kSfrohproj);
        say("INITIALIZING TRIANGULAR PROJECTION");
        say("Gnonomic oblique. Number = " + fmt_i(iproj, 4));
        b.iprojfroh = 1;
        float lon = 0, lat = 0, angle = 0;
        sfrohoblique(lon, lat, mode);
        sfrohangle1(angle, mode);
        sfrohangle2(angle, mode);
        sfrohllorig(lon, lat, mode);
    } else if (!stored_mode(mode) && !valid_projection(iproj)) {
        error_box(kSfrohproj, {" projection nb = " + fmt_i(iproj, 4), "==> NO SUCH PROJECTION NB",
                               "==> RESETTING TO:", " projection nb = " + fmt_i(1, 4)});
        iproj = 1;
    }
    if (even(mode)) {
        for (;;) {
            const int ans = projection_menu(iproj);
            if (ans == 99) break;
            if (valid_projection(ans)) iproj = ans;
        }
    }
    if (!valid_projection(iproj)) {
        error_box(kSfrohproj, {"iproj = " + fmt_i(b.iprojfroh, 4), "NO SUCH PROJECTION AVALAIBLE", "===> NO ACTION"});
        return;
    }
    b.iprojfroh = iproj;
    const int m = even(mode) ? 2 : 3;
    const TriProjection& p = *projection_row(iproj);
    submenuhead(kSfrohproj);
    for (std::string_view line : p.heads)
        if (!line.empty()) say(line);
    float lon = 0, lat = 0, angle = 0;
    if (p.angle == ExtraAngle::central) sfrohangle1(angle, m);
    if (p.angle == ExtraAngle::view) sfrohangle2(angle, m);
    sfrohoblique(lon, lat, m);
    sfrohllorig(lon, lat, m);
}

// ---- the four dialogs --------------------------------------------------------

namespace {

// An angle in degrees asked within (0, 180], or (0, 180) with open_hi; a
// refused answer is reported and the question asked again.  The default is
// the current value when it lies inside, else fallback, so an empty answer is
// never refused.
float bounded_angle(std::string_view prompt, float current, float fallback, bool open_hi, const RoutineId& who) {
    auto inside = [open_hi](float v) { return v > 0.0f && (open_hi ? v < 180.0f : v <= 180.0f); };
    return ask_real_where(prompt, inside(current) ? current : fallback, 0.0f, 180.0f, inside, [&](float v) {
        error_box(who,
                  {real_item("angle =", v), open_hi ? "must be in ]0,180[" : "must be in ]0,180]", "==> RETRYING"});
    });
}

void dialog_body(Menu& m, const char* title) {
    m.text(kRule43).text(title).text(kRule43);
}
void dialog_tail(Menu& m) {
    m.text(kRule43).item(99, "UPDATE & EXIT ", "", kDialogWidth);
}
// A real setting in degrees shown after its code, asked within [-90, 90]
// from the current value brought into the interval.
void latitude_item(Menu& m, int code, const char* label, float& v, const char* question) {
    m.item(code, label, "", kDialogWidth).shows([&v] { return fmt_f(v, 8, 3); }).on_pick([&v, question] {
        v = ask_real(question, std::clamp(v, -90.0f, 90.0f), -90.0f, 90.0f);
    });
}

}  // namespace

void froh_set_centre(float lon, float lat) {
    Frohprojblk& b = frohprojblk;
    b.loncenfroh = rad(lon);
    b.latcenfroh = rad(lat);
    // Rows: e1 the point 90 degrees below the centre on its meridian, e2 the
    // east direction at the centre, e3 the centre.
    const float lons[3] = {b.loncenfroh, b.loncenfroh + anglerad.pi2r, b.loncenfroh};
    const float lats[3] = {b.latcenfroh - anglerad.pi2r, 0.0f, b.latcenfroh};
    float ex[3], ey[3], ez[3];
    ll2ccn(ex, ey, ez, lons, lats, 3);
    for (int r = 1; r <= 3; ++r) {
        b.rotfroh(r, 1) = ex[r - 1];
        b.rotfroh(r, 2) = ey[r - 1];
        b.rotfroh(r, 3) = ez[r - 1];
    }
}

void sfrohoblique(float& lon, float& lat, int mode) {
    Frohprojblk& b = frohprojblk;
    if (stored_mode(mode)) {
        lon = deg(b.loncenfroh);
        lat = deg(b.latcenfroh);
    }
    if (defaults_mode(mode)) {
        lon = kCentreLon;
        lat = kCentreLat;
        submenuhead(kSfrohoblique);
        say("INITIALIZING CENTRAL LOCATION ");
        say("FOR TRIANGULAR PROJECTION ");
        say(real_item("Central longitude =", lon));
        say(real_item("Central latitude  =", lat));
    }
    if (even(mode)) {
        for (;;) {
            Menu m{kSfrohoblique};
            m.unknown = Unknown::silent;
            dialog_body(m, "OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
            m.value(1, "central longitude ", lon, 8, 3, "central longitude in degrees").width(kDialogWidth);
            latitude_item(m, 2, "central latitude ", lat, "central latitude in degrees");
            dialog_tail(m);
            if (m.ask() == 99) break;
        }
    }
    froh_set_centre(lon, lat);
}

namespace {
// The dialog of one angle (degrees): fetch (2, 3), default with its start-up
// lines (4, 5), menu (even modes).  The caller stores the result.
struct AngleDialog {
    RoutineId who;
    float dflt;
    const char* init;   // start-up line
    const char* value;  // label of the start-up value line
    const char* title;  // menu title
    const char* item;   // menu item
    const char* prompt;
    bool open_hi;  // 180 degrees refused as well
};

void angle_dialog(const AngleDialog& d, float& angle, float stored, int mode) {
    if (stored_mode(mode)) angle = deg(stored);
    if (defaults_mode(mode)) {
        angle = d.dflt;
        submenuhead(d.who);
        say(d.init);
        say(real_item(d.value, angle));
    }
    if (!even(mode)) return;
    for (;;) {
        Menu m{d.who};
        m.unknown = Unknown::silent;
        dialog_body(m, d.title);
        m.item(1, d.item, "", kDialogWidth).shows([&angle] { return fmt_f(angle, 8, 3); }).on_pick([&] {
            angle = bounded_angle(d.prompt, angle, d.dflt, d.open_hi, d.who);
        });
        dialog_tail(m);
        if (m.ask() == 99) return;
    }
}
}  // namespace

void sfrohangle1(float& angle, int mode) {
    angle_dialog({kSfrohangle1, kCentralAngle, "INITIALIZING CENTRAL ANGLE ", "central angle =", "CENTRAL ANGLE SET UP",
                  "central angle ", "central angle in degrees", false},
                 angle, frohprojblk.angcenfroh, mode);
    frohprojblk.angcenfroh = rad(angle);
}

void sfrohangle2(float& angle, int mode) {
    Frohprojblk& b = frohprojblk;
    angle_dialog({kSfrohangle2, kViewAngle, "INITIALIZING ANGLE OF VIEW", "Angle of view =", "ANGLE OF VIEW SET UP",
                  "Angle of view ", "angle of view in degrees", true},
                 angle, b.angviewfroh, mode);
    b.angviewfroh = rad(angle);
    SphereConst c;
    sphere_view(c, b.angviewfroh);
    b.sinviewfroh = c.sv;
    b.cosviewfroh = c.cv;
}

bool froh_project_origin(float lon, float lat, float& xo, float& yo) {
    frohprojblk.xofffroh = 0.0f;
    frohprojblk.yofffroh = 0.0f;
    float x = rad(lon), y = rad(lat);
    const int lost = frohprojll(&x, &y, &x, &y, 1);
    xo = x;
    yo = y;
    // An origin near the gnomonic horizon lands so far off that every point
    // of the diagram would be shifted off any page: no usable image either.
    return lost == 0 && std::isfinite(x) && std::isfinite(y) && std::hypot(x, y) < kFarOrigin;
}

void sfrohllorig(float& lon, float& lat, int mode) {
    Frohprojblk& b = frohprojblk;
    if (stored_mode(mode)) {
        lon = deg(b.lonorigfroh);
        lat = deg(b.latorigfroh);
    }
    if (defaults_mode(mode)) {
        lon = kCentreLon;
        lat = kCentreLat;
        submenuhead(kSfrohllorig);
        say("INITIALIZING TRIANGULAR PROJECTION ORIGIN");
        say(real_item("Origin longitude =", lon));
        say(real_item("Origin latitude  =", lat));
    }
    float xo = 0, yo = 0;
    if (!froh_project_origin(lon, lat, xo, yo)) {
        // The centre always projects onto (0, 0).
        warning_box(kSfrohllorig, {real_item("Origin longitude =", lon), real_item("Origin latitude  =", lat),
                                   "origin has no image in this projection", "==> ORIGIN SET TO CENTER"});
        lon = deg(b.loncenfroh);
        lat = deg(b.latcenfroh);
        froh_project_origin(lon, lat, xo, yo);
    }
    if (even(mode)) {
        for (;;) {
            Menu m{kSfrohllorig};
            m.unknown = Unknown::silent;
            m.body_at_level2 = true;
            dialog_body(m, "TRIANGULAR PROJECTION ORIGIN SET UP");
            float nlon = lon, nlat = lat;
            m.value(1, "Origin longitude ", nlon, 8, 3, "origin longitude in degrees").width(kDialogWidth);
            latitude_item(m, 2, "Origin latitude ", nlat, "origin latitude in degrees");
            m.text(shown_only("X offset ", xo)).text(shown_only("Y offset ", yo));
            dialog_tail(m);
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans != 1 && ans != 2) continue;
            float nx = 0, ny = 0;
            if (froh_project_origin(nlon, nlat, nx, ny)) {
                lon = nlon;
                lat = nlat;
                xo = nx;
                yo = ny;
            } else {
                error_box(kSfrohllorig, {real_item("Origin longitude =", nlon), real_item("Origin latitude  =", nlat),
                                         "origin has no image in this projection", "===> NO ACTION"});
            }
        }
    }
    b.lonorigfroh = rad(lon);
    b.latorigfroh = rad(lat);
    b.xofffroh = xo;
    b.yofffroh = yo;
}

}  // namespace vok

// Stereonet projection: point formulas, projection of vectors and frames, and
// the projection settings menu.
#include "stereo/projection.hpp"

#include <cmath>
#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"
#include "stereo/blocks.hpp"

namespace vok {

namespace {

constexpr RoutineId kSpron{"spron      ", " 2.4", "07-10-2009"};
constexpr RoutineId kSspro{"sspro      ", " 5.3", "07-10-2009"};
constexpr RoutineId kSschmidt{"sschmidt   ", "1.20", "06-01-99"};
constexpr RoutineId kSwulf{"swulf      ", " 1.3", "07-10-2009"};
constexpr RoutineId kSpcc2cc{"spcc2cc    ", " 1.0", "27-01-2005"};
constexpr RoutineId kSpmg2cc{"spmg2cc    ", " 1.0", "25-01-2005"};

// Type 4, Schmidt with the X and Y axes swapped, is both the start-up type and the replacement for
// any invalid one.
constexpr int kDefaultType = 4;
constexpr float kSqrt2 = 1.4142135f;  // scale of the Schmidt radius: r = 1 on the primitive circle

// Types 1 and 2 are Wulff, 3 and 4 Schmidt; the even one of each pair swaps x and y.
bool valid_type(int t) {
    return t >= 1 && t <= 4;
}

// The menu's picture: a ray through the sphere onto the plane of projection.
constexpr const char* kPicture[] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& .                ",
    "                    .               ", "     /***************.*************/",
    "    /                 .           / ", "   /                  |          /  ",
    "  /                   V         /   ", " /                    #        /    ",
    "/*****************************/     ",
};

// The projection menu and its bounded answer.  def is always a valid type,
// so an empty answer is never refused.
int projection_menu(int iproj, int def) {
    Menu m{kSspro, "projection number", def};
    m.lo = 1;
    m.hi = 4;
    m.text("STEREOGRAPHIC PROJECTION SET UP").text("(azimuth,plunge) ---> (x,y) in plane").text(kRule43);
    for (const char* line : kPicture) m.text(line);
    m.text(kRule43).text("current projection number = " + fmt_i(iproj, 4)).text(kRule43);
    m.text("Projection                   command").text("Wulff = conformal = Inversion");
    m.item(1, "   direct     X,Y axis ", "", 36).item(2, "   retrograde X,Y axis ", "", 36);
    m.text("Schmidt = Lambert Azimuthal equal area");
    m.item(3, "   direct     X,Y axis ", "", 36).item(4, "   retrograde X,Y axis ", "", 36);
    return m.ask();
}

void no_such_projection(const RoutineId& who, int type, int width) {
    error_box(who, {"iproj = " + fmt_i(type, width), "NO SUCH PROJECTION AVALAIBLE"});
}

// A valid projection type, asking for one through the menu when the stored
// type is not (one pass suffices: the menu's answer is bounded).
int checked_type(const RoutineId& who, int width) {
    // Whatever sspro does in mode 0, the type it stores has passed valid_type or come from the
    // menu bounded to 1..4, so the value read after it is valid.
    if (!valid_type(sprojtype.iprojstereo)) {
        no_such_projection(who, sprojtype.iprojstereo, width);
        int iproj = kDefaultType;
        sspro(iproj, 0);
    }
    return sprojtype.iprojstereo;
}

// The common part of the two point formulas: r(colat) along the azimuth.
template <class Radius>
void net_points(float* u, float* v, const float* az, const float* pl, int n, float angmax, Radius radius) {
    // The colatitude pi/2 - plunge is capped at angmax before the radius is taken. Example: a
    // vertical axis has colatitude 0 and lands at the centre; a horizontal one has colatitude
    // pi/2, giving Wulff tan(pi/4) = 1 and Schmidt sqrt2 sin(pi/4) = 1, on the primitive circle.
    const float half_pi = anglerad.pi2r;
    for (int i = 0; i < n; ++i) {
        const float a = az[i];
        const float colat = half_pi - pl[i];
        const float c = angmax < colat ? angmax : colat;
        const float r = radius(c);
        // The azimuth turns from u towards v; callers choose which output array plays u.
        u[i] = r * std::cos(a);
        v[i] = r * std::sin(a);
    }
}

}  // namespace

void schmidtn(float* u, float* v, const float* az, const float* pl, int n) {
    const float scale = schmidtparams.scaleschmidt;
    net_points(u, v, az, pl, n, schmidtparams.angmaxschmidt, [scale](float c) { return scale * std::sin(0.5f * c); });
}

void wulfn(float* u, float* v, const float* az, const float* pl, int n) {
    net_points(u, v, az, pl, n, wulfparams.angmaxwulf, [](float c) { return std::tan(0.5f * c); });
}

// Retrograde types pass the arrays swapped, so x receives r sin(az) and y r cos(az).
void spron(float* x, float* y, const float* az, const float* pl, int n) {
    switch (checked_type(kSpron, 5)) {
        case 1:
            wulfn(x, y, az, pl, n);
            break;
        case 2:
            wulfn(y, x, az, pl, n);
            break;
        case 3:
            schmidtn(x, y, az, pl, n);
            break;
        default:
            schmidtn(y, x, az, pl, n);
            break;
    }
}

// Order matters: the stored type is fetched, then modes 4 to 7 override it with the default, then
// an invalid type is replaced and forces the menu, and the result is stored. The net call with
// mode 5 then resets that net's angmax to 180 degrees and prints its start-up lines on every call.
void sspro(int& iproj, int mode) {
    if (stored_mode(mode)) iproj = sprojtype.iprojstereo;
    if (mode >= 4 && mode <= 7) {
        iproj = kDefaultType;
        submenuhead(kSspro);
        say("INITIALIZING STEREOGRAPHIC PROJECTION");
        say("projection number = " + fmt_i(iproj, 4));
        say("projection = Schmidt, retrograde X,Y axis");
    }
    bool show = even(mode);
    if (!valid_type(iproj)) {
        // A refused type is never offered again as the default.
        no_such_projection(kSspro, iproj, 4);
        iproj = kDefaultType;
        show = true;
    }
    if (show) iproj = projection_menu(iproj, iproj);
    sprojtype.iprojstereo = iproj;
    float angle = 0.0f;
    if (iproj <= 2)
        swulf(angle, 5);
    else
        sschmidt(angle, 5);
}

namespace {
// Only modes 4 to 7 set angmax, to 180 degrees; other modes keep the caller's value, and even
// modes also print the net's description.
void net_parameters(const RoutineId& who, float& angmax, int mode, const char* init, const char* info,
                    const char* kind) {
    if (mode >= 4 && mode <= 7) {
        submenuhead(who);
        say(init);
        say(kind);
        angmax = 180.0f;
    }
    if (even(mode)) {
        submenuhead(who);
        say(info);
        say(kind);
        menutail();
    }
}
}  // namespace

void sschmidt(float& angmax, int mode) {
    net_parameters(kSschmidt, angmax, mode, "INITIALIZING SCHMIDT PROJECTION", "SCHMIDT PROJECTION",
                   "Azimuthal Equal Area (Lambert,1772)");
    // Stored as rad(angmax) because net_points compares it with a colatitude in radians.
    schmidtparams.angmaxschmidt = rad(angmax);
    schmidtparams.scaleschmidt = kSqrt2;
}

void swulf(float& angmax, int mode) {
    net_parameters(kSwulf, angmax, mode, "INITIALIZING WULFF PROJECTION", "WULFF PROJECTION",
                   "Inversion or stereographic conformal");
    wulfparams.angmaxwulf = rad(angmax);
}

// ---- unit vectors and frames ---------------------------------------------------

void stereo_project_vector(float& x, float& y, int& ihemi, float c1, float c2, float c3, int type) {
    // Strictly below zero: a horizontal vector, and a NaN, count as lower.
    const bool up = c3 < 0.0f;
    // An upward vector is replaced by its antipode: both horizontal components change sign and the
    // denominator uses -c3. For a unit vector (0.6, 0, 0.8) d is 1.8, giving Wulff x 0.333;
    // Schmidt takes sqrt(1.8), about 1.342, giving x 0.447, the same points net_points gives for
    // that direction.
    const float s = up ? -1.0f : 1.0f;
    float d = up ? 1.0f - c3 : 1.0f + c3;
    if (type >= 3) d = std::sqrt(d);
    const float px = s * c1 / d;
    const float py = s * c2 / d;
    ihemi = up ? 2 : 1;
    // Types 1 and 3 are direct; 2 and 4 swap x and y, matching spron.
    if (type == 1 || type == 3) {
        x = px;
        y = py;
    } else {
        x = py;
        y = px;
    }
}

void spcc2cc(float* x, float* y, int* ihemi, const float* cx, const float* cy, const float* cz, int n) {
    // The type is checked once per call, before any point is projected.
    const int type = checked_type(kSpcc2cc, 3);
    for (int i = 0; i < n; ++i) {
        const float c1 = cx[i], c2 = cy[i], c3 = cz[i];
        stereo_project_vector(x[i], y[i], ihemi[i], c1, c2, c3, type);
    }
}

void spmg2cc(float* x, float* y, int* ihemi, const float* mg1, int n, int itype) {
    const int type = checked_type(kSpmg2cc, 3);
    int col = itype;
    // An itype outside 1..3 is reported and treated as 1.
    if (col < 1 || col > 3) {
        error_box(kSpmg2cc, {"itype = " + fmt_i(itype, 3), "NO SUCH TYPE AVALAIBLE", "=> will do case itype = 1"});
        col = 1;
    }
    for (int i = 0; i < n; ++i) {
        // mg1 holds nine floats per datum, and itype picks three consecutive ones: i 2 with itype
        // 3 starts at 18 + 6 = 24.
        const float* c = mg1 + 9 * i + 3 * (col - 1);
        stereo_project_vector(x[i], y[i], ihemi[i], c[0], c[1], c[2], type);
    }
}

}  // namespace vok

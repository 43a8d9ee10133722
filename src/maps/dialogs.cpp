// The projection parameter dialogs, the origin dialog and the oblique-centre
// dialog.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"

namespace vok {
namespace {

// "label value" with the value in 8 columns and 3 decimals.
std::string value_line(std::string_view label, float v) {
    return std::string(label) + " " + fmt_f(v, 8, 3);
}

// One of the five one-value dialogs.
struct OneValue {
    RoutineId who;
    float Llpparam::*member;
    float dflt;
    std::string_view init;   // initialisation line
    std::string_view label;  // label of the value line
    std::string_view title;  // menu title
    std::string_view item;   // label of the menu item (code 1)
    int item_width;          // its label, dots and code
    std::string_view prompt;
    float lo, hi;   // bounds of the answer
    bool open_low;  // lo itself is refused too
};

// The menu row of a value in degrees, shown in 8 columns with 3 decimals.
Menu& degrees_row(Menu& m, int code, std::string_view label, float& v, int width, std::string_view prompt, float lo,
                  float hi) {
    return m.value(code, label, v, 8, 3, prompt, lo, hi).width(width);
}

void one_value(const OneValue& d, float& value, int mode) {
    if (stored_mode(mode)) {
        value = deg(llpparam.*d.member);
    } else if (defaults_mode(mode)) {
        value = d.dflt;
        submenuhead(d.who);
        say(d.init);
        say(value_line(d.label, value));
    }
    if (even(mode)) {
        Menu m{d.who, "your choice", 99};
        m.unknown = Unknown::silent;
        m.text(kRule43).text(d.title).text(kRule43);
        degrees_row(m, 1, d.item, value, d.item_width, d.prompt, d.lo, d.hi);
        if (d.open_low) {
            // An open interval: lo itself is refused in the dialog's own box.
            m.on_pick([&value, &d] {
                value = ask_real_where(
                    d.prompt, value, d.lo, d.hi, [&d](float v) { return v > d.lo; },
                    [&d](float v) {
                        error_box(d.who, {value_line(d.prompt, v), "==> MUST BE ABOVE " + fmt_f(d.lo, 8, 3)});
                    });
            });
        }
        m.text(kRule43);
        m.item(99, "UPDATE & EXIT ", "", 24);
        while (m.ask() != 99) {  // each pass asks; the end of the input ends the run
        }
    }
    llpparam.*d.member = rad(value);
}

constexpr float kLonBound = 1e6f;  // longitudes: no bound of their own

const OneValue kLong1{{"slong1     ", " 2.0", "27-08-2002"},
                      &Llpparam::longp1,
                      0.0f,
                      "INITIALIZING CENTRAL LONGITUDE ",
                      "central longitude =",
                      "CENTRAL LONGITUDE SET UP",
                      "central longitude ",
                      24,
                      "central longitude in degrees",
                      -kLonBound,
                      kLonBound,
                      false};
// The true-scale meridian asks with the texts of the central one.
OneValue long2() {
    OneValue d = kLong1;
    d.who = {"slong2     ", " 2.0", "29-08-2002"};
    d.member = &Llpparam::longp2;
    return d;
}
const OneValue kLong2 = long2();
const OneValue kLat1{{"slat1      ", " 1.0", "28-08-2002"},
                     &Llpparam::latp1,
                     30.0f,
                     "INITIALIZING FIRST LATITUDE ",
                     "first latitude =",
                     "FIRST LATITUDE SET UP",
                     "first latitude ",
                     24,
                     "first latitude in degrees",
                     -90.0f,
                     90.0f,
                     false};
const OneValue kLat2{{"slat2      ", " 1.0", "29-08-2002"},
                     &Llpparam::latp2,
                     60.0f,
                     "INITIALIZING SECOND LATITUDE ",
                     "second latitude =",
                     "SECOND LATITUDE SET UP",
                     "second latitude ",
                     25,
                     "second latitude in degrees",
                     -90.0f,
                     90.0f,
                     false};
const OneValue kAngle{{"sangle1    ", " 1.0", "29-08-2002"},
                      &Llpparam::anglep,
                      180.0f,
                      "INITIALIZING CENTRAL ANGLE ",
                      "central angle =",
                      "CENTRAL ANGLE SET UP",
                      "central angle ",
                      24,
                      "central angle in degrees",
                      0.0f,
                      180.0f,
                      true};

constexpr RoutineId kSllorig{"sllorig    ", " 2.0", "11-08-2002"};
constexpr RoutineId kSoblique{"soblique   ", " 3.0", "25-10-2002"};

// The raw projected position of an origin (offsets 0); false when it has
// no image.
bool project_origin(float lon, float lat, float& x0, float& y0) {
    llorig.xorig = 0.0f;
    llorig.yorig = 0.0f;
    projlln(&x0, &y0, &lon, &lat, 1);
    return has_image(x0, y0);
}

void refuse_origin(float lon, float lat) {
    error_box(kSllorig, {value_line("longitude =", deg(lon)), value_line("latitude  =", deg(lat)),
                         "ORIGIN WITHOUT IMAGE IN THIS PROJECTION", "==> PREVIOUS ORIGIN KEPT"});
}

}  // namespace

void slong1(float& value, int mode) {
    one_value(kLong1, value, mode);
}
void slong2(float& value, int mode) {
    one_value(kLong2, value, mode);
}
void slat1(float& value, int mode) {
    one_value(kLat1, value, mode);
}
void slat2(float& value, int mode) {
    one_value(kLat2, value, mode);
}
void sangle1(float& value, int mode) {
    one_value(kAngle, value, mode);
}

void sllorig(float& lon, float& lat, int mode) {
    // The origin in radians; `kept` is the last one with an image.
    float olon = 0.0f, olat = 0.0f;
    if (stored_mode(mode)) {
        olon = llorig.longorig;
        olat = llorig.latorig;
        lon = deg(olon);
        lat = deg(olat);
    } else if (defaults_mode(mode)) {
        lon = 0.0f;
        lat = 45.0f;
        olon = rad(lon);
        olat = rad(lat);
        submenuhead(kSllorig);
        say("MAP PROJECTION ORIGIN SET UP");
        say("INITIALIZING ORIGIN TO");
        say(value_line("longitude =", lon));
        say(value_line("latitude  =", lat));
    } else {
        olon = rad(lon);
        olat = rad(lat);
    }
    float x0 = 0.0f, y0 = 0.0f;
    float klon = llorig.longorig, klat = llorig.latorig;  // the last origin with an image
    // Projects the origin; one without an image is refused and the kept one
    // projected instead.  False when that has no image either.
    auto take = [&]() {
        if (project_origin(olon, olat, x0, y0)) {
            klon = olon;
            klat = olat;
            return true;
        }
        refuse_origin(olon, olat);
        olon = klon;
        olat = klat;
        lon = deg(olon);
        lat = deg(olat);
        return project_origin(olon, olat, x0, y0);
    };
    if (!take()) {
        // The point at the projection's own (0, 0) becomes the origin.
        float zx = 0.0f, zy = 0.0f, zlon = 0.0f, zlat = 0.0f;
        llorig.xorig = llorig.yorig = 0.0f;
        if (invprojlln(&zlon, &zlat, &zx, &zy, 1) == 0) {
            olon = klon = zlon;
            olat = klat = zlat;
            lon = deg(olon);
            lat = deg(olat);
        }
        x0 = y0 = 0.0f;
    }
    if (even(mode)) {
        Menu m{kSllorig, "your choice", 99};
        m.unknown = Unknown::pass;
        m.body_at_level2 = true;
        m.text(kRule43).text("MAP PROJECTION ORIGIN SET UP").text(kRule43);
        m.value(1, "central longitude ", lon, 8, 3, "origin longitude in degrees").width(24);
        degrees_row(m, 2, "central latitude  ", lat, 24, "origin latitude in degrees", -90.0f, 90.0f);
        m.block([&x0, &y0] {
            say(value_line("X offset ...............", x0));
            say(value_line("Y offset ...............", y0));
        });
        m.text(kRule43);
        m.item(99, "UPDATE & EXIT ", "", 24);
        // Each pass asks; the end of the input ends the run.  Any answer but
        // 99 projects the origin anew.
        while (m.ask() != 99) {
            olon = rad(lon);
            olat = rad(lat);
            take();
        }
    }
    llorig.longorig = olon;
    llorig.latorig = olat;
    llorig.xorig = has_image(x0, y0) ? x0 : 0.0f;
    llorig.yorig = has_image(x0, y0) ? y0 : 0.0f;
}

void soblique(float& lon, float& lat, int mode) {
    if (stored_mode(mode)) {
        lon = deg(oblcentre.lon);
        lat = deg(oblcentre.lat);
    } else if (defaults_mode(mode)) {
        lon = 0.0f;
        lat = 45.0f;
        submenuhead(kSoblique);
        say("INITIALIZING CENTRAL LOCATION ");
        say("FOR OBLIQUE PROJECTIONS ");
        say(value_line("central longitude =", lon));
        say(value_line("central latitude  =", lat));
    }
    if (even(mode)) {
        Menu m{kSoblique, "your choice", 99};
        m.unknown = Unknown::silent;
        m.text(kRule43).text("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP").text(kRule43);
        m.value(1, "central longitude ", lon, 8, 3, "central longitude in degrees").width(24);
        degrees_row(m, 2, "central latitude ", lat, 24, "central latitude in degrees", -90.0f, 90.0f);
        m.text(kRule43);
        m.item(99, "UPDATE & EXIT ", "", 24);
        while (m.ask() != 99) {  // each pass asks; the end of the input ends the run
        }
    }
    oblcentre.lon = rad(lon);
    oblcentre.lat = rad(lat);
    // Rows S, E, C: the unit vectors of (lonc, latc - 90), (lonc + 90, 0)
    // and (lonc, latc), in double and rounded once.
    const double lc = oblcentre.lon, pc = oblcentre.lat, h = std::numbers::pi / 2;
    const double rows[3][2] = {{lc, pc - h}, {lc + h, 0.0}, {lc, pc}};
    Mat3 m{};
    for (int i = 0; i < 3; ++i) {
        const double lo = rows[i][0], la = rows[i][1];
        m(i + 1, 1) = static_cast<float>(std::cos(lo) * std::cos(la));
        m(i + 1, 2) = static_cast<float>(std::sin(lo) * std::cos(la));
        m(i + 1, 3) = static_cast<float>(std::sin(la));
    }
    smatab33(m, 1);
}

}  // namespace vok

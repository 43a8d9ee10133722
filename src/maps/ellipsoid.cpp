// The ellipsoid table, its settings menu and the meridian arc.
#include "maps/ellipsoid.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kSellipsoid{"sellipsoid ", " 3.4", "30-09-2009"};

// One known ellipsoid: its menu label (its number is its place in the
// table), its name in the summary, its radii.
struct EllipsoidRow {
    std::string_view label;
    std::string_view name;
    float a;  // equatorial radius, metres
    float b;  // polar radius, metres
};

// Ellipsoid number k is row k-1, so GRS80 is number 1, the default.
constexpr EllipsoidRow kEllipsoids[kNumEllipsoids] = {
    {"GRS80    1980 ", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 ", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 ", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 ", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 ", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 ", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 ", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 ", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 ", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
};

bool known(int iell) {
    return iell >= 1 && iell <= kNumEllipsoids;
}

void number_line(std::string_view label, int v) {
    say(std::string(label) + " " + fmt_i(v, 3));
}

// The menu; returns the chosen number once 99 is answered (or, with
// one_answer, at the first valid number).
int ellipsoid_menu(int iell, bool one_answer) {
    constexpr int kWidth = 38;
    Menu m{kSellipsoid, "Ellipsoid number or 99", 99};
    m.unknown = Unknown::pass;
    m.text("           ELLIPSOIDS SET UP").text(kRule43);
    m.text(" current ellipsoid number: " + std::to_string(iellips));
    // The block is redrawn on each pass, so the line shows iell as the loop changes it.
    m.block([&iell] { say(" setting ellipsoid number: " + std::to_string(iell)); });
    m.text(kRule43);
    for (int k = 1; k <= kNumEllipsoids; ++k) m.item(k, kEllipsoids[k - 1].label, "", kWidth);
    m.text(kRule43).item(99, "SET AND EXIT ", "", kWidth);
    // Each pass asks once; the end of the input ends the run (RunStop).
    for (;;) {
        const int ans = m.ask();
        // 99 returns only once iell is a known number. Starting from 0 and answering 99, the menu
        // simply asks again.
        if (ans == 99) {
            if (known(iell)) return iell;
        } else if (known(ans)) {
            iell = ans;
            // one_answer is used by the odd-mode rescue below, where the first valid pick ends the
            // menu without waiting for 99.
            if (one_answer) return iell;
        } else {
            warning_box(kSellipsoid,
                        {"ANSWER = " + fmt_i(ans, 3), "NEITHER IN [1,9] NOR = 99", "==> BACK TO MENU WITHOUT ACTION"});
        }
    }
}

}  // namespace

void sellipsoid(int& iell, int mode) {
    if (defaults_mode(mode)) {
        iell = 1;
        submenuhead(kSellipsoid);
        say("INITIALIZING ELLIPSOID");
        say("Default ellipsoid = GRS80");
        number_line("ellipsoid number  =", iell);
    } else if (stored_mode(mode)) {
        iell = iellips;
    } else if (!known(iell)) {
        error_box(kSellipsoid, {"ellipsoid nb = " + fmt_i(iell, 3), "==> NO SUCH ELLIPSOID NB",
                                "==> RESETTING TO:", "ellipsoid nb = " + fmt_i(1, 3)});
        iell = 1;
    }
    if (even(mode)) iell = ellipsoid_menu(iell, false);
    // After the even-mode menu, iell is always known. This catches stored mode while iellips is
    // still 0, before any set-up.
    if (!known(iell)) {  // modes 2, 3 before any set-up
        error_box(kSellipsoid, {"ellipsoid number = " + fmt_i(iell, 3), "NO SUCH ELLIPSOID AVALAIBLE"});
        iell = ellipsoid_menu(iell, !even(mode));
    }
    const EllipsoidRow& r = kEllipsoids[iell - 1];
    iellips = iell;
    submenuhead(kSellipsoid);
    say(r.name);
    say(kRule43);
    number_line("Ellipsoid number  =", iellips);
    say("Equatorial radius = " + fmt_f(r.a, 10, 1) + "m");
    say("Polar      radius = " + fmt_f(r.b, 10, 1) + "m");
    menutail();

    Ellipsoid& e = ellipsoid;
    e.eqrad = r.a;
    e.polrad = r.b;
    // q is close to 1, so 1 - q^2 is taken as (1-q)(1+q). For GRS80, q ≈ 0.9966472, giving e2 ≈
    // 0.0033528 * 1.9966472 ≈ 0.0066944.
    const double q = static_cast<double>(r.b) / r.a;
    const double e2 = (1 - q) * (1 + q);
    e.ecc2 = static_cast<float>(e2);
    e.ecc = static_cast<float>(std::sqrt(e2));
    e.ecc4 = static_cast<float>(e2 * e2);
    e.ecc6 = static_cast<float>(e2 * e2 * e2);
    e.eccp2 = static_cast<float>(e2 / (1 - e2));
    // The decimals are 3/64, 5/256, 3/8, 3/32, 45/1024 and 15/256. Each sum is formed in double
    // and rounded to float once.
    e.cm0 = static_cast<float>(1 - 0.25 * e2 - 0.046875 * e2 * e2 - 0.01953125 * e2 * e2 * e2);
    e.cm2 = static_cast<float>(-0.375 * e2 - 0.09375 * e2 * e2 - 0.0439453125 * e2 * e2 * e2);
    e.cm4 = static_cast<float>(0.05859375 * e2 * e2 + 0.0439453125 * e2 * e2 * e2);
    e.cm6 = static_cast<float>(-35.0 / 3072.0 * e2 * e2 * e2);
}

// Latitude is in radians and the result is in equatorial radii. At lat = pi/2 the sine terms
// vanish, leaving cm0 * pi/2 ≈ 0.9983243 * 1.5707963 ≈ 1.568164, which is about 10002 km for
// GRS80.
double meridian_arc(const Ellipsoid& e, double lat) {
    return static_cast<double>(e.cm0) * lat + static_cast<double>(e.cm2) * std::sin(2 * lat) +
           static_cast<double>(e.cm4) * std::sin(4 * lat) + static_cast<double>(e.cm6) * std::sin(6 * lat);
}

// This uses the current ellipsoid, so sellipsoid must have run first, or every coefficient is
// zero. When n ≤ 0, nothing is written.
void lat2disel(float* d, const float* lat, int n) {
    for (int i = 0; i < n; ++i) d[i] = static_cast<float>(meridian_arc(ellipsoid, lat[i]));
}

}  // namespace vok

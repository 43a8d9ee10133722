#include "math/angles.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {

Anglerad anglerad;
Angleradi angleradi;
Anglerads anglerads;

namespace {

constexpr RoutineId kTrigoset{"trigoset   ", "1.00", "12-12-2026"};
constexpr RoutineId kModulr{"modulr     ", "1.00", "12-12-2026"};
constexpr RoutineId kModulro{"modulro    ", "1.00", "12-12-2026"};
constexpr RoutineId kModucr{"moducr     ", "1.00", "12-12-2026"};
constexpr RoutineId kModuri{"moduri     ", "1.00", "12-12-2026"};
constexpr RoutineId kNa360{"na360      ", "1.00", "12-12-2026"};
constexpr RoutineId kNa180{"na180      ", "1.00", "12-12-2026"};
constexpr RoutineId kNa90{"na90       ", "1.00", "12-12-2026"};
constexpr RoutineId kNa2pin{"na2pin     ", "1.00", "12-12-2026"};
constexpr RoutineId kNapin{"napin      ", "1.00", "12-12-2026"};

bool good_period(float m) {
    return std::isfinite(m) && m > 0.0f;
}

// Remainder of x by m in [0, m) (x finite, m > 0).  fmod is exact, so the
// only rounding is the final + m of a negative remainder.
float rem_pos(float x, float m) {
    if (x >= m) return std::fmod(x, m);
    if (x >= 0.0f) return x;
    const float r = std::fmod(x, m);
    return r != 0.0f ? r + m : 0.0f;
}

// Centred remainder in (-m/2, m/2] (x finite, m > 0).  The exact remainder
// of fmod lies in (-m, m) and one step of m at most brings it in; that step
// is exact too, the remainder and m being within a factor of two.  A zero
// remainder is +0.
float rem_centred(float x, float m) {
    const float h = m / 2.0f;
    if (-h < x && x <= h) return x;
    float v = std::fmod(x, m);
    if (v > h)
        v -= m;
    else if (v <= -h)
        v += m;
    return v + 0.0f;
}

// One box per call for values that a reduction left unchanged.
void report_period(const RoutineId& id, float m) {
    warning_box(
        id, {Ln().j("period =").g(m, 15, 6).s, "the period must be a positive number", "==> values left unchanged"});
}

void report_values(const RoutineId& id, int nbad, int ifirst, float xfirst) {
    warning_box(id, {Ln().j("values not finite =").i(nbad, 6).s,
                     Ln().j("first at index    =").i(ifirst, 6).a("value =").g(xfirst, 15, 6).s, "==> left unchanged"});
}

// Applies f to each finite value; copies and reports the others.
template <class F>
void reduce_array(const RoutineId& id, float* xout, const float* xin, int n, bool period_ok, float m, F f) {
    if (n <= 0) return;
    if (!period_ok) {
        for (int i = 0; i < n; ++i) xout[i] = xin[i];
        report_period(id, m);
        return;
    }
    int nbad = 0, ifirst = 0;
    float xfirst = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float x = xin[i];
        if (std::isfinite(x)) {
            xout[i] = f(x);
        } else {
            xout[i] = x;
            if (nbad++ == 0) {
                ifirst = i + 1;
                xfirst = x;
            }
        }
    }
    if (nbad > 0) report_values(id, nbad, ifirst, xfirst);
}

// One angle in place: reduce(a) when a is finite, else a report.
template <class F>
void reduce_one(const RoutineId& id, float& a, F reduce) {
    if (std::isfinite(a)) {
        a = reduce(a);
    } else {
        report_values(id, 1, 1, a);
    }
}

}  // namespace

void trigoset() {
    submenuhead(kTrigoset);
    put(iocom.lunout, Ln().a("Initializing /trig/ block"));
    put(iocom.lunout, Ln().a("Initializing /anglerad/ block"));
    anglerad = Anglerad{};
    angleradi = Angleradi{};
    anglerads = Anglerads{};
}

float rad(float a) {
    return a * anglerad.degtorad;
}
float deg(float a) {
    return a * anglerad.radtodeg;
}

void rad2deg(float* dout, const float* rin, int n) {
    for (int i = 0; i < n; ++i) dout[i] = rin[i] * anglerad.radtodeg;
}

void deg2rad(float* rout, const float* din, int n) {
    for (int i = 0; i < n; ++i) rout[i] = din[i] * anglerad.degtorad;
}

void modulr(float* xout, const float* xin, float m, int n) {
    reduce_array(kModulr, xout, xin, n, good_period(m), m, [m](float x) { return rem_pos(x, m); });
}

void modulro(float* xout, const float* xin, float m, float origin, int n) {
    reduce_array(kModulro, xout, xin, n, good_period(m) && std::isfinite(origin), m,
                 [m, origin](float x) { return rem_pos(x - origin, m) + origin; });
}

void moducr(float* xout, const float* xin, float m, int n) {
    reduce_array(kModucr, xout, xin, n, good_period(m), m, [m](float x) { return rem_centred(x, m); });
}

void moduri(int* iout, const int* iin, int m, int n) {
    if (n <= 0) return;
    if (m < 1) {
        for (int i = 0; i < n; ++i) iout[i] = iin[i];
        warning_box(kModuri,
                    {"period = " + fmt_i(m, 12), "the period must be at least 1", "==> values left unchanged"});
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int k = iin[i];
        if (k > m) {
            const int r = k % m;
            iout[i] = r == 0 ? m : r;
        } else if (k >= 1) {
            iout[i] = k;
        } else {
            iout[i] = m + k % m;
        }
    }
}

float modulr1(float x, float m) {
    return std::isfinite(x) && good_period(m) ? rem_pos(x, m) : x;
}
float moducr1(float x, float m) {
    return std::isfinite(x) && good_period(m) ? rem_centred(x, m) : x;
}

void na360(float& a) {
    reduce_one(kNa360, a, [](float x) { return rem_pos(x, 360.0f); });
}

void na180(float& a) {
    reduce_one(kNa180, a, [](float x) { return rem_centred(x, 360.0f); });
}

// a and a + 180 are one direction.
void na90(float& a) {
    reduce_one(kNa90, a, [](float x) { return rem_centred(x, 180.0f); });
}

void na2pin(float* aout, const float* ain, int n) {
    const float p = anglerad.pi2pr;
    reduce_array(kNa2pin, aout, ain, n, good_period(p), p, [p](float x) { return rem_pos(x, p); });
}

void napin(float* aout, const float* ain, int n) {
    const float p = anglerad.pi2pr;
    reduce_array(kNapin, aout, ain, n, good_period(p), p, [p](float x) { return rem_centred(x, p); });
}

// Arc tangent of the quotient y/x, in single precision, with the quadrant
// taken from the signs; x = 0 gives +-90 degrees, (0, 0) gives +90.
float pangledeg(float x, float y) {
    if (x > 0.0f) return deg(std::atan(y / x));
    if (x == 0.0f) return y >= 0.0f ? 90.0f : -90.0f;
    const float t = deg(std::atan(y / x));
    return y >= 0.0f ? t + 180.0f : t - 180.0f;
}

float panglerad(float x, float y) {
    if (x > 0.0f) return std::atan(y / x);
    if (x == 0.0f) return y >= 0.0f ? anglerad.pi2r : -anglerad.pi2r;
    const float t = std::atan(y / x);
    return y >= 0.0f ? t + anglerad.pir : t - anglerad.pir;
}

float acos_c(float x) {
    return std::acos(x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x));
}
float asin_c(float x) {
    return std::asin(x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x));
}

}  // namespace vok

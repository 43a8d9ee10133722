/*
 * Keeps the friction coefficient and angle in step, derives the optimal plane angle from them,
 * asks for either one with retries, and builds the two mirrored plane frames from that angle.
 */
#include "optimal/friction.hpp"

#include <cmath>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "math/angles.hpp"
#include "math/matrix.hpp"

namespace vok {

namespace {
// Bound of the retry loops below: far more refusals than a session gives
// (the default always passes, and the end of the input ends the run first).
constexpr int kMaxAsk = 1000;
constexpr float kRightAngleDeg = 90.0f;
}  // namespace

void friction_from_mu(Friction& f, float mu) {
    f.fricmu = mu;
    f.fricphi = std::atan(mu);
    f.fricdeg = deg(f.fricphi);
}

void friction_from_deg(Friction& f, float d) {
    f.fricdeg = d;
    f.fricphi = rad(d);
    f.fricmu = std::tan(f.fricphi);
}

float optimal_plane_angle(const Friction& f) {
    // With mu 0.6, phi = 0.5404 rad and a = 0.7854 - 0.2702 = 0.5152 rad, about 29.5 degrees.
    return anglerad.pi4r - 0.5f * f.fricphi;
}

void ask_friction_angle(const RoutineId& who, Friction& f) {
    constexpr std::string_view kPrompt = "friction angle in degrees in [0,90]";
    // After kMaxAsk refusals f is left unchanged.
    for (int k = 0; k < kMaxAsk; ++k) {
        const float d = ask_real(kPrompt, f.fricdeg, 0.0f, kRightAngleDeg);
        // ask_real admits 90, but tan(90 degrees) has no finite coefficient, so only angles below
        // it are kept.
        if (d < kRightAngleDeg) {
            friction_from_deg(f, d);
            return;
        }
        error_box(who, {Ln().j(kPrompt).j(" =").a(fmt_g(d, 12, 6)).s, "friction angle must be below 90 degrees",
                        "==> RETRYING"});
    }
}

void ask_friction_coefficient(const RoutineId& who, Friction& f) {
    constexpr std::string_view kPrompt = "friction coefficient";
    for (int k = 0; k < kMaxAsk; ++k) {
        const float mu = ask_real(kPrompt, f.fricmu);
        // Zero is kept: it gives phi 0 and the nodal planes at pi/4.
        if (mu >= 0.0f) {
            friction_from_mu(f, mu);
            return;
        }
        error_box(who, {Ln().j(kPrompt).j(" =").a(fmt_g(mu, 12, 6)).s, "friction coefficient must be positive or zero",
                        "==> RETRYING"});
    }
}

void plane_pair(Arr1<Mat3, 2>& e, float a) {
    yrot(e(1), a);
    e(2) = e(1);
    e(2)(3, 1) = -e(2)(3, 1);
    e(2)(2, 2) = -e(2)(2, 2);
    e(2)(3, 3) = -e(2)(3, 3);
}

}  // namespace vok

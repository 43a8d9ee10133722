#include "faultlib/slipline.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/messages.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

constexpr RoutineId kSdr2ap{"sdr2ap     ", " 1.1", "24-11-2009"};
constexpr RoutineId kDap2r{"dap2r      ", " 1.0", "09-12-2008"};

// |Q| up to this is rounding worth a note only; beyond it is an error.
constexpr float kQNote = 1.0001f;
// |sin pl| - |sin dip| below this is rounding: the plunge reset is a warning.
constexpr float kSteepTol = 0.00005f;
// A line within this (radians) of horizontal and backward is a dextral slip.
constexpr float kDextralTol = 0.00005f;

// Listing lines: integers in 5 columns, angles in degrees with 3 decimals,
// in 8 columns (sdr2ap) or 10 (dap2r).
std::string ap_deg(std::string_view label, float v) {
    return Ln().j(label).f(deg(v), 8, 3).s;
}
std::string r_deg(std::string_view label, float v) {
    return Ln().j(label).f(deg(v), 10, 3).s;
}
std::string index_line(std::string_view label, int i) {
    return Ln().j(label).i(i, 5).s;
}

// A warning or an error box of dap2r.
void dap2r_box(bool warn, const std::vector<std::string>& lines) {
    if (warn)
        warning_box(kDap2r, lines);
    else
        error_box(kDap2r, lines);
}

enum class Sense { a, b, c, d };

// Places a steep-plane slip line by the signs of dt and pl (first row that
// matches); D is a rising line with dt >= 0, whose sense contradicts itself.
Sense classify(float dt, float pl) {
    const float pi2 = anglerad.pi2r;
    if (dt <= -pi2 && pl <= 0.0f) return Sense::a;
    if ((dt < 0.0f && pl < 0.0f) || (dt <= pi2 && pl >= 0.0f)) return Sense::b;
    if (dt <= anglerad.pir && pl >= 0.0f) return Sense::c;
    return Sense::d;
}

float rake_of(Sense s, float r) {
    const float pi = anglerad.pir;
    switch (s) {
        case Sense::a:
            return pi - r;
        case Sense::c:
            return r == 0.0f ? pi : -(pi + r);
        default:
            return r;  // b; d once it has been resolved
    }
}

// Trend branch (dip <= 60 degrees): the angle in the plane between the strike
// and the line whose horizontal projection makes dt with the strike.  On these
// planes the root is at least 0.5; rounding can push q just past 1.
float rake_from_trend(float dt, float dip) {
    float cd = std::cos(dip), ct = std::cos(dt);
    float q = cd * ct / std::sqrt(1.0f - (1.0f - cd * cd) * ct * ct);
    float a = acos_c(q);
    return dt >= 0.0f ? -a : a;
}

// Plunge branch (dip > 60 degrees), datum i (for the messages).
float rake_from_plunge(int i, float& dt, float& pl, float dip, int& ier) {
    float ratio = std::sin(pl) / std::sin(dip);
    if (std::fabs(ratio) > 1.0f) {
        float d = std::fabs(std::sin(pl)) - std::fabs(std::sin(dip));
        bool warn = std::fabs(d) < kSteepTol;
        std::vector<std::string> lines{
            "PLUNGE STEEPER THAN DIP:",   index_line("index        =", i),
            r_deg("trend-strike =", dt),  r_deg("plunge       =", pl),
            r_deg("dip          =", dip), Ln().j("|sin(plunge)| - |sin(dip)| =").g(d, 15, 7).s,
            "|sin(plunge)| > |sin(dip)|"};
        if (pl < 0.0f) {
            pl = -dip;
            ratio = -1.0f;
        } else {
            pl = dip;
            ratio = 1.0f;
        }
        lines.push_back("===> RESETTING PLUNGE:");
        lines.push_back(r_deg("plunge =", pl));
        if (!warn) ier = 1;
        dap2r_box(warn, lines);
    }
    float r = -asin_c(ratio);
    Sense s = classify(dt, pl);
    if (s != Sense::d) return rake_of(s, r);

    const float pi = anglerad.pir;
    bool dextral = std::fabs(std::fabs(dt) - pi) <= kDextralTol && std::fabs(pl) <= kDextralTol;
    std::vector<std::string> lines{dextral ? "CORRECTING DEXTRAL SLIP:" : "CONFLICTING SLIP SENSE:",
                                   "===> TREND-STRIKE AND PLUNGE",
                                   "   HAVE OPPOSITE SIGNS",
                                   index_line("index        =", i),
                                   r_deg("plunge       =", pl),
                                   r_deg("trend-strike =", dt),
                                   r_deg("dip          =", dip),
                                   "===> RESETTING TREND:"};
    if (dextral) {
        dt = pi;
        lines.push_back(r_deg("trend-strike =", dt));
        lines.push_back(r_deg("Rake         =", pi));
        dap2r_box(true, lines);
        return pi;
    }
    dt = -dt;
    ier = 1;
    dap2r_box(false, lines);
    // Placed once more with the same r.  The negated dt lies in [-pi, 0], so
    // A or B applies, except dt = 0 (a line rising along the strike), which
    // has no other reading than r: it is taken as B, never tried again.
    s = classify(dt, pl);
    return rake_of(s == Sense::d ? Sense::b : s, r);
}

}  // namespace

void sdr2ap(float* azim, float* plunge, const float* strike, const float* dip, const float* rake, int n) {
    const float pi = anglerad.pir;
    PauseOnce once;  // a listing per datum at most, one pause per call
    for (int k = 0; k < n; ++k) {
        float sr = std::sin(rake[k]);
        float p = -asin_c(std::sin(dip[k]) * sr);
        float cp = std::cos(p);
        float az = 0.0f;
        // A vertical slip has no azimuth.  cos(p) cannot be negative for p in
        // [-pi/2, pi/2]; it is only where asin returns pi/2 rounded up in
        // single precision, for a slip that is vertical: treat it as such.
        if (cp > 0.0f) {
            float q = std::cos(rake[k]) / cp;
            float dazim;
            if (std::fabs(q) <= 1.0f) {
                dazim = sr > 0.0f ? -acos_c(q) : acos_c(q);
            } else {
                if (q > 1.0f)
                    dazim = 0.0f;
                else
                    dazim = sr > 0.0f ? -pi : pi;
                bool note = std::fabs(q) <= kQNote;
                const std::vector<std::string> lines{index_line("index  =", k + 1),
                                                     ap_deg("rake   =", rake[k]),
                                                     ap_deg("dip    =", dip[k]),
                                                     ap_deg("plunge =", p),
                                                     "Q = cos(Dazim) = cos(rake)/cos(plunge)",
                                                     Ln().j("Q =").f(q, 10, 6).s,
                                                     q > 1.0f ? "==> Q > +1" : "==> Q < -1",
                                                     ap_deg("==> Setting Dazim =", dazim)};
                if (note) {
                    submenuhead(kSdr2ap);
                    for (const std::string& l : lines) say(l);
                    menutail();
                } else {
                    error_box(kSdr2ap, lines);
                }
            }
            az = strike[k] + dazim;
        }
        azim[k] = az;
        plunge[k] = p;
    }
    modulr(azim, azim, anglerad.pi2pr, n);
}

void dap2r(float* rake, float* dt, float* plunge, const float* dip, int n, int& ier) {
    ier = 0;
    moducr(dt, dt, anglerad.pi2pr, n);
    PauseOnce once;  // boxes per datum, one pause per call
    for (int k = 0; k < n; ++k) {
        float r = dip[k] <= anglerad.pi3r ? rake_from_trend(dt[k], dip[k])
                                          : rake_from_plunge(k + 1, dt[k], plunge[k], dip[k], ier);
        rake[k] = r + 0.0f;  // no negative zero
    }
}

void tpd2ang(float* ang, const float* dt, const float* plunge, const float* dip, int n) {
    for (int k = 0; k < n; ++k) {
        float c = std::sin(plunge[k]) * std::cos(dip[k]) - std::sin(dip[k]) * std::cos(plunge[k]) * std::sin(dt[k]);
        ang[k] = std::fabs(acos_c(c) - anglerad.pi2r);
    }
}

}  // namespace vok

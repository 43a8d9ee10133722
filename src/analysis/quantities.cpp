/*
 * Computes the per-datum values that the analysis pages plot: misfit classes and their colours
 * from the bounds in the parameter block, the s0 or mu that puts a Mohr point on a friction line,
 * axis ranges and running sums for the panels, and the r0 sampling of one fault's traction. The
 * per-datum loops read the shared result block fsxsttblk through the plane's ktau and ksign slots.
 * traction_split supplies the a and b that r0_samples consumes.
 */
#include "analysis/quantities.hpp"

#include <algorithm>
#include <cmath>

#include "math/angles.hpp"
#include "math/matrix.hpp"
#include "misfit/fsxstt.hpp"

namespace vok {

int misfit_class(float m, const Fsxsttparam1& par) {
    // The negated test also sends NaN to 0. Otherwise the first k whose bound holds m wins: with
    // bounds 0, 10, 30 and m = 12, k = 1 fails (12 > 10) and k = 2 returns.
    if (!(m >= par.rvaluelevel(0))) return 0;
    // The clamp keeps a bad nvaluelevel from indexing past kNClass bounds.
    const int n = std::clamp(par.nvaluelevel, 0, kNClass);
    for (int k = 1; k <= n; ++k)
        if (m <= par.rvaluelevel(k)) return k;
    return 0;
}

int class_colour(float m, const Fsxsttparam1& par) {
    return par.ivaluelevel(misfit_class(m, par));
}

float s0_to_activate(float tau, float sigma_n, float mu) {
    const float d = tau + mu * (1.0f - sigma_n);
    // Zero arises when, for example, tau = 0 and sigma_n = 1; the flag replaces a division by
    // zero.
    if (d == 0.0f) return kS0Above;
    const float v = mu / d;
    // Example: tau 0.3, sigma_n 0.5, mu 0.6 give d = 0.6 and v = 1, which is kept because only
    // values strictly above 1 are flagged.
    return v > 1.0f ? kS0Above : v;
}

float mu_to_activate(float tau, float sigma_n, float s0) {
    // 1e-6: below it the slope exceeds any friction coefficient a geologist
    // would consider (tau is at most 0.5).
    const float d = 1.0f / s0 + sigma_n - 1.0f;
    // The negated test also flags a NaN denominator. Example: s0 0.8, sigma_n 0.5 give d = 0.75,
    // so tau 0.3 needs mu 0.4.
    if (!(d > 1.0e-6f)) return kMuAbove;
    const float v = tau / d;
    return v > kMuCap ? kMuAbove : v;
}

float s0_axis_min(const float* v, int n) {
    float lo = 0.6f;
    for (int i = 0; i < n; ++i)
        if (std::isfinite(v[i]) && v[i] < lo) lo = v[i];
    // Truncates to a tenth: a minimum of 0.43 gives 0.4. Because lo starts at 0.6, the result
    // never goes above 0.6.
    return std::trunc(10.0f * lo) / 10.0f;
}

void misfit_axis_range(const float* v, int n, int& lo, int& hi) {
    bool any = false;
    float vmin = 0.0f, vmax = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(v[i])) continue;
        if (!any || v[i] < vmin) vmin = v[i];
        if (!any || v[i] > vmax) vmax = v[i];
        any = true;
    }
    // Misfits read from a tensor file may hold any value: clamped so that
    // the casts cannot overflow.
    constexpr float kBig = 1.0e6f;
    // Example: finite values from -2.7 to 14.2 give lo -2 (trunc goes toward zero) and hi 15.
    lo = any ? static_cast<int>(std::trunc(std::clamp(vmin, -kBig, kBig))) : 0;
    hi = any ? static_cast<int>(std::trunc(std::clamp(vmax, -kBig, kBig))) + 1 : 1;
}

float mu_axis_max(const float* v, int n) {
    float hi = 1.0f;
    for (int i = 0; i < n; ++i)
        if (std::isfinite(v[i]) && v[i] > hi) hi = v[i];
    // Example: a largest value of 1.23 gives (1 + 12) / 10 = 1.3. The cap holds the top at kMuCap
    // + 0.1.
    return std::min((1.0f + std::trunc(10.0f * hi)) / 10.0f, kMuCap + 0.1f);
}

float cumulative_top(float total) {
    if (!std::isfinite(total)) return 30.0f;
    // Example: a total of 45 gives 60, and a total of exactly 60 gives 90.
    return 30.0f * (std::trunc(total / 30.0f) + 1.0f);
}

void cumulative_misfit(float* cum, const float* m, int n) {
    float s = 0.0f;
    for (int f = 0; f < n; ++f) {
        if (std::isfinite(m[f])) s += m[f];
        cum[f] = s;
    }
}

void friction_s0(float phifric, float s0new, int nline, Arr1<float, 3>& s0fric) {
    // Example: a friction angle of 30 degrees has sin 0.5, giving 1 / 1.5 = 0.667.
    if (nline >= 1) s0fric(1) = 2.0f * std::sin(phifric) / (1.0f + std::sin(phifric));
    if (nline >= 2) s0fric(2) = 1.0f;
    if (nline >= 3) s0fric(3) = s0new;
}

void mohr_points(float* x, float* y, int it, int p, int n) {
    const Fsxsttblk& r = fsxsttblk;
    for (int f = 1; f <= n; ++f) {
        x[f - 1] = r.rfsxstt(f, it, r.ksign(p));
        y[f - 1] = r.rfsxstt(f, it, r.ktau(p));
    }
}

void s0_activate_values(float* out, int it, int p, int n, float mu) {
    const Fsxsttblk& r = fsxsttblk;
    for (int f = 1; f <= n; ++f)
        out[f - 1] = s0_to_activate(r.rfsxstt(f, it, r.ktau(p)), r.rfsxstt(f, it, r.ksign(p)), mu);
}

void mu_activate_values(float* out, int it, int p, int n, float s0) {
    const Fsxsttblk& r = fsxsttblk;
    for (int f = 1; f <= n; ++f)
        out[f - 1] = mu_to_activate(r.rfsxstt(f, it, r.ktau(p)), r.rfsxstt(f, it, r.ksign(p)), s0);
}

void traction_split(const float* eg, const float* sg, float a[3], float b[3]) {
    float egt[9], m[9];
    mtrans(egt, eg);
    m33x33(m, egt, sg);
    // M is stored column by column, so element (i, j) lies at 3 (j - 1) + (i - 1).
    const auto at = [&](int i, int j) { return m[3 * (j - 1) + (i - 1)]; };
    for (int i = 1; i <= 3; ++i) {
        b[i - 1] = at(3, 2) * at(i, 2);
        a[i - 1] = at(3, 1) * at(i, 1) + b[i - 1];
    }
}

void r0_samples(const float a[3], const float b[3], float rake_obs, float mu, R0Samples& s) {
    for (int k = 1; k <= kNR0; ++k) {
        // Runs from 0 at k = 1 to exactly 1 at k = kNR0, in steps of 1/99.
        const float r0 = static_cast<float>(k - 1) / static_cast<float>(kNR0 - 1);
        s.r0(k) = r0;
        s.t1(k) = a[0] - r0 * b[0];
        s.t2(k) = a[1] - r0 * b[1];
        s.t3(k) = a[2] - r0 * b[2];
        s.tau(k) = std::sqrt(s.t1(k) * s.t1(k) + s.t2(k) * s.t2(k));
        s.rake(k) = rake_obs - panglerad(s.t1(k), s.t2(k));
        s.s0(k) = s0_to_activate(s.tau(k), s.t3(k), mu);
    }
    // Reduces every sampled rake in place modulo 360 degrees, in radians.
    moducr(s.rake.ptr(), s.rake.ptr(), rad(360.0f), kNR0);
}

}  // namespace vok

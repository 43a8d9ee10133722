// Quantities that the analysis pages derive from the fault x tensor results:
// misfit classes, the Mohr points of the data, the stress a datum needs to
// slip ("s0 to activate", "mu to activate"), cumulative misfits and the axis
// ranges of their panels, and the split of the reduced traction on one fault
// into a part independent of r0 and a part proportional to it.
//
// Reduced stress tensor: principal values 1, 1 - r0, 0 along S1, S2, S3.  Its
// traction on a plane, in the fault frame (e1 the observed slip, e2 the B
// axis, e3 the normal), has the shear tau = sqrt(t1^2 + t2^2) and the normal
// stress sigma_n = t3 (compression positive), with 0 <= sigma_n <= 1 and
// 0 <= tau <= 0.5.  A friction line of slope mu through s0 is
// tau = mu (sigma_n + 1/s0 - 1) (Coulomb criterion in the reduced Mohr
// diagram; s0 = (s1 - s3)/s1, so that s1 (1 - s0) = s3).
#pragma once

#include "analysis/blocks.hpp"
#include "console/arr.hpp"

namespace vok {

// Class 0..nvaluelevel of a misfit m in degrees, by the bounds of par (see
// Fsxsttparam1); NaN and values outside every class give 0.
int misfit_class(float m, const Fsxsttparam1& par);
// The colour of that class.
int class_colour(float m, const Fsxsttparam1& par);

// "s0 to activate": the s0 of the friction line of slope mu through the Mohr
// point (sigma_n, tau): mu / (tau + mu (1 - sigma_n)).  Values above 1 (no s0
// up to 1 activates the plane) and a zero denominator give the flag 1.08,
// drawn just under the top of the 0.6 .. 1.1 axis.
constexpr float kS0Above = 1.08f;
float s0_to_activate(float tau, float sigma_n, float mu);

// "mu to activate": the slope of the friction line through s0 (the fixed s0
// of the settings) and the Mohr point: tau / (1/s0 + sigma_n - 1).  A
// denominator at or below 1e-6 (no line of positive slope reaches the point,
// which only s0 = 1 with sigma_n = 0, or s0 above 1, allow) and values above
// kMuCap give the flag kMuAbove, drawn just under the capped axis top.
constexpr float kMuCap = 2.0f;
constexpr float kMuAbove = 2.08f;
float mu_to_activate(float tau, float sigma_n, float s0);

// Axis ranges of the panels (finite values only; none gives the start value):
//   s0 axis: lower end trunc(10 min(0.6, values)) / 10, upper end 1.1;
//   mu axis: lower end 0, upper end (1 + trunc(10 max(1, values))) / 10,
//            at most kMuCap + 0.1;
//   cumulative misfit: top 30 (trunc(total / 30) + 1), the next multiple of
//            30 strictly above the total (degrees); a total that is not
//            finite gives 30.
//   global misfit: from the integer part of the smallest value to the
//            integer part of the largest plus 1 (degrees, before rounding to
//            nice steps); no finite value gives 0 .. 1.
float s0_axis_min(const float* v, int n);
void misfit_axis_range(const float* v, int n, int& lo, int& hi);
float mu_axis_max(const float* v, int n);
float cumulative_top(float total);
// cum(f) = m(1) + .. + m(f), f = 1..n (NaN misfits add nothing).
void cumulative_misfit(float* cum, const float* m, int n);

// s0 of the friction lines of a Mohr diagram, entries 1..nline (0..3; the
// others are left): 1 the line tangent to the outer circle,
// 2 sin(phi) / (1 + sin(phi)) for the friction angle phi (radians); 2 the
// line through the origin, 1; 3 the s0 of a new fracture.
void friction_s0(float phifric, float s0new, int nline, Arr1<float, 3>& s0fric);

// The s0 and the mu to activate of data 1..n, plane p, under tensor slot it,
// into out(0..n-1).
void s0_activate_values(float* out, int it, int p, int n, float mu);
void mu_activate_values(float* out, int it, int p, int n, float s0);

// Mohr points of datum 1..n, plane p, under tensor slot it: x = sigma_n,
// y = tau from the result table.
void mohr_points(float* x, float* y, int it, int p, int n);

// Split of the reduced traction on one plane: with M(i, j) = e_i . S_j (eg the
// fault frame, sg the stress frame, both 3 x 3 column by column),
//   b_i = M(3, 2) M(i, 2),   a_i = M(3, 1) M(i, 1) + b_i,
// so that the traction is a - r0 b in the fault frame.
void traction_split(const float* eg, const float* sg, float a[3], float b[3]);

// The traction of one plane sampled in r0 = (k - 1) / 99, k = 1..100:
// components t1, t2, t3, shear tau, predicted rake (the observed rake minus
// the polar angle of (t1, t2) from e1 towards e2, reduced into (-pi, pi],
// radians) and the s0 to activate for the friction coefficient mu.
constexpr int kNR0 = 100;
struct R0Samples {
    Arr1<float, kNR0> r0{}, t1{}, t2{}, t3{}, tau{}, rake{}, s0{};
};
void r0_samples(const float a[3], const float b[3], float rake_obs, float mu, R0Samples& s);

}  // namespace vok

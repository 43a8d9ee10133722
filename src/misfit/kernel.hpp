// The inner loops of the misfit evaluation, written for the compiler to
// vectorise: the fault frames of the loaded data are held as contiguous
// float arrays (structure of arrays), every per-datum choice is a select,
// and the inverse cosine is a polynomial of our own.  kernel.cpp is built
// with -O3, without errno from sqrt and without contraction into fused
// multiply-adds, and with clones for AVX2 and AVX-512 chosen at run time,
// so that every build gives the same numbers as the plain formulas.
#pragma once

#include <cstdint>

#include "faults/blocks.hpp"

namespace vok {

// Fault frames and rakes of the data 1..n in structure-of-arrays form:
// e[p][3 (k - 1) + (j - 1)][i - 1] = egfs(j, k, i, p + 1), component j of
// fault-frame axis ek (e1 slip, e2 = e3 x e1, e3 normal) of datum i, plane
// p + 1; rake[p][i - 1] the observed rake of that plane (radians); rkrg[i - 1]
// the rake range (radians) when has_rkrg.
struct FaultSoA {
    int n = 0;
    int nplanes = 0;
    bool has_rkrg = false;
    alignas(64) float e[kMaxPlanFs][9][kMaxFs]{};
    alignas(64) float rake[kMaxPlanFs][kMaxFs]{};
    alignas(64) float rkrg[kMaxFs]{};
};

// Principal axes S1, S2 of one tensor (unit vectors, North, East, Down) and
// q = 1 - r0: the reduced tensor has principal values 1, q and 0.
struct TensorAxes {
    float s1[3];
    float s2[3];
    float q;
};

// Output columns of one plane, n values each, datum 1 first; null for a
// quantity the mode does not ask for.
struct PlaneSlots {
    float* drake = nullptr;  // angle between shear stress and slip, degrees
    float* tau = nullptr;    // shear stress magnitude
    float* sign = nullptr;   // normal stress
    float* prake = nullptr;  // predicted rake, radians (not reduced)
    float* r0m = nullptr;    // matching r0 or its flags
};

// Traction of one tensor on one datum and plane, in the fault frame, and the
// cosine of the angle between shear and slip (0 when tau is 0).
struct Resolved {
    float t1, t2, t3, tau, c;
};

// The |cos| beyond which a rounding is no longer the cause.
inline constexpr float kCosLimit = 1.000001f;

// What resolve_plane found beyond the normal path.
struct PlaneFlags {
    bool bad_cosine = false;  // for some datum tau > 0 and |t1 / tau| > kCosLimit
    bool unreduced = false;   // some predicted rake was left for moducr to reduce
};

// Resolves tensor a on plane p (0-based) of the data 1..f.n and writes the
// quantities of the mode (1 angle; 2 also tau and normal stress; 3 also the
// predicted rake; 4 also the matching r0) into out.  radtodeg and degtorad
// are the conversion factors of deg and rad, period = rad(360).  Predicted
// rakes within 1.25 periods of 0 are reduced into (-period/2, period/2]
// here, with the same result as moducr; any other (not finite, or far out)
// is stored as it is and flagged, for moducr to reduce and report.  A
// cosine beyond kCosLimit is flagged (the angle is stored as 0 or 180 all
// the same; resolve_one gives the values to report).
PlaneFlags resolve_plane(const FaultSoA& f, int p, const TensorAxes& a, int mode, const PlaneSlots& out, float radtodeg,
                         float degtorad, float period);
// The same values for one datum (0-based i), computed the same way.
Resolved resolve_one(const FaultSoA& f, int p, int i, const TensorAxes& a);

// Per-datum misfits ftm[0..n-1] from the angle columns d1 (plane 1) and d2
// (plane 2; d1 again for one-plane data): plane choice ifp 1 d1, 2 d2,
// 3 their mean, 4 the smaller; then data error type iftm 2 slip sense (0
// below 90, else 180), 3 less the rake range rkrg (radians, times radtodeg),
// negative results 0; iftm 1, or 3 with rkrg null, leaves the angle.
void datum_misfits(float* ftm, const float* d1, const float* d2, int n, int ifp, int iftm, const float* rkrg,
                   float radtodeg);

// Sum of x[0..n-1] in a fixed order (sixteen running partial sums, then
// added pairwise), so the value is the same on every machine.
float sum_floats(const float* x, int n);
// max(0, x[0..n-1]).
float max0_floats(const float* x, int n);
// The k smallest of x[0..n-1] (1 <= k <= n; values that are not numbers
// count as largest): their sum (in a fixed order) and the largest of them.
// Linear in n: a bisection on the order of the values, each step one
// vectorised count; no allocation.  The first form works in a scratch array
// of the library (one caller at a time); the second in the caller's key[0..n-1],
// so that threads with scratch arrays of their own may call it at once.
void smallest_k(const float* x, int n, int k, float& sum, float& kth);
void smallest_k(const float* x, int n, int k, float& sum, float& kth, std::int32_t* key);

// Single-precision inverse cosine, argument clamped into [-1, 1], result in
// radians; within 2.5e-7 rad of the exact value.  Branch-free (Cephes asinf
// polynomial on |x| <= 0.5, and 2 asin(sqrt((1 - |x|) / 2)) above).
float acos_fast(float x);

}  // namespace vok

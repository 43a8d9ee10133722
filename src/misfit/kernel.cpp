// Inner loops of the misfit evaluation (see kernel.hpp).  Every loop here
// runs over contiguous floats with selects instead of branches; the
// formulas and their order of operations are those of the plain method
// (A = M E column by column, tk = A(1,k) A(1,3) + q A(2,k) A(2,3)), so that
// the reference evaluation in reference.cpp gives the same tractions.
#include "misfit/kernel.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "math/angles.hpp"
#include "misfit/fsxstt.hpp"

namespace vok {

// Clones of the vectorised routines for wider vector units, picked once at
// load time by the processor; the default clone runs on any x86-64.  Not
// under ThreadSanitizer, whose runtime is not up yet when the loader picks.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define VOK_CLONES __attribute__((target_clones("default", "avx2", "avx512f")))
#else
#define VOK_CLONES
#endif
// The outputs never overlap the fault columns: without this the plane loop
// has more arrays than the compiler checks for overlap at run time.
#if defined(__GNUC__) && !defined(__clang__)
#define VOK_NO_OVERLAP _Pragma("GCC ivdep")
#else
#define VOK_NO_OVERLAP
#endif
#define VOK_INLINE inline __attribute__((always_inline))

namespace {

constexpr float kPi = kPiStored;
constexpr float kPiHalf = kPiHalfStored;
constexpr int kLanes = 16;  // partial sums of sum_floats

VOK_INLINE float acos_poly(float x) {
    float ax = std::fabs(x);
    ax = ax > 1.0f ? 1.0f : ax;
    const bool big = ax > 0.5f;
    // z = s * s with s = sqrt((1 - |x|) / 2) above 0.5, s = |x| below: one
    // square root serves both, since sqrt(x * x) rounds back to |x| exactly
    // (short of underflow, where the term is far below the precision of pi/2).
    const float z = big ? 0.5f * (1.0f - ax) : ax * ax;
    const float s = std::sqrt(z);
    // asin(s) for 0 <= s <= 0.5 (Cephes asinf, relative error 2.5e-7).
    const float as = ((((4.2163199048e-2f * z + 2.4181311049e-2f) * z + 4.5470025998e-2f) * z + 7.4953002686e-2f) * z +
                      1.6666752422e-1f) *
                         z * s +
                     s;
    const float pos = big ? 2.0f * as : kPiHalf - as;
    const float neg = big ? kPi - 2.0f * as : kPiHalf + as;
    return x < 0.0f ? neg : pos;
}

// Columns of one plane of the fault set, as restrict pointers.
struct Cols {
    const float* __restrict e[9];
    const float* __restrict rake;
};

VOK_INLINE Cols cols_of(const FaultSoA& f, int p) {
    Cols c;
    for (int k = 0; k < 9; ++k) c.e[k] = f.e[p][k];
    c.rake = f.rake[p];
    return c;
}

// Row r of A = M E for datum i: the cosines between principal axis s and
// the fault-frame axes e1, e2, e3, summed in the order of m33x33.
struct Row {
    float k1, k2, k3;
};
VOK_INLINE Row row(const float* s, const Cols& c, int i) {
    return {s[0] * c.e[0][i] + s[1] * c.e[1][i] + s[2] * c.e[2][i],
            s[0] * c.e[3][i] + s[1] * c.e[4][i] + s[2] * c.e[5][i],
            s[0] * c.e[6][i] + s[1] * c.e[7][i] + s[2] * c.e[8][i]};
}

// The quantities of every mode of one plane.  Mode 1 writes the angle only;
// the compiler drops what a mode does not store.
template <int Mode>
VOK_INLINE PlaneFlags plane_loop(const FaultSoA& f, int p, const TensorAxes& a, const PlaneSlots& out, float radtodeg,
                                 float degtorad, float period) {
    const Cols c = cols_of(f, p);
    float* __restrict od = out.drake;
    float* __restrict ot = out.tau;
    float* __restrict os = out.sign;
    float* __restrict op = out.prake;
    float* __restrict orr = out.r0m;
    const float s1[3] = {a.s1[0], a.s1[1], a.s1[2]};
    const float s2[3] = {a.s2[0], a.s2[1], a.s2[2]};
    const float q = a.q;
    const int n = f.n;
    const float half = period / 2.0f;
    const float wide = 1.25f * period;
    int nbad = 0, nwide = 0;
    VOK_NO_OVERLAP
    for (int i = 0; i < n; ++i) {
        const Row r1 = row(s1, c, i);
        const Row r2 = row(s2, c, i);
        const float t1 = r1.k1 * r1.k3 + q * r2.k1 * r2.k3;
        const float t2 = r1.k2 * r1.k3 + q * r2.k2 * r2.k3;
        const float tau = std::sqrt(t1 * t1 + t2 * t2);
        const bool zero = tau == 0.0f;
        const float cs = t1 / (zero ? 1.0f : tau);
        const float acs = std::fabs(cs);
        const float inside = acos_poly(cs) * radtodeg;
        const float edge = cs > 0.0f ? 0.0f : 180.0f;
        const float beyond = acs < 1.0f ? inside : edge;
        const float ang = zero ? 0.0f : beyond;
        nbad += static_cast<int>(!zero & (acs > kCosLimit));
        od[i] = ang;
        if constexpr (Mode >= 2) {
            ot[i] = tau;
            os[i] = r1.k3 * r1.k3 + q * r2.k3 * r2.k3;
        }
        if constexpr (Mode >= 3) {
            const float arad = ang * degtorad;
            const float back = c.rake[i] - arad;
            const float ahead = c.rake[i] + arad;
            const float pr = zero ? 0.0f : (t2 >= 0.0f ? back : ahead);
            // Centred reduction: one period off or on is the exact remainder
            // that moducr finds for |pr| < 1.5 periods (Sterbenz).
            const float down = pr > half ? pr - period : pr;
            const float red = down <= -half ? down + period : down;
            const bool in_reach = std::fabs(pr) < wide;
            op[i] = in_reach ? red : pr;
            nwide += static_cast<int>(!in_reach);
        }
        if constexpr (Mode >= 4) {
            const float d = r2.k2 * r2.k3;
            const bool dzero = d == 0.0f;
            float rr = r1.k2 * r1.k3 / (dzero ? 1.0f : d) + 1.0f;
            rr = rr > 1.0f ? kR0Above : rr;
            rr = rr < 0.0f ? kR0Below : rr;
            rr = dzero ? kR0Below : rr;
            const float s = r1.k1 * r1.k3 + (1.0f - rr) * r2.k1 * r2.k3;
            orr[i] = s < 0.0f ? kR0Against : rr;
        }
    }
    return {nbad > 0, nwide > 0};
}

// Scratch of the first form of smallest_k.
std::int32_t g_key[kMaxFs];

// Keys whose integer order is the order of the values, those that are not
// numbers last: the bits of a float, with the magnitude bits of negative
// values flipped.

VOK_INLINE std::int32_t order_key(float x) {
    const std::int32_t b = std::bit_cast<std::int32_t>(x);
    const std::int32_t k = b ^ ((b >> 31) & 0x7fffffff);
    return x != x ? std::numeric_limits<std::int32_t>::max() : k;
}
VOK_INLINE float key_value(std::int32_t k) {
    return std::bit_cast<float>(k ^ ((k >> 31) & 0x7fffffff));
}

VOK_INLINE int count_le(const std::int32_t* __restrict key, int n, std::int32_t t) {
    int c = 0;
    for (int i = 0; i < n; ++i) c += static_cast<int>(key[i] <= t);
    return c;
}

// Sum of the x whose key is at most t, in the lane order of sum_floats.
VOK_INLINE float sum_le(const float* __restrict x, const std::int32_t* __restrict key, int n, std::int32_t t) {
    float acc[kLanes] = {};
    int i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (int j = 0; j < kLanes; ++j) acc[j] += key[i + j] <= t ? x[i + j] : 0.0f;
    for (int j = 0; i < n; ++i, ++j) acc[j] += key[i] <= t ? x[i] : 0.0f;
    for (int w = kLanes / 2; w > 0; w /= 2)
        for (int j = 0; j < w; ++j) acc[j] += acc[j + w];
    return acc[0];
}

// The largest key at most t (lanes as in sum_le; INT32_MIN when none).
VOK_INLINE std::int32_t max_key_le(const std::int32_t* __restrict key, int n, std::int32_t t) {
    constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    std::int32_t acc[kLanes];
    for (int j = 0; j < kLanes; ++j) acc[j] = kNone;
    int i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (int j = 0; j < kLanes; ++j) {
            const std::int32_t k = key[i + j] <= t ? key[i + j] : kNone;
            acc[j] = k > acc[j] ? k : acc[j];
        }
    std::int32_t m = kNone;
    for (; i < n; ++i) m = key[i] <= t && key[i] > m ? key[i] : m;
    for (int j = 0; j < kLanes; ++j) m = acc[j] > m ? acc[j] : m;
    return m;
}

}  // namespace

float acos_fast(float x) {
    return acos_poly(x);
}

VOK_CLONES PlaneFlags resolve_plane(const FaultSoA& f, int p, const TensorAxes& a, int mode, const PlaneSlots& out,
                                    float radtodeg, float degtorad, float period) {
    switch (mode) {
        case 2:
            return plane_loop<2>(f, p, a, out, radtodeg, degtorad, period);
        case 3:
            return plane_loop<3>(f, p, a, out, radtodeg, degtorad, period);
        case 4:
            return plane_loop<4>(f, p, a, out, radtodeg, degtorad, period);
        default:
            return plane_loop<1>(f, p, a, out, radtodeg, degtorad, period);
    }
}

Resolved resolve_one(const FaultSoA& f, int p, int i, const TensorAxes& a) {
    const Cols c = cols_of(f, p);
    const Row r1 = row(a.s1, c, i);
    const Row r2 = row(a.s2, c, i);
    Resolved r;
    r.t1 = r1.k1 * r1.k3 + a.q * r2.k1 * r2.k3;
    r.t2 = r1.k2 * r1.k3 + a.q * r2.k2 * r2.k3;
    r.t3 = r1.k3 * r1.k3 + a.q * r2.k3 * r2.k3;
    r.tau = std::sqrt(r.t1 * r.t1 + r.t2 * r.t2);
    r.c = r.tau == 0.0f ? 0.0f : r.t1 / r.tau;
    return r;
}

VOK_CLONES void datum_misfits(float* ftm, const float* d1, const float* d2, int n, int ifp, int iftm, const float* rkrg,
                              float radtodeg) {
    float* __restrict m = ftm;
    const float* __restrict x1 = d1;
    const float* __restrict x2 = d2;
    switch (ifp) {
        case 2:
            for (int i = 0; i < n; ++i) m[i] = x2[i];
            break;
        case 3:
            for (int i = 0; i < n; ++i) m[i] = (x1[i] + x2[i]) * 0.5f;
            break;
        case 4:
            for (int i = 0; i < n; ++i) m[i] = x2[i] < x1[i] ? x2[i] : x1[i];
            break;
        default:
            for (int i = 0; i < n; ++i) m[i] = x1[i];
            break;
    }
    if (iftm == 2) {
        for (int i = 0; i < n; ++i) m[i] = m[i] < 90.0f ? 0.0f : 180.0f;
    } else if (iftm == 3 && rkrg != nullptr) {
        const float* __restrict rg = rkrg;
        for (int i = 0; i < n; ++i) {
            const float v = m[i] - rg[i] * radtodeg;
            m[i] = v < 0.0f ? 0.0f : v;
        }
    }
}

VOK_CLONES float sum_floats(const float* x, int n) {
    float acc[kLanes] = {};
    int i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (int j = 0; j < kLanes; ++j) acc[j] += x[i + j];
    for (int j = 0; i < n; ++i, ++j) acc[j] += x[i];
    for (int w = kLanes / 2; w > 0; w /= 2)
        for (int j = 0; j < w; ++j) acc[j] += acc[j + w];
    return acc[0];
}

VOK_CLONES float max0_floats(const float* x, int n) {
    float acc[kLanes] = {};
    int i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (int j = 0; j < kLanes; ++j) acc[j] = acc[j] > x[i + j] ? acc[j] : x[i + j];
    for (int j = 0; i < n; ++i, ++j) acc[j] = acc[j] > x[i] ? acc[j] : x[i];
    float m = 0.0f;
    for (int j = 0; j < kLanes; ++j) m = m > acc[j] ? m : acc[j];
    return m;
}

void smallest_k(const float* x, int n, int k, float& sum, float& kth) {
    smallest_k(x, n, k, sum, kth, g_key);
}

VOK_CLONES void smallest_k(const float* x, int n, int k, float& sum, float& kth, std::int32_t* scratch) {
    std::int32_t* __restrict key = scratch;
    for (int i = 0; i < n; ++i) key[i] = order_key(x[i]);
    std::int32_t lo = std::numeric_limits<std::int32_t>::max(), hi = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < n; ++i) lo = key[i] < lo ? key[i] : lo;
    for (int i = 0; i < n; ++i) hi = key[i] > hi ? key[i] : hi;
    // Invariant: at most k - 1 keys lie below lo, at least k at or below hi.
    // A key that has exactly k at or below it ends the search early: those
    // are the k smallest.  Otherwise lo = hi is the key of the k-th value.
    while (lo < hi) {
        const auto mid = static_cast<std::int32_t>(lo + ((static_cast<std::int64_t>(hi) - lo) >> 1));
        const int c = count_le(key, n, mid);
        if (c == k) {
            sum = sum_le(x, key, n, mid);
            kth = key_value(max_key_le(key, n, mid));
            return;
        }
        if (c > k)
            hi = mid;
        else
            lo = mid + 1;
    }
    const int below = lo == std::numeric_limits<std::int32_t>::min() ? 0 : count_le(key, n, lo - 1);
    kth = key_value(lo);
    const float part = below > 0 ? sum_le(x, key, n, lo - 1) : 0.0f;
    sum = part + static_cast<float>(k - below) * kth;
}

}  // namespace vok

// Random fault-slip and stress tensor sets, laid out directly in the data-set
// blocks, for the misfit tests and the benchmark.
#pragma once

#include <cmath>
#include <random>

#include "faults/blocks.hpp"
#include "tensors/blocks.hpp"

namespace vok::test {

// Variable layout of the random sets: variable v in array column v; rake of
// plane 1 and 2 in columns 3 and 6, rake range in 7; r0 in tensor column 4,
// misfit in 5.
constexpr int kRakeVar1 = 3, kRakeVar2 = 6, kRangeVar = 7;
constexpr int kR0Var = 4, kFtmVar = 5;

struct Vec {
    double x, y, z;
};
inline Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec unit(const Vec& v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}
inline Vec random_unit(std::mt19937& g) {
    std::normal_distribution<double> d;
    return unit({d(g), d(g), d(g)});
}
// A unit vector perpendicular to u.
inline Vec random_perpendicular(std::mt19937& g, const Vec& u) {
    const Vec v = random_unit(g);
    const double k = v.x * u.x + v.y * u.y + v.z * u.z;
    return unit({v.x - k * u.x, v.y - k * u.y, v.z - k * u.z});
}
// Stores the columns a, b, c as a 3 x 3 frame at f (column by column).
inline void store_frame(float* f, const Vec& a, const Vec& b, const Vec& c) {
    const Vec v[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        f[3 * k] = static_cast<float>(v[k].x);
        f[3 * k + 1] = static_cast<float>(v[k].y);
        f[3 * k + 2] = static_cast<float>(v[k].z);
    }
}

// Lays out the fault variables and flags for n data with nplanes planes
// (frames and values left as they are).
inline void fault_layout(int n, int nplanes, bool rake_range) {
    Fsblk1& b = fsblk1;
    b.nfs = n;
    b.nmultfs = nplanes;
    b.lfsflag(1) = b.lfsflag(2) = true;
    b.lfsflag(4) = rake_range;
    for (int v = 1; v <= kMaxVarFs; ++v) b.jfsacol(v) = v;
    b.ivrak(1) = kRakeVar1;
    b.ivrak(2) = kRakeVar2;
    b.ivrkrg = kRangeVar;
}

// n random data: fault frame e1 (slip), e2 = e3 x e1, e3 (normal, pointing
// down) for each plane, rakes in (-180, 180] and rake ranges in [0, 40)
// degrees, in radians.
inline void random_faults(int n, int nplanes, unsigned seed, bool rake_range = false) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    fault_layout(n, nplanes, rake_range);
    for (int i = 1; i <= n; ++i) {
        for (int p = 1; p <= nplanes; ++p) {
            Vec e3 = random_unit(g);
            if (e3.z < 0) e3 = {-e3.x, -e3.y, -e3.z};
            const Vec e1 = random_perpendicular(g, e3);
            store_frame(fsblk1.egfs.ptr(1, 1, i, p), e1, cross(e3, e1), e3);
            fsblk1.rfs(i, p == 1 ? kRakeVar1 : kRakeVar2) = static_cast<float>((u(g) * 2.0 - 1.0) * M_PI);
        }
        fsblk1.rfs(i, kRangeVar) = static_cast<float>(u(g) * 40.0 * M_PI / 180.0);
    }
}

// Lays out the tensor variables and flags (frames and values left as they are).
inline void tensor_layout() {
    Sttblk1& b = sttblk1;
    b.lsttflag(1) = b.lsttflag(2) = true;
    for (int v = 1; v <= kMaxVarStt; ++v) b.jsttacol(v) = v;
    b.ivr0 = kR0Var;
    b.ivftm = kFtmVar;
}

// Tensor slots 1..n: random stress frames (S1, S2, S3 = S1 x S2) and r0 in [0, 1].
inline void random_tensors(int n, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    tensor_layout();
    sttblk1.nstt = n;
    for (int t = 1; t <= n; ++t) {
        const Vec s1 = random_unit(g);
        const Vec s2 = random_perpendicular(g, s1);
        store_frame(sttblk1.sgstt.ptr(1, 1, t), s1, s2, cross(s1, s2));
        sttblk1.rstt(t, kR0Var) = static_cast<float>(u(g));
    }
}

}  // namespace vok::test

// Fixture of the tensor search tests: that of the misfit tests, with the
// type tables of both data sets, the search settings at their start-up
// values and the generator at its start-up seed; and a fault set made from
// a known stress tensor.
#pragma once

#include <cmath>
#include <random>

#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "math/euler.hpp"
#include "math/random.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/misfit_fixture.hpp"
#include "misfit/random_sets.hpp"
#include "search/blocks.hpp"
#include "search/pool.hpp"
#include "tensors/blocks.hpp"
#include "tensors/stttype.hpp"

namespace vok::test {

// A reduced stress tensor: Euler angles (radians, order 231) and r0.
struct KnownTensor {
    double theta, phi, psi, r0;
};

// Unit vectors of S1, S2, S3 (North, East, Down) of a tensor.
inline void principal_axes(const KnownTensor& k, Vec s[3]) {
    const float th = static_cast<float>(k.theta), ph = static_cast<float>(k.phi), ps = static_cast<float>(k.psi);
    float se[9];
    eu2se231(se, &th, &ph, &ps, 1, 1);
    for (int c = 0; c < 3; ++c) s[c] = {se[3 * c], se[3 * c + 1], se[3 * c + 2]};
}

inline double dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Angle in degrees between two axes taken as lines.
inline double line_angle(const Vec& a, const Vec& b) {
    return std::acos(std::min(1.0, std::fabs(dot(a, b)))) * 180.0 / M_PI;
}

class SearchTest : public MisfitTest {
  protected:
    void SetUp() override {
        MisfitTest::SetUp();
        int id = 0;
        fstype(id, 5);
        stttype(id, 5);
        search_reset();
        random_seed(kRandomStartSeed);
        out();
    }
    void TearDown() override {
        set_search_threads(0);
        MisfitTest::TearDown();
    }

    // n striated faults (type 100, or 300 for two planes, the second plane a
    // copy of the first) whose slips are the shear stress of tensor k on
    // random planes: tensor k explains every datum exactly.
    static void faults_from(const KnownTensor& k, int n, int nplanes = 1, unsigned seed = 99u) {
        int id = nplanes == 2 ? 300 : 100;
        fstype(id, 1);
        Vec s[3];
        principal_axes(k, s);
        std::mt19937 g(seed);
        for (int i = 1; i <= n; ++i) {
            Vec nrm = random_unit(g);
            if (nrm.z < 0) nrm = {-nrm.x, -nrm.y, -nrm.z};
            // Traction of the reduced tensor (1, 1 - r0, 0 along S1, S2, S3).
            const double a1 = dot(s[0], nrm), a2 = (1.0 - k.r0) * dot(s[1], nrm);
            const Vec t{a1 * s[0].x + a2 * s[1].x, a1 * s[0].y + a2 * s[1].y, a1 * s[0].z + a2 * s[1].z};
            const double tn = dot(t, nrm);
            const Vec slip = unit({t.x - tn * nrm.x, t.y - tn * nrm.y, t.z - tn * nrm.z});
            for (int p = 1; p <= nplanes; ++p) store_frame(fsblk1.egfs.ptr(1, 1, i, p), slip, cross(nrm, slip), nrm);
        }
        fsblk1.nfs = n;
        fsblk2.filefs = "faults.txt";
        fsblk2.titlefs = std::string_view("known tensor");
        params(100.0f);
    }

    // Axis c (1..3) of tensor slot t.
    static Vec axis(int t, int c) {
        const float* sg = sttblk1.sgstt.ptr(1, c, t);
        return {sg[0], sg[1], sg[2]};
    }
    static float column(int t, int iv) { return sttblk1.rstt(t, sttblk1.jsttacol(iv)); }
};

}  // namespace vok::test

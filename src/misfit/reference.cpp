// Step-by-step evaluation of one tensor (see reference.hpp).
#include "misfit/reference.hpp"

#include <array>
#include <cmath>

#include "math/angles.hpp"
#include "math/matrix.hpp"
#include "math/sort.hpp"
#include "misfit/fsinv.hpp"
#include "tensors/blocks.hpp"

namespace vok {

// Runs in four passes: resolve each datum and plane, then reduce the predicted rakes, then the
// per-datum misfits, then the global misfit over the ranked data. Out's slots for planes outside
// p1..p2 are left untouched.
void sttonfs_ref(int it, int mode, MisfitRef& out) {
    const Fsblk1& fb = fsblk1;
    const Sttblk1& sb = sttblk1;
    const Fsinvblk& ib = fsinvblk;
    const Fsxsttblk& xb = fsxsttblk;
    const int nfs = fb.nfs;
    const bool stress = mode >= 2 && mode <= 4;
    const bool rake = mode == 3 || mode == 4;
    const bool r0match = mode == 4;
    int p1 = 1, p2 = fb.nmultfs;
    // Mode 1 with a chosen plane resolves only that plane, so p1 = p2.
    if (!stress && (ib.ifp2inva == 1 || ib.ifp2inva == 2)) p1 = p2 = ib.ifp2inva;

    Mat3 m, a;
    mtrans(m.ptr(), sb.sgstt.ptr(1, 1, it));
    const float q = 1.0f - sb.rstt(it, sb.jsttacol(sb.ivr0));
    for (int i = 1; i <= nfs; ++i) {
        for (int p = p1; p <= p2; ++p) {
            // Row j of m is principal axis Sj, so a(j, k) = Sj · ek, the fault axis ek in the
            // stress frame.
            m33x33(a.ptr(), m.ptr(), fb.egfs.ptr(1, 1, i, p));
            float t[3];
            // t_k = sum of sigma_j (Sj · ek)(Sj · e3) with sigma = 1, q, 0: t1 along slip, t2
            // along e2, t3 the normal stress.
            for (int k = 1; k <= 3; ++k) t[k - 1] = a(1, k) * a(1, 3) + q * a(2, k) * a(2, 3);
            const float tau = std::sqrt(t[0] * t[0] + t[1] * t[1]);
            float angle = 0.0f;
            if (tau != 0.0f) {
                const float c = t[0] / tau;
                // A cosine at or beyond 1 from rounding gives 0 or 180 rather than an inverse
                // cosine outside its domain.
                if (std::fabs(c) < 1.0f)
                    angle = deg(acos_c(c));
                else
                    angle = c > 0.0f ? 0.0f : 180.0f;
            }
            out.slot(i, xb.kdrake(p)) = angle;
            if (stress) {
                out.slot(i, xb.ktau(p)) = tau;
                out.slot(i, xb.ksign(p)) = t[2];
            }
            if (rake) {
                const float observed = fb.rfs(i, fb.jfsacol(fb.ivrak(p)));
                float predicted = 0.0f;
                // The sign of t2 sets which way the observed rake turns by the angle between shear
                // and slip.
                if (tau != 0.0f) predicted = t[1] >= 0.0f ? observed - rad(angle) : observed + rad(angle);
                out.slot(i, xb.kprake(p)) = predicted;
            }
            if (r0match) {
                const float d = a(2, 2) * a(2, 3);
                float r = kR0Below;
                if (d != 0.0f) {
                    // Solves a(1,2)a(1,3) + (1 - r)a(2,2)a(2,3) = 0, so the shear along e2
                    // vanishes; e.g. a(1,2)a(1,3) = -0.3 and d = 0.5 give r = 0.4.
                    r = a(1, 2) * a(1, 3) / d + 1.0f;
                    if (r > 1.0f)
                        r = kR0Above;
                    else if (r < 0.0f)
                        r = kR0Below;
                }
                // With that r, shear opposing the slip direction marks the datum as against.
                if (a(1, 1) * a(1, 3) + (1.0f - r) * a(2, 1) * a(2, 3) < 0.0f) r = kR0Against;
                out.slot(i, xb.kr0match(p)) = r;
            }
        }
    }
    // Reduced only after every datum is filled, one column per plane.
    if (rake)
        for (int p = p1; p <= p2; ++p) moducr(out.slot.col(xb.kprake(p)), out.slot.col(xb.kprake(p)), rad(360.0f), nfs);

    for (int i = 1; i <= nfs; ++i) {
        const float d1 = out.slot(i, xb.kdrake(p1));
        const float d2 = out.slot(i, xb.kdrake(p2));
        float f = 0.0f;
        switch (ib.ifp2inva) {
            case 1:
                f = out.slot(i, xb.kdrake(1));
                break;
            case 2:
                f = out.slot(i, xb.kdrake(2));
                break;
            case 3:
                f = (d1 + d2) * 0.5f;
                break;
            default:
                f = d2 < d1 ? d2 : d1;
                break;
        }
        if (ib.iftm2inva == 2) {
            f = f < 90.0f ? 0.0f : 180.0f;
        } else if (ib.iftm2inva == 3 && fb.lfsflag(4)) {
            // Example: f = 30 with a range of 0.1745 rad (10 degrees) gives 20.
            f -= deg(fb.rfs(i, fb.jfsacol(fb.ivrkrg)));
            if (f < 0.0f) f = 0.0f;
        }
        out.slot(i, xb.kftm) = f;
    }

    int n = ib.nbdat2exp;
    if (n > nfs) n = nfs;
    if (n < 1) n = 1;
    std::array<int, kMaxFs> idx{};
    // When every datum counts, the identity order replaces the index sort.
    if (n == nfs)
        for (int k = 1; k <= nfs; ++k) idx[static_cast<std::size_t>(k - 1)] = k;
    else
        ranind(nfs, out.slot.col(xb.kftm), idx.data());
    float g = 0.0f;
    for (int k = 0; k < n; ++k) {
        const float f = out.slot(idx[static_cast<std::size_t>(k)], xb.kftm);
        // The maximum starts from 0, so a negative misfit never becomes the global value.
        if (ib.iftmg2inva == 2)
            g = f > g ? f : g;
        else
            g += f;
    }
    out.global = ib.iftmg2inva == 2 ? g : g / static_cast<float>(n);
}

}  // namespace vok

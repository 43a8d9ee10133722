#include "math/euler.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"

namespace vok {

namespace {

constexpr RoutineId kSe1232eu{"se1232eu   ", "1.00", "12-12-2026"};
constexpr RoutineId kSe2312eu{"se2312eu   ", "1.00", "12-12-2026"};
constexpr RoutineId kAp2eu231{"ap2eu231   ", "1.00", "12-12-2026"};

// 1 + 2^-20 (the float nearest to 1.000001): a vertical element beyond 1 by
// at most this much is rounding and only warned about; beyond is an error.
constexpr float kVerticalEps = 1.000001f;

// S2 off the plane normal to S1 by more than this cosine (2 degrees) is
// warned about: angles read to the degree stay well within it.
constexpr float kPerpWarnCos = 0.0348995f;
// Below this cosine S2 is taken as perpendicular as given (rounding of the
// angles); above it S2 is projected on the plane normal to S1.
constexpr float kPerpExactCos = 1.0e-5f;
// Below this length the projection of S2 is taken as zero: S2 parallel to S1.
constexpr float kParallelLen = 1.0e-6f;

int count_of(int n, int ndim) {
    return n < ndim ? n : ndim;
}

// The columns of R(theta, phi, psi) = Rz(theta) Rx(phi) Rz(psi): c[k] is
// R e(k+1) in North, East, Down components.
struct Rot {
    float c[3][3];
};

Rot euler_rot(float theta, float phi, float psi) {
    const float c1 = std::cos(theta), s1 = std::sin(theta);
    const float c2 = std::cos(phi), s2 = std::sin(phi);
    const float c3 = std::cos(psi), s3 = std::sin(psi);
    return {{{c1 * c3 - s1 * c2 * s3, s1 * c3 + c1 * c2 * s3, s2 * s3},
             {-(c1 * s3 + s1 * c2 * c3), c1 * c2 * c3 - s1 * s3, s2 * c3},
             {s1 * s2, -c1 * s2, c2}}};
}

// Frames 1..n of the stack se; frame column k is column order[k] of R.
void build_frames(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim,
                  const int (&order)[3]) {
    const int m = count_of(n, ndim);
    for (int i = 0; i < m; ++i) {
        const Rot r = euler_rot(theta[i], phi[i], psi[i]);
        for (int k = 0; k < 3; ++k)
            for (int row = 0; row < 3; ++row) se[9 * i + 3 * k + row] = r.c[order[k]][row];
    }
}

// Resets a vertical element x beyond +-1 to +-1 and reports it.  col is the
// text "3,3" or "3,1", axis "s3" or "s1".
void reset_vertical(const RoutineId& id, float& x, int i, const char* col, const char* axis) {
    if (!(x > 1.0f || x < -1.0f)) return;  // exactly +-1 or not a number
    const float before = x;
    const bool up = before > 1.0f;
    const bool warn = up ? before <= kVerticalEps : before >= -kVerticalEps;
    x = up ? 1.0f : -1.0f;
    const std::string el = std::string("se(") + col + ") =";
    Ln range;
    if (up && warn)
        range.j("1 < " + el).f(before, 8, 5).a("< 1+eps");
    else if (up)
        range.j("1 < " + el).f(before, 8, 5);
    else if (warn)
        range.j("-1-eps < " + el).f(before, 8, 5).a("< -1");
    else
        range.j(el).f(before, 8, 5).a("< -1");
    const std::vector<std::string> lines{Ln().j("data number =").i(i, 6).s, std::string("Vertical ") + axis, range.s,
                                         Ln().j("===> reset " + el).f(x, 8, 5).s};
    if (warn)
        warning_box(id, lines);
    else
        error_box(id, lines);
}

// Angles of one frame from its "axis" column a (the one that R maps e3 to)
// and the column b that R maps e1 to, both as 3 floats.  The polar angles
// are those of panglerad.  a[2] may be reset (vertical frame).
void frame_angles(const RoutineId& id, const char* col, const char* axis, int i, float* a, const float* b, float& theta,
                  float& phi, float& psi) {
    float x = a[2];
    if (std::fabs(x) < 1.0f) {
        phi = acos_c(x);
        const float s = std::sqrt(1.0f - x * x);
        theta = panglerad(-a[1] / s, a[0] / s);
        psi = panglerad(b[5] / s, b[2] / s);  // (R(3,2), R(3,1)) / s: R e2 follows R e1
        return;
    }
    reset_vertical(id, a[2], i, col, axis);
    x = a[2];
    phi = acos_c(x);
    theta = 0.0f;
    psi = x == -1.0f ? panglerad(b[0], -b[1]) : panglerad(b[0], b[1]);
}

}  // namespace

void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim) {
    build_frames(se, theta, phi, psi, n, ndim, {0, 1, 2});
}

void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim) {
    build_frames(se, theta, phi, psi, n, ndim, {2, 0, 1});
}

void euler2(float* v, const float* e) {
    const Rot r = euler_rot(e[0], e[1], e[2]);
    for (int k = 0; k < 3; ++k) v[k] = r.c[0][k];
}

// Frame 123: the axis column is column 3 (R e3), R e1 is column 1, and the
// Down components R(3,1), R(3,2) are f[2] and f[5].
void se1232eu(float* theta, float* phi, float* psi, float* se, int n, int ndim) {
    const int m = count_of(n, ndim);
    PauseOnce once;
    for (int i = 0; i < m; ++i) {
        float* f = se + 9 * i;
        frame_angles(kSe1232eu, "3,3", "s3", i + 1, f + 6, f, theta[i], phi[i], psi[i]);
    }
}

// Frame 231: the axis column is column 1 (R e3), R e1 is column 2, and the
// Down components R(3,1), R(3,2) are f[5] and f[8].
void se2312eu(float* theta, float* phi, float* psi, float* se, int n, int ndim) {
    const int m = count_of(n, ndim);
    PauseOnce once;
    for (int i = 0; i < m; ++i) {
        float* f = se + 9 * i;
        frame_angles(kSe2312eu, "3,1", "s1", i + 1, f, f + 3, theta[i], phi[i], psi[i]);
    }
}

void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2, float* pl2, int n,
              int ndim) {
    const Anglerad& k = anglerad;
    const int m = count_of(n, ndim);
    PauseOnce once;
    for (int i = 0; i < m; ++i) {
        // S1 as a downward (or horizontal) axis: a plunge in [0, pi/2].
        float a1 = az1[i];
        float p1 = moducr1(pl1[i], k.pi2pr);
        if (p1 > k.pi2r) {
            p1 = k.pir - p1;
            a1 += k.pir;
        } else if (p1 < -k.pi2r) {
            p1 = -(k.pir + p1);
            a1 += k.pir;
        }
        if (p1 < 0.0f) {
            p1 = -p1;
            a1 += k.pir;
        }
        phi[i] = k.pi2r - p1;
        theta[i] = modulr1(a1 - k.pi32r, k.pi2pr);

        // S2 folded to a plunge in [-pi/2, pi/2], in the caller's arrays.
        float q = moducr1(pl2[i], k.pi2pr);
        if (q > k.pi2r) {
            q = k.pir - q;
            az2[i] = k.pir + az2[i];
        } else if (q < -k.pi2r) {
            q = -(k.pir + q);
            az2[i] = k.pir + az2[i];
        }
        pl2[i] = q;

        // S2 made perpendicular to S1.
        float a2 = az2[i], q2 = pl2[i];
        const float s1[3] = {std::cos(a1) * std::cos(p1), std::sin(a1) * std::cos(p1), std::sin(p1)};
        const float s2[3] = {std::cos(a2) * std::cos(q2), std::sin(a2) * std::cos(q2), std::sin(q2)};
        const float dot = s1[0] * s2[0] + s1[1] * s2[1] + s1[2] * s2[2];
        if (std::fabs(dot) > kPerpExactCos) {
            float w[3] = {s2[0] - dot * s1[0], s2[1] - dot * s1[1], s2[2] - dot * s1[2]};
            const float len = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
            const bool parallel = !(len > kParallelLen);
            if (std::fabs(dot) > kPerpWarnCos || parallel) {
                warning_box(kAp2eu231, {Ln().j("data number =").i(i + 1, 6).s,
                                        Ln().j("angle (S1,S2) =").f(deg(acos_c(dot)), 8, 3).s,
                                        parallel ? "S2 is parallel to S1" : "S2 is not perpendicular to S1",
                                        parallel ? "==> psi set to 0" : "==> S2 projected on the plane normal to S1"});
            }
            if (parallel) {
                psi[i] = 0.0f;
                continue;
            }
            for (float& c : w) c /= len;
            a2 = panglerad(w[0], w[1]);
            q2 = asin_c(w[2]);
        }

        // psi from the direction of S2 seen from theta (tan a = cos phi tan psi)
        // while S1 plunges 30 degrees or more, else from its plunge
        // (sin pl2 = sin phi sin psi); the quadrant from the two.
        const float d = moducr1(a2 - theta[i], k.pi2pr);
        const bool front = std::fabs(d) <= k.pi2r;
        if (phi[i] <= k.pi3r) {
            const float t = std::atan(std::tan(a2 - theta[i]) / std::cos(phi[i]));
            psi[i] = front ? t : (q2 >= 0.0f ? t + k.pir : t - k.pir);
        } else {
            const float a = asin_c(std::sin(q2) / std::sin(phi[i]));
            psi[i] = front ? a : (q2 >= 0.0f ? k.pir - a : -(a + k.pir));
        }
    }
}

void eu2neu(float* theta, float* phi, float* psi, int n) {
    if (n <= 0) return;
    const Anglerad& k = anglerad;
    na2pin(theta, theta, n);
    na2pin(phi, phi, n);
    for (int i = 0; i < n; ++i) {
        if (phi[i] > k.pir) {
            phi[i] = k.pi2pr - phi[i];
            theta[i] = theta[i] > k.pir ? theta[i] - k.pir : theta[i] + k.pir;
            psi[i] = k.pir + psi[i];
        }
    }
    napin(psi, psi, n);
}

void eu2s13upeu(float* theta, float* phi, float* psi, int n) {
    const Anglerad& k = anglerad;
    for (int i = 0; i < n; ++i) {
        if (phi[i] > k.pi2r) {
            phi[i] = k.pir - phi[i];
            theta[i] = theta[i] >= k.pir ? theta[i] - k.pir : theta[i] + k.pir;
            psi[i] = -psi[i];
        }
        if (psi[i] < -k.pi2r)
            psi[i] += k.pir;
        else if (psi[i] > k.pi2r)
            psi[i] -= k.pir;
    }
}

}  // namespace vok

/*
 * Loops over series of vectors and plane points. Vector j sits at offset m*j, or 3*j for cross
 * products, with 0-based j. vecnorm takes the square root of scalprodn applied to each vector and
 * itself. rot2daff builds its rotation with matrot2drad and applies it point by point through
 * m22x21 from matrix.cpp. The cross product and the rotation hold each result in a local before
 * writing it, so outputs may alias the inputs.
 */
#include "math/vector.hpp"

#include <cmath>

#include "math/angles.hpp"
#include "math/matrix.hpp"

namespace vok {

void vecnorm(float* vn, const float* v, int m, int n) {
    for (int j = 0; j < n; ++j) {
        float p = 0.0f;
        scalprodn(&p, v + static_cast<long>(m) * j, v + static_cast<long>(m) * j, m, 1);
        vn[j] = std::sqrt(p);
    }
}

void scalprodn(float* p, const float* ua, const float* va, int m, int n) {
    for (int j = 0; j < n; ++j) {
        const float* u = ua + static_cast<long>(m) * j;
        const float* v = va + static_cast<long>(m) * j;
        float s = 0.0f;
        for (int i = 0; i < m; ++i) s += u[i] * v[i];
        p[j] = s;
    }
}

void vsum(float* w, const float* u, const float* v, int n) {
    for (int i = 0; i < n; ++i) w[i] = u[i] + v[i];
}

// Component i of u x v is u(i1) v(i2) - u(i2) v(i1), i1 and i2 the cyclic
// successors of i.
void vecprod3d(float* wa, const float* ua, const float* va, int n) {
    // kNext[i] lists the two cyclic successors of i, 0-based: for i = 0 they are 1 and 2, giving
    // w0 = u1 v2 - u2 v1.
    static constexpr int kNext[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (int j = 0; j < n; ++j) {
        const float* u = ua + 3 * j;
        const float* v = va + 3 * j;
        // w is complete before it is copied, so wa may be ua or va.
        float w[3];
        for (int i = 0; i < 3; ++i) {
            const int i1 = kNext[i][0], i2 = kNext[i][1];
            w[i] = u[i1] * v[i2] - u[i2] * v[i1];
        }
        for (int i = 0; i < 3; ++i) wa[3 * j + i] = w[i];
    }
}

void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int n, float dx, float dy) {
    for (int i = 0; i < n; ++i) {
        xo[i] = xi[i] + dx;
        yo[i] = yi[i] + dy;
    }
}

// x' = R x + (c - R c): the rotation R of ang about the centre c.
void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int n, float xc, float yc, float ang) {
    Mat2 r;
    matrot2drad(r, ang);
    const float c[2] = {xc, yc};
    float t[2];
    // t = c - R c. For ang = pi/2 and c = (1, 0), R c = (0, 1) and t = (1, -1), so the point (1,
    // 0) maps onto itself.
    for (int i = 1; i <= 2; ++i) t[i - 1] = c[i - 1] - r(i, 1) * xc - r(i, 2) * yc;
    for (int i = 0; i < n; ++i) {
        const float p[2] = {xi[i], yi[i]};
        float q[2];
        m22x21(q, r, p);
        xo[i] = q[0] + t[0];
        yo[i] = q[1] + t[1];
    }
}

void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int n, float k) {
    for (int i = 0; i < n; ++i) {
        xo[i] = k * xi[i];
        yo[i] = k * yi[i];
    }
}

}  // namespace vok

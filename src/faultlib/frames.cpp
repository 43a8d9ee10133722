#include "faultlib/frames.hpp"

#include <cassert>

#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/matrix.hpp"

namespace vok {
namespace {

constexpr int kFrame = 9;  // floats per frame

// Element (row, col) of frame k (all 1-based) of a stack.
inline float el(const float* eg, int r, int c, int k) {
    return eg[(r - 1) + 3 * (c - 1) + kFrame * (k - 1)];
}

}  // namespace

void eg2eg3up(float* eg2, const float* eg1, int n, int ndim) {
    assert(n <= ndim);
    (void)ndim;
    for (int k = 1; k <= n; ++k) {
        // A work frame first, so that eg2 may be eg1.
        float w[kFrame];
        bool up = el(eg1, 3, 3, k) < 0.0f;
        for (int r = 1; r <= 3; ++r) {
            w[r - 1] = up ? -el(eg1, r, 1, k) : el(eg1, r, 1, k);
            w[r + 2] = el(eg1, r, 2, k);
            w[r + 5] = up ? -el(eg1, r, 3, k) : el(eg1, r, 3, k);
        }
        for (int j = 0; j < kFrame; ++j) eg2[kFrame * (k - 1) + j] = w[j];
    }
}

void p1eg2p2(float* eg2, const float* eg1, int n, int ndim) {
    assert(n <= ndim);
    (void)ndim;
    for (int k = 1; k <= n; ++k) {
        // Written as ">= 0" so that a NaN slip takes s = -1.
        float s = el(eg1, 3, 1, k) >= 0.0f ? 1.0f : -1.0f;
        float w[kFrame];
        for (int r = 1; r <= 3; ++r) {
            w[r - 1] = s * el(eg1, r, 3, k);
            w[r + 2] = -el(eg1, r, 2, k);
            w[r + 5] = s * el(eg1, r, 1, k);
        }
        for (int j = 0; j < kFrame; ++j) eg2[kFrame * (k - 1) + j] = w[j];
    }
}

void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float ang) {
    float b = 0.5f * ang - anglerad.pi4r;
    Mat3 rzr, rxd, rzs, ryb, m;
    zrot(rzr, -rake);
    xrot(rxd, dip);
    zrot(rzs, strike);
    yrot(ryb, b);
    m33x33(m, rzr, ryb);
    m33x33(m, rxd, m);
    m33x33(m, rzs, m);
    for (int j = 1; j <= 3; ++j) {
        xy2t(&azsr[j - 1], &m(1, j), &m(2, j), 1);
        plsr[j - 1] = asin_c(m(3, j));
    }
}

}  // namespace vok

/*
 * Draws circles, arcs and arrows in user units through usline. An arc is sampled along the running
 * point of ptblock into the point buffer cc2dbuff, and an arrow is drawn as two polylines.
 */
#include "axes/figures.hpp"

#include <cmath>

#include "axes/blocks.hpp"
#include "axes/runpoint.hpp"
#include "math/angles.hpp"
#include "plot/draw.hpp"

namespace vok {

void uscircle(float xc, float yc, float r, int n) {
    usacircle(xc, yc, r, 0.0f, anglerad.pi2pr, n);
}

void usacircle(float xc, float yc, float r, float a1, float a2, int n) {
    // The count in single precision and in this order, so that a full turn
    // of n points gives n; clamped before it becomes an integer.
    float q = std::fabs(a2 - a1) * static_cast<float>(n) / anglerad.pi2pr;
    // A NaN fails both tests and becomes 1e6. scptnp then checks the count.
    if (!(q < 1.0e6f)) q = 1.0e6f;
    if (!(q > -1.0e6f)) q = -1.0e6f;
    int count = static_cast<int>(q);
    scptnp(count, 1);
    scptif(a1, a2, 1);
    scptend(101, 1);
    Ptblock& b = ptblock;
    // Starting one increment before pti puts the first point at pti: a1 0, a2 2 pi and n 36 give
    // 36 points starting at angle 0.
    b.pt = b.pti - b.ptd;
    for (b.ipt = 1; b.ipt <= b.np; ++b.ipt) {
        b.pt += b.ptd;
        cc2dbuff.xp(b.ipt) = xc + r * std::cos(b.pt);
        cc2dbuff.yp(b.ipt) = yc + r * std::sin(b.pt);
    }
    usline(&cc2dbuff.xp(1), &cc2dbuff.yp(1), b.np);
}

void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n) {
    for (int i = 0; i < n; ++i) {
        // The shaft ends at 60 % of the way. The head's half-width is a quarter of that 60 %
        // vector, turned by 90 degrees. For example, tail (0,0) and tip (10,0) give base (6,0) and
        // corners (6,1.5) and (6,-1.5).
        float dx = 0.6f * (x2[i] - x1[i]);
        float dy = 0.6f * (y2[i] - y1[i]);
        float bx = x1[i] + dx, by = y1[i] + dy;
        float ex = -0.25f * dy, ey = 0.25f * dx;
        float sx[2] = {x1[i], bx}, sy[2] = {y1[i], by};
        usline(sx, sy, 2);
        float hx[4] = {bx + ex, bx - ex, x2[i], bx + ex};
        float hy[4] = {by + ey, by - ey, y2[i], by + ey};
        usline(hx, hy, 4);
    }
}

}  // namespace vok

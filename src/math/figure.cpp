// Point lists of plane figures: arcs, circles, the unit arrow and bar outlines.
#include <cmath>
#include <string_view>

#include "console/check.hpp"
#include "math/angles.hpp"
#include "math/vector.hpp"

namespace vok {

void arcirclerad(float* x, float* y, int np, float xc, float yc, float r, float a1, float a2) {
    if (np <= 0) return;
    const float step = np > 1 ? (a2 - a1) / static_cast<float>(np - 1) : 0.0f;
    float a = a1;
    for (int i = 0; i < np; ++i) {
        x[i] = xc + r * std::cos(a);
        y[i] = yc + r * std::sin(a);
        a += step;
    }
}

void arcircledeg(float* x, float* y, int np, float xc, float yc, float r, float a1, float a2) {
    arcirclerad(x, y, np, xc, yc, r, rad(a1), rad(a2));
}

void circle(float* x, float* y, int& np, float xc, float yc, float r) {
    if (np < 2) {
        np = 0;
        return;
    }
    const float step = rad(360.0f) / static_cast<float>(np - 1);
    for (int i = 0; i < np; ++i) {
        const float t = step * static_cast<float>(i);
        x[i] = xc + r * std::cos(t);
        y[i] = yc + r * std::sin(t);
    }
}

namespace {

// Writes the npt corners (x, y) when the buffer holds them; the buffer size
// is checked (and reported) by cinmax.
void outline(float* x1, float* y1, int& np, int npmax, const float* x, const float* y, int npt,
             std::string_view routine) {
    int ier = 0;
    cinmax(npt, npmax, routine, "plot array dimension     ", ier);
    if (ier != 0 || npt > npmax) {
        np = 0;
        return;
    }
    np = npt;
    for (int i = 0; i < npt; ++i) {
        x1[i] = x[i];
        y1[i] = y[i];
    }
}

}  // namespace

// Tip at the origin, pointing to negative x, length 1; fractions of 7.
void arrow2d(float* x1, float* y1, int& np, int npmax) {
    const float x[7] = {0.0f, 3.0f / 7.0f, 2.5f / 7.0f, 1.0f, 1.0f, 2.5f / 7.0f, 3.0f / 7.0f};
    const float y[7] = {0.0f, 1.5f / 7.0f, 0.5f / 7.0f, 0.75f / 7.0f, -0.75f / 7.0f, -0.5f / 7.0f, -1.5f / 7.0f};
    outline(x1, y1, np, npmax, x, y, 7, "arrow2d");
}

// A bar of length 1 along +x, width 1.5/7, centred on the axis.
void rectangle1(float* x1, float* y1, int& np, int npmax) {
    const float h = 0.75f / 7.0f;
    const float x[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    const float y[4] = {-h, -h, h, h};
    outline(x1, y1, np, npmax, x, y, 4, "rectangle1");
}

}  // namespace vok

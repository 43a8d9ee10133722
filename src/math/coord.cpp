/*
 * Converts between longitude/latitude and unit vectors, applies the shared frame-change matrix
 * a2b.ab or a given matrix to vectors, converts plane polar coordinates, and lists points of small
 * and great circles on the unit sphere. lla2llb chains ll2ccn, cca2ccb and cc2lln one point at a
 * time through a three-float scratch vector, converted in place. cc2lln rescales vectors that are
 * not of unit length on a local copy and reports them in warning boxes. Both circle routines use
 * circle_count for their point count, then sample evenly from t1 to t2 inclusive.
 */
#include "math/coord.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"

namespace vok {

A2b a2b;

namespace {

constexpr RoutineId kCc2lln{"cc2lln     ", "1.00", "12-12-2026"};

// A squared length off 1 by more than kUnitSqTolerance is normalised; a
// length off 1 by more than kWarnLen is also reported.
constexpr float kWarnLen = 0.0001f;

// i is the 1-based index of the vector being reported, and n is the loop's final index.
void report_not_unit(int n, int i, float x, float y, float z, float len) {
    warning_box(kCc2lln, {"Expecting unitary V = (Vx,Vy,Vz)", Ln().j("Loop final   index =").i(n, 6).s,
                          Ln().j("Loop current index =").i(i, 6).s,
                          Ln().j("Vx =").f(x, 8, 4).a("Vy =").f(y, 8, 4).a("Vz =").f(z, 8, 4).s,
                          Ln().j("||V|| =").f(len, 8, 4).s, "V is not unitary", "==> Normalizing it to 1"});
}

// Longitude of (x, y) from the arc tangent of y/x; the origin gives 0.
float lon_of(float x, float y) {
    // panglerad gives pi/2 at the origin, so x == 0 is handled here and the origin maps to
    // longitude 0.
    if (x == 0.0f) return y > 0.0f ? anglerad.pi2r : (y < 0.0f ? -anglerad.pi2r : 0.0f);
    return panglerad(x, y);
}

// Point count of a circle sampled from t1 to t2: np is the count of a full
// turn, an arc gets its share unless mode = 1; at least 2.
int circle_count(int np, float t1, float t2, int mode) {
    if (mode != 1) {
        // q is the arc's share of np - 1 intervals: np = 37, t1 = 0, t2 = pi gives q about 18, so
        // np becomes 19, one point every 10 degrees.
        const float q = std::fabs(t2 - t1) * static_cast<float>(np - 1) / anglerad.pi2pr;
        if (q < static_cast<float>(np)) np = static_cast<int>(q) + 1;  // int truncates; q < np fits
    }
    // At least 2 points keep the step's divisor np - 1 from being zero.
    return np < 2 ? 2 : np;
}

}  // namespace

void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int n) {
    for (int i = 0; i < n; ++i) {
        // Both angles are read before any output is written, so outputs may alias inputs.
        const float lo = lon[i], la = lat[i];
        x[i] = std::cos(lo) * std::cos(la);
        y[i] = std::sin(lo) * std::cos(la);
        z[i] = std::sin(la);
    }
}

void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int n) {
    PauseOnce once;
    bool zero_reported = false;
    for (int i = 0; i < n; ++i) {
        float vx = x[i], vy = y[i], vz = z[i];
        // Within kUnitSqTolerance the vector is used as given, not rescaled.
        const float s = (vx * vx + vy * vy) + vz * vz;
        if (std::fabs(s - 1.0f) > kUnitSqTolerance) {
            const float m = std::sqrt(s);
            if (m == 0.0f) {  // no direction: (0, 0), reported once per call
                if (!zero_reported) report_not_unit(n, i + 1, vx, vy, vz, m);
                zero_reported = true;
                lon[i] = 0.0f;
                lat[i] = 0.0f;
                continue;
            }
            // Between the two tolerances a vector is normalised silently: s = 1.0001 gives m about
            // 1.00005, off by less than kWarnLen.
            if (std::fabs(m - 1.0f) > kWarnLen) report_not_unit(n, i + 1, vx, vy, vz, m);
            vx /= m;
            vy /= m;
            vz /= m;
        }
        // For a vertical vector lon_of gives longitude 0.
        lon[i] = lon_of(vx, vy);
        lat[i] = asin_c(vz);
    }
}

void cca2ccb(float* xb, const float* xa) {
    const Mat3& ab = a2b.ab;
    // Products go into t first, so xb may be xa, as in lla2llb's in-place call.
    float t[3];
    for (int i = 1; i <= 3; ++i) {
        float s = 0.0f;
        for (int k = 1; k <= 3; ++k) s += ab(i, k) * xa[k - 1];
        t[i - 1] = s;
    }
    for (int i = 0; i < 3; ++i) xb[i] = t[i];
}

void cca2ccbm(float* xo, float* yo, float* zo, const float* xi, const float* yi, const float* zi, int n,
              const Mat3& abmat) {
    for (int i = 0; i < n; ++i) {
        float t[3];
        // The three results are kept in t until all are computed, so outputs may be the inputs.
        for (int k = 1; k <= 3; ++k) t[k - 1] = abmat(k, 1) * xi[i] + abmat(k, 2) * yi[i] + abmat(k, 3) * zi[i];
        xo[i] = t[0];
        yo[i] = t[1];
        zo[i] = t[2];
    }
}

void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int n) {
    // This PauseOnce spans the whole loop, around the per-point cc2lln calls.
    PauseOnce once;
    for (int i = 0; i < n; ++i) {
        float v[3];
        ll2ccn(&v[0], &v[1], &v[2], &lona[i], &lata[i], 1);
        cca2ccb(v, v);
        cc2lln(&lonb[i], &latb[i], &v[0], &v[1], &v[2], 1);
    }
}

void rt2xy(float* x, float* y, const float* r, const float* t, int n) {
    for (int i = 0; i < n; ++i) {
        const float ri = r[i], ti = t[i];
        x[i] = ri * std::cos(ti);
        y[i] = ri * std::sin(ti);
    }
}

void xy2t(float* t, const float* x, const float* y, int n) {
    for (int i = 0; i < n; ++i) t[i] = panglerad(x[i], y[i]);
}

void ll2g2g1(Mat3& g2g1, float lon, float lat) {
    const float co = std::cos(lon), so = std::sin(lon), ca = std::cos(lat), sa = std::sin(lat);
    // Example: lon = lat = 0 gives column 1 = (0, 0, -1), column 2 = (0, 1, 0) and column 3 = (1,
    // 0, 0).
    g2g1(1, 1) = sa * co;
    g2g1(2, 1) = sa * so;
    g2g1(3, 1) = -ca;
    g2g1(1, 2) = -so;
    g2g1(2, 2) = co;
    g2g1(3, 2) = 0.0f;
    g2g1(1, 3) = ca * co;
    g2g1(2, 3) = ca * so;
    g2g1(3, 3) = sa;
}

void smcrcm2xyz2(float* x, float* y, float* z, int& np, const Mat3& g2g1, float radius, float t1, float t2, int mode) {
    // Each point is cos(radius) times column 3 plus sin(radius) times a circle in the plane of
    // columns 1 and 2, so an orthonormal g2g1 keeps it on the unit sphere.
    const float cr = std::cos(radius), sr = std::sin(radius);
    float g[3][3];  // g[c][k]: component k of the scaled local column c
    for (int k = 0; k < 3; ++k) {
        g[0][k] = sr * g2g1(k + 1, 1);
        g[1][k] = sr * g2g1(k + 1, 2);
        g[2][k] = cr * g2g1(k + 1, 3);
    }
    // np is rewritten before the step, so the caller gets the count used.
    np = circle_count(np, t1, t2, mode);
    // np - 1 intervals put the last point at t2.
    const float step = (t2 - t1) / static_cast<float>(np - 1);
    for (int i = 0; i < np; ++i) {
        const float t = step * static_cast<float>(i) + t1;
        const float c = std::cos(t), s = std::sin(t);
        x[i] = c * g[0][0] + s * g[1][0] + g[2][0];
        y[i] = c * g[0][1] + s * g[1][1] + g[2][1];
        z[i] = c * g[0][2] + s * g[1][2] + g[2][2];
    }
}

void gtcrcll2xyz2(float* x, float* y, float* z, int& np, float lon, float lat, float t1, float t2, int mode) {
    const float co = std::cos(lon), so = std::sin(lon), ca = std::cos(lat), sa = std::sin(lat);
    // u and v are unit vectors perpendicular to the pole (cos lon cos lat, sin lon cos lat, sin
    // lat), so u cos t + v sin t stays on its great circle.
    const float u[3] = {-so, co, 0.0f};
    const float v[3] = {-co * sa, -so * sa, ca};
    np = circle_count(np, t1, t2, mode);
    const float step = (t2 - t1) / static_cast<float>(np - 1);
    for (int i = 0; i < np; ++i) {
        const float t = step * static_cast<float>(i) + t1;
        const float c = std::cos(t), s = std::sin(t);
        x[i] = u[0] * c + v[0] * s;
        y[i] = u[1] * c + v[1] * s;
        z[i] = u[2] * c + v[2] * s;
    }
}

}  // namespace vok

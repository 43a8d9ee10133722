// Azimuthal projections of the unit sphere, polar aspect (Snyder 1987).
#include "stereo/sphere.hpp"

#include <cmath>

#include "math/angles.hpp"

namespace vok {

namespace {

constexpr float kSqrt2 = 1.4142135f;
// The factor that stands for "infinitely far": large enough to be off every
// page, small enough that products with unit components stay finite.
constexpr float kFar = 1e20f;
constexpr float kTiny = 1e-20f;

// Colatitude capped at angmax; angmax wins a tie and a NaN on either side.
float capped(float lat, float angmax) {
    const float c = anglerad.pi2r - lat;
    return c < angmax ? c : angmax;
}

// x = r sin lon - x0, y = -r cos lon - y0 over n points, r = radius(lat).
template <class Radius>
int polar_ll(float* x, float* y, const float* lon, const float* lat, int n, float x0, float y0, Radius radius) {
    int lost = 0;
    for (int i = 0; i < n; ++i) {
        const float l = lon[i];
        const float r = radius(lat[i], lost);
        x[i] = r * std::sin(l) - x0;
        y[i] = -r * std::cos(l) - y0;
    }
    return lost;
}

// x = k v - x0, y = -k u - y0 over n points, k = scale(w).
template <class Scale>
int polar_xyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0,
              Scale scale) {
    int lost = 0;
    for (int i = 0; i < n; ++i) {
        const float ui = u[i], vi = v[i];
        const float k = scale(w[i], lost);
        x[i] = k * vi - x0;
        y[i] = -k * ui - y0;
    }
    return lost;
}

}  // namespace

int gnomopsll(float* x, float* y, const float* lon, const float* lat, int n, float x0, float y0) {
    return polar_ll(x, y, lon, lat, n, x0, y0, [](float la, int& lost) {
        const float s = std::sin(la);
        if (s == 0.0f) {
            ++lost;
            return std::cos(la) * kFar;
        }
        return std::cos(la) / s;
    });
}

int gnomopsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return polar_xyz(x, y, u, v, w, n, x0, y0, [](float wi, int& lost) {
        if (wi == 0.0f) {
            ++lost;
            return kFar;
        }
        return 1.0f / wi;
    });
}

int orthogpsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0) {
    return polar_ll(x, y, lon, lat, n, x0, y0, [angmax](float la, int&) { return std::sin(capped(la, angmax)); });
}

int orthogpsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return polar_xyz(x, y, u, v, w, n, x0, y0, [](float, int&) { return 1.0f; });
}

int perspvpsxyz2(float* x, float* y, const float* u, const float* v, const float* w, int n, float cv, float sv,
                 float x0, float y0) {
    return polar_xyz(x, y, u, v, w, n, x0, y0, [cv, sv](float wi, int& lost) {
        const float d = 1.0f - wi * sv;
        if (!(d > 0.0f)) {  // the view point itself, or a point behind it
            ++lost;
            return kFar;
        }
        return cv / d;
    });
}

int perspvpsll2(float* x, float* y, const float* lon, const float* lat, int n, float cv, float sv, float x0, float y0) {
    int lost = 0;
    for (int i = 0; i < n; ++i) {
        const float cl = std::cos(lat[i]);
        const float u = std::cos(lon[i]) * cl, v = std::sin(lon[i]) * cl, w = std::sin(lat[i]);
        lost += perspvpsxyz2(x + i, y + i, &u, &v, &w, 1, cv, sv, x0, y0);
    }
    return lost;
}

int lazeapsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0) {
    return polar_ll(x, y, lon, lat, n, x0, y0,
                    [angmax](float la, int&) { return kSqrt2 * std::sin(0.5f * capped(la, angmax)); });
}

int lazeapsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return polar_xyz(x, y, u, v, w, n, x0, y0, [](float wi, int&) {
        // 1 + w below 0 (a vector a little longer than 1) would give NaN.
        const float s = 1.0f + wi;
        float b = s > 0.0f ? std::sqrt(s) : 0.0f;
        if (b == 0.0f) b = kTiny;
        return 1.0f / b;
    });
}

int inverspsll(float* x, float* y, const float* lon, const float* lat, int n, float angmax, float x0, float y0) {
    return polar_ll(x, y, lon, lat, n, x0, y0,
                    [angmax](float la, int&) { return std::tan(0.5f * capped(la, angmax)); });
}

int inverspsxyz(float* x, float* y, const float* u, const float* v, const float* w, int n, float x0, float y0) {
    return polar_xyz(x, y, u, v, w, n, x0, y0, [](float wi, int&) {
        float b = 1.0f + wi;
        if (b == 0.0f) b = kTiny;
        return 1.0f / b;
    });
}

}  // namespace vok

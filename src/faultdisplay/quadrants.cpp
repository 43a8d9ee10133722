// Compressional quadrants of a focal mechanism (see quadrants.hpp).
//
// With the fault frame e1 (slip of the hanging wall), e2 (B axis), e3
// (downward normal), the T axis is (e3 - e1)/sqrt 2 and the compressional
// lune about it is {x : x.e3 >= 0, x.(-e1) >= 0}.  Its boundary is the half
// of the fault plane from e2 through -e1 to -e2 and the half of the auxiliary
// plane from -e2 through e3 back to e2.  The lune and its opposite are clipped
// against the lower hemisphere (Sutherland and Hodgman 1974, on the sphere);
// where an outline leaves the hemisphere it is closed along the horizon on
// the side that lies inside the lune.
#include "faultdisplay/quadrants.hpp"

#include <array>
#include <cmath>

#include "math/euler.hpp"
#include "stereo/projection.hpp"

namespace vok {
namespace {

using V3 = std::array<double, 3>;  // North, East, Down

V3 comb(double a, const V3& u, double b, const V3& v) {
    return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}
double dot(const V3& u, const V3& v) {
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

// Points nearer the horizon than this count as on it: float frames of
// horizontal planes give Down components of a few 1e-8.
constexpr double kHorizon = 1e-5;

// How far x lies inside the lune (negative: outside).
double depth_in(const V3& x, const V3& a, const V3& b) {
    return std::fmin(dot(x, a), dot(x, b));
}

// The horizon point at azimuth phi.
V3 horizon(double phi) {
    return {std::cos(phi), std::sin(phi), 0.0};
}

// Appends to out the horizon arc from p to q (both on the horizon, excluded)
// that runs inside the lune (a, b), sampled every step.
void horizon_arc(std::vector<V3>& out, const V3& p, const V3& q, const V3& a, const V3& b, double step) {
    const double pa = std::atan2(p[1], p[0]);
    double span = std::atan2(q[1], q[0]) - pa;
    const double two_pi = 2.0 * M_PI;
    while (span <= 0.0) span += two_pi;  // counter-clockwise span in (0, 2 pi]
    const double other = span - two_pi;  // the clockwise one
    if (depth_in(horizon(pa + other / 2), a, b) > depth_in(horizon(pa + span / 2), a, b)) span = other;
    const int n = static_cast<int>(std::fabs(span) / step);
    for (int k = 1; k <= n; ++k) out.push_back(horizon(pa + span * k / (n + 1)));
}

// The lune bounded by the halves of the planes normal to a and b that meet
// along c and -c, clipped to the lower hemisphere; empty when nothing of it
// lies below the horizon.
std::vector<V3> clipped_lune(const V3& c, const V3& a, const V3& b, double step) {
    // Boundary loop: c -> b -> -c along the plane normal to a, then
    // -c -> a -> c along the plane normal to b.
    const int n = std::max(4, static_cast<int>(M_PI / step));
    std::vector<V3> loop;
    for (int k = 0; k < n; ++k) {
        const double u = M_PI * k / n;
        loop.push_back(comb(std::cos(u), c, std::sin(u), b));
    }
    for (int k = 0; k < n; ++k) {
        const double u = M_PI * k / n;
        loop.push_back(comb(-std::cos(u), c, std::sin(u), a));
    }
    // Walk the loop from a vertex inside the hemisphere, so that every exit
    // is followed by its entry before the walk ends.
    const std::size_t m = loop.size();
    std::size_t i0 = m;
    for (std::size_t i = 0; i < m && i0 == m; ++i)
        if (loop[i][2] > -kHorizon) i0 = i;
    if (i0 == m) return {};
    std::vector<V3> out{loop[i0]};
    bool any_below = loop[i0][2] > 1e-3;
    V3 exit_point{};
    for (std::size_t k = 0; k < m; ++k) {
        const V3& p = loop[(i0 + k) % m];
        const V3& q = loop[(i0 + k + 1) % m];
        const bool pin = p[2] > -kHorizon, qin = q[2] > -kHorizon;
        if (q[2] > 1e-3) any_below = true;
        if (!pin && !qin) continue;
        if (pin && qin) {
            if (k + 1 < m) out.push_back(q);
            continue;
        }
        // The edge crosses the horizon: its crossing point, on the horizon.
        const double t = p[2] / (p[2] - q[2]);
        V3 h = comb(1.0 - t, p, t, q);
        h[2] = 0.0;
        const double len = std::sqrt(dot(h, h));
        if (len > 0) h = comb(1.0 / len, h, 0.0, h);
        if (pin) {
            out.push_back(h);
            exit_point = h;
        } else {
            horizon_arc(out, exit_point, h, a, b, step);
            out.push_back(h);
            if (k + 1 < m) out.push_back(q);
        }
    }
    if (!any_below) return {};
    return out;
}

NetPolygon project(const std::vector<V3>& pts) {
    NetPolygon poly;
    poly.x.resize(pts.size());
    poly.y.resize(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        V3 p = pts[i];
        p[2] = std::fmax(p[2], 0.0);
        const double len = std::sqrt(dot(p, p));
        const float c1 = static_cast<float>(p[0] / len), c2 = static_cast<float>(p[1] / len),
                    c3 = static_cast<float>(p[2] / len);
        int hemi = 0;
        spcc2cc(&poly.x[i], &poly.y[i], &hemi, &c1, &c2, &c3, 1);
    }
    return poly;
}

}  // namespace

std::vector<NetPolygon> compressional_quadrants(float strike, float dip, float rake, float step) {
    if (!std::isfinite(strike) || !std::isfinite(dip) || !std::isfinite(rake) || !(step > 0)) return {};
    std::array<float, 9> eg{};
    const float psi = -rake;
    eu2se123(eg.data(), &strike, &dip, &psi, 1, 1);
    auto col = [&eg](int j) {
        const std::size_t o = static_cast<std::size_t>(3 * (j - 1));
        return V3{eg[o], eg[o + 1], eg[o + 2]};
    };
    const V3 e1 = col(1), e2 = col(2), e3 = col(3);
    const V3 m1 = comb(-1.0, e1, 0.0, e1), m2 = comb(-1.0, e2, 0.0, e2), m3 = comb(-1.0, e3, 0.0, e3);
    std::vector<NetPolygon> out;
    // The lune about T: x.e3 >= 0 and x.(-e1) >= 0; then its opposite.
    for (const auto& lune : {clipped_lune(e2, e3, m1, step), clipped_lune(m2, m3, e1, step)})
        if (!lune.empty()) out.push_back(project(lune));
    return out;
}

}  // namespace vok

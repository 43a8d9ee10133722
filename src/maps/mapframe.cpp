// The frame of a map, the drawing cut at it, and the longitude window.
#include "maps/mapframe.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "maps/blocks.hpp"
#include "maps/projection.hpp"
#include "math/angles.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

// Slack of the edges when a datum is tested (a datum on the edge keeps its
// symbol): for the window two float steps of a longitude in radians, in
// degrees; for the rectangle a part of its size.  Symbols are cut at the
// edges themselves.
constexpr float kEdgeDeg = 3e-5f;
constexpr float kEdgeRel = 1e-6f;  // slack of the rectangle's edges, of its size
constexpr float kSampleCm = 0.1f;  // page distance between the samples of a side
constexpr int kMaxSamples = 1000;  // samples of one side at most
constexpr int kBisections = 30;    // halvings that find a crossing

}  // namespace

float reduce_lon(float lon, float origin) {
    float r = lon;
    modulro(&r, &lon, 360.0f, origin, 1);
    return r;
}

LonWindow lon_window(float longmin, float longmax) {
    LonWindow w;
    w.origin = longmin;
    w.rmin = longmin;
    w.rmax = reduce_lon(longmax, longmin);
    float range = w.rmax - longmin;
    if (range == 0.0f) {
        if (longmax - longmin <= 0.0f) {
            w.consistent = false;
        } else {
            w.rmax = longmin + 360.0f;
            range = 360.0f;
        }
    }
    const float gap = 360.0f - range;
    if (gap > 0.0f) {
        const float shift = std::min(0.5f * gap, 3.0f);
        w.origin = longmin - shift;
        w.rmin = reduce_lon(longmin, w.origin);
        w.rmax = reduce_lon(longmax, w.origin);
    }
    return w;
}

MapFrame MapFrame::whole() {
    return MapFrame{};
}

MapFrame MapFrame::of_grid(bool projected) {
    MapFrame f;
    if (projected) {
        const Llgrid& g = llgrid;
        f.kind_ = Kind::window;
        f.lon_ = lon_window(deg(g.longmin), deg(g.longmax));
        f.latmin_ = std::min(deg(g.latmin), deg(g.latmax));
        f.latmax_ = std::max(deg(g.latmin), deg(g.latmax));
    } else {
        const Xygrid& g = xygrid;
        f.kind_ = Kind::rect;
        f.xmin_ = std::min(g.xmin, g.xmax);
        f.xmax_ = std::max(g.xmin, g.xmax);
        f.ymin_ = std::min(g.ymin, g.ymax);
        f.ymax_ = std::max(g.ymin, g.ymax);
    }
    // The sample spacing: kSampleCm of the page along x in user units.
    float xu[2] = {}, yu[2] = {};
    const float xc[2] = {0.0f, kSampleCm}, yc[2] = {0.0f, 0.0f};
    cm2us(xu, yu, xc, yc, 2);
    const float step = std::hypot(xu[1] - xu[0], yu[1] - yu[0]);
    f.step_ = std::isfinite(step) ? step : 0.0f;
    return f;
}

bool MapFrame::inside(float x, float y) const {
    return within(x, y, true);
}

bool MapFrame::within(float x, float y, bool slack) const {
    if (!has_image(x, y)) return false;
    switch (kind_) {
        case Kind::whole:
            return true;
        case Kind::rect: {
            const float sx = slack ? kEdgeRel * (xmax_ - xmin_) : 0.0f, sy = slack ? kEdgeRel * (ymax_ - ymin_) : 0.0f;
            return x >= xmin_ - sx && x <= xmax_ + sx && y >= ymin_ - sy && y <= ymax_ + sy;
        }
        case Kind::window:
            break;
    }
    float lon = 0.0f, lat = 0.0f;
    if (invprojlln(&lon, &lat, &x, &y, 1) != 0) return false;
    const float e = slack ? kEdgeDeg : 0.0f;
    const float lo = reduce_lon(deg(lon), lon_.origin), la = deg(lat);
    return lo >= lon_.rmin - e && lo <= lon_.rmax + e && la >= latmin_ - e && la <= latmax_ + e;
}

template <class Cross>
bool MapFrame::walk(float ax, float ay, bool a_in, float bx, float by, Cross cross) const {
    const float dx = bx - ax, dy = by - ay;
    const float len = std::hypot(dx, dy);
    int m = 1;
    if (step_ > 0.0f && len > step_) m = static_cast<int>(std::min(std::ceil(len / step_), float{kMaxSamples}));
    auto at = [&](float t, float& px, float& py) {
        px = t >= 1.0f ? bx : ax + t * dx;
        py = t >= 1.0f ? by : ay + t * dy;
    };
    bool prev = a_in;
    float t0 = 0.0f;
    for (int k = 1; k <= m; ++k) {
        const float t = k == m ? 1.0f : static_cast<float>(k) / static_cast<float>(m);
        float px = 0.0f, py = 0.0f;
        at(t, px, py);
        const bool in = within(px, py, false);
        if (in != prev) {
            // The crossing, between a sample on each side: its inside end.
            float lo = t0, hi = t;
            for (int j = 0; j < kBisections; ++j) {
                const float mid = 0.5f * (lo + hi);
                at(mid, px, py);
                (within(px, py, false) == prev ? lo : hi) = mid;
            }
            at(prev ? lo : hi, px, py);
            cross(px, py, !prev);
        }
        prev = in;
        t0 = t;
    }
    return prev;
}

void MapFrame::line(const float* x, const float* y, int n) const {
    if (n < 1) return;
    if (kind_ == Kind::whole) {
        usline(x, y, n);
        return;
    }
    std::vector<float> rx, ry;  // the run inside
    auto flush = [&] {
        if (rx.size() >= 2 || (n == 1 && !rx.empty())) usline(rx.data(), ry.data(), static_cast<int>(rx.size()));
        rx.clear();
        ry.clear();
    };
    // A crossing on the last point of the run adds nothing.
    auto add_cut = [&](float px, float py) {
        if (rx.empty() || rx.back() != px || ry.back() != py) {
            rx.push_back(px);
            ry.push_back(py);
        }
    };
    bool in = within(x[0], y[0], false);
    if (in) {
        rx.push_back(x[0]);
        ry.push_back(y[0]);
    }
    for (int i = 1; i < n; ++i) {
        in = walk(x[i - 1], y[i - 1], in, x[i], y[i], [&](float px, float py, bool entering) {
            if (entering) flush();
            add_cut(px, py);
            if (!entering) flush();
        });
        if (in) {
            rx.push_back(x[i]);
            ry.push_back(y[i]);
        }
    }
    flush();
}

void MapFrame::box(float& u0, float& u1, float& v0, float& v1) const {
    if (kind_ == Kind::rect) {
        u0 = xmin_, u1 = xmax_, v0 = ymin_, v1 = ymax_;
    } else {
        u0 = lon_.rmin, u1 = lon_.rmax, v0 = latmin_, v1 = latmax_;
    }
}

float MapFrame::along(float x, float y) const {
    float u = x, v = y;
    if (kind_ == Kind::window) {
        float lon = 0.0f, lat = 0.0f;
        if (invprojlln(&lon, &lat, &x, &y, 1) != 0) return 0.0f;
        u = reduce_lon(deg(lon), lon_.origin);
        v = deg(lat);
    }
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    box(u0, u1, v0, v1);
    u = std::clamp(u, u0, u1);
    v = std::clamp(v, v0, v1);
    const float w = u1 - u0, h = v1 - v0;
    // The nearest side: south, east, north, west.
    const float d[4] = {v - v0, u1 - u, v1 - v, u - u0};
    switch (std::min_element(d, d + 4) - d) {
        case 0:
            return u - u0;
        case 1:
            return w + (v - v0);
        case 2:
            return w + h + (u1 - u);
        default:
            return 2 * w + h + (v1 - v);
    }
}

void MapFrame::corners(float from, float to, std::vector<float>& px, std::vector<float>& py) const {
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    box(u0, u1, v0, v1);
    const float w = u1 - u0, h = v1 - v0, per = 2 * (w + h);
    if (!(per > 0.0f)) return;
    const float at[4] = {0.0f, w, w + h, 2 * w + h};
    const float cu[4] = {u0, u1, u1, u0}, cv[4] = {v0, v0, v1, v1};
    auto ahead = [per](float a, float b) { return std::fmod(std::fmod(b - a, per) + per, per); };
    const float d = ahead(from, to);
    const bool forward = d <= 0.5f * per;
    std::vector<std::pair<float, int>> on;  // distance from the exit, corner
    for (int c = 0; c < 4; ++c) {
        const float o = forward ? ahead(from, at[c]) : ahead(at[c], from);
        if (o > 0.0f && o < (forward ? d : per - d)) on.emplace_back(o, c);
    }
    std::sort(on.begin(), on.end());
    for (const auto& oc : on) {
        float cx = cu[oc.second], cy = cv[oc.second];
        if (kind_ == Kind::window) {
            cx = rad(cx);
            cy = rad(cy);
            projlln(&cx, &cy, &cx, &cy, 1);
        }
        px.push_back(cx);
        py.push_back(cy);
    }
}

void MapFrame::polygon(const float* x, const float* y, int n) const {
    if (n < 1) return;
    if (kind_ == Kind::whole) {
        uspolygon(x, y, n);
        return;
    }
    std::vector<float> px, py;
    // Where the outline left the frame last, and where it first came in:
    // between a leaving and the next coming in, the outline follows the
    // frame, round the corners on the shorter way.
    bool left = false, came = false;
    float left_at = 0.0f, first_in = 0.0f;
    auto add_cut = [&](float cx, float cy, bool entering) {
        const float s = along(cx, cy);
        if (entering) {
            if (left) corners(left_at, s, px, py);
            if (!came) first_in = s;
            came = true;
            left = false;
        }
        if (px.empty() || px.back() != cx || py.back() != cy) {
            px.push_back(cx);
            py.push_back(cy);
        }
        if (!entering) {
            left = true;
            left_at = s;
        }
    };
    // Side i runs from vertex i - 1 (the last for i = 0) to vertex i.
    bool in = within(x[n - 1], y[n - 1], false);
    for (int i = 0; i < n; ++i) {
        const int a = i == 0 ? n - 1 : i - 1;
        in = walk(x[a], y[a], in, x[i], y[i], add_cut);
        if (in) {
            px.push_back(x[i]);
            py.push_back(y[i]);
        }
    }
    if (left && came) corners(left_at, first_in, px, py);  // back to the first point
    if (px.size() >= 3) uspolygon(px.data(), py.data(), static_cast<int>(px.size()));
}

void MapFrame::markers(const float* x, const float* y, int n) const {
    if (n < 1) return;
    if (kind_ == Kind::whole) {
        symbols_projected(x, y, n);
        return;
    }
    std::vector<float> xs, ys;
    for (int i = 0; i < n; ++i) {
        if (!inside(x[i], y[i])) continue;
        xs.push_back(x[i]);
        ys.push_back(y[i]);
    }
    if (static_cast<int>(xs.size()) == n)
        ussymbol(x, y, n);
    else
        ussymbol(xs.data(), ys.data(), static_cast<int>(xs.size()));
}

}  // namespace vok

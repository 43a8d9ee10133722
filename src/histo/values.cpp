// Drawing the counts of a histogram.
#include <algorithm>
#include <array>
#include <cmath>

#include "console/fmt.hpp"
#include "histo/common.hpp"
#include "histo/draw.hpp"
#include "histo/settings.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kHstvalplt{"hstvalplt  ", " 5.0", "06-10-2009"};

// Points of one figure: at most 3 x 180 + 1 (style 1).
constexpr int kMaxPoints = 3 * kMaxHstBin + 1;
using Points = std::array<float, kMaxPoints>;

// Where the points of a figure go for a plot type.
struct Orientation {
    bool rose = false;
    bool neg_x = false;  // types 6..9: the cosine part changes sign
    bool neg_y = false;  // types 3, 4, 6, 9: the sine part changes sign
    bool swap = false;   // types 4, 5, 8, 9: the two parts change places
};

Orientation orientation(int type) {
    Orientation o;
    o.rose = type >= 2 && type <= 9;
    o.neg_x = type >= 6 && type <= 9;
    o.neg_y = type == 3 || type == 4 || type == 6 || type == 9;
    o.swap = type == 4 || type == 5 || type == 8 || type == 9;
    return o;
}

// Points (x, r) 0..n-1 of xp, yp to the user window: unchanged for the x-y
// type, else x (degrees) and r turned into the rose diagram's point.
void place(const Orientation& o, float* xp, float* yp, int n) {
    if (!o.rose) return;
    deg2rad(xp, xp, n);
    rt2xy(xp, yp, yp, xp, n);
    for (int i = 0; i < n; ++i) {
        if (o.neg_x) xp[i] = -xp[i];
        if (o.neg_y) yp[i] = -yp[i];
    }
}

void line(const Orientation& o, const float* xp, const float* yp, int n) {
    if (o.swap)
        usline(yp, xp, n);
    else
        usline(xp, yp, n);
}

void polygon(const Orientation& o, const float* xp, const float* yp, int n) {
    if (o.swap)
        uspolygon(yp, xp, n);
    else
        uspolygon(xp, yp, n);
}

// Heights (x-y) or radii (rose) the frame of histogram nb holds, in counts:
// ymin..ymax of an x-y box (a zero-height range as ymin..ymin + 1, as the
// frame draws it), 0..ymax of a rose (a radius of at least 1).  A range that
// is not finite bounds nothing.
struct Span {
    float lo = -HUGE_VALF, hi = HUGE_VALF;
    float cut(float r) const { return std::clamp(r, lo, hi); }
};

Span frame_span(int nb, bool rose) {
    const Blkhst8& t = blkhst8;
    float ymin = t.yminhst0(nb), ymax = t.ymaxhst0(nb);
    Span s;
    if (rose) {
        s.lo = 0.0f;
        if (std::isfinite(ymax)) s.hi = std::max(ymax, 1.0f);
        return s;
    }
    if (!std::isfinite(ymin) || !std::isfinite(ymax)) return s;
    if (ymax == ymin) ymax = ymin + 1.0f;
    s.lo = std::min(ymin, ymax);
    s.hi = std::max(ymin, ymax);
    return s;
}

}  // namespace

void hstvalplt(int nb) {
    if (!check_exit(kHstvalplt, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const int n = t.nbinhst0.at(ix);
    const float* b = t.xbndhst0.col(ix);  // b[k-1] is bound k
    const int* cnt = t.nycthst0.col(nb);  // cnt[k-1] is the count of bin k
    int type = t.ipltypehst0(nb);
    if (type < 1 || type > 9) {
        const int bad = type;
        shstplotype(type, nb, 5);  // silent: the default type, stored
        warning_box(kHstvalplt,
                    {li("Plot type =", bad), range_text(1, 9, "is outside ["), li("==> RESET plot type =", type)});
    }
    const Orientation o = orientation(type);
    int style = t.iplstylehst0(nb);
    if (!style_ok(style)) {
        const int bad = style;
        shstplotstyle(style, nb, 5);  // silent: the default style, stored
        warning_box(kHstvalplt,
                    {li("Plot style =", bad), style_range("is outside ["), li("==> RESET plot style =", style)});
    }
    const bool filled = style >= 10;
    int saved = 0;
    if (filled) {
        sfillcolor(saved, 3);
        int c = t.iplflcolhst0(nb);
        sfillcolor(c, 1);
        t.iplflcolhst0(nb) = c;
    }
    // Counts beyond the frame are cut at its edge, and the base at r = 0 is
    // lifted to a y minimum above it: nothing is drawn outside the frame.
    const Span span = frame_span(nb, o.rose);
    const float base = span.cut(0.0f);
    Points xp{}, yp{};
    auto c = [cnt, &span](int k) { return span.cut(static_cast<float>(cnt[k - 1])); };
    auto bnd = [b](int k) { return b[k - 1]; };
    int np = 0;
    auto add = [&](float x, float y) {
        xp[static_cast<std::size_t>(np)] = x;
        yp[static_cast<std::size_t>(np)] = y;
        ++np;
    };
    switch (style) {
        case 0:
        case 10:
            add(bnd(1), base);
            for (int k = 1; k <= n; ++k) {
                add(bnd(k), c(k));
                add(bnd(k + 1), c(k));
            }
            add(bnd(n + 1), base);
            add(bnd(1), base);
            place(o, xp.data(), yp.data(), np);
            if (style == 0)
                line(o, xp.data(), yp.data(), np - 1);
            else
                polygon(o, xp.data(), yp.data(), np);
            break;
        case 1:
            for (int k = 1; k <= n; ++k) {
                add(bnd(k), base);
                add(bnd(k), c(k));
                add(bnd(k + 1), c(k));
            }
            add(bnd(n + 1), base);
            place(o, xp.data(), yp.data(), np);
            line(o, xp.data(), yp.data(), np);
            break;
        case 11:
            for (int k = 1; k <= n; ++k) {
                np = 0;
                add(bnd(k), base);
                add(bnd(k), c(k));
                add(bnd(k + 1), c(k));
                add(bnd(k + 1), base);
                add(bnd(k), base);
                place(o, xp.data(), yp.data(), np);
                polygon(o, xp.data(), yp.data(), np);
            }
            break;
        default:  // 12: one polygon per unit of count
            for (int k = 1; k <= n; ++k) {
                for (int j = 1; j <= cnt[k - 1]; ++j) {
                    // A unit wholly beyond the frame draws nothing; the
                    // units above its top end the bin.
                    if (static_cast<float>(j - 1) >= span.hi) break;
                    if (static_cast<float>(j) <= span.lo) continue;
                    const float lo = span.cut(static_cast<float>(j - 1)), hi = span.cut(static_cast<float>(j));
                    np = 0;
                    add(bnd(k), lo);
                    add(bnd(k), hi);
                    add(bnd(k + 1), hi);
                    add(bnd(k + 1), lo);
                    add(bnd(k), lo);
                    place(o, xp.data(), yp.data(), np);
                    polygon(o, xp.data(), yp.data(), np);
                }
            }
            break;
    }
    if (filled) sfillcolor(saved, 1);
}

}  // namespace vok

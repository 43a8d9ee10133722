// Drawing the frame of a histogram: the annotated x-y box, or the circles,
// ticks and labels of a rose diagram.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "axes/annotate.hpp"
#include "axes/framed.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "histo/common.hpp"
#include "histo/draw.hpp"
#include "histo/settings.hpp"
#include "math/angles.hpp"
#include "math/vector.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kHstfrmplt{"hstfrmplt  ", " 6.0", "06-10-2009"};

// Y tick interval and sub-intervals by the height n of the y range, counts.
// Above 50000 the steps go on in the same 1-5 pattern, so that a long axis
// carries about five numbers rather than one every 10000.
struct YTick {
    int upto, tick, sub;
};
constexpr std::array<YTick, 17> kYTicks{{{5, 1, 1},
                                         {25, 5, 5},
                                         {50, 10, 10},
                                         {250, 50, 5},
                                         {500, 100, 10},
                                         {2500, 500, 5},
                                         {5000, 1000, 10},
                                         {25000, 5000, 5},
                                         {50000, 10000, 10},
                                         {250000, 50000, 5},
                                         {500000, 100000, 10},
                                         {2500000, 500000, 5},
                                         {5000000, 1000000, 10},
                                         {25000000, 5000000, 5},
                                         {50000000, 10000000, 10},
                                         {250000000, 50000000, 5},
                                         {500000000, 100000000, 10}}};
constexpr YTick kYTickTop{0, 500000000, 5};

YTick y_tick(float ymin, float ymax) {
    const float d = ymax - ymin + 0.0001f;
    const int n = !(d > -1.0f) ? -1 : d > 1.0e9f ? 1000000000 : static_cast<int>(d);
    for (const YTick& r : kYTicks)
        if (n <= r.upto) return r;
    return kYTickTop;
}

// Points of a circle or sector outline.
constexpr int kCirclePoints = 90;
constexpr int kArcPoints = 88;
// Rings are drawn at most this many: more would fill the disc.
constexpr int kMaxRings = 100;

// Polar angle in degrees of abscissa x for rose type `type`.
float theta(int type, float x) {
    const float origin = 90.0f * static_cast<float>((type - 2) / 2);
    return type % 2 == 0 ? origin + x : origin - x;
}

void ring(float r, bool full, float a1, float a2) {
    std::array<float, kCirclePoints> x{}, y{};
    int np = kCirclePoints;
    if (full) {
        circle(x.data(), y.data(), np, 0.0f, 0.0f, r);
    } else {
        arcircledeg(x.data(), y.data(), kArcPoints, 0.0f, 0.0f, r, a1, a2);
        x[kArcPoints] = 0.0f;
        y[kArcPoints] = 0.0f;
        x[kArcPoints + 1] = x[0];
        y[kArcPoints + 1] = y[0];
    }
    usline(x.data(), y.data(), np);
}

// A segment or a box on the page, cm.
struct Segment {
    float x0, y0, x1, y1;
};
struct Box {
    float x0, x1, y0, y1;
};

// Whether the segment passes through the inside of the box.
bool crosses(const Segment& g, const Box& b) {
    float t0 = 0.0f, t1 = 1.0f;
    const float dx = g.x1 - g.x0, dy = g.y1 - g.y0;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {g.x0 - b.x0, b.x1 - g.x0, g.y0 - b.y0, b.y1 - g.y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] <= 0.0f) return false;
        } else if (p[i] < 0.0f) {
            t0 = std::max(t0, q[i] / p[i]);
        } else {
            t1 = std::min(t1, q[i] / p[i]);
        }
    }
    return t0 < t1;
}

// Draws a tick and notes it (page cm) in ticks.
void tick(int type, float x, float r1, float r2, std::vector<Segment>& ticks) {
    const float a = rad(theta(type, x));
    const float c = std::cos(a), s = std::sin(a);
    const float xs[2] = {r1 * c, r2 * c}, ys[2] = {r1 * s, r2 * s};
    usline(xs, ys, 2);
    Segment g{};
    us2cm(g.x0, g.y0, xs[0], ys[0]);
    us2cm(g.x1, g.y1, xs[1], ys[1]);
    ticks.push_back(g);
}

constexpr std::size_t kCornerChars = 10;  // the room of a corner label, characters

// Corner label text (alignment -5 or -7: vertically centred, left or right
// of the point x, y in user units) beside a rose whose ticks are given.
// A label longer than the corner's room is written whole in the height
// that fits it there; a label a tick would cross is moved up (a top corner)
// or down (a bottom one) until no tick reaches it.
void corner_label(std::string_view text, float x, float y, int align, const std::vector<Segment>& ticks) {
    const std::string_view whole = trim(text);
    if (whole.empty()) return;
    float h0 = current_text_height();
    float h = h0;
    const float room = cmtextwidth(std::string(kCornerChars, '0'));
    float w = cmtextwidth(whole);
    if (whole.size() > kCornerChars && w > room) {
        h = h0 * room / w;
        stextsize(h, 1);
        w = cmtextwidth(whole);
    }
    float xc = 0.0f, yc = 0.0f;
    us2cm(xc, yc, x, y);
    const float x0 = align == -5 ? xc : xc - w, margin = 0.1f * h;
    const float out = y >= 0.0f ? 1.0f : -1.0f;
    const auto reached = [&](float yy) {
        const Box b{x0 - margin, x0 + w + margin, yy - 0.75f * h - margin, yy + 0.25f * h + margin};
        return std::any_of(ticks.begin(), ticks.end(), [&](const Segment& g) { return crosses(g, b); });
    };
    float ym = yc;
    for (int step = 0; step < 40 && reached(ym); ++step) ym += out * 0.1f * h;
    if (ym != yc) cm2us(x, y, xc, ym);
    ustext2(x, y, whole);
    if (h != h0) stextsize(h0, 1);
}

void rose_frame(int nb, int type, int ytick) {
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    const float* b = t.xbndhst0.col(ix);  // b[i-1] is bound i
    const float xmin = b[0], xmax = b[nbin];
    const float ymax = t.ymaxhst0(nb);
    const float big = std::max(ymax, 1.0f);  // also when the stored maximum is not a number
    const float rmax = std::isfinite(big) ? big : 1.0f;
    const float top = std::min(rmax + 0.0001f, 1.0e9f);
    const int nmax = static_cast<int>(top) - 1;
    const bool full = std::fabs(xmax - xmin) >= 359.9f;
    const float a1 = theta(type, xmin), a2 = theta(type, xmax);
    for (int k = 1; k <= kMaxRings && static_cast<long long>(k) * ytick <= nmax; ++k)
        ring(static_cast<float>(k * ytick), full, a1, a2);
    ring(rmax, full, a1, a2);
    // Ticks at the bin bounds, outside the outer ring.
    const float r1 = 1.02f * rmax, r2 = 1.08f * rmax, r3 = 1.05f * rmax;
    const int every = std::max(t.nxtichst0.at(ix), 1);
    std::vector<Segment> ticks;
    for (int i = 1; i <= nbin; i += every) {
        tick(type, b[i - 1], r1, r2, ticks);
        for (int j = 1; j < every && i + j <= nbin + 1; ++j) tick(type, b[i + j - 1], r1, r3, ticks);
    }
    tick(type, b[nbin], r1, r2, ticks);
    // Labels, horizontal, around the frame.
    struct Place {
        float x, y;
        int align;
        std::size_t chars;
    };
    const Place places[kHstLabels] = {{1.1f, 0.0f, -5, 25},   {0.0f, 1.1f, -2, 25},  {-1.1f, 0.0f, -7, 25},
                                      {0.0f, -1.1f, -10, 25}, {0.5f, -1.0f, -5, 10}, {0.5f, 1.0f, -5, 10},
                                      {-0.5f, 1.0f, -7, 10},  {-0.5f, -1.0f, -7, 10}};
    float angle = 0.0f, zero = 0.0f;
    int align = 0;
    stextangle(angle, 3);
    stextalign(align, 3);
    stextangle(zero, 1);
    for (int k = 1; k <= kHstLabels; ++k) {
        if (!t.onlabelhst0(k, nb)) continue;
        const Place& p = places[k - 1];
        int a = p.align;
        stextalign(a, 1);
        const std::string_view label = t.labelhst0(k, nb).view();
        if (k >= 5)
            corner_label(label, p.x * rmax, p.y * rmax, a, ticks);
        else
            ustext2(p.x * rmax, p.y * rmax, label.substr(0, p.chars));
    }
    stextangle(angle, 1);
    stextalign(align, 1);
}

void xy_frame(int nb, const YTick& yt) {
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    const float xmin = t.xbndhst0.at(1, ix), xmax = t.xbndhst0.at(nbin + 1, ix);
    float ymin = t.yminhst0(nb), ymax = t.ymaxhst0(nb);
    if (ymax == ymin) ymax = ymin + 1.0f;  // a box of no height cannot be drawn
    float h = 0.0f;
    stextsize(h, 3);
    const float xstep = (t.xbndhst0.at(2, ix) - t.xbndhst0.at(1, ix)) * static_cast<float>(t.nxtichst0.at(ix));
    AxisAnnot ax;
    ax.wau1 = xmin;
    ax.wau2 = xmax;
    ax.waud = xstep;
    ax.walab = t.labelhst0(5, nb).view();
    ax.nawdig = 1;
    ax.walas = h;
    ax.nsub = t.nxtichst0.at(ix);
    ax.nlabintk = t.nxlabhst0.at(ix);
    ax.apart = true;  // numbers never run together, however many bins and digits
    AxisAnnot ay;
    ay.wau1 = ymin;
    ay.wau2 = ymax;
    ay.waud = static_cast<float>(yt.tick);
    ay.walab = t.labelhst0(8, nb).view();
    ay.nawdig = 0;
    ay.walas = h;
    ay.nsub = yt.sub;
    ay.nlabintk = t.nylabhst0(nb);
    usbax6(xmin, xmax, ymin, ymax, ax, ay, 0, 0, 1, 1, 1);
}

}  // namespace

void hstfrmplt(int nb) {
    if (!check_exit(kHstfrmplt, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    const YTick yt = y_tick(t.yminhst0(nb), t.ymaxhst0(nb));
    t.nytichst0(nb) = yt.tick;
    t.nylabhst0(nb) = 1;
    const int type = t.ipltypehst0(nb);
    if (type == 1) {
        xy_frame(nb, yt);
    } else if (type >= 2 && type <= 9) {
        rose_frame(nb, type, yt.tick);
    } else {
        warning_box(kHstfrmplt, {li("plot type =", type), range_text(1, 9, "is outside ["), "==> NO ACTION"});
    }
}

float hst_y_reach(float h, float y0, float y1, int title_of) {
    // The widest number of the counts' axis: the longer of its ends.
    auto text = [](float y) {
        const double c = std::trunc(std::clamp(static_cast<double>(y), -2.0e9, 2.0e9));
        return std::to_string(static_cast<long long>(c));
    };
    const std::string a = text(y0), b = text(y1);
    std::string title;
    if (title_of != 0) {
        title.assign(kLenHstLabel, ' ');
        int on = 0, index = 8, nb = title_of;
        shstlabel(title, on, index, nb, 3);
    }
    return cmaxis_side_reach(h, a.size() >= b.size() ? a : b, title);
}

float hst_clear_left(float h, int nb, float y0, float y1, float x0, float xl, float limit) {
    const float need = limit - (x0 - hst_y_reach(h, y0, y1, nb));
    return need > 0.0f ? std::min(need, 0.5f * xl) : 0.0f;
}

}  // namespace vok

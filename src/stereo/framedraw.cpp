// Drawing of the stereonet frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "axes/figures.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"

namespace vok {

namespace {

constexpr float kTickIn = 1.02f;   // ticks run from this radius ...
constexpr float kTickOut = 1.08f;  // ... to this one
constexpr float kLabelGap = 0.1f;  // axis labels start this far beyond the circle

// One label of the frame as repstereo writes it: anchor in user units,
// alignment code and the characters written.
struct PlacedLabel {
    float x, y;
    int align;
    std::string_view text;
};

// Label 1 or 2 at the end of the direction of azimuth az: beside the circle
// when that end lies on page x, above it when on page y.
PlacedLabel axis_label(float az, const FText<15>& text) {
    const float pl = 0.0f;
    float x = 0, y = 0;
    spron(&x, &y, &az, &pl, 1);
    int align = -2;
    if (x > 0.9f) {
        x += kLabelGap;
        align = -5;
    } else if (y > 0.9f) {
        y += kLabelGap;
    }
    return {x, y, align, text.view()};
}

// The labels that are switched on, in the order they are drawn.
std::vector<PlacedLabel> placed_labels() {
    const Stefram2& f = stefram2;
    std::vector<PlacedLabel> out;
    if (f.llabel(1)) out.push_back(axis_label(0.0f, f.label(1)));
    if (f.llabel(2)) out.push_back(axis_label(anglerad.pi2r, f.label(2)));
    struct Corner {
        float x, y;
        int align;
    };
    // Above the line y = 1 or below y = -1: beyond |x| = 0.5 the ticks never
    // reach so far (1.08 sin 60 degrees), so no tick crosses these texts.
    constexpr Corner kCorners[4] = {{0.5f, 1.0f, -1}, {0.5f, -1.0f, -9}, {-0.5f, -1.0f, -11}, {-0.5f, 1.0f, -3}};
    for (int k = 3; k <= 6; ++k) {
        if (!f.llabel(k)) continue;
        const Corner& c = kCorners[k - 3];
        out.push_back({c.x, c.y, c.align, f.label(k).view().substr(0, 10)});
    }
    return out;
}

// The label's text without its leading and trailing blanks, as a negative
// alignment code writes it.
std::string_view trimmed(std::string_view t) {
    const std::size_t b = t.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

}  // namespace

void repstereo() {
    const Stefram2& f = stefram2;
    float angle = 0.0f;
    int align = 0;
    stextangle(angle, 3);
    stextalign(align, 3);
    float zero = 0.0f;
    stextangle(zero, 1);

    uscircle(0.0f, 0.0f, 1.0f, f.npstefram);
    if (f.ldrawaxis) {
        const float ew[2] = {-1.0f, 1.0f}, flat[2] = {0.0f, 0.0f};
        usline(ew, flat, 2);
        usline(flat, ew, 2);
    }
    if (f.ldrawtics) {
        // Every 10 degrees of page angle: k and its seven mirror images.
        for (int k = 0; k <= 40; k += 10) {
            const float c = std::cos(rad(static_cast<float>(k))), s = std::sin(rad(static_cast<float>(k)));
            const float dir[8][2] = {{c, s}, {s, c}, {-c, s}, {s, -c}, {-c, -s}, {-s, -c}, {c, -s}, {-s, c}};
            for (const auto& d : dir) {
                const float x[2] = {kTickIn * d[0], kTickOut * d[0]}, y[2] = {kTickIn * d[1], kTickOut * d[1]};
                usline(x, y, 2);
            }
        }
    }
    for (const PlacedLabel& l : placed_labels()) {
        int a = l.align;
        stextalign(a, 1);
        ustext2(l.x, l.y, l.text);
    }
    stextangle(angle, 1);
    stextalign(align, 1);
}

namespace {
// The extent of repstereo_extent, over the labels that `take` accepts.
template <class Take>
void extent_of(const Take& take, float& xleft, float& xright) {
    const Stefram2& f = stefram2;
    const float r = f.ldrawtics ? kTickOut : 1.0f;
    float p0x[2] = {0.0f, 1.0f}, p0y[2] = {0.0f, 0.0f}, cx[2] = {}, cy[2] = {};
    us2cm(cx, cy, p0x, p0y, 2);
    const float scale = std::hypot(cx[1] - cx[0], cy[1] - cy[0]);  // cm per user unit
    xleft = cx[0] - r * scale;
    xright = cx[0] + r * scale;
    for (const PlacedLabel& l : placed_labels()) {
        if (!take(l)) continue;
        const std::string_view t = trimmed(l.text);
        if (t.empty()) continue;
        float x = 0, y = 0;
        us2cm(&x, &y, &l.x, &l.y, 1);
        const float w = cmtextwidth(t);
        const int k = std::abs(l.align);
        const float x0 = k == 2 || k == 6 || k == 10 ? x - 0.5f * w : k == 3 || k == 7 || k == 11 ? x - w : x;
        xleft = std::min(xleft, x0);
        xright = std::max(xright, x0 + w);
    }
}
}  // namespace

void repstereo_extent(float& xleft, float& xright) {
    extent_of([](const PlacedLabel&) { return true; }, xleft, xright);
}

void repstereo_corner_extent(bool upper, float& xleft, float& xright) {
    // The corner labels stand on the lines y = 1 and y = -1; the axis
    // labels at mid height never do.
    extent_of([upper](const PlacedLabel& l) { return upper ? l.y >= 1.0f : l.y <= -1.0f; }, xleft, xright);
}

}  // namespace vok

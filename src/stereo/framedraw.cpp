// Drawing of the stereonet frame.
#include <cmath>
#include <string>

#include "axes/figures.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "stereo/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"

namespace vok {

namespace {

constexpr float kTickIn = 1.02f;   // ticks run from this radius ...
constexpr float kTickOut = 1.08f;  // ... to this one
constexpr float kLabelGap = 0.1f;  // axis labels start this far beyond the circle

// Label 1 or 2 at the end of the direction of azimuth az: beside the circle
// when that end lies on page x, above it when on page y.
void axis_label(float az, const FText<15>& text) {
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
    stextalign(align, 1);
    ustext2(x, y, text.view());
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
    if (f.llabel(1)) axis_label(0.0f, f.label(1));
    if (f.llabel(2)) axis_label(anglerad.pi2r, f.label(2));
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
        int a = c.align;
        stextalign(a, 1);
        ustext2(c.x, c.y, f.label(k).view().substr(0, 10));
    }
    stextangle(angle, 1);
    stextalign(align, 1);
}

}  // namespace vok

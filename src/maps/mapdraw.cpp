// Drawing helpers of the map overlays.
#include "maps/mapdraw.hpp"

#include <cmath>
#include <string>

#include "console/fmt.hpp"
#include "console/runinfo.hpp"
#include "maps/projection.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"

namespace vok {

// The loop runs one step past the last point so that i == n closes the final run. A run is drawn
// once it holds one or more points. For n = 5 with point 2 lacking an image, the runs drawn are
// points 0..1 and 3..4.
void draw_projected(const float* x, const float* y, int n) {
    int start = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && has_image(x[i], y[i])) continue;
        if (i - start >= 1) usline(x + start, y + start, i - start);
        start = i + 1;
    }
}

// Only modes 3 and 1 do anything; any other mode leaves both the caller's value and the block
// untouched.
void map_symbol_type(int& type, int mode) {
    if (mode == 3) type = plt2blk.isymbtype;
    if (mode == 1) plt2blk.isymbtype = type;
}

void map_symbol_size(float& size_cm, int mode) {
    if (mode == 3) size_cm = plt2blk.symbsize;
    if (mode == 1) plt2blk.symbsize = size_cm;
}

namespace {

// This is also the most points any outline returns, so the 24-point buffers in map_symbols hold
// every symbol.
constexpr int kCirclePoints = 24;

// The outline of a symbol of radius r (cm) centred at (xc, yc), into x, y.
int outline(int type, float xc, float yc, float r, float* x, float* y) {
    auto at = [&](int k, float a, float rr) {
        x[k] = xc + rr * std::cos(a);
        y[k] = yc + rr * std::sin(a);
    };
    constexpr float kPi = 3.14159265f;
    switch (type) {
        case 2:
            // The corners sit at 45° on radius r·1.4142·0.8, which puts each side at 0.8·r from
            // the centre, so the square is 1.6·r wide.
            for (int k = 0; k < 4; ++k) at(k, kPi / 4 + static_cast<float>(k) * kPi / 2, r * 1.4142f * 0.8f);
            return 4;
        case 3:
            // The apex points up, at 90°.
            for (int k = 0; k < 3; ++k) at(k, kPi / 2 + static_cast<float>(k) * 2 * kPi / 3, r);
            return 3;
        case 4:
            for (int k = 0; k < 4; ++k) at(k, static_cast<float>(k) * kPi / 2, r);
            return 4;
        case 5:
            // This is the same triangle turned round, with its apex down at −90°.
            for (int k = 0; k < 3; ++k) at(k, -kPi / 2 + static_cast<float>(k) * 2 * kPi / 3, r);
            return 3;
        default:
            for (int k = 0; k < kCirclePoints; ++k) at(k, static_cast<float>(k) * 2 * kPi / kCirclePoints, r);
            return kCirclePoints;
    }
}

}  // namespace

// The fill style is read first (mode 3) and set back at the end, so the caller's fill is kept.
void map_symbols(const float* x, const float* y, int n) {
    if (n < 1) return;
    const int type = plt2blk.isymbtype;
    const int kind = std::abs(type);
    const float r = 0.5f * plt2blk.symbsize;
    int style = 0, keep = 0;
    sfillstyle(keep, 3);
    style = type < 0 ? 1 : 0;
    sfillstyle(style, 1);
    float px[kCirclePoints], py[kCirclePoints];
    for (int i = 0; i < n; ++i) {
        if (!has_image(x[i], y[i])) continue;
        float xc = 0, yc = 0;
        // The centre is turned into page centimetres, so a symbol's size does not depend on the
        // axis scales.
        us2cm(&xc, &yc, &x[i], &y[i], 1);
        // The cross is two strokes of length 2r and is never filled.
        if (kind == 6) {
            const float ax[2] = {xc - r, xc + r}, ay[2] = {yc, yc};
            const float bx[2] = {xc, xc}, by[2] = {yc - r, yc + r};
            cmline(ax, ay, 2);
            cmline(bx, by, 2);
            continue;
        }
        const int np = outline(kind, xc, yc, r, px, py);
        cmpolygon(px, py, np);
    }
    sfillstyle(keep, 1);
}

namespace {

// The lines take half the current height and step down 1.5 such heights each. With h = 0.4 that
// gives lines at y, y−0.3 and y−0.6. Then h is set back.
void caption_lines(const std::string* lines, int nl, float x, float y) {
    float h = 0.0f;
    stextsize(h, 3);
    float hc = 0.5f * h;
    stextsize(hc, 1);
    for (int k = 0; k < nl; ++k) cmtext2(x, y - 1.5f * hc * static_cast<float>(k), lines[k]);
    stextsize(h, 1);
}

}  // namespace

void map_run_captions(float x, float y) {
    // Each run-info field is trimmed before it is joined into a line.
    auto t = [](const auto& f) { return std::string(f.trimmed()); };
    const Runinfocom& r = runinfocom;
    const std::string lines[3] = {"Main program: " + t(r.runmainnam) + " " + t(r.runmainver),
                                  "Subroutine: " + t(r.runsubnam) + " " + t(r.runsubver),
                                  "Run: " + t(r.rundate) + " " + t(r.runtime)};
    caption_lines(lines, 3, x, y);
}

void map_data_captions(std::string_view dataname, std::string_view typname, std::string_view file,
                       std::string_view title, int n, float x, float y) {
    const std::string lines[4] = {std::string(dataname) + " data type: " + std::string(typname),
                                  "File name: " + std::string(file), "Title: " + std::string(title),
                                  "Number of data: " + std::to_string(n)};
    caption_lines(lines, 4, x, y);
}

}  // namespace vok

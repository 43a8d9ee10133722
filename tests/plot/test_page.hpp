// A test page for the page device: every colour of the default table as a
// filled square, lines of several widths, a filled polygon, the nine text
// alignments, a rotated text, degree signs, a dot and dropped points; and a
// PNG reader to probe its pixels.
#pragma once

#include <cairo.h>  // only to read PNG files back

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "plot/device.hpp"

namespace vok::test {

// The default colour table, percentages of red, green and blue.
inline constexpr float kColours[13][3] = {{100, 100, 100}, {0, 0, 0},    {50, 0, 0},  {0, 50, 0},   {0, 0, 50},
                                          {0, 50, 50},     {50, 0, 50},  {50, 50, 0}, {80, 80, 80}, {70, 70, 70},
                                          {60, 60, 60},    {50, 50, 50}, {30, 30, 30}};

// The page of the "Fit Portrait A4" set-up, device pixels.
inline constexpr float kW = 786.0f, kH = 1112.0f;

struct Png {
    cairo_surface_t* s = nullptr;
    explicit Png(const std::string& path) { s = cairo_image_surface_create_from_png(path.c_str()); }
    ~Png() { cairo_surface_destroy(s); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s); }
    int height() const { return cairo_image_surface_get_height(s); }
    // Colour (0..255 each) at device point (x, y), y upward as the device takes it.
    std::array<int, 3> at_device(float x, float y) const {
        const int px = static_cast<int>(2.0f * x), py = static_cast<int>(2.0f * (kH - y));
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const auto* p = reinterpret_cast<const uint32_t*>(d + py * stride) + px;
        return {static_cast<int>((*p >> 16) & 0xff), static_cast<int>((*p >> 8) & 0xff), static_cast<int>(*p & 0xff)};
    }
    long non_white() const {
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        long n = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if ((reinterpret_cast<const uint32_t*>(d + y * stride)[x] & 0xffffff) != 0xffffff) ++n;
        return n;
    }
};

inline void rgb(Device& d, int c, bool fill) {
    const float r = kColours[c][0] / 100.0f, g = kColours[c][1] / 100.0f, b = kColours[c][2] / 100.0f;
    if (fill)
        d.set_fill_rgb(r, g, b);
    else
        d.set_stroke_rgb(r, g, b);
}

inline void rect(Device& d, float x, float y, float w, float h) {
    d.move(x, y);
    d.line(x + w, y);
    d.line(x + w, y + h);
    d.line(x, y + h);
    d.close_path();
}

// Anchors a text by one of the nine alignments (1..11 as the plot core
// codes them: left/centre/right times bottom/middle/top).
inline void aligned(Device& d, float x, float y, int k, const std::string& s, float size) {
    const float w = d.text_width(s, size);
    float dx = 0, dy = 0;
    if (k == 2 || k == 6 || k == 10) dx = w / 2;
    if (k == 3 || k == 7 || k == 11) dx = w;
    if (k >= 5 && k <= 8) dy = size / 1.6f;  // half the text height (size is 0.8 of it)
    if (k >= 9) dy = size / 0.8f;
    d.text(x - dx, y - dy, 0.0f, s);
}

// A test page: frame, lines of several widths, every colour as a filled
// square, aligned texts around crosses, a rotated text, a dot, and points
// that must be dropped.
inline void draw_test_page(Device& d) {
    d.set_line_width(2.0f);
    rgb(d, 1, false);
    rect(d, 10, 10, kW - 20, kH - 20);
    d.stroke();
    for (int i = 0; i < 13; ++i) {
        rgb(d, i, true);
        rgb(d, 1, false);
        d.set_line_width(1.0f);
        rect(d, 40.0f + 55.0f * static_cast<float>(i), 900, 45, 45);
        d.fill();
        d.stroke();
        rgb(d, 1, true);
        d.set_font("Geneva", 12);
        aligned(d, 62.5f + 55.0f * static_cast<float>(i), 890, 10, std::to_string(i), 12);
    }
    for (int i = 1; i <= 6; ++i) {
        rgb(d, i, false);
        d.set_line_width(static_cast<float>(i));
        d.move(60, 820.0f - 20.0f * static_cast<float>(i));
        d.line(720, 820.0f - 20.0f * static_cast<float>(i));
        d.stroke();
    }
    // A big filled polygon, the probe of the fill colour.
    rgb(d, 4, true);
    rgb(d, 1, false);
    d.set_line_width(2.0f);
    d.move(100, 300);
    d.line(300, 300);
    d.line(300, 500);
    d.line(100, 500);
    d.close_path();
    d.fill();
    d.stroke();
    // Aligned texts on a 3 x 3 grid of anchors.
    const int codes[9] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
    d.set_font("Geneva", 16);
    for (int i = 0; i < 9; ++i) {
        const float x = 470.0f + 130.0f * static_cast<float>(i % 3) - 130.0f;
        const float y = 330.0f + 70.0f * static_cast<float>(i / 3);
        rgb(d, 2, false);
        d.set_line_width(1.0f);
        d.move(x - 6, y);
        d.line(x + 6, y);
        d.move(x, y - 6);
        d.line(x, y + 6);
        d.stroke();
        rgb(d, 1, true);
        aligned(d, x, y, codes[i], "Ag " + std::to_string(codes[i]), 16);
    }
    d.text(100, 200, 0.0f,
           "Strike N30\xb0"
           "E, dip 45\xc2\xb0");  // Latin-1 and UTF-8 degree signs
    d.text(600, 200, 30.0f, "rotated 30");
    // A zero-length segment: a dot of the line width.
    rgb(d, 1, false);
    d.set_line_width(8.0f);
    d.move(700, 300);
    d.line(700, 300);
    d.stroke();
    // Points that cannot be drawn are dropped; the path goes on.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    d.set_line_width(1.0f);
    d.move(nan, 100);
    d.line(1.0e30f, 100);
    d.line(500, 100);
    d.line(700, 100);
    d.stroke();
}

}  // namespace vok::test

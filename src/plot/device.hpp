// The page device: the one interface through which the plot core draws.
//
// Coordinates are device units (pixels of the page set-up), x to the right
// and y upward from the lower left corner of the page.  Only the plot core
// calls a device; drawing routines go through the core's transforms.
#pragma once

#include <string>
#include <string_view>

namespace vok {

class Device {
  public:
    virtual ~Device() = default;
    // Opens the output named by stem (no extension) for pages of w x h device
    // units; false: no file was created.
    virtual bool open(const std::string& stem, float w, float h) = 0;
    virtual void begin_page() = 0;
    virtual bool end_page() = 0;  // false: the page was not written
    virtual bool close() = 0;     // false: a file was not completed
    virtual void move(float x, float y) = 0;
    virtual void line(float x, float y) = 0;
    virtual void close_path() = 0;
    virtual void stroke() = 0;
    virtual void fill() = 0;
    virtual void set_stroke_rgb(float r, float g, float b) = 0;
    virtual void set_fill_rgb(float r, float g, float b) = 0;
    virtual void set_line_width(float w) = 0;
    virtual void set_font(std::string_view name, float size) = 0;
    virtual void text(float x, float y, float angle_deg, std::string_view s) = 0;
    // Advance width of s in the font set last, at that size, in device units.
    // The default estimate (0.6 of the size per character) serves devices
    // that cannot measure text.
    virtual float text_width(std::string_view s, float size) { return 0.6f * size * static_cast<float>(s.size()); }
    // Anti-aliasing of later lines, fills and texts (on after open).
    virtual void set_antialias(bool on) { (void)on; }
};

}  // namespace vok

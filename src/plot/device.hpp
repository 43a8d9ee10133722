// The page device: the one interface through which the plot core draws.
//
// Coordinates are device units (pixels of the page set-up), x to the right
// and y upward from the lower left corner of the page.  Only the plot core
// calls a device; drawing routines go through the core's transforms.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vok {

class Device {
  public:
    // Receives one line per file written (error false) and per failure
    // (error true), as they happen.
    using Report = std::function<void(bool error, const std::string& line)>;

    virtual ~Device() = default;
    // Where the device tells of its files and failures; a device without a
    // report tells nothing.
    void set_report(Report sink) { report_ = std::move(sink); }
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
    // Raster layer of the page: while on, later lines, fills and texts go
    // into one image of the page at the page's resolution, laid over the
    // page's other content when the page ends, so that a cloud of millions of
    // marks costs one image instead of a shape each.  Devices without a
    // raster layer draw as before.
    virtual void set_raster_layer(bool on) { (void)on; }
    // Title of the document the device writes (the plot window's name);
    // a device whose output has no title ignores it.
    virtual void set_title(std::string_view title) { (void)title; }

  protected:
    void report(bool error, const std::string& line) const {
        if (report_) report_(error, line);
    }

  private:
    Report report_;
};

// Makes the device of a plot opening.
using DeviceMaker = std::function<std::unique_ptr<Device>()>;

}  // namespace vok

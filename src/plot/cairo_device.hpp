// The page device that writes real files: one PDF per opening, one page per
// erase, and a PNG of every page.
//
// Device units are the pixels of the page set-up; the PDF page is w x h
// points (one device unit per point) and the PNG is rendered at twice that
// resolution so that thin lines and small texts stay legible.  Files are
// named from the stem given to open: "<stem>.pdf" and "<stem>_p01.png",
// "<stem>_p02.png" ...  A page is written when it ends (end_page, close);
// a page on which nothing was drawn is dropped, unless the file would
// otherwise hold no page at all.
//
// Texts are converted to valid UTF-8 (bytes that are not UTF-8 are read as
// Latin-1, so a single-byte degree sign shows as a degree sign); a
// zero-length segment draws a dot of the line width; points with a
// coordinate that is not finite or beyond +-1e5 device units are dropped
// (the path goes on from the next good point).  An open path is stroked
// before a colour, width or font change, a text, and the end of a page.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "plot/device.hpp"

namespace vok {

class CairoDevice final : public Device {
  public:
    // Every file written and every failure goes to sink (set_report).
    explicit CairoDevice(Report sink = {});
    ~CairoDevice() override;  // closes an open output, pages kept
    CairoDevice(const CairoDevice&) = delete;
    CairoDevice& operator=(const CairoDevice&) = delete;

    bool open(const std::string& stem, float w, float h) override;
    void begin_page() override;
    bool end_page() override;
    bool close() override;
    void move(float x, float y) override;
    void line(float x, float y) override;
    void close_path() override;
    void stroke() override;
    void fill() override;
    void set_stroke_rgb(float r, float g, float b) override;
    void set_fill_rgb(float r, float g, float b) override;
    void set_line_width(float w) override;
    void set_font(std::string_view name, float size) override;
    void text(float x, float y, float angle_deg, std::string_view s) override;
    float text_width(std::string_view s, float size) override;
    void set_antialias(bool on) override;
    // The raster layer: an image of the page at the PNG's resolution (twice
    // the device units), transparent where nothing was drawn into it, laid
    // over the page when the page ends (in the PDF as one embedded image).
    void set_raster_layer(bool on) override;

    // Pages written to the current (or last) output.
    int pages_written() const;
    // Title of the open PDF (its document information): the plot window's name.
    void set_title(std::string_view title) override;

  private:
    struct State;
    std::unique_ptr<State> st_;
};

// s as valid UTF-8: valid sequences are kept, every other byte is read as a
// Latin-1 character, control characters become blanks.
std::string to_utf8(std::string_view s);

}  // namespace vok

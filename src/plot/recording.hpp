// A page device that records every call as one line of text, for tests and
// for runs that must be checked without a picture:
//
//     move 3.50 12.25
//     text 2.00 1.00 0.0 'N'
//     end_page 1
//
// Coordinates and sizes have two decimals, colours three, angles one.  The
// trace is kept in memory; a device made with to_file also writes it to
// <stem>.trace when it is closed.  The close reports <stem>.trace, the file
// of the trace, as written (or the failure to write it); a title is not
// recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/device.hpp"

namespace vok {

class RecordingDevice : public Device {
  public:
    explicit RecordingDevice(bool to_file = false) : to_file_(to_file) {}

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

    // The lines recorded so far.
    const std::vector<std::string>& lines() const { return lines_; }
    // The trace as one text, a line end after each line.
    std::string trace() const;
    // Forgets the lines recorded so far.
    void clear() { lines_.clear(); }

  private:
    void rec(std::string s) { lines_.push_back(std::move(s)); }
    bool to_file_;
    std::string stem_;
    int pages_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace vok

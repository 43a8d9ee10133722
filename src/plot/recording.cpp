/*
 * Turns each drawing call into one text line appended to lines_ through rec, with numbers
 * formatted by num and point pairs by xy. open resets the page count that end_page numbers, and
 * close writes the whole trace to the stem's .trace file when the device was made with to_file,
 * then reports the outcome.
 */
#include "plot/recording.hpp"

#include <fstream>

#include "console/fmt.hpp"

namespace vok {

namespace {

// x with d decimals in as many characters as it needs ("-0.00" is "0.00").
std::string num(float x, int d) {
    std::string s = fmt_f(static_cast<double>(x), 1, d, Ovf::widen);
    // Only strings made entirely of minus signs, zeros and points lose their leading minus, so a
    // value that prints as zero has a single spelling.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    return s;
}

std::string xy(float x, float y) {
    return num(x, 2) + " " + num(y, 2);
}

}  // namespace

bool RecordingDevice::open(const std::string& stem, float w, float h) {
    stem_ = stem;
    pages_ = 0;
    rec("open " + stem + " " + xy(w, h));
    return true;
}

void RecordingDevice::begin_page() {
    rec("begin_page");
}

bool RecordingDevice::end_page() {
    // Pre-increment, so the first page is recorded as end_page 1.
    rec("end_page " + std::to_string(++pages_));
    return true;
}

bool RecordingDevice::close() {
    rec("close");
    bool ok = true;
    if (to_file_) {
        std::ofstream f(stem_ + ".trace");
        f << trace();
        f.close();
        // The stream state after close covers a failed open as well as a failed write.
        ok = static_cast<bool>(f);
    }
    // Without to_file nothing is written, ok stays true and the success report is still made.
    if (ok)
        report(false, stem_ + ".trace");
    else
        report(true, "Could not write " + stem_ + ".trace");
    return ok;
}

void RecordingDevice::move(float x, float y) {
    rec("move " + xy(x, y));
}
void RecordingDevice::line(float x, float y) {
    rec("line " + xy(x, y));
}
void RecordingDevice::close_path() {
    rec("close_path");
}
void RecordingDevice::stroke() {
    rec("stroke");
}
void RecordingDevice::fill() {
    rec("fill");
}

void RecordingDevice::set_stroke_rgb(float r, float g, float b) {
    rec("stroke_rgb " + num(r, 3) + " " + num(g, 3) + " " + num(b, 3));
}
void RecordingDevice::set_fill_rgb(float r, float g, float b) {
    rec("fill_rgb " + num(r, 3) + " " + num(g, 3) + " " + num(b, 3));
}
void RecordingDevice::set_line_width(float w) {
    rec("line_width " + num(w, 2));
}
void RecordingDevice::set_font(std::string_view name, float size) {
    rec("font " + std::string(name) + " " + num(size, 2));
}
void RecordingDevice::text(float x, float y, float angle_deg, std::string_view s) {
    rec("text " + xy(x, y) + " " + num(angle_deg, 1) + " '" + std::string(s) + "'");
}

std::string RecordingDevice::trace() const {
    std::string t;
    for (const auto& l : lines_) t += l + "\n";
    return t;
}

}  // namespace vok

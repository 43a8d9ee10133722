/*
 * Holds the shared plot-state blocks and the settings routines that read or store them by mode: 2
 * and 3 hand the stored values back, and 3 stops there; 4 and up put back defaults; other modes
 * store the caller's values. sus2cm1 and sus2cm3 write into the current subplot chosen by
 * ssubplot, so ssubplot must come first. RecordingDevice keeps one text line per drawing call
 * while it is open and writes them all to its file on close.
 */
#include "plot/interim.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "plot/lifecycle.hpp"

namespace vok {

Windevsize windevsize;
View view;
Plt1blk plt1blk;

namespace {
// Subplot numbers run 1..kMaxSubplots (35).
bool valid_subplot(int k) { return k >= 1 && k <= kMaxSubplots; }
}  // namespace

void scolortable(int) {}

void ssubplot(int& isub, int mode) {
    if (mode == 2 || mode == 3) {
        isub = plt1blk.isubcur;
        return;
    }
    // Modes 4..7 reset to subplot 1; an invalid number, such as 40 in mode 0, also makes 1
    // current.
    if (mode >= 4 && mode <= 7) isub = 1;
    plt1blk.isubcur = valid_subplot(isub) ? isub : 1;
}

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int mode) {
    const int k = plt1blk.isubcur;
    // Mode 2 falls through and writes back what it just read, so the set-up stays as it was.
    if (mode == 2 || mode == 3) {
        xcm0 = plt1blk.us0tocm(1, k);
        ycm0 = plt1blk.us0tocm(2, k);
        xx = plt1blk.ustocm(1, 1, k);
        xy = plt1blk.ustocm(1, 2, k);
        yx = plt1blk.ustocm(2, 1, k);
        yy = plt1blk.ustocm(2, 2, k);
        if (mode == 3) return;
    }
    // Defaults: origin at (10, 10) cm, one cm per user unit, no shear.
    if (mode >= 4 && mode <= 7) {
        xcm0 = ycm0 = 10.0f;
        xx = yy = 1.0f;
        xy = yx = 0.0f;
    }
    // Modes 6 and 7 copy the set-up into all 35 subplots; other modes touch only the current one.
    const int first = mode == 6 || mode == 7 ? 1 : k;
    const int last = mode == 6 || mode == 7 ? kMaxSubplots : k;
    for (int j = first; j <= last; ++j) {
        plt1blk.us0tocm(1, j) = xcm0;
        plt1blk.us0tocm(2, j) = ycm0;
        plt1blk.ustocm(1, 1, j) = xx;
        plt1blk.ustocm(1, 2, j) = xy;
        plt1blk.ustocm(2, 1, j) = yx;
        plt1blk.ustocm(2, 2, j) = yy;
    }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& isoxy, int mode) {
    const int k = plt1blk.isubcur;
    if (mode == 2 || mode == 3) {
        xcm0 = plt1blk.usmintocm(1, k);
        ycm0 = plt1blk.usmintocm(2, k);
        xlcm = plt1blk.cmaxlength(1, k);
        ylcm = plt1blk.cmaxlength(2, k);
        xumin = plt1blk.usextr(1, k);
        xumax = plt1blk.usextr(2, k);
        yumin = plt1blk.usextr(3, k);
        yumax = plt1blk.usextr(4, k);
        isoxy = plt1blk.isoxy(k);
        if (mode == 3) return;
    }
    // There is no defaults branch here: modes 4 and up store whatever the caller passed.
    plt1blk.usmintocm(1, k) = xcm0;
    plt1blk.usmintocm(2, k) = ycm0;
    plt1blk.cmaxlength(1, k) = xlcm;
    plt1blk.cmaxlength(2, k) = ylcm;
    plt1blk.usextr(1, k) = xumin;
    plt1blk.usextr(2, k) = xumax;
    plt1blk.usextr(3, k) = yumin;
    plt1blk.usextr(4, k) = yumax;
    plt1blk.isoxy(k) = isoxy;
    // Equal extremes give a scale of 1 instead of a division by zero. Example: xcm0 3.5, xlcm 6
    // and x from 0 to 3 give 2 cm per unit and origin 3.5, so x = 3 lands at 9.5 cm, the box's
    // right edge.
    const float sx = xumax != xumin ? xlcm / (xumax - xumin) : 1.0f;
    const float sy = yumax != yumin ? ylcm / (yumax - yumin) : 1.0f;
    plt1blk.ustocm(1, 1, k) = sx;
    plt1blk.ustocm(1, 2, k) = 0.0f;
    plt1blk.ustocm(2, 1, k) = 0.0f;
    plt1blk.ustocm(2, 2, k) = sy;
    // The origin is chosen so that xumin maps to xcm0 and yumin to ycm0.
    plt1blk.us0tocm(1, k) = xcm0 - sx * xumin;
    plt1blk.us0tocm(2, k) = ycm0 - sy * yumin;
}

void sus2de() {}

void splotparam2(int mode) {
    if (mode >= 4 && mode <= 9) plot_reinit(mode);
}

void slinewidth(float& w, int mode) {
    // Modes 4 and up put back the default; lower modes leave the caller's value as it is, and the
    // settings below do the same.
    if (mode >= 4) w = 0.02f;
}
void slinestyle(int&, int) {}
void slinecolor(int& c, int mode) {
    if (mode >= 4) c = 1;
}
void stextsize(float& h, int mode) {
    if (mode >= 4) h = 0.5f;
}
void stextfont(int& f, int mode) {
    if (mode >= 4) f = 1;
}
void stextangle(float& a, int mode) {
    if (mode >= 4) a = 0.0f;
}
void stextalign(int& j, int mode) {
    if (mode >= 4) j = -1;
}
void stextcolor(int& c, int mode) {
    if (mode >= 4) c = 1;
}
void sfillstyle(int& s, int mode) {
    if (mode >= 4) s = 1;
}
void sfillcolor(int& c, int mode) {
    if (mode >= 4) c = 8;
}
void ssymbolsize(float& s, int mode) {
    if (mode >= 4) s = 0.4f;
}
void ssymboltype(int& t, int mode) {
    if (mode >= 4) t = 1;
}

// ---- recording device ------------------------------------------------------

namespace {
// Two decimals; 48 characters hold any float in this format.
std::string f2(float v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(v));
    return b;
}
}  // namespace

void RecordingDevice::rec(const std::string& line) {
    // Calls before open or after close are dropped.
    if (open_) lines_.push_back(line);
}

bool RecordingDevice::open(const std::string& stem, float w, float h) {
    path_ = stem + ".trace";
    // Opening the file for writing tests whether it can be created; on failure the device's state
    // is left as it was. The probe leaves the file empty until close writes it.
    std::ofstream probe(path_);
    if (!probe) return false;
    lines_.clear();
    open_ = true;
    page_ = 0;
    rec("open " + f2(w) + " " + f2(h));
    return true;
}
// Page numbers count from 1 after each open; end_page repeats the number of the page begun last.
void RecordingDevice::begin_page() { rec("begin_page " + std::to_string(++page_)); }
bool RecordingDevice::end_page() {
    rec("end_page " + std::to_string(page_));
    return true;
}
bool RecordingDevice::close() {
    // A second close, or a close without an open, returns true and writes nothing.
    if (!open_) return true;
    rec("close");
    open_ = false;
    // All lines are written here at once, replacing the file's contents.
    std::ofstream out(path_);
    for (const auto& l : lines_) out << l << '\n';
    out.flush();
    // False when opening or writing the file failed.
    return static_cast<bool>(out);
}
void RecordingDevice::move(float x, float y) { rec("move " + f2(x) + " " + f2(y)); }
void RecordingDevice::line(float x, float y) { rec("line " + f2(x) + " " + f2(y)); }
void RecordingDevice::close_path() { rec("close_path"); }
void RecordingDevice::stroke() { rec("stroke"); }
void RecordingDevice::fill() { rec("fill"); }
void RecordingDevice::set_stroke_rgb(float r, float g, float b) {
    rec("stroke_rgb " + f2(r) + " " + f2(g) + " " + f2(b));
}
void RecordingDevice::set_fill_rgb(float r, float g, float b) { rec("fill_rgb " + f2(r) + " " + f2(g) + " " + f2(b)); }
void RecordingDevice::set_line_width(float w) { rec("line_width " + f2(w)); }
void RecordingDevice::set_font(std::string_view name, float size) {
    rec("font '" + std::string(name) + "' " + f2(size));
}
void RecordingDevice::text(float x, float y, float angle_deg, std::string_view s) {
    char b[16];
    // The angle is written with one decimal.
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(angle_deg));
    rec("text " + f2(x) + " " + f2(y) + " " + b + " '" + std::string(s) + "'");
}
void RecordingDevice::set_antialias(bool on) { rec(std::string("antialias ") + (on ? "1" : "0")); }

}  // namespace vok

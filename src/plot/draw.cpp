/*
 * Draws lines, polygons, texts and pen paths on the current device, converting user or centimetre
 * coordinates to device units first. Every drawing routine calls endpath before it starts, so a
 * pen path built by deplot is stroked before anything else reaches the device; view.pathpending is
 * the state they share. Long user or cm lists pass through the device buffer pltbuff1 in slices.
 * Colours come from plt2blk only in a colour plot.
 */
#include "plot/draw.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "plot/blocks.hpp"
#include "plot/device.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kDeplot{"deplot.qz  ", " 1.0", "12-12-2026"};
constexpr RoutineId kBuffer2{"buffer2    ", " 1.0", "12-12-2026"};
// Texts longer than this are cut to their first 199 characters, after any trimming of blanks.
constexpr int kMaxText = 199;  // characters of one text drawn

using Conv = void (*)(float*, float*, const float*, const float*, int);

// Valid table indices are 0..kMaxColor; any other index leaves the device colour as it is.
bool colour_ok(int c) {
    return c >= 0 && c <= kMaxColor;
}

// Scales the table's per-cent components to 0..1, so 50 % red becomes 0.5; in a black-and-white
// plot it does nothing.
void stroke_colour(Device& d, int c) {
    if (plt2blk.icolorplot != 1 || !colour_ok(c)) return;
    d.set_stroke_rgb(plt2blk.red(c) / 100.0f, plt2blk.green(c) / 100.0f, plt2blk.blue(c) / 100.0f);
}
void fill_colour(Device& d, int c) {
    if (plt2blk.icolorplot != 1 || !colour_ok(c)) return;
    d.set_fill_rgb(plt2blk.red(c) / 100.0f, plt2blk.green(c) / 100.0f, plt2blk.blue(c) / 100.0f);
}

// The path through points 1..n (a single point: a segment of zero length).
void path(Device& d, const float* x, const float* y, int n) {
    d.move(x[0], y[0]);
    // A single point still gets a segment back to itself, so the stroke leaves a mark.
    if (n == 1) d.line(x[0], y[0]);
    for (int i = 1; i < n; ++i) d.line(x[i], y[i]);
}

// The path through a whole list in another unit, converted slice by slice
// into the device buffer: one path however long the list.
void path_sliced(Device& d, const float* x, const float* y, int n, Conv conv) {
    // The slices share the global device buffer, so each converted slice is drawn before the next
    // one overwrites it.
    float* xb = pltbuff1.xdevbuff.ptr();
    float* yb = pltbuff1.ydevbuff.ptr();
    bool first = true;
    // Unlike line_sliced, these slices do not overlap. With n = 1200 and 501-point slices, points
    // 1..501, 502..1002 and 1003..1200 are converted in turn, and only the very first point is a
    // move.
    for (int is = 0; is < n; is += kPltBuff) {
        const int m = std::min(kPltBuff, n - is);
        conv(xb, yb, x + is, y + is, m);
        for (int i = 0; i < m; ++i) {
            if (first)
                d.move(xb[i], yb[i]);
            else
                d.line(xb[i], yb[i]);
            first = false;
        }
    }
    // xb[0] still holds the one converted point here.
    if (n == 1) d.line(xb[0], yb[0]);
}

// Polyline in slices of the device buffer, each slice one path.
void line_sliced(const float* x, const float* y, int n, Conv conv) {
    if (n < 1) return;
    // is is a 1-based point index that buffer2 advances to the last point copied, so consecutive
    // slices share that point. With n = 1000 and 501-point slices: points 1..501, then 501..1000,
    // then is = 1000 ends the loop.
    int is = 1;
    while (true) {
        int nout = 0;
        buffer2(pltbuff1.xdevbuff.ptr(), pltbuff1.ydevbuff.ptr(), kPltBuff, nout, x, y, n, is);
        // Converts in place: the buffer is both input and output.
        conv(pltbuff1.xdevbuff.ptr(), pltbuff1.ydevbuff.ptr(), pltbuff1.xdevbuff.ptr(), pltbuff1.ydevbuff.ptr(), nout);
        deline(pltbuff1.xdevbuff.ptr(), pltbuff1.ydevbuff.ptr(), nout);
        if (n <= is) break;
    }
}

// Polygon of any length: fill, then outline, each as one path.
void polygon_any(const float* x, const float* y, int n, Conv conv) {
    if (n < 1) return;
    endpath();
    Device* d = view.device;
    if (!d) return;
    // The stroke colour is set before the fill so that the outline uses the line colour; the fill
    // colour is set only when a fill is drawn.
    stroke_colour(*d, plt2blk.ilinecolor);
    if (plt2blk.ifillstyle != 0) {
        fill_colour(*d, plt2blk.ifillcolor);
        path_sliced(*d, x, y, n, conv);
        d->close_path();
        d->fill();
    }
    // The outline is traced again as a fresh path after the fill.
    path_sliced(*d, x, y, n, conv);
    d->close_path();
    d->stroke();
}

void identity_conv(float* xo, float* yo, const float* xi, const float* yi, int n) {
    std::copy(xi, xi + n, xo);
    std::copy(yi, yi + n, yo);
}

}  // namespace

// ---- device pixels -------------------------------------------------------------

void endpath() {
    // The flag is cleared even without a device, so the next deplot starts a new path.
    if (view.pathpending != 1) return;
    if (view.device) view.device->stroke();
    view.pathpending = 0;
}

void deraster(bool on) {
    // The pending path is stroked before switching, so it lands on the layer that was active when
    // it was drawn.
    endpath();
    if (view.device) view.device->set_raster_layer(on);
}

void deline(const float* x, const float* y, int n) {
    if (n < 1) return;
    // Ending the pen path first keeps its segments out of this path.
    endpath();
    Device* d = view.device;
    if (!d) return;
    stroke_colour(*d, plt2blk.ilinecolor);
    path(*d, x, y, n);
    d->stroke();
}

void depolygon(const float* x, const float* y, int n) {
    polygon_any(x, y, n, identity_conv);
}

void deplot(float x, float y, int ipen) {
    if (ipen != 0 && ipen != 1) {
        warning_box(kDeplot, {Ln().j(" deplot called with ipen =").i(ipen, 6).s, " => NO ACTION"});
        return;
    }
    if (ipen == 1 && view.pathpending != 1)
        warning_box(kDeplot, {" Path begins with Draw instead of Move", " => Start new path at current point"});
    // Example: ipen 1 with no pending path warns, moves to (x, y) and then draws a zero-length
    // segment there.
    if (ipen == 0 || view.pathpending != 1) {
        endpath();
        view.pathpending = 1;
        if (view.device) {
            stroke_colour(*view.device, plt2blk.ilinecolor);
            view.device->move(x, y);
        }
    }
    if (ipen == 1 && view.device) view.device->line(x, y);
}

void detext2(float x, float y, std::string_view text) {
    endpath();
    Device* d = view.device;
    if (!d) return;
    // Both stroke and fill take the text colour, so the text shows in it whichever of the two the
    // device uses.
    stroke_colour(*d, plt2blk.itextcolor);
    fill_colour(*d, plt2blk.itextcolor);
    std::string_view s = text;
    // textlen gives the 1-based positions i1 and i2 of the part to keep; i2 < i1, as for an
    // all-blank text, leaves an empty string.
    if (plt2blk.justif < 0) {
        int i1 = 0, i2 = 0;
        textlen(i1, i2, s);
        s = i2 >= i1 ? s.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1))
                     : s.substr(0, 0);
    }
    s = s.substr(0, std::min<std::size_t>(s.size(), kMaxText));
    // The offsets shift the text's lower left start away from the anchor. Example: justif -6
    // shifts it left by half the measured width and down by half the text height in pixels
    // (txtheight cm times cmtodescale).
    const int k = std::abs(plt2blk.justif);
    float dx = 0.0f, dy = 0.0f;
    if (k == 2 || k == 6 || k == 10) dx = 0.5f * d->text_width(s, view.fontsize);
    if (k == 3 || k == 7 || k == 11) dx = d->text_width(s, view.fontsize);
    const float h = plt2blk.txtheight * plt1blk.cmtodescale;
    if (k >= 5 && k <= 8) dy = 0.5f * h;
    if (k >= 9 && k <= 11) dy = h;
    d->text(x - dx, y - dy, 0.0f, s);
}

float cmtextwidth(std::string_view text) {
    const float de = view.device ? view.device->text_width(text, view.fontsize)
                                 : 0.6f * view.fontsize * static_cast<float>(text.size());
    // Device width divided by pixels per cm; a zero scale gives 0 instead of dividing by zero.
    // Example with no device: font 14 and 5 characters give 42 pixels, about 1.19 cm at 35.43
    // pixels per cm.
    return plt1blk.cmtodescale > 0.0f ? de / plt1blk.cmtodescale : 0.0f;
}

void intslinewidth(float w) {
    endpath();
    // Widths below one pixel, including zero or negative ones, become 1.
    view.linewidth_de = std::max(1.0f, w);
    if (view.device) view.device->set_line_width(view.linewidth_de);
}

void intstextsize(float h) {
    endpath();
    // 28.346457 is 72 points per inch over 2.54 cm; scale is the page's pixels per cm relative to
    // 100 %. Example: h = 0.5 cm at 100 % gives about 14.17. A zero pixpercm100 makes the size 0.
    const float scale = windevsize.pixpercm100 != 0.0f ? plt1blk.cmtodescale / windevsize.pixpercm100 : 0.0f;
    view.fontsize = 28.346457f * h * scale;
    if (view.device) view.device->set_font("Geneva", view.fontsize);
}

// ---- user units and centimetres --------------------------------------------------

void buffer2(float* xbuf, float* ybuf, int nbuf, int& nout, const float* x, const float* y, int nx, int& is) {
    // is is 1-based; nx < is is the only error, and it leaves nout and is untouched.
    if (nx < is) {
        error_box(kBuffer2, {Ln().j("is = ").i(is, 1).j(" > nx =").i(nx, 1).s, "attempt to read past array"});
        return;
    }
    // Example: nbuf 501, is 501 and nx 1000 give iend 1001, cut to 1000; nout becomes 500 and is
    // becomes 1000.
    int iend = is + nbuf - 1;
    nout = nbuf;
    if (nx < iend) {
        iend = nx;
        nout = nx - is + 1;
    }
    for (int k = 0; k < nout; ++k) {
        xbuf[k] = x[is - 1 + k];
        ybuf[k] = y[is - 1 + k];
    }
    is = iend;
}

void usline(const float* x, const float* y, int n) {
    // The cast picks the overload of us2de that matches Conv; ustext2 uses the scalar form.
    line_sliced(x, y, n, static_cast<Conv>(us2de));
}
void cmline(const float* x, const float* y, int n) {
    line_sliced(x, y, n, static_cast<Conv>(cm2de));
}
void uspolygon(const float* x, const float* y, int n) {
    polygon_any(x, y, n, static_cast<Conv>(us2de));
}
void cmpolygon(const float* x, const float* y, int n) {
    polygon_any(x, y, n, static_cast<Conv>(cm2de));
}

void cmerase(float x1, float y1, float x2, float y2) {
    const float xc[4] = {x1, x2, x2, x1}, yc[4] = {y1, y1, y2, y2};
    float xd[4], yd[4];
    cm2de(xd, yd, xc, yc, 4);
    deerase(xd, yd, 4);
}

void deerase(const float* x, const float* y, int n) {
    endpath();
    Device* d = view.device;
    if (!d || n < 1) return;
    // White is set directly, not from the table, so erasing works in black-and-white plots too.
    d->set_fill_rgb(1.0f, 1.0f, 1.0f);
    path(*d, x, y, n);
    d->close_path();
    d->fill();
    // A black-and-white plot never sets the device's colours: give back its black.
    if (plt2blk.icolorplot == 1)
        fill_colour(*d, plt2blk.ifillcolor);
    else
        d->set_fill_rgb(0.0f, 0.0f, 0.0f);
}

void ustext2(float x, float y, std::string_view text) {
    float xd = 0.0f, yd = 0.0f;
    // Only the anchor is converted; the alignment offsets are applied afterwards in device units.
    us2de(xd, yd, x, y);
    detext2(xd, yd, text);
}
void cmtext2(float x, float y, std::string_view text) {
    float xd = 0.0f, yd = 0.0f;
    cm2de(xd, yd, x, y);
    detext2(xd, yd, text);
}

void usplot(float x, float y, int ipen) {
    float xd = 0.0f, yd = 0.0f;
    us2de(xd, yd, x, y);
    deplot(xd, yd, ipen);
}

}  // namespace vok

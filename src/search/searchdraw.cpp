// The drawing side of the random search and of the optimisation.
//
// Random search, live page (start-up subplot layout): the fault stereonet at
// the top left (subplot 3), the S1, S2, S3 stereonets down the right side
// (subplots 6, 5, 4), the r0 histogram at the middle left (8) and the misfit
// histogram at the bottom left (7).  Frames are drawn once at the start of a
// run; every batch adds its axes as symbols that go straight to the page
// device (nothing here keeps them), the histogram values are redrawn every
// nhstep tensors, and the pending path is flushed once per batch.  A long
// search draws its clouds and redraws into the page's raster layer.
//
// Optimisation: the captions on subplot 16, the fault stereonet (3), the S1,
// S2, S3 stereonets (isub: 6, 2, 5) and box 1 in subplot 13 with the misfit
// against the scanned parameter.
#include "search/searchdraw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "console/blocks.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "histo/blocks.hpp"
#include "histo/draw.hpp"
#include "histo/fill.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "math/angles.hpp"
#include "misfit/fsinv.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/captions.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/lifecycle.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "search/blocks.hpp"
#include "search/optim.hpp"
#include "stereo/blocks.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"
#include "stereo/symbols.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

// The histogram settings of the random search (item 12).
void histogram_menu() {
    int level = 1;
    shstall(level, 2);
}

void select(int isub) {
    int s = isub;
    ssubplot(s, 1);
}

void set_label(int index, std::string_view text) {
    std::string t(text);
    int on = 1, i = index;
    srepstereolabel1(t, on, i, 1);
}

// The fault-slip data set as fault planes with their slips on the
// stereonet of subplot isub: plane p's strike, dip and rake, the first
// fault symbol pair, the ids as numbers when ids, the set's title and file
// name as the two title lines.
void fault_net(int isub, int p, bool ids) {
    const Fsblk1& b = fsblk1;
    if (!b.ivazi.valid(p)) return;
    const int jazi = fs_col(b.ivazi(p), 1), jdip = fs_col(b.ivdip(p), 1), jrak = fs_col(b.ivrak(p), 1),
              jid = fs_col(b.ividfs, 2);
    if (jazi == 0 || jdip == 0 || jrak == 0 || jid == 0) return;
    int kind = 1;
    const int isymb[2] = {b.isymbfs(1), b.isymbfs(2)};
    spfsadri(kind, isub, isymb, ids ? 1 : 0, b.rfs.col(jazi), b.rfs.col(jdip), b.rfs.col(jrak), b.ifs.col(jid), b.nfs,
             fsblk2.titlefs.view(), fsblk2.filefs);
}

// Gives the current subplot the user window [x1, x2] x [y1, y2] in its box.
void rescale(float x1, float x2, float y1, float y2) {
    float xc0 = 0, yc0 = 0, xl = 0, yl = 0, a = 0, bb = 0, c = 0, d = 0;
    int iso = 0;
    sus2cm3(xc0, yc0, xl, yl, a, bb, c, d, iso, 3);
    iso = 0;
    sus2cm3(xc0, yc0, xl, yl, x1, x2, y1, y2, iso, 1);
}

// The current subplot's window set to the extent of histogram nb, and its frame.
void frame_of(int nb) {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int h = nb;
    if (!ghstsize(x1, x2, y1, y2, h)) return;
    rescale(x1, x2, y1, y2);
    hstfrmplt(nb);
}

// Frame of histogram nb in subplot isub, its y range estimated for ntry values.
void histogram_frame(int isub, int nb, int ntry, float coef) {
    select(isub);
    float ymin = 0.0f, ymax = 0.0f;
    int h = nb;
    shstyextest(ymin, ymax, ntry, coef, h, 3);
    frame_of(nb);
}

// Largest bin count of histogram nb.
int largest_count(int nb) {
    const Blkhst8& t = blkhst8;
    const int n = t.nbinhst0.at(t.ixhst0.at(nb));
    const int* c = t.nycthst0.col(nb);
    return n >= 1 ? *std::max_element(c, c + n) : 0;
}

// Box of the current subplot in cm: lower left corner and sizes.
struct CmBox {
    float x = 0, y = 0, w = 0, h = 0;
};
CmBox subplot_box() {
    CmBox b;
    float a = 0, bb = 0, c = 0, d = 0;
    int iso = 0;
    sus2cm3(b.x, b.y, b.w, b.h, a, bb, c, d, iso, 3);
    return b;
}

// The inside of the current subplot's box, a line width clear of the
// frame's sides, in cm: where a histogram redraw erases the one before (the
// frame stays).  False when the box is too small to have one.
struct CmRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool inside_rect(CmRect& r) {
    float lw = 0.0f;
    slinewidth(lw, 3);
    const CmBox b = subplot_box();
    const float m = std::max(lw, 0.0f) + 0.01f;
    if (b.w <= 2 * m || b.h <= 2 * m) return false;
    r = {b.x + m, b.y + m, b.x + b.w - m, b.y + b.h - m};
    return true;
}

// ---- redraws that the next erase hides ------------------------------------------
//
// The page is a file: a histogram redraw that the next redraw erases only
// shows where that erase does not reach.  So each redraw is held back until
// the next one (or the end of the run): then what the next erase covers
// goes, and the rest reaches the page as it would have, call for call.
//
// An erase covers the pixels inside its rectangle fully and those its sides
// cross in part.  Of a held-back erase only the strips along its sides are
// drawn (each a rectangle with the erase's own side, its inner side on whole
// device units, so that a pixel cut by the erase's side is painted once, as
// the whole erase would paint it).  Of a held-back outline only the segments
// that come within a line width and a device unit of that side are drawn,
// the runs of segments between them replaced by two segments along the axes
// (both ends of such a run lie well inside, hence the corner between them
// too), so that the outline keeps its sides along the axes.
// The pixels inside are painted white by the last erase, drawn whole, before
// the last outline: the page keeps the same pixels.  An outline drawn as
// more than one path or with fills is held back and drawn whole.

// One call of the page device, kept to be made again.
struct DeviceCall {
    enum Kind { move, line, close_path, stroke, fill, stroke_rgb, fill_rgb, line_width, font, text, antialias, raster };
    explicit DeviceCall(Kind k, float a_ = 0.0f, float b_ = 0.0f, float c_ = 0.0f, std::string s_ = {})
        : kind(k), a(a_), b(b_), c(c_), s(std::move(s_)) {}
    Kind kind;
    float a, b, c;
    std::string s;
};

// A page device that keeps the calls made to it.
class KeepingDevice final : public Device {
  public:
    std::vector<DeviceCall> calls;
    bool open(const std::string&, float, float) override { return true; }
    void begin_page() override {}
    bool end_page() override { return true; }
    bool close() override { return true; }
    void move(float x, float y) override { calls.emplace_back(DeviceCall::move, x, y); }
    void line(float x, float y) override { calls.emplace_back(DeviceCall::line, x, y); }
    void close_path() override { calls.emplace_back(DeviceCall::close_path); }
    void stroke() override { calls.emplace_back(DeviceCall::stroke); }
    void fill() override { calls.emplace_back(DeviceCall::fill); }
    void set_stroke_rgb(float r, float g, float b) override { calls.emplace_back(DeviceCall::stroke_rgb, r, g, b); }
    void set_fill_rgb(float r, float g, float b) override { calls.emplace_back(DeviceCall::fill_rgb, r, g, b); }
    void set_line_width(float w) override { calls.emplace_back(DeviceCall::line_width, w); }
    void set_font(std::string_view name, float size) override {
        calls.emplace_back(DeviceCall::font, size, 0, 0, std::string(name));
    }
    void text(float x, float y, float angle_deg, std::string_view t) override {
        calls.emplace_back(DeviceCall::text, x, y, angle_deg, std::string(t));
    }
    void set_antialias(bool on) override { calls.emplace_back(DeviceCall::antialias, on ? 1.0f : 0.0f); }
    void set_raster_layer(bool on) override { calls.emplace_back(DeviceCall::raster, on ? 1.0f : 0.0f); }
};

void make(Device& d, const DeviceCall& c) {
    switch (c.kind) {
        case DeviceCall::move:
            d.move(c.a, c.b);
            break;
        case DeviceCall::line:
            d.line(c.a, c.b);
            break;
        case DeviceCall::close_path:
            d.close_path();
            break;
        case DeviceCall::stroke:
            d.stroke();
            break;
        case DeviceCall::fill:
            d.fill();
            break;
        case DeviceCall::stroke_rgb:
            d.set_stroke_rgb(c.a, c.b, c.c);
            break;
        case DeviceCall::fill_rgb:
            d.set_fill_rgb(c.a, c.b, c.c);
            break;
        case DeviceCall::line_width:
            d.set_line_width(c.a);
            break;
        case DeviceCall::font:
            d.set_font(c.s, c.a);
            break;
        case DeviceCall::text:
            d.text(c.a, c.b, c.c, c.s);
            break;
        case DeviceCall::antialias:
            d.set_antialias(c.a != 0.0f);
            break;
        case DeviceCall::raster:
            d.set_raster_layer(c.a != 0.0f);
            break;
    }
}

// A device rectangle [x1, x2] x [y1, y2].
struct DeRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The erase of rect r (cm, current subplot) as cmerase draws it: its device
// corners, in the order of its path.  False when they do not make a
// rectangle with sides along the device axes (a turned page).
bool erase_corners(const CmRect& r, float (&xd)[4], float (&yd)[4], DeRect& de) {
    const float xc[4] = {r.x1, r.x2, r.x2, r.x1}, yc[4] = {r.y1, r.y1, r.y2, r.y2};
    cm2de(xd, yd, xc, yc, 4);
    de = {std::min(xd[0], xd[1]), std::min(yd[0], yd[2]), std::max(xd[0], xd[1]), std::max(yd[0], yd[2])};
    return xd[0] == xd[3] && xd[1] == xd[2] && yd[0] == yd[1] && yd[2] == yd[3] && de.x1 < de.x2 && de.y1 < de.y2;
}

// A redraw held back: its erase (when it had one) and its device calls.
struct HeldRedraw {
    bool held = false;
    bool erase = false;
    CmRect rect;
    float lw = 1.0f;  // device line width of the outline
    std::vector<DeviceCall> calls;
};

// The held redraw whole, as it was to be drawn.
void draw_whole(const HeldRedraw& h) {
    if (h.erase) cmerase(h.rect.x1, h.rect.y1, h.rect.x2, h.rect.y2);
    endpath();
    if (Device* d = plot_device())
        for (const DeviceCall& c : h.calls) make(*d, c);
}

// The sides of held erase h that erase next (the same rectangle) leaves in
// part: four strips, each with one side of the erase and inner sides on
// whole device units at least one unit inside.  False (nothing drawn) when
// the erase is too small for them.
bool draw_sides(const HeldRedraw& h) {
    float xd[4], yd[4];
    DeRect e;
    if (!erase_corners(h.rect, xd, yd, e)) return false;
    const float a = std::ceil(e.x1 + 1.0f), b = std::floor(e.x2 - 1.0f);
    const float c = std::ceil(e.y1 + 1.0f), d = std::floor(e.y2 - 1.0f);
    if (!(a < b && c < d)) return false;
    // Each strip's path in the order of the erase's: (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    auto strip = [](float x1, float y1, float x2, float y2) {
        const float x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
        deerase(x, y, 4);
    };
    strip(xd[0], yd[0], a, yd[2]);
    strip(b, yd[0], xd[1], yd[2]);
    strip(a, yd[0], b, c);
    strip(a, d, b, yd[2]);
    return true;
}

// True when erase e (device units) hides the held redraw h whole: its own
// erase a device unit inside e, every point of its paths a line width and a
// device unit inside, and no text.
bool hidden_by(const HeldRedraw& h, const DeRect& e) {
    if (h.erase) {
        float xd[4], yd[4];
        DeRect r;
        if (!erase_corners(h.rect, xd, yd, r)) return false;
        if (!(r.x1 > e.x1 + 1.0f && r.x2 < e.x2 - 1.0f && r.y1 > e.y1 + 1.0f && r.y2 < e.y2 - 1.0f)) return false;
    }
    const float m = 0.5f * h.lw + 1.0f;
    for (const DeviceCall& c : h.calls) {
        if (c.kind == DeviceCall::text) return false;
        if (c.kind != DeviceCall::move && c.kind != DeviceCall::line) continue;
        if (!(c.a > e.x1 + m && c.a < e.x2 - m && c.b > e.y1 + m && c.b < e.y2 - m)) return false;
    }
    return true;
}

// True when the held redraw h is colour settings, then one polyline
// stroked; its first call after the colours in first.
bool outline_of(const HeldRedraw& h, std::size_t* first = nullptr) {
    std::size_t i = 0;
    const std::size_t n = h.calls.size();
    while (i < n && (h.calls[i].kind == DeviceCall::stroke_rgb || h.calls[i].kind == DeviceCall::fill_rgb)) ++i;
    if (first) *first = i;
    if (i == n || h.calls[i].kind != DeviceCall::move) return false;
    for (++i; i < n && h.calls[i].kind == DeviceCall::line; ++i) {
    }
    return i + 1 == n && h.calls[i].kind == DeviceCall::stroke;
}

// What of the held outline h (outline_of) erase e (device units) does not hide.
void draw_outside(const HeldRedraw& h, const DeRect& e) {
    std::size_t first = 0;
    if (!outline_of(h, &first)) return;
    std::vector<float> x, y;
    for (std::size_t i = first; i + 1 < h.calls.size(); ++i) {
        x.push_back(h.calls[i].a);
        y.push_back(h.calls[i].b);
    }
    // Points well inside: a segment between two of them, with its line width
    // and a device unit about it, lies inside the erase.
    const float m = 0.5f * h.lw + 1.0f;
    auto inside = [&](std::size_t k) {
        return x[k] > e.x1 + m && x[k] < e.x2 - m && y[k] > e.y1 + m && y[k] < e.y2 - m;
    };
    std::vector<float> ox, oy;
    std::size_t last = 0;
    bool any = false;
    for (std::size_t k = 0; k + 1 < x.size(); ++k) {
        if (inside(k) && inside(k + 1)) continue;
        if (any && last != k && ox.back() != x[k] && oy.back() != y[k]) {
            // Across the hidden run along the axes, as the outline goes: a
            // corner of the box of its two ends, inside with them.
            ox.push_back(x[k]);
            oy.push_back(oy.back());
        }
        if (!any || last != k) {
            ox.push_back(x[k]);
            oy.push_back(y[k]);
        }
        ox.push_back(x[k + 1]);
        oy.push_back(y[k + 1]);
        last = k + 1;
        any = true;
    }
    endpath();
    Device* d = plot_device();
    if (!d) return;
    for (std::size_t i = 0; i < first; ++i) make(*d, h.calls[i]);
    if (ox.empty()) return;
    d->move(ox[0], oy[0]);
    for (std::size_t k = 1; k < ox.size(); ++k) d->line(ox[k], oy[k]);
    d->stroke();
}

// Erases what a new y range ynew changes in the x-y frame of histogram nb
// drawn in the current subplot with the current text height h: the box with
// its ticks and the y numbers on both sides (numbers 0.8 h high, starting
// 0.6 h from the side) and, when the numbers change width, the two y titles,
// which start h beyond the widest number, at mid-height, at most 2 cm wide.
// The x numbers and title stay: a new y range does not move them.
void erase_frame(int nb, float ynew, const std::function<void(const CmRect&)>& before) {
    const Blkhst8& t = blkhst8;
    float th = 0.0f;
    stextsize(th, 3);
    // Width in cm of the widest y number of a range up to ymax.
    auto widest = [&](float ymax) {
        const float tick = static_cast<float>(std::max(t.nytichst0(nb), 1));
        const float ymin = t.yminhst0(nb);
        const float top = ymin + std::floor((ymax - ymin) / tick + 0.0001f) * tick;
        const float ext = std::max(std::fabs(ymin), std::fabs(top));
        const int digits = std::isfinite(ext) && ext >= 1.0f ? static_cast<int>(std::log10(ext)) + 1 : 1;
        float hn = 0.8f * th;
        stextsize(hn, 1);
        const float w = cmtextwidth(std::string(static_cast<std::size_t>(std::clamp(digits, 1, 12)), '0'));
        float h0 = th;
        stextsize(h0, 1);
        return w;
    };
    const float wold = widest(t.ymaxhst0(nb));
    const float numbers = 0.6f * th + wold + 0.05f;
    const CmBox b = subplot_box();
    const CmRect all{b.x - numbers, b.y - 0.5f * th, b.x + b.w + numbers, b.y + b.h + 0.5f * th};
    before(all);
    cmerase(all.x1, all.y1, all.x2, all.y2);
    const std::string_view title = textlen_view(t.labelhst0(8, nb).view());
    if (title.empty() || widest(ynew) == wold) return;
    const float o = th + wold;
    const float wt = std::min(cmtextwidth(title), 2.0f) + 0.05f;
    const float words = static_cast<float>(1 + std::count(title.begin(), title.end(), ' '));
    const float mid = b.y + 0.5f * b.h, half = 0.6f * th * words + 0.05f;
    cmerase(b.x - o - wt, mid - half, b.x - o + 0.05f, mid + half);
    cmerase(b.x + b.w + o - 0.05f, mid - half, b.x + b.w + o + wt, mid + half);
}

// A box on the page, cm.
struct IdBox {
    float x0, x1, y0, y1;
};

// The page point (cm) of the axis (az, pl, radians) on the net of the
// current subplot, folded as the axis drawers fold it.
void axis_cm(float az, float pl, float& xcm, float& ycm) {
    fold_axis(az, pl);
    float x = 0.0f, y = 0.0f;
    spron(&x, &y, &az, &pl, 1);
    us2cm(xcm, ycm, x, y);
}

class DrawingSearchPlot final : public SearchPlot {
  public:
    void search_enter() override;
    void search_leave() override;
    void settings(int item) override;
    void open(std::string_view name) override { plinit(name, 2); }
    void close() override { plend(); }
    void new_page() override { newpage(); }

    void search_start(const SearchStart& s) override;
    void search_axes(int it1, int it2) override;
    void search_values(const float* r0, const float* ftm, int n) override;
    bool search_bins(HstBins& r0, HstBins& ftm) override;
    void search_binned_values(const float* r0, const float* ftm, const std::uint8_t* r0_bins,
                              const std::uint8_t* ftm_bins, int n) override;
    void search_histograms() override;
    void search_batch_end() override;
    void search_abandoned() override;
    void search_finish(bool draw) override;

    void optim_enter() override;
    void optim_opened() override;
    void optim_leave() override;
    void optim_start(const OptimRun& r) override;
    void optim_page(const OptimRun& r) override;
    void optim_tensor(const OptimRun& r, int it, int itnew) override;

  private:
    void note_text();
    void live_histogram(int k, bool last);
    void hold_values(int k, int nb, const CmRect* erase);
    void settle(int k, const CmRect* erase);
    void settle_frame(int k, const CmRect& all);
    void draw_held(int k);
    void axes_of(int k, int it1, int n, const int* label);
    void grid_of(int k, const OptimRun& r, const IdBox* box, int nbox);
    void ids_net(int k, const OptimRun& r, int lab0, int lab1, int it, int itnew);

    // Random search: histogram styles and y-range methods noted on entry
    // (r0, misfit), and whether the run in progress draws.
    int style0_[2] = {0, 0}, ytype0_[2] = {0, 0};
    bool entered_ = false;
    bool drawing_ = false;
    bool raster_ = false;
    // Tensors to draw and drawn so far; whether a histogram's y range was
    // fitted to its counts during the run (r0, misfit).
    int ntry_ = 0, tried_ = 0;
    bool refit_[2] = {false, false};
    // The last redraw of each histogram, held back until the next.
    HeldRedraw held_[2];
    // Optimisation: text height and line colour noted when the plot was taken over.
    float txtsize0_ = 0.5f;
    int icolor0_ = 1;
};

// ---- settings and the random search -------------------------------------------

void DrawingSearchPlot::settings(int item) {
    stereo_settings_item(item, histogram_menu);
}

void DrawingSearchPlot::search_enter() {
    srepstereo0(5);
    const int nbs[2] = {vokhisblk.ihstr0, vokhisblk.ihstavm};
    for (int k = 0; k < 2; ++k) {
        shstplotstyle(style0_[k], nbs[k], 3);
        shstyextype(ytype0_[k], nbs[k], 3);
        int style = ransearch.ihststyle, ytype = 0, ptype = 1;
        shstplotstyle(style, nbs[k], 1);
        shstyextype(ytype, nbs[k], 1);
        shstplotype(ptype, nbs[k], 1);
    }
    entered_ = true;
}

void DrawingSearchPlot::search_leave() {
    if (!entered_) return;
    entered_ = false;
    int style = ransearch.ihststyle;
    shstplotstyle(style, vokhisblk.ihstavm, 3);
    ransearch.ihststyle = style;
    const int nbs[2] = {vokhisblk.ihstr0, vokhisblk.ihstavm};
    for (int k = 0; k < 2; ++k) {
        shstplotstyle(style0_[k], nbs[k], 1);
        shstyextype(ytype0_[k], nbs[k], 1);
    }
}

void DrawingSearchPlot::search_start(const SearchStart& s) {
    hstclear(vokhisblk.ihstr0);
    hstclear(vokhisblk.ihstavm);
    drawing_ = s.draw;
    raster_ = false;
    ntry_ = s.ntry;
    tried_ = 0;
    refit_[0] = refit_[1] = false;
    held_[0] = held_[1] = HeldRedraw{};
    if (!s.draw) return;
    srepstereo0(7);
    for (int k = 1; k <= 3; ++k) {
        select(7 - k);
        set_label(4, ransearch.plotnam(k + 1).view());
        repstereo();
    }
    const int p1 = s.plane_choice == 2 ? 2 : 1;
    const int p2 = s.plane_choice == 1 ? 1 : 2;
    if (s.plane_choice >= 1 && s.plane_choice <= 4)
        for (int p = p1; p <= std::min(p2, std::max(fsblk1.nmultfs, 1)); ++p) fault_net(3, p, s.fault_ids);
    histogram_frame(8, vokhisblk.ihstr0, s.ntry, 0.2f);
    histogram_frame(7, vokhisblk.ihstavm, s.ntry, 0.4f);
    // A dense search: the clouds and redraws from here on into one image.
    if (s.ntry > kRasterTries) {
        deraster(true);
        raster_ = true;
    }
}

// Axis k (1..3) of the n tensor slots from it1, with the S-k symbol pair, in
// the current subplot; labelled by label when given.
void DrawingSearchPlot::axes_of(int k, int it1, int n, const int* label) {
    SttAxisCols c;
    if (!stt_axis_cols(c) || n < 1) return;
    int s1 = sttblk1.isymbstt(2 * k - 1), s2 = sttblk1.isymbstt(2 * k);
    sdspaxsymb(s1, s2, 1);
    const float* az = sttblk1.rstt.col(c.jazs(k)) + (it1 - 1);
    const float* pl = sttblk1.rstt.col(c.jpls(k)) + (it1 - 1);
    if (label)
        dspaxfapin(az, pl, label, n);
    else
        dspaxfapn(az, pl, n);
}

void DrawingSearchPlot::search_axes(int it1, int it2) {
    if (!drawing_) return;
    for (int k = 1; k <= 3; ++k) {
        select(7 - k);
        axes_of(k, it1, it2 - it1 + 1, nullptr);
    }
}

void DrawingSearchPlot::search_values(const float* r0, const float* ftm, int n) {
    hstadd(r0, n, vokhisblk.ihstr0);
    hstadd(ftm, n, vokhisblk.ihstavm);
    tried_ += std::max(n, 0);
}

bool DrawingSearchPlot::search_bins(HstBins& r0, HstBins& ftm) {
    return r0.set(vokhisblk.ihstr0) && ftm.set(vokhisblk.ihstavm);
}

void DrawingSearchPlot::search_binned_values(const float* r0, const float* ftm, const std::uint8_t* r0_bins,
                                             const std::uint8_t* ftm_bins, int n) {
    hstadd_binned(r0, r0_bins, n, vokhisblk.ihstr0);
    hstadd_binned(ftm, ftm_bins, n, vokhisblk.ihstavm);
    tried_ += std::max(n, 0);
}

// Redraws live histogram k (0: r0 in subplot 8, 1: misfit in subplot 7) over
// the previous drawing, which is erased first.  When its largest count has
// outgrown the y range, the range is estimated again, as at the start but
// from that count: the count scaled to the total number of values N expected
// (all the tries during the run, the values drawn at the end: last) plus
// coef sqrt(N), coef 0.2 for r0 and 0.4 for the misfit; the frame is then
// erased and drawn anew.  At the end a range fitted during the run is fitted
// to the final counts (nothing is drawn when the last redraw did so).
void DrawingSearchPlot::live_histogram(int k, bool last) {
    const int nb = k == 0 ? vokhisblk.ihstr0 : vokhisblk.ihstavm;
    if (nb < 1 || nb > blkhst8.ncurhst0) return;
    select(k == 0 ? 8 : 7);
    const int top = largest_count(nb);
    const float ymax = blkhst8.ymaxhst0(nb);
    const bool outgrown = static_cast<float>(top) > ymax;
    if (tried_ > 0 && (outgrown || (last && refit_[k]))) {
        const double total = last ? tried_ : std::max(ntry_, tried_);
        const double coef = k == 0 ? 0.2 : 0.4;
        const double est = static_cast<double>(top) * total / tried_ + coef * std::sqrt(total) + 0.001;
        float ymin = blkhst8.yminhst0(nb), ynew = static_cast<float>(std::min(std::floor(est), 2.0e9));
        if (last && ynew == ymax) return;  // drawn so at the last redraw
        erase_frame(nb, ynew, [this, k](const CmRect& all) { settle_frame(k, all); });
        int h = nb;
        shstyext(ymin, ynew, h, 1);
        frame_of(nb);
        refit_[k] = true;
        hold_values(k, nb, nullptr);
        return;
    }
    CmRect r;
    const bool erase = inside_rect(r);
    settle(k, erase ? &r : nullptr);
    hold_values(k, nb, erase ? &r : nullptr);
}

// The values of histogram nb drawn into a keeping device and held back as
// histogram k's redraw, after the inside erase r (none: null).
void DrawingSearchPlot::hold_values(int k, int nb, const CmRect* r) {
    Device* page = plot_device();
    if (page == nullptr) {  // nothing reaches a page
        hstvalplt(nb);
        return;
    }
    KeepingDevice keep;
    endpath();
    {
        struct Back {
            Device* page;
            ~Back() { plot_set_device(page); }
        } back{page};
        plot_set_device(&keep);
        hstvalplt(nb);
    }
    HeldRedraw& h = held_[k];
    h.held = true;
    h.erase = r != nullptr;
    if (r) h.rect = *r;
    h.lw = view.linewidth_de;
    h.calls = std::move(keep.calls);
}

// Histogram k's held redraw reaches the page before the next one, which
// begins with the inside erase r (null: none, or not an inside erase): what
// r hides of it goes.
void DrawingSearchPlot::settle(int k, const CmRect* r) {
    HeldRedraw& h = held_[k];
    if (!h.held) return;
    h.held = false;
    float xd[4], yd[4];
    DeRect e;
    const bool same =
        r != nullptr &&
        (!h.erase || (h.rect.x1 == r->x1 && h.rect.y1 == r->y1 && h.rect.x2 == r->x2 && h.rect.y2 == r->y2));
    if (!same || !erase_corners(*r, xd, yd, e) || !outline_of(h)) {
        draw_whole(h);
        return;
    }
    if (h.erase && !draw_sides(h)) {
        draw_whole(h);
        return;
    }
    draw_outside(h, e);
}

// Histogram k's held redraw before the frame's erase all (cm): gone when
// the erase hides it whole, else drawn whole.
void DrawingSearchPlot::settle_frame(int k, const CmRect& all) {
    HeldRedraw& h = held_[k];
    if (!h.held) return;
    h.held = false;
    float xd[4], yd[4];
    DeRect e;
    if (!erase_corners(all, xd, yd, e) || !hidden_by(h, e)) draw_whole(h);
}

// Histogram k's held redraw, whole (the end of the run).
void DrawingSearchPlot::draw_held(int k) {
    if (!held_[k].held) return;
    select(k == 0 ? 8 : 7);
    held_[k].held = false;
    draw_whole(held_[k]);
}

void DrawingSearchPlot::search_histograms() {
    if (!drawing_) return;
    live_histogram(0, false);
    live_histogram(1, false);
}

void DrawingSearchPlot::search_abandoned() {
    for (int k = 0; k < 2; ++k) draw_held(k);
}

void DrawingSearchPlot::search_batch_end() {
    if (drawing_) endpath();
}

void DrawingSearchPlot::search_finish(bool) {
    // The final drawing: a y range fitted during the run is fitted to the
    // final counts, so the whole distribution shows in its box.
    if (drawing_) {
        for (int k = 0; k < 2; ++k)
            if (refit_[k]) live_histogram(k, true);
        for (int k = 0; k < 2; ++k) draw_held(k);
    }
    if (raster_) deraster(false);
    raster_ = false;
    drawing_ = false;
}

// ---- the optimisation ---------------------------------------------------------

void DrawingSearchPlot::note_text() {
    stextsize(txtsize0_, 3);
    slinecolor(icolor0_, 3);
    float h = 0.5f;
    stextsize(h, 1);
}

void DrawingSearchPlot::optim_enter() {
    srepstereo0(5);
    if (iocom.lplotop) note_text();
    int ix = 1, iy = 2, bl = 1, br = 1, bb = 1, bt = 1, clip = 0, mark = 0;
    std::string label = "Generic box";
    s1bx2d(ix, iy, bl, br, bb, bt, clip, mark, label, 1, 5);
}

void DrawingSearchPlot::optim_opened() {
    note_text();
}

void DrawingSearchPlot::optim_leave() {
    if (!iocom.lplotop) return;
    stextsize(txtsize0_, 1);
    slinecolor(icolor0_, 1);
}

void DrawingSearchPlot::optim_start(const OptimRun& r) {
    const Anglerad& a = anglerad;
    int ixaxis = 5;
    if (r.command == 200) {
        ixaxis = 10;
        std::string l = "Theta";
        s1axlabel(l, 10, 1);
    } else if (r.command == 300) {
        ixaxis = 11;
        std::string l = "Phi";
        s1axlabel(l, 11, 1);
    } else if (r.command == 400) {
        ixaxis = 1;
        float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
        std::string l;
        int nd = 0, ns = 0, nl = 0;
        s1axis1(u1, u2, w1, w2, wd, ws, l, nd, ns, nl, 11, 3);
        u1 = -a.pi2r;
        u2 = a.pi2r;
        w1 = -90.0f;
        w2 = 90.0f;
        l = "Psi";
        s1axis1(u1, u2, w1, w2, wd, ws, l, nd, ns, nl, 1, 1);
    }
    {
        float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
        std::string l;
        int nd = 0, ns = 0, nl = 0;
        s1axis1(u1, u2, w1, w2, wd, ws, l, nd, ns, nl, 7, 3);
        u2 = 150.0f;
        w2 = 150.0f;
        std::string setup(25, ' '), daterr(35, ' ');
        rfsinv1(setup, daterr);
        l = std::string(textlen_view(setup));
        s1axis1(u1, u2, w1, w2, wd, ws, l, nd, ns, nl, 2, 1);
    }
    select(13);
    int iy = 2;
    s1bx2ax(ixaxis, iy, 1, 1);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    g1axbd(x1, x2, ixaxis);
    g1axbd(y1, y2, 2);
    rescale(x1, x2, y1, y2);
}

void DrawingSearchPlot::optim_page(const OptimRun& r) {
    const Optimset& o = optimset;
    select(16);
    int j0 = 0;
    stextalign(j0, 3);
    int j = -2;
    stextalign(j, 1);
    cmplotruninfo10(10.5f, 28.0f, r.command);
    cmtext2(10.5f, 26.5f, r.name);
    j = -1;
    stextalign(j, 1);
    cmplotdatainfo0(fs_summary(), 2.0f, 28.0f);
    j = -3;
    stextalign(j, 1);
    DataSummary ts = stt_summary();
    ts.count = r.nstt;  // the count before the run, on every page of it
    cmplotdatainfo0(ts, 19.0f, 28.0f);
    stextalign(j0, 1);

    for (int p = r.ipl1; p <= r.ipl2; ++p) fault_net(3, p, o.iplotfsid == 1);
    srepstereo0(7);
    set_label(6, sttblk2.filestt);
    set_label(5, sttblk2.titlestt.view());
    for (int k = 1; k <= 3; ++k) {
        select(o.isub(k));
        set_label(4, o.plotnam(k).view());
        repstereo();
    }
    select(13);
    d1bx2d(1);
}

// Axis k of the ngrid scanned tensors as small plus signs and crosses in
// the page colour, leaving out those that would fall within one of the
// nbox boxes (page cm, ids written on the net).
void DrawingSearchPlot::grid_of(int k, const OptimRun& r, const IdBox* box, int nbox) {
    int s1 = 13, s2 = 14;
    sdspaxsymb(s1, s2, 1);
    int col = icolor0_;
    slinecolor(col, 1);
    float size0 = 0.0f;
    ssymbolsize(size0, 3);
    float size = 0.25f * size0;
    ssymbolsize(size, 1);
    SttAxisCols c;
    const int ngrid = r.islot2 - r.islot1 + 1;
    if (stt_axis_cols(c) && ngrid > 0) {
        const float* az = sttblk1.rstt.col(c.jazs(k)) + (r.islot1 - 1);
        const float* pl = sttblk1.rstt.col(c.jpls(k)) + (r.islot1 - 1);
        if (nbox == 0) {
            dspaxfapn(az, pl, ngrid);
        } else {
            std::vector<float> kaz, kpl;
            const float reach = 0.5f * size;
            for (int i = 0; i < ngrid; ++i) {
                float xc = 0.0f, yc = 0.0f;
                axis_cm(az[i], pl[i], xc, yc);
                bool hidden = false;
                for (int j = 0; j < nbox; ++j)
                    hidden = hidden || (xc + reach > box[j].x0 && xc - reach < box[j].x1 && yc + reach > box[j].y0 &&
                                        yc - reach < box[j].y1);
                if (hidden) continue;
                kaz.push_back(az[i]);
                kpl.push_back(pl[i]);
            }
            dspaxfapn(kaz.data(), kpl.data(), static_cast<int>(kaz.size()));
        }
    }
    ssymbolsize(size0, 1);
}

// Axis k of the initial tensor it and of the optimised one itnew with their
// ids (lab0, lab1): the scan's marks first, then both symbols, then both ids
// on top, so that no mark of this drawing crosses an id.  An id is written
// in its symbol; when the two symbols overlap, each id goes beside its
// symbol on the side away from the other.  Scan marks under an id are left
// out.
void DrawingSearchPlot::ids_net(int k, const OptimRun& r, int lab0, int lab1, int it, int itnew) {
    const Optimset& o = optimset;
    SttAxisCols c;
    if (!stt_axis_cols(c)) return;
    const int t[2] = {it, itnew};
    const int lab[2] = {lab0, lab1};
    float xc[2], yc[2];
    for (int i = 0; i < 2; ++i) axis_cm(sttblk1.rstt(t[i], c.jazs(k)), sttblk1.rstt(t[i], c.jpls(k)), xc[i], yc[i]);
    float size = 0.0f;
    ssymbolsize(size, 3);
    const float h = symbol_number_height();
    const bool apart = std::hypot(xc[1] - xc[0], yc[1] - yc[0]) >= size;
    IdBox box[2];
    float xs[2], ys[2];
    int align[2];
    float h0 = 0.0f;
    stextsize(h0, 3);
    float hh = h;
    stextsize(hh, 1);
    for (int i = 0; i < 2; ++i) {
        const float w = cmtextwidth(std::to_string(lab[i]));
        // Away from the other symbol: the initial one left of an optimised
        // one at the same place.
        const float side = xc[i] != xc[1 - i] ? (xc[i] > xc[1 - i] ? 1.0f : -1.0f) : (i == 0 ? -1.0f : 1.0f);
        float x0 = xc[i] - 0.5f * w;
        xs[i] = xc[i];
        align[i] = -6;
        if (!apart) {
            xs[i] = xc[i] + side * 0.6f * size;
            align[i] = side > 0.0f ? -5 : -7;
            x0 = side > 0.0f ? xs[i] : xs[i] - w;
        }
        ys[i] = yc[i];
        box[i] = {x0, x0 + w, yc[i] - 0.75f * h, yc[i] + 0.25f * h};
    }
    stextsize(h0, 1);
    grid_of(k, r, box, 2);
    int s1 = sttblk1.isymbstt(2 * k - 1), s2 = sttblk1.isymbstt(2 * k);
    sdspaxsymb(s1, s2, 1);
    const int colour[2] = {o.icolinit, o.icolfinal};
    for (int i = 0; i < 2; ++i) {
        int col = colour[i];
        slinecolor(col, 1);
        dspaxfapn2(&sttblk1.rstt(t[i], c.jazs(k)), &sttblk1.rstt(t[i], c.jpls(k)), 1);
    }
    for (int i = 0; i < 2; ++i) {
        float xu = 0.0f, yu = 0.0f;
        cm2us(xu, yu, xs[i], ys[i]);
        usnb(&xu, &yu, &lab[i], 1, align[i]);
    }
    s1 = 13, s2 = 14;
    sdspaxsymb(s1, s2, 1);
    int col = icolor0_;
    slinecolor(col, 1);
}

void DrawingSearchPlot::optim_tensor(const OptimRun& r, int it, int itnew) {
    const Optimset& o = optimset;
    const Sttblk1& b = sttblk1;
    const int idcol = stt_col(b.ividstt, 2);
    const int ngrid = r.islot2 - r.islot1 + 1;
    for (int k = 1; k <= 3; ++k) {
        select(o.isub(k));
        if (o.iplotsttid == 1 && std::abs(b.isymbstt(2 * k - 1)) <= 99) {
            ids_net(k, r, idcol ? b.istt(it, idcol) : it, idcol ? b.istt(itnew, idcol) : itnew, it, itnew);
            continue;
        }
        int col = o.icolinit;
        slinecolor(col, 1);
        axes_of(k, it, 1, nullptr);
        col = o.icolfinal;
        slinecolor(col, 1);
        axes_of(k, itnew, 1, nullptr);
        grid_of(k, r, nullptr, 0);
    }
    // The misfit curve: the scanned parameter in its stored unit.
    const SttTensorCols cols = stt_tensor_cols();
    const int jx = optim_scanned_col(cols, r.command), jf = cols.ftm;
    if (jx == 0 || jf == 0) return;
    select(13);
    int t = 3;
    ssymboltype(t, 1);
    int col = o.icolinit;
    slinecolor(col, 1);
    ussymbol(&b.rstt(it, jx), &b.rstt(it, jf), 1);
    t = 4;
    ssymboltype(t, 1);
    col = o.icolfinal;
    slinecolor(col, 1);
    ussymbol(&b.rstt(itnew, jx), &b.rstt(itnew, jf), 1);
    col = icolor0_;
    slinecolor(col, 1);
    usline(b.rstt.col(jx) + (r.islot1 - 1), b.rstt.col(jf) + (r.islot1 - 1), ngrid);
}

DrawingSearchPlot g_drawing;

}  // namespace

SearchPlot& drawing_search_plot() {
    return g_drawing;
}

void install_search_drawing() {
    set_search_plot(&g_drawing);
}

}  // namespace vok

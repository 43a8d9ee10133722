#include "plot/cairo_device.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/runinfo.hpp"

// Fontconfig, which Cairo asks for the font, keeps its caches until the
// process ends; the leak checker of sanitizer builds reads this hook.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace vok {

namespace {

// Points farther out than this (device units, a page is at most a few
// thousand) are dropped: Cairo's fixed-point coordinates overflow near 8e6.
constexpr double kMaxCoord = 1.0e5;
// The PNG is rendered at this many pixels per device unit.
constexpr double kPngScale = 2.0;
// The one font family: installed with the DejaVu fonts on every build host.
constexpr const char* kFontFamily = "DejaVu Sans";

bool usable(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= kMaxCoord && std::fabs(y) <= kMaxCoord;
}

double unit(float c) {
    if (!(c > 0.0f)) return 0.0;  // NaN too
    return c >= 1.0f ? 1.0 : static_cast<double>(c);
}

std::string page_name(const std::string& stem, int page) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_p%02d.png", page);
    return stem + buf;
}

// A point of a path drawn into the raster layer, in device units with y
// downward.
struct LayerPt {
    double x, y;
    bool start;  // a subpath starts here
    bool close;  // the subpath closes after this point
};

// Marks of the raster layer: a symbol drawn a million times is one small
// path repeated at many places.  Its picture is rendered once by Cairo into
// a stamp (the pixels it covers, premultiplied ARGB) and then blended into
// the layer wherever the path recurs, at the nearest pixel (a quarter of a
// device unit at most from its exact place).  Paths longer than kStampPts
// points or larger than kStampPx pixels are not stamped.
class StampCache {
  public:
    struct Look {
        bool fill;
        double r, g, b;  // the colour of the stroke or fill
        double lw;       // line width, device units
        bool antialias;
    };
    // Blends the path (first point at its place) into the image: false when
    // the path is not a mark to stamp.
    bool draw(const std::vector<LayerPt>& path, const Look& look, cairo_surface_t* img, bool& flushed);
    void clear() { stamps_.clear(); }

  private:
    static constexpr std::size_t kStampPts = 64;
    static constexpr double kStampPx = 96.0;
    static constexpr std::size_t kMaxStamps = 64;
    static constexpr double kQuantum = 8.0;  // offsets compared in eighths of a pixel
    static constexpr int kGap = 16;          // uncovered pixels that end a run of a stamp's row
    // A stamp's pixels, row by row: in each row the runs from a covered
    // pixel to the last covered one before a gap of kGap uncovered pixels
    // (the uncovered ones inside a run are 0, which blends to no change), so
    // that a row is blended a few contiguous stretches at a time.
    struct Run {
        int dy = 0, dx = 0, n = 0;  // row and first pixel relative to the first point; pixels
        std::size_t at = 0;         // first colour in argb
    };
    struct Stamp {
        std::vector<int> key;
        int ox = 0, oy = 0;  // the first point's pixel in the stamp
        std::vector<Run> runs;
        std::vector<std::uint32_t> argb;  // premultiplied colours of the runs' pixels
        std::uint64_t used = 0;
    };
    Stamp* find(const std::vector<int>& key);
    Stamp make(const std::vector<LayerPt>& path, const Look& look, std::vector<int> key) const;
    std::vector<Stamp> stamps_;
    std::vector<int> key_;
    std::uint64_t clock_ = 0;
};

StampCache::Stamp* StampCache::find(const std::vector<int>& key) {
    for (Stamp& st : stamps_)
        if (st.key == key) return &st;
    return nullptr;
}

StampCache::Stamp StampCache::make(const std::vector<LayerPt>& path, const Look& look, std::vector<int> key) const {
    Stamp st;
    st.key = std::move(key);
    const double x0 = path.front().x * kPngScale, y0 = path.front().y * kPngScale;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (const LayerPt& p : path) {
        xmin = std::min(xmin, p.x * kPngScale - x0);
        xmax = std::max(xmax, p.x * kPngScale - x0);
        ymin = std::min(ymin, p.y * kPngScale - y0);
        ymax = std::max(ymax, p.y * kPngScale - y0);
    }
    const int pad = static_cast<int>(std::ceil(look.lw * kPngScale / 2.0)) + 2;
    st.ox = static_cast<int>(std::ceil(-xmin)) + pad;
    st.oy = static_cast<int>(std::ceil(-ymin)) + pad;
    const int w = st.ox + static_cast<int>(std::ceil(xmax)) + pad + 1;
    const int h = st.oy + static_cast<int>(std::ceil(ymax)) + pad + 1;
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* c = cairo_create(img);
    cairo_set_antialias(c, look.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(c, look.lw * kPngScale);
    for (const LayerPt& p : path) {
        const double x = p.x * kPngScale - x0 + st.ox, y = p.y * kPngScale - y0 + st.oy;
        if (p.start)
            cairo_move_to(c, x, y);
        else
            cairo_line_to(c, x, y);
        if (p.close) cairo_close_path(c);
    }
    cairo_set_source_rgb(c, look.r, look.g, look.b);
    if (look.fill)
        cairo_fill(c);
    else
        cairo_stroke(c);
    cairo_destroy(c);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    for (int j = 0; data && j < h; ++j) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + j * stride);
        int i = 0;
        for (;;) {
            while (i < w && row[i] == 0) ++i;
            if (i == w) break;
            // A run goes on over gaps of fewer than kGap uncovered pixels.
            int last = i, k = i;
            while (k < w && k - last <= kGap) {
                if (row[k] != 0) last = k;
                ++k;
            }
            st.runs.push_back({j - st.oy, i - st.ox, last - i + 1, st.argb.size()});
            st.argb.insert(st.argb.end(), row + i, row + last + 1);
            i = last + 1;
        }
    }
    cairo_surface_destroy(img);
    return st;
}

// Porter-Duff OVER of src[0..n-1] on dst[0..n-1], premultiplied ARGB,
// two channels at a time: d * ia / 255 rounded as (x + 128 + (x + 128) /
// 256) / 256 (Blinn 1995); a premultiplied sum never exceeds 255 in a
// channel.  A source pixel 0 leaves its destination as it was.  Integer
// arithmetic: the vector form below gives the same pixels.
void blend_over(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n) {
    for (int k = 0; k < n; ++k) {
        const std::uint32_t s = src[k];
        const std::uint32_t ia = 255u - (s >> 24);
        const std::uint32_t d = dst[k];
        std::uint32_t rb = (d & 0x00ff00ffu) * ia + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        std::uint32_t ag = ((d >> 8) & 0x00ff00ffu) * ia + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        dst[k] = s + rb + ag;
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same sixteen pixels at a time, the last ones under a mask.
using U32x16 = std::uint32_t __attribute__((vector_size(64)));
__attribute__((target("avx512f"))) void blend_over_16(std::uint32_t* dst, const std::uint32_t* src, int n) {
    for (int k = 0; k < n; k += 16) {
        const int left = n - k;
        const auto mask = static_cast<__mmask16>(left >= 16 ? 0xffffu : (1u << left) - 1u);
        const auto s = reinterpret_cast<U32x16>(_mm512_maskz_loadu_epi32(mask, src + k));
        const auto d = reinterpret_cast<U32x16>(_mm512_maskz_loadu_epi32(mask, dst + k));
        const U32x16 ia = 255u - (s >> 24);
        U32x16 rb = (d & 0x00ff00ffu) * ia + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        U32x16 ag = ((d >> 8) & 0x00ff00ffu) * ia + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        _mm512_mask_storeu_epi32(dst + k, mask, reinterpret_cast<__m512i>(s + rb + ag));
    }
}
using Blend = void (*)(std::uint32_t*, const std::uint32_t*, int);
Blend pick_blend() {
    __builtin_cpu_init();  // this runs among the constructors
    return __builtin_cpu_supports("avx512f") ? blend_over_16 : blend_over;
}
const Blend blend_runs = pick_blend();
#else
void (*const blend_runs)(std::uint32_t*, const std::uint32_t*, int) = blend_over;
#endif

bool StampCache::draw(const std::vector<LayerPt>& path, const Look& look, cairo_surface_t* img, bool& flushed) {
    if (path.empty() || path.size() > kStampPts) return false;
    const LayerPt& f = path.front();
    // The key: kind, colour, width, then each point's flags and offset.
    key_.clear();
    key_.push_back(look.fill ? 1 : 0);
    key_.push_back(look.antialias ? 1 : 0);
    key_.push_back(static_cast<int>(std::lround(look.r * 255.0)) * 65536 +
                   static_cast<int>(std::lround(look.g * 255.0)) * 256 + static_cast<int>(std::lround(look.b * 255.0)));
    key_.push_back(static_cast<int>(std::lround(look.lw * 64.0)));
    for (const LayerPt& p : path) {
        const double dx = (p.x - f.x) * kPngScale, dy = (p.y - f.y) * kPngScale;
        if (std::fabs(dx) > kStampPx || std::fabs(dy) > kStampPx) return false;
        key_.push_back((p.start ? 1 : 0) + (p.close ? 2 : 0));
        key_.push_back(static_cast<int>(std::floor(dx * kQuantum + 0.5)));
        key_.push_back(static_cast<int>(std::floor(dy * kQuantum + 0.5)));
    }
    Stamp* st = find(key_);
    if (!st) {
        if (stamps_.size() >= kMaxStamps) {
            auto oldest = std::min_element(stamps_.begin(), stamps_.end(),
                                           [](const Stamp& a, const Stamp& b) { return a.used < b.used; });
            stamps_.erase(oldest);
        }
        stamps_.push_back(make(path, look, key_));
        st = &stamps_.back();
    }
    st->used = ++clock_;
    if (!flushed) {
        cairo_surface_flush(img);
        flushed = true;
    }
    unsigned char* data = cairo_image_surface_get_data(img);
    if (!data) return true;
    const int stride = cairo_image_surface_get_stride(img);
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int px = static_cast<int>(std::lround(f.x * kPngScale)), py = static_cast<int>(std::lround(f.y * kPngScale));
    // The rows of the layer that the stamp covers are far apart in memory:
    // ask for all of them before blending, so that they arrive together.
    for (const Run& r : st->runs) {
        const int y = py + r.dy, x = px + r.dx;
        if (y < 0 || y >= h || x + r.n <= 0 || x >= w) continue;
        const unsigned char* row = data + y * stride;
        __builtin_prefetch(row + 4 * std::max(x, 0), 1);
        __builtin_prefetch(row + 4 * (std::min(x + r.n, w) - 1), 1);
    }
    for (const Run& r : st->runs) {
        const int y = py + r.dy;
        if (y < 0 || y >= h) continue;
        const int x0 = std::max(px + r.dx, 0), x1 = std::min(px + r.dx + r.n, w);
        if (x0 >= x1) continue;
        auto* d = reinterpret_cast<std::uint32_t*>(data + y * stride) + x0;
        const std::uint32_t* src = st->argb.data() + r.at + (x0 - px - r.dx);
        blend_runs(d, src, x1 - x0);
    }
    return true;
}

}  // namespace

std::string to_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    auto latin1 = [&out](unsigned char c) {
        if (c < 0x20 || c == 0x7f) {
            out += ' ';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0xa0) {
            out += ' ';  // C1 controls
        } else {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    };
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned cp = 0;
        if (c >= 0xc2 && c <= 0xdf) {
            n = 1;
            cp = c & 0x1fu;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 2;
            cp = c & 0x0fu;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 3;
            cp = c & 0x07u;
        }
        bool ok = n > 0 && i + n < s.size();
        if (ok) {
            for (std::size_t k = 1; k <= n; ++k) {
                unsigned char d = static_cast<unsigned char>(s[i + k]);
                if ((d & 0xc0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (d & 0x3fu);
            }
        }
        // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8.
        if (ok &&
            ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)))
            ok = false;
        if (ok) {
            out.append(s.substr(i, n + 1));
            i += n + 1;
        } else {
            latin1(c);
            ++i;
        }
    }
    return out;
}

struct CairoDevice::State {
    const CairoDevice* owner = nullptr;  // whose report tells of files and failures
    std::string stem;
    double w = 0.0, h = 0.0;
    cairo_surface_t* pdf = nullptr;
    cairo_t* pdfcr = nullptr;
    cairo_surface_t* rec = nullptr;    // the page being drawn, replayed into PDF and PNG
    cairo_t* cr = nullptr;             // where drawing goes: the page's or the raster layer's context
    cairo_t* pagecr = nullptr;         // the page's own context while the raster layer is drawn into
    cairo_surface_t* layer = nullptr;  // raster layer of the page, kPngScale pixels per device unit
    cairo_t* layercr = nullptr;        // strokes and texts of the layer
    cairo_t* layerfill = nullptr;      // fills of the layer
    // In the layer, paths are kept as points until stroked or filled, then
    // gathered and painted a batch at a time (fills first, then strokes):
    // one rasterisation per batch instead of one per mark.
    using Pt = LayerPt;
    std::vector<Pt> cur;    // the path being built in the layer
    bool by_cairo = false;  // Cairo drew into the layer since its pixels were last written directly
    bool direct = false;    // pixels written directly since Cairo last drew into the layer
    StampCache stamps;
    int pages = 0;
    bool drawn = false;             // something was drawn on the current page
    bool pending = false;           // path segments not yet painted
    bool painted = false;           // the path was stroked or filled: the next move starts a new one
    bool broken = false;            // the last point was dropped: the next line starts a subpath
    double sr = 0, sg = 0, sb = 0;  // stroke colour
    double fr = 0, fg = 0, fb = 0;  // fill colour
    double lw = 1.0;
    double font_size = 12.0;
    bool antialias = true;

    void say(bool error, const std::string& line) const { owner->report(error, line); }
    void apply_antialias() const {
        if (!cr) return;
        if (layerfill) cairo_set_antialias(layerfill, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_antialias(fo, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);  // widths as measured
        cairo_set_font_options(cr, fo);
        cairo_font_options_destroy(fo);
    }
    void new_path_if_painted() {
        if (painted) {
            cairo_new_path(cr);
            painted = false;
            pending = false;
        }
    }
    bool in_layer() const { return pagecr != nullptr; }
    // Replays the layer's current path into context c.
    void replay(cairo_t* c) const {
        for (const Pt& p : cur) {
            if (p.start)
                cairo_move_to(c, p.x, p.y);
            else
                cairo_line_to(c, p.x, p.y);
            if (p.close) cairo_close_path(c);
        }
    }
    // The layer's current path stroked (fill false) or filled: a small mark
    // is stamped from the cache, anything larger drawn by Cairo.
    void gather(bool fill) {
        if (cur.empty()) return;
        painted = drawn = true;
        const StampCache::Look look{fill, fill ? fr : sr, fill ? fg : sg, fill ? fb : sb, lw, antialias};
        bool flushed = !by_cairo;
        if (stamps.draw(cur, look, layer, flushed)) {
            by_cairo = false;
            direct = true;
            return;
        }
        cairo_turn();
        cairo_t* c = fill ? layerfill : layercr;
        replay(c);
        if (fill) {
            cairo_set_source_rgb(c, fr, fg, fb);
            cairo_fill(c);
        } else {
            cairo_set_source_rgb(c, sr, sg, sb);
            cairo_stroke(c);
        }
    }
    // Cairo is about to draw into the layer: pixels written directly first
    // marked as changed.
    void cairo_turn() {
        if (direct) cairo_surface_mark_dirty(layer);
        direct = false;
        by_cairo = true;
    }
    void layer_point(double x, double y, bool start) {
        if (painted) {
            cur.clear();
            painted = pending = false;
        }
        if (!usable(x, y)) {
            broken = true;
            return;
        }
        if (!start && (broken || cur.empty())) start = true;  // a line after a dropped point starts anew
        cur.push_back(Pt{x, y, start, false});
        if (!start) pending = true;
        broken = false;
    }
    // The start of a move (start true) or line to (x, y), y upward: false
    // when the point is done with (no page, kept in the layer, or dropped as
    // unusable: the path then breaks); otherwise (dx, dy) on the page.
    bool page_point(float x, float y, bool start, double& dx, double& dy) {
        if (!cr) return false;
        if (in_layer()) {
            layer_point(x, h - static_cast<double>(y), start);
            return false;
        }
        new_path_if_painted();
        dx = x;
        dy = h - static_cast<double>(y);
        if (!usable(dx, dy)) {
            broken = true;
            return false;
        }
        return true;
    }
    // The current path stroked (fill false) or filled in its colour.
    void paint(bool fill) {
        if (!cr) return;
        if (in_layer()) {
            gather(fill);
            return;
        }
        if (fill) {
            cairo_set_source_rgb(cr, fr, fg, fb);
            cairo_fill_preserve(cr);
        } else {
            cairo_set_source_rgb(cr, sr, sg, sb);
            cairo_stroke_preserve(cr);
        }
        painted = drawn = true;
    }
    // The stroke or fill colour (red, green, blue) set to (r, g, b), each
    // clamped into [0, 1]: a path built but not painted is stroked first,
    // except in the layer when the colour does not change.
    void set_rgb(double& red, double& green, double& blue, float r, float g, float b) {
        if (in_layer() && unit(r) == red && unit(g) == green && unit(b) == blue) return;
        flush_path();
        red = unit(r);
        green = unit(g);
        blue = unit(b);
    }
    // Strokes a path that was built but not painted.
    void flush_path() {
        if (!cr) return;
        if (in_layer()) {
            if (pending && !painted) gather(false);
            cur.clear();
            pending = painted = broken = false;
            return;
        }
        if (pending && !painted) {
            cairo_set_source_rgb(cr, sr, sg, sb);
            cairo_stroke(cr);
            drawn = true;
        } else {
            cairo_new_path(cr);
        }
        pending = painted = broken = false;
    }
    // Gives a new context the page's drawing settings.
    void set_up_context(cairo_t* c) const {
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);  // a zero-length segment draws a dot
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
        cairo_set_line_width(c, lw);
        cairo_select_font_face(c, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(c, font_size);
    }
    // Drawing into the raster layer (on) or the page (off).
    void raster(bool on) {
        if (!cr || on == in_layer()) return;
        flush_path();
        if (on) {
            if (!layer) {
                layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(w * kPngScale)),
                                                   static_cast<int>(std::ceil(h * kPngScale)));
                layercr = cairo_create(layer);
                layerfill = cairo_create(layer);
                cairo_scale(layercr, kPngScale, kPngScale);
                cairo_scale(layerfill, kPngScale, kPngScale);
                set_up_context(layerfill);
                cur.reserve(64);
            }
            pagecr = cr;
            cr = layercr;
        } else {
            if (direct) cairo_surface_mark_dirty(layer);
            direct = false;
            cr = pagecr;
            pagecr = nullptr;
        }
        set_up_context(cr);
        apply_antialias();
    }
    // Lays the raster layer over the page and forgets it.
    void paint_layer() {
        raster(false);
        if (!layer) return;
        if (direct) cairo_surface_mark_dirty(layer);
        direct = false;
        cairo_surface_flush(layer);
        cairo_save(cr);
        cairo_scale(cr, 1.0 / kPngScale, 1.0 / kPngScale);
        cairo_set_source_surface(cr, layer, 0.0, 0.0);
        cairo_paint(cr);
        cairo_restore(cr);
        const cairo_status_t st = cairo_status(layercr);
        if (st != CAIRO_STATUS_SUCCESS)
            say(true, std::string("Drawing failed in the raster layer: ") + cairo_status_to_string(st));
        drop_layer();
    }
    void drop_layer() {
        if (pagecr) {
            cr = pagecr;
            pagecr = nullptr;
        }
        if (layercr) cairo_destroy(layercr);
        if (layerfill) cairo_destroy(layerfill);
        if (layer) cairo_surface_destroy(layer);
        layercr = layerfill = nullptr;
        layer = nullptr;
        cur.clear();
        stamps.clear();
        by_cairo = direct = false;
    }
    void drop_page() {
        drop_layer();
        if (cr) cairo_destroy(cr);
        if (rec) cairo_surface_destroy(rec);
        cr = nullptr;
        rec = nullptr;
    }
    void release() {
        drop_page();
        if (pdfcr) cairo_destroy(pdfcr);
        if (pdf) cairo_surface_destroy(pdf);
        pdfcr = nullptr;
        pdf = nullptr;
    }
    // Writes the current page to the PDF and to its PNG; false on a failure.
    bool write_page() {
        bool ok = true;
        cairo_status_t s = cairo_status(cr);
        if (s != CAIRO_STATUS_SUCCESS) {
            say(true, "Drawing failed on page " + std::to_string(pages + 1) + ": " + cairo_status_to_string(s));
            ok = false;
        }
        ++pages;
        cairo_set_source_surface(pdfcr, rec, 0.0, 0.0);
        cairo_paint(pdfcr);
        cairo_show_page(pdfcr);
        s = cairo_status(pdfcr);
        if (s != CAIRO_STATUS_SUCCESS) {
            say(true,
                "Could not add page " + std::to_string(pages) + " to " + stem + ".pdf: " + cairo_status_to_string(s));
            ok = false;
        }
        const std::string png = page_name(stem, pages);
        const int pw = static_cast<int>(std::ceil(w * kPngScale));
        const int ph = static_cast<int>(std::ceil(h * kPngScale));
        cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
        cairo_t* icr = cairo_create(img);
        cairo_set_source_rgb(icr, 1.0, 1.0, 1.0);
        cairo_paint(icr);
        cairo_scale(icr, kPngScale, kPngScale);
        cairo_set_source_surface(icr, rec, 0.0, 0.0);
        cairo_paint(icr);
        s = cairo_status(icr);
        if (s == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(img);
            s = cairo_surface_write_to_png(img, png.c_str());
        }
        cairo_destroy(icr);
        cairo_surface_destroy(img);
        if (s != CAIRO_STATUS_SUCCESS) {
            say(true, "Could not write " + png + ": " + cairo_status_to_string(s));
            ok = false;
        } else {
            say(false, png);
        }
        return ok;
    }
};

CairoDevice::CairoDevice(Report sink) : st_(std::make_unique<State>()) {
    st_->owner = this;
    set_report(std::move(sink));
}

CairoDevice::~CairoDevice() {
    if (st_->pdf) close();
}

int CairoDevice::pages_written() const {
    return st_->pages;
}

void CairoDevice::set_title(std::string_view title) {
    if (st_->pdf) cairo_pdf_surface_set_metadata(st_->pdf, CAIRO_PDF_METADATA_TITLE, to_utf8(title).c_str());
}

bool CairoDevice::open(const std::string& stem, float w, float h) {
    State& s = *st_;
    if (s.pdf) close();
    s.stem = stem;
    s.w = w > 1.0f ? static_cast<double>(w) : 1.0;
    s.h = h > 1.0f ? static_cast<double>(h) : 1.0;
    s.pages = 0;
    const std::string pdf = stem + ".pdf";
    s.pdf = cairo_pdf_surface_create(pdf.c_str(), s.w, s.h);
    cairo_status_t st = cairo_surface_status(s.pdf);
    if (st == CAIRO_STATUS_SUCCESS) {
        s.pdfcr = cairo_create(s.pdf);
        st = cairo_status(s.pdfcr);
    }
    if (st != CAIRO_STATUS_SUCCESS) {
        s.say(true, "Could not create " + pdf + ": " + cairo_status_to_string(st));
        s.release();
        return false;
    }
    // A run whose clock the environment fixes writes the same file each time.
    const std::string created = fixed_clock_iso8601();
    if (!created.empty()) cairo_pdf_surface_set_metadata(s.pdf, CAIRO_PDF_METADATA_CREATE_DATE, created.c_str());
    s.antialias = true;
    return true;
}

void CairoDevice::begin_page() {
    State& s = *st_;
    if (!s.pdf) return;
    if (s.cr) end_page();
    cairo_rectangle_t ext{0.0, 0.0, s.w, s.h};
    s.rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &ext);
    s.cr = cairo_create(s.rec);
    s.set_up_context(s.cr);
    s.apply_antialias();
    s.drawn = s.pending = s.painted = s.broken = false;
}

bool CairoDevice::end_page() {
    State& s = *st_;
    if (!s.cr) return true;
    s.flush_path();
    s.paint_layer();
    bool ok = true;
    if (s.drawn) ok = s.write_page();
    s.drop_page();
    return ok;
}

bool CairoDevice::close() {
    State& s = *st_;
    if (!s.pdf) return true;
    bool ok = true;
    if (s.cr) {
        s.flush_path();
        s.paint_layer();
        if (s.drawn || s.pages == 0) ok = s.write_page();
        s.drop_page();
    } else if (s.pages == 0) {
        begin_page();
        ok = s.write_page();
        s.drop_page();
    }
    cairo_destroy(s.pdfcr);
    s.pdfcr = nullptr;
    cairo_surface_finish(s.pdf);
    cairo_status_t st = cairo_surface_status(s.pdf);
    const std::string pdf = s.stem + ".pdf";
    if (st != CAIRO_STATUS_SUCCESS) {
        s.say(true, "Could not complete " + pdf + ": " + cairo_status_to_string(st));
        ok = false;
    } else {
        s.say(false, pdf);
    }
    s.release();
    return ok;
}

void CairoDevice::move(float x, float y) {
    State& s = *st_;
    double dx = 0.0, dy = 0.0;
    if (!s.page_point(x, y, true, dx, dy)) return;
    cairo_move_to(s.cr, dx, dy);
    s.broken = false;
}

void CairoDevice::line(float x, float y) {
    State& s = *st_;
    double dx = 0.0, dy = 0.0;
    if (!s.page_point(x, y, false, dx, dy)) return;
    if (s.broken || !cairo_has_current_point(s.cr)) {
        cairo_move_to(s.cr, dx, dy);
        s.broken = false;
        return;
    }
    cairo_line_to(s.cr, dx, dy);
    s.pending = true;
}

void CairoDevice::close_path() {
    State& s = *st_;
    if (s.cr && s.in_layer()) {
        if (!s.painted && !s.cur.empty()) {
            s.cur.back().close = true;
            s.pending = true;
        }
        return;
    }
    if (!s.cr || s.painted || !cairo_has_current_point(s.cr)) return;
    cairo_close_path(s.cr);
    s.pending = true;
}

void CairoDevice::stroke() {
    st_->paint(false);
}

void CairoDevice::fill() {
    st_->paint(true);
}

void CairoDevice::set_stroke_rgb(float r, float g, float b) {
    st_->set_rgb(st_->sr, st_->sg, st_->sb, r, g, b);
}

void CairoDevice::set_fill_rgb(float r, float g, float b) {
    st_->set_rgb(st_->fr, st_->fg, st_->fb, r, g, b);
}

void CairoDevice::set_line_width(float w) {
    State& s = *st_;
    s.flush_path();
    s.lw = std::isfinite(w) && w > 0.0f ? static_cast<double>(w) : 1.0;
    if (s.lw > kMaxCoord) s.lw = 1.0;
    if (s.cr) cairo_set_line_width(s.cr, s.lw);
}

void CairoDevice::set_font(std::string_view, float size) {
    State& s = *st_;
    s.flush_path();
    s.font_size = std::isfinite(size) && size > 0.0f && size < 1.0e4f ? static_cast<double>(size) : 12.0;
    if (s.cr) cairo_set_font_size(s.cr, s.font_size);
}

void CairoDevice::text(float x, float y, float angle_deg, std::string_view t) {
    State& s = *st_;
    if (!s.cr) return;
    s.flush_path();
    if (s.in_layer()) s.cairo_turn();
    const double dx = x, dy = s.h - static_cast<double>(y);
    if (!usable(dx, dy)) return;
    const std::string u = to_utf8(t);
    if (u.empty()) return;
    cairo_save(s.cr);
    cairo_set_source_rgb(s.cr, s.fr, s.fg, s.fb);
    cairo_move_to(s.cr, dx, dy);
    if (std::isfinite(angle_deg) && angle_deg != 0.0f)
        cairo_rotate(s.cr, -static_cast<double>(angle_deg) * M_PI / 180.0);  // y grows downward here
    cairo_show_text(s.cr, u.c_str());
    cairo_restore(s.cr);
    cairo_new_path(s.cr);
    s.drawn = true;
}

float CairoDevice::text_width(std::string_view t, float size) {
    State& s = *st_;
    const std::string u = to_utf8(t);
    if (u.empty()) return 0.0f;
    // Measured on a scratch surface: the page's context may not exist yet.
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(img);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const double sz = std::isfinite(size) && size > 0.0f && size < 1.0e4f ? static_cast<double>(size) : s.font_size;
    cairo_set_font_size(cr, sz);
    // Unhinted advances: the widths scale with the size and match the PDF.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    cairo_text_extents_t e;
    cairo_text_extents(cr, u.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(img);
    return static_cast<float>(std::hypot(e.x_advance, e.y_advance));
}

void CairoDevice::set_raster_layer(bool on) {
    st_->raster(on);
}

void CairoDevice::set_antialias(bool on) {
    State& s = *st_;
    s.flush_path();
    s.antialias = on;
    s.apply_antialias();
}

}  // namespace vok

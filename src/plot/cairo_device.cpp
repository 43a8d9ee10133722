#include "plot/cairo_device.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>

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
    Report report;
    std::string stem;
    double w = 0.0, h = 0.0;
    cairo_surface_t* pdf = nullptr;
    cairo_t* pdfcr = nullptr;
    cairo_surface_t* rec = nullptr;  // the page being drawn, replayed into PDF and PNG
    cairo_t* cr = nullptr;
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

    void say(bool error, const std::string& line) const {
        if (report) report(error, line);
    }
    void apply_antialias() const {
        if (!cr) return;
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
    // Strokes a path that was built but not painted.
    void flush_path() {
        if (!cr) return;
        if (pending && !painted) {
            cairo_set_source_rgb(cr, sr, sg, sb);
            cairo_stroke(cr);
            drawn = true;
        } else {
            cairo_new_path(cr);
        }
        pending = painted = broken = false;
    }
    void drop_page() {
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

CairoDevice::CairoDevice(Report report) : st_(std::make_unique<State>()) {
    st_->report = std::move(report);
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
    cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);  // a zero-length segment draws a dot
    cairo_set_line_join(s.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(s.cr, s.lw);
    cairo_select_font_face(s.cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(s.cr, s.font_size);
    s.apply_antialias();
    s.drawn = s.pending = s.painted = s.broken = false;
}

bool CairoDevice::end_page() {
    State& s = *st_;
    if (!s.cr) return true;
    s.flush_path();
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
    if (!s.cr) return;
    s.new_path_if_painted();
    const double dx = x, dy = s.h - static_cast<double>(y);
    if (!usable(dx, dy)) {
        s.broken = true;
        return;
    }
    cairo_move_to(s.cr, dx, dy);
    s.broken = false;
}

void CairoDevice::line(float x, float y) {
    State& s = *st_;
    if (!s.cr) return;
    s.new_path_if_painted();
    const double dx = x, dy = s.h - static_cast<double>(y);
    if (!usable(dx, dy)) {
        s.broken = true;
        return;
    }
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
    if (!s.cr || s.painted || !cairo_has_current_point(s.cr)) return;
    cairo_close_path(s.cr);
    s.pending = true;
}

void CairoDevice::stroke() {
    State& s = *st_;
    if (!s.cr) return;
    cairo_set_source_rgb(s.cr, s.sr, s.sg, s.sb);
    cairo_stroke_preserve(s.cr);
    s.painted = s.drawn = true;
}

void CairoDevice::fill() {
    State& s = *st_;
    if (!s.cr) return;
    cairo_set_source_rgb(s.cr, s.fr, s.fg, s.fb);
    cairo_fill_preserve(s.cr);
    s.painted = s.drawn = true;
}

void CairoDevice::set_stroke_rgb(float r, float g, float b) {
    State& s = *st_;
    s.flush_path();
    s.sr = unit(r);
    s.sg = unit(g);
    s.sb = unit(b);
}

void CairoDevice::set_fill_rgb(float r, float g, float b) {
    State& s = *st_;
    s.flush_path();
    s.fr = unit(r);
    s.fg = unit(g);
    s.fb = unit(b);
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

void CairoDevice::set_antialias(bool on) {
    State& s = *st_;
    s.flush_path();
    s.antialias = on;
    s.apply_antialias();
}

}  // namespace vok

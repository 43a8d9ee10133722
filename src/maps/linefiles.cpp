// The map line-file command: reads coastlines, contour lines and polygons
// of six kinds, clips them to the map bounds and draws them through the
// current projection.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/blocks.hpp"
#include "axes/runpoint.hpp"
#include "console/boxes.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/units.hpp"
#include "maps/linerecords.hpp"
#include "maps/mapframe.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/vector.hpp"
#include "plot/draw.hpp"

namespace vok {

namespace {

// Passed to every box of this command and to its menu, whose heads show it.
constexpr RoutineId kContours1{"contours1  ", " 7.4", "13-05-2010"};
// Every reader and each unit_close below use this one I/O unit, so only one line file is open at a
// time.
constexpr int kUnit = 2;
// Both point buffers are used from index 1 (xp(1) is the first point), so a curve, chunk or
// polygon holds at most kBuf points.
constexpr int kBuf = kMp;  // points of a curve, chunk or polygon
const std::string kDash30(30, '-');
const std::string kDash65(65, '-');

// The longitude window of one call: points are reduced into
// [origin, origin + 360) before they are compared with the reduced bounds.
struct Window {
    // The bounds are stored as contours1 received them: the menu shows longmin and longmax, but
    // the clipping compares points with the reduced rmin and rmax.
    float longmin = 0, longmax = 0, latmin = 0, latmax = 0;  // the call's bounds, degrees
    float origin = 0, rmin = 0, rmax = 0;
    // True once compute_window has run; read_file clips only when this and contset.lclip both
    // hold.
    bool set = false;
};

// Clipper and draw_gshhs reduce every longitude with the window's origin, so points, polygon
// bounds and window bounds lie on the same turn of the circle.
float reduce(float lon, float origin) {
    return reduce_lon(lon, origin);
}

void compute_window(Window& w) {
    const LonWindow l = lon_window(w.longmin, w.longmax);
    // Inconsistent bounds only give a warning: the window is still filled from lon_window and
    // marked set, so clipping goes on with those values.
    if (!l.consistent)
        warning_box(kContours1, {"INCONSISTENT BOUNDS", "longitude min = " + fmt_f(w.longmin, 9, 3),
                                 "longitude max = " + fmt_f(w.longmax, 9, 3)});
    w.origin = l.origin;
    w.rmin = l.rmin;
    w.rmax = l.rmax;
    w.set = true;
}

// The pen of point-by-point drawing: points without an image lift it.
struct Pen {
    bool down = false;  // a path has a current point
    // Takes degrees, converts them to radians and projects the point in place; the first point
    // with an image after a lift, and any point with draw false, is a move (usplot code 0), and
    // later points are lines (code 1).
    void to(float lon_deg, float lat_deg, bool draw) {
        float x = rad(lon_deg), y = rad(lat_deg);
        projlln(&x, &y, &x, &y, 1);
        if (!has_image(x, y)) {
            down = false;
            return;
        }
        usplot(x, y, (draw && down) ? 1 : 0);
        down = true;
    }
};

// Clipped point-by-point drawing.  A point is inside the window when its
// reduced longitude and its latitude lie within the bounds, bounds included.
// A segment with one end inside is cut where it crosses the edge of the
// window (in longitude-latitude, so the cut point lies on the frame of the
// grid), and only its inside part is drawn; a segment with both ends
// outside is not drawn.  The outside end is taken on the turn of the circle
// nearest the inside end, so that a line leaving the window across its
// seam is cut on the near edge.
struct Clipper {
    // Must point to a set window before point is called; it is dereferenced without a check.
    const Window* w = nullptr;
    Pen pen;
    // plon and plat keep the previous point with its longitude already reduced, so each segment is
    // judged in reduced terms.
    bool have_prev = false, prev_in = false;
    float plon = 0, plat = 0;
    // Shifts lon by whole turns until it is within 180 degrees of ref: lon 350 with ref 5 gives
    // -10, so that segment counts as 15 degrees westward rather than 345 eastward.
    static float near_to(float lon, float ref) {
        while (lon - ref > 180.0f) lon -= 360.0f;
        while (ref - lon > 180.0f) lon += 360.0f;
        return lon;
    }
    // The point where the segment from (alon, alat), inside, to (blon, blat)
    // leaves the window.  False when the outside end cannot be compared.
    bool exit_point(float alon, float alat, float blon, float blat, float& lon, float& lat) const {
        if (!std::isfinite(blon) || !std::isfinite(blat)) return false;
        blon = near_to(blon, alon);
        // t is the fraction of the segment kept: each axis whose bound the far end passes lowers
        // it to where that bound is met, and the smallest wins. Inside end at lon 10, far end at
        // 30, window 0..20: t = (20 - 10) / (30 - 10) = 0.5, so the cut is at lon 20.
        float t = 1.0f;
        auto cut = [&t](float a, float b, float lo, float hi) {
            // The b != a test avoids a division by zero; with a inside, an equal b cannot lie
            // beyond the bound anyway.
            if (b > hi && b != a) t = std::min(t, (hi - a) / (b - a));
            if (b < lo && b != a) t = std::min(t, (lo - a) / (b - a));
        };
        cut(alon, blon, w->rmin, w->rmax);
        cut(alat, blat, w->latmin, w->latmax);
        // The clamps keep the cut inside the window despite float rounding, so it lands on the
        // frame itself.
        t = std::clamp(t, 0.0f, 1.0f);
        lon = std::clamp(alon + t * (blon - alon), w->rmin, w->rmax);
        lat = std::clamp(alat + t * (blat - alat), w->latmin, w->latmax);
        return true;
    }
    // The next point begins a new line with no segment back to the last one; the Pen keeps its
    // state, but the first inside point is drawn as a move anyway.
    void start() { have_prev = false; }
    void point(float lon, float lat) {
        const float l = reduce(lon, w->origin);
        const bool in = l >= w->rmin && l <= w->rmax && lat >= w->latmin && lat <= w->latmax;
        float cl = 0, ct = 0;
        // The first point of a line is only a move, and only when inside; an outside first point
        // draws nothing.
        if (!have_prev) {
            if (in) pen.to(l, lat, false);
        } else if (in && prev_in) {
            pen.to(l, lat, true);
        } else if (in) {  // a cut on the point itself adds no point
            const bool cut = exit_point(l, lat, plon, plat, cl, ct) && (cl != l || ct != lat);
            if (cut) pen.to(cl, ct, false);
            pen.to(l, lat, cut);
        } else if (prev_in) {
            if (exit_point(plon, plat, l, lat, cl, ct) && (cl != plon || ct != plat)) pen.to(cl, ct, true);
        }
        have_prev = true;
        prev_in = in;
        // The reduced longitude is kept, so the next comparison uses the same turn as this point.
        plon = l;
        plat = lat;
    }
};

// The line table.
std::string cell_i(int v, int w) {
    // A width-6 integer gets one trailing blank, so every cell is 7 characters wide like the
    // labels of table_labels; a width-7 integer fills the cell alone.
    return fmt_i(v, w) + (w == 6 ? " " : "") + "|";
}
std::string cell_r(float v) {
    return fmt_f(v, 7, 1) + "|";
}
void table_labels(std::initializer_list<const char*> labels) {
    std::string s = "|";
    // Labels longer than 7 characters are cut to 7, so that the columns line up with the cells of
    // cell_i and cell_r.
    for (const char* l : labels) s += fmt_a(std::string(l).substr(0, 7), 7) + "|";
    say(s);
}
// Only the table heads and rows depend on this; the drawing is the same at every output level.
bool level2() {
    return iocom.lwito(2);
}

// State the readers share: count numbers the level-2 rows and gives the total of the summary; w is
// always set by read_file.
struct Reading {
    int kind = 0;
    Window* w = nullptr;
    int count = 0;  // lines drawn
    std::string file;
};

void read_error(const Reading& rd) {
    // The file is closed before the report; each reader that calls this returns false, so
    // read_file neither closes it again nor prints the summary.
    unit_close(kUnit);
    error_box(kContours1, {"WHILE READING FILE " + rd.file, "input file " + rd.file + " closed"});
}

// The next free-format point (two reals); a read error is reported.
LineRead next_point(const Reading& rd, float* v) {
    // Only a read error is reported here; the end of the file goes back to the caller, which
    // decides whether that ends the reading normally.
    const LineRead r = free_reals(kUnit, 2, v);
    if (r == LineRead::error) read_error(rd);
    return r;
}

// A curve whose continuation records the file lacks: reported with the
// line of its head, and not drawn.
void utig_cut_box(const Reading& rd, long head, int npts) {
    // Expected continuation lines: the points beyond those of the head line, capped at kBuf as the
    // reader's buffer is, divided by the points per continuation line and rounded up; found counts
    // the lines read after the head line.
    const int wanted = (std::min(npts, kBuf) - kUtigHeadPoints + kUtigContPoints - 1) / kUtigContPoints;
    const long found = unit_lines_read(kUnit) - head;
    warning_box(kContours1, {"CURVE CUT SHORT BY THE END OF THE FILE", "Contour  #       = " + fmt_i(rd.count + 1, 6),
                             "head on line nb  = " + fmt_i(head, 6), "# of points      = " + fmt_i(npts, 6),
                             "continuation lines expected = " + fmt_i(wanted, 6),
                             "continuation lines found    = " + fmt_i(found, 6), "==> CURVE NOT DRAWN"});
}

// Kind 1, UTIG.  True at the normal end of the file.
bool draw_utig(Reading& rd, bool clip) {
    // xp holds longitudes and yp latitudes (the clipper takes xp(i), yp(i) as longitude,
    // latitude); the reader gets the latitude buffer first.
    auto& xp = cc2dbuff.xp;
    auto& yp = cc2dbuff.yp;
    for (;;) {
        int npts = 0;
        // Taken before the read, because the read advances the unit's line count.
        const long head = unit_lines_read(kUnit) + 1;  // the file line of the curve's head
        const LineRead r = read_utig_curve(kUnit, &yp(1), &xp(1), kBuf, npts);
        if (r == LineRead::eof) return true;
        if (r == LineRead::cut) {  // the reading ends normally after the box
            utig_cut_box(rd, head, npts);
            return true;
        }
        if (r == LineRead::error) {
            read_error(rd);
            return false;
        }
        // The curve is counted before it is drawn, so the buffer box below shows this curve's
        // number.
        ++rd.count;
        if (level2()) say("|" + cell_i(rd.count, 6) + cell_i(npts, 6));
        const int n = std::min(npts, kBuf);
        // Each clipped curve gets a fresh Clipper, so no segment joins the end of one curve to the
        // start of the next.
        if (clip) {
            Clipper c;
            c.w = rd.w;
            for (int i = 1; i <= n; ++i) c.point(xp(i), yp(i));
        } else if (n > 0) {
            auto& xe = cc3dbuff.xe;
            auto& ye = cc3dbuff.ye;
            deg2rad(&xe(1), &xp(1), n);
            deg2rad(&ye(1), &yp(1), n);
            projlln(&xe(1), &ye(1), &xe(1), &ye(1), n);
            draw_projected(&xe(1), &ye(1), n);
        }
        // A curve longer than the buffer was drawn up to kBuf points only; the reading stops here
        // and closes the file itself, and false keeps read_file from printing a second summary.
        if (npts > kBuf) {
            unit_close(kUnit);
            error_box(kContours1, {"PLOT BUFFER IS TOO SMALL", "Contour  #       = " + fmt_i(rd.count, 6),
                                   "# of points      = " + fmt_i(npts, 6), "Plot buffer size = " + fmt_i(kBuf, 6),
                                   "==> Reading only up to: " + fmt_i(kBuf, 6), "==> Abandoning following contours"});
            warning_box(kContours1,
                        {"Stopped at curve # " + fmt_i(rd.count, 6), "Because of insufficient buffer",
                         "total nb of plotted curves =  " + fmt_i(rd.count, 6), "input file " + rd.file + " closed"});
            return false;
        }
    }
}

// Kind 2, IGN.
bool draw_ign(Reading& rd, bool clip) {
    // The clipper and the pen persist across lines: a new line is marked by c.start() when
    // clipping and by a move when not.
    Clipper c;
    c.w = rd.w;
    Pen pen;
    int k1 = 0, k2 = 0;  // codes of the line's start record
    for (bool first = true;;) {
        bool blank = false;
        int c1 = 0, c2 = 0;
        float lon = 0, lat = 0;
        const LineRead r = read_ign_point(kUnit, blank, c1, c2, lon, lat);
        if (r == LineRead::eof) return true;
        if (r == LineRead::error) {
            read_error(rd);
            return false;
        }
        if (blank) {  // no point: the line goes on across it
            say(Ln().a("Blank line nb").a(fmt_i(unit_lines_read(kUnit), 5)).a("skipped"));
            continue;
        }
        // A line starts at the first point, whenever either code differs from the codes of the
        // line's first record, and at every record whose first code is 3 or 4 even if the codes
        // repeat; codes (1,5), (1,5), (2,5) give two lines.
        const bool starts = first || c1 != k1 || c2 != k2 || c1 == 3 || c1 == 4;
        if (starts) {
            k1 = c1;
            k2 = c2;
            ++rd.count;
            if (level2()) say("|" + cell_i(rd.count, 6));
            c.start();
        }
        first = false;
        if (clip)
            c.point(lon, lat);
        else
            pen.to(lon, lat, !starts);
    }
}

// Kind 3, GEBCO: head (code, count) then count points (latitude, longitude).
bool draw_gebco(Reading& rd) {
    for (;;) {
        std::vector<std::string> head;
        int code = 0, n = 0;
        LineRead r = free_values(kUnit, 2, head);
        // Head fields that do not parse as integers are handled as a read error.
        if (r == LineRead::ok && (!parse_int(head[0], code) || !parse_int(head[1], n))) r = LineRead::error;
        if (r == LineRead::eof) return true;
        if (r == LineRead::error) {
            read_error(rd);
            return false;
        }
        ++rd.count;
        if (level2()) say("|" + cell_i(rd.count, 6) + cell_i(code, 6) + cell_i(n, 7));
        // A fresh pen for each curve, so its first point is a move and no line joins two curves.
        Pen pen;
        for (int i = 1; i <= n; ++i) {
            float v[2];
            r = next_point(rd, v);
            // A curve cut short by the end of the file ends the reading normally with the summary;
            // a read error was already reported by next_point.
            if (r != LineRead::ok) return r == LineRead::eof;
            // The file gives the latitude first, so v[1] is the longitude.
            pen.to(v[1], v[0], i > 1);
        }
    }
}

// Kind 4, USGS ASCII dump.
bool draw_usgs(Reading& rd) {
    Pen pen;
    // True while a line is in progress; a blank record or a marker record ends it.
    bool inline_ = false;
    for (;;) {
        bool blank = false;
        float lat = 0, lon = 0;
        const LineRead r = read_usgs_record(kUnit, blank, lat, lon);
        if (r == LineRead::eof) return true;
        if (r == LineRead::error) {
            read_error(rd);
            return false;
        }
        if (blank) {
            inline_ = false;
            continue;
        }
        // A latitude at or below -998 marks the end of a line; with no line in progress the marker
        // still counts one line, so consecutive markers each raise the count though nothing is
        // drawn.
        if (lat <= -998.0f) {
            if (!inline_) {
                ++rd.count;
                if (level2()) say("|" + cell_i(rd.count, 6));
            }
            inline_ = false;
            continue;
        }
        // The first point of a line counts the line and is drawn as a move.
        if (!inline_) {
            ++rd.count;
            if (level2()) say("|" + cell_i(rd.count, 6));
        }
        pen.to(lon, lat, inline_);
        inline_ = true;
    }
}

std::string gshhs_row(int count, const GshhsHead& h) {
    // One table row of a polygon head, in the column order of kGshhsLabels.
    return "|" + cell_i(count, 6) + cell_i(h.code, 6) + cell_i(h.npts, 7) + cell_i(h.type, 6) + cell_r(h.west) +
           cell_r(h.east) + cell_r(h.south) + cell_r(h.north);
}
const char* const kGshhsLabels[] = {"line #", "code", "# points", "type", "west", "east", "south", "north"};
std::string gshhs_labels() {
    // Same layout as table_labels, but returned, so that it can also be a line of a warning box.
    std::string s = "|";
    for (const char* l : kGshhsLabels) s += fmt_a(std::string(l).substr(0, 7), 7) + "|";
    return s;
}

// Kind 5, GSHHS ASCII polygons.
bool draw_gshhs(Reading& rd, bool clip) {
    auto& xp = cc2dbuff.xp;
    auto& yp = cc2dbuff.yp;
    auto& xe = cc3dbuff.xe;
    auto& ye = cc3dbuff.ye;
    const Window& w = *rd.w;
    for (;;) {
        GshhsHead h;
        LineRead r = read_gshhs_head(kUnit, h);
        if (r == LineRead::eof) return true;
        if (r == LineRead::error) {
            read_error(rd);
            return false;
        }
        bool outside = false;
        float rw = h.west, re = h.east;
        // The polygon's longitude bounds are reduced with the window origin so that they compare
        // with rmin and rmax.
        if (clip) {
            rw = reduce(h.west, w.origin);
            re = reduce(h.east, w.origin);
            // With west > east in the file, the box warns, the longitude test is skipped, and only
            // the latitude test below can rule the polygon out.
            if (h.west > h.east) {
                warning_box(kContours1,
                            {"PROBLEM IN INPUT FILE ?", kDash65, gshhs_labels(), gshhs_row(rd.count, h), kDash65,
                             "longitude mini > maxi", "=> No global longitude clipping for this polygon"});
            } else if (rw <= re) {
                // Reduced span without wrap: the polygon is outside when its span and the window
                // do not overlap.
                outside = w.rmax < rw || w.rmin > re;
            } else {
                // Wrapped span: the polygon covers [rw, origin + 360) and [origin, re], so it is
                // outside only when the window lies wholly in the gap. Origin 0, window 10..20,
                // west 350, east 370: rw 350, re 10; 20 < 350 holds but 10 > 10 fails, so the
                // polygon is kept.
                outside = w.rmax < rw && w.rmin > re;
            }
            if (!outside) outside = w.latmax < h.south || w.latmin > h.north;
        }
        if (outside) {  // read past its points
            // Skipped polygons are not counted, but their points are still read so that the next
            // read finds the next head.
            for (int i = 1; i <= h.npts; ++i) {
                float v[2];
                r = next_point(rd, v);
                if (r != LineRead::ok) return r == LineRead::eof;
            }
            continue;
        }
        ++rd.count;
        if (level2()) {
            say(gshhs_row(rd.count, h));
            // The second row shows the reduced west and east under the head's columns.
            if (clip) say("|       |       |       |       |" + cell_r(rw) + cell_r(re) + "       |       |");
        }
        if (clip) {
            Clipper c;
            c.w = rd.w;
            for (int i = 1; i <= h.npts; ++i) {
                float v[2];
                r = next_point(rd, v);
                if (r != LineRead::ok) return r == LineRead::eof;
                c.point(v[0], v[1]);
            }
            continue;
        }
        // Chunks of up to 1000 points, each sharing its first point with the
        // end of the one before.  A polygon that the file cuts short draws
        // the points read, as the clipped drawing does.
        int filled = 0;  // points of the current chunk in xp, yp
        auto draw_chunk = [&] {
            // Fewer than two points draw nothing; after drawing, the last point moves to slot 1
            // and filled becomes 1, so the next chunk starts where this one ended.
            if (filled < 2) return;
            projlln(&xe(1), &ye(1), &xp(1), &yp(1), filled);
            draw_projected(&xe(1), &ye(1), filled);
            xp(1) = xp(filled);
            yp(1) = yp(filled);
            filled = 1;
        };
        for (int i = 1; i <= h.npts; ++i) {
            float v[2];
            r = next_point(rd, v);
            if (r != LineRead::ok) {
                draw_chunk();
                return r == LineRead::eof;
            }
            ++filled;
            // Stored in radians so that projlln takes them directly.
            xp(filled) = rad(v[0]);
            yp(filled) = rad(v[1]);
            // A chunk is drawn when the buffer is full or at the polygon's last point.
            if (filled == kBuf || i == h.npts) draw_chunk();
        }
    }
}

// Number of points of a side of angle a (radians) at k points per radian:
// the fraction dropped, at least 2; a value that is not finite gives 2.
int side_points(float a, float k) {
    // 0.5 radians at 573 points per radian gives 286.5, cut to 286; 0.001 radians gives 0.573,
    // raised to 2.
    const float v = a * k;
    if (!std::isfinite(v)) return 2;
    // The upper bound keeps the cast to int in range.
    return static_cast<int>(std::clamp(v, 2.0f, 1.0e6f));
}

void side_report(int i, float angle) {
    if (!level2()) return;
    say("Side # " + fmt_i(i, 3) + " Angle =" + fmt_f(deg(angle), 10, 4));
    say(ptblock.ptlabel.str());
}

// Kind 6, selection polygon.
bool draw_selection(Reading& rd) {
    auto& xp = cc2dbuff.xp;
    auto& yp = cc2dbuff.yp;
    auto& xe = cc3dbuff.xe;
    auto& ye = cc3dbuff.ye;
    auto& ze = cc3dbuff.ze;
    std::vector<std::string> head;
    // The head line holds the vertex count, the boundary type, the closing flag and the points per
    // degree.
    LineRead r = free_values(kUnit, 4, head);
    int n = 0, btype = 0, iclose = 0;
    float ppd = 0.0f;
    if (r == LineRead::ok && (!parse_int(head[0], n) || !parse_int(head[1], btype) || !parse_int(head[2], iclose) ||
                              !parse_real(head[3], ppd)))
        r = LineRead::error;
    if (r != LineRead::ok) {
        error_box(kContours1, {"WHILE READING 1st LINE OF FILE " + rd.file});
        read_error(rd);
        return false;
    }
    // A positive value replaces the shared setting for this and every later file, as menu item 11
    // does.
    if (ppd > 0.0f) contset.xnptdeg = ppd;  // a value not > 0 is ignored
    // A negative vertex count is read as zero.
    n = std::max(n, 0);
    const bool closing = iclose == 1;
    // Closing adds one vertex, a copy of the first, so the last side returns to the start.
    int nvert = n + (closing ? 1 : 0);
    // The plotted vertices are capped at kBuf, and the vertices read are lowered so that with
    // closing the copy still fits: kBuf - 1 read plus the copy make kBuf.
    if (nvert > kBuf) {
        const int n0 = n, nv0 = nvert;
        nvert = kBuf;
        n = closing ? kBuf - 1 : kBuf;
        warning_box(kContours1, {"Number of vertices to read     = " + fmt_i(n0, 6),
                                 "Number of vertices to plot     = " + fmt_i(nv0, 6),
                                 "Max number of vertices to plot = " + fmt_i(kBuf, 6),
                                 "=> RESETTING TO:", "Number of vertices to read     = " + fmt_i(n, 6),
                                 "Number of vertices to plot     = " + fmt_i(nvert, 6)});
    }
    // Any failure on a vertex line, the end of the file included, abandons the whole file.
    for (int i = 1; i <= n; ++i) {
        float v[2];
        r = free_reals(kUnit, 2, v);
        if (r != LineRead::ok) {
            error_box(kContours1, {"WHILE READING DATA LINE # " + fmt_i(i, 6), "IN FILE " + rd.file});
            read_error(rd);
            return false;
        }
        xp(i) = v[0];
        yp(i) = v[1];
    }
    if (closing && n >= 1) {
        xp(nvert) = xp(1);
        yp(nvert) = yp(1);
    }
    // With no vertex read nothing is drawn, though the reading still ends normally.
    if (n < 1) nvert = 0;
    // Converted in place; from here on xp and yp hold radians.
    deg2rad(&xp(1), &xp(1), nvert);
    deg2rad(&yp(1), &yp(1), nvert);
    // 10 points per degree divided by rad(1) = 0.01745 gives about 573 points per radian.
    const float kpr = contset.xnptdeg / rad(1.0f);  // points per radian
    // Types 1 and 2 add points along each side; any other type joins the vertices directly.
    if (btype == 1 || btype == 2) {
        if (level2()) say(btype == 1 ? "Boundaries = great circles" : "Boundaries = long,lat lines");
        std::string name = btype == 1 ? "Angle (radians)" : "Barycentic coef";
        // Names the parameter of the point run, which its level-2 report shows.
        scptnam(name, 1);
        for (int i = 1; i + 1 <= nvert; ++i) {
            float ov1[3], ov2[3], w03[3], t[3];
            ll2ccn(&ov1[0], &ov1[1], &ov1[2], &xp(i), &yp(i), 1);
            ll2ccn(&ov2[0], &ov2[1], &ov2[2], &xp(i + 1), &yp(i + 1), 1);
            // The dot product of the two vertex vectors gives, through acos_c, the angle between
            // them; it sets the side's number of points for both boundary types.
            const float dot = ov1[0] * ov2[0] + ov1[1] * ov2[1] + ov1[2] * ov2[2];
            const float angle = acos_c(dot);
            int np = side_points(angle, kpr);
            scptnp(np, 1);
            if (btype == 1) {
                // t = ov1 x ov2 is normal to the great-circle plane; w03 = t x ov1 lies in that
                // plane, perpendicular to ov1 and on the side of ov2, so cos(s) ov1 + sin(s) w03
                // runs from ov1 at s = 0 to ov2 at s = angle for unit vertex vectors.
                vecprod3d(t, ov1, ov2, 1);
                vecprod3d(w03, t, ov1, 1);
                const float len = std::sqrt(w03[0] * w03[0] + w03[1] * w03[1] + w03[2] * w03[2]);
                // The length is zero when the two vertices coincide or are opposite, since the
                // plane is then undefined; the side is skipped and the loop goes on with the next.
                if (!(len > 0.0f)) {
                    error_box(kContours1,
                              {"INCONSISTENT POLYGON CONTOUR:", "Side # " + fmt_i(i, 6), "Vertex #longitudlatitude",
                               fmt_i(i, 8) + fmt_f(deg(xp(i)), 8, 3) + fmt_f(deg(yp(i)), 8, 3),
                               fmt_i(i + 1, 8) + fmt_f(deg(xp(i + 1)), 8, 3) + fmt_f(deg(yp(i + 1)), 8, 3),
                               "||(OV1 x OV2) x OV1|| = 0", "V2 = V1 ?", "==> SKIPPING THIS SIDE"});
                    continue;
                }
                for (float& c : w03) c /= len;
                float a0 = 0.0f, a1 = angle;
                // The run goes from 0 to the angle; the ptblock values np, pti and ptd read below
                // come from this set-up.
                scptif(a0, a1, 1);
                scptend(1, 1);
                side_report(i, angle);
                for (int ip = 1; ip <= ptblock.np; ++ip) {
                    const float s = ptblock.pti + static_cast<float>(ip - 1) * ptblock.ptd;
                    xe(ip) = std::cos(s) * ov1[0] + std::sin(s) * w03[0];
                    ye(ip) = std::cos(s) * ov1[1] + std::sin(s) * w03[1];
                    ze(ip) = std::cos(s) * ov1[2] + std::sin(s) * w03[2];
                }
                // Back to longitude-latitude, in place in xe and ye, so the points can be
                // projected.
                cc2lln(&xe(1), &ye(1), &xe(1), &ye(1), &ze(1), ptblock.np);
            } else {
                // Coefficient c from 0 to 1 gives points on the straight line in
                // longitude-latitude from vertex i (c = 0) to vertex i + 1 (c = 1).
                float a0 = 0.0f, a1 = 1.0f;
                scptif(a0, a1, 1);
                scptend(1, 1);
                side_report(i, angle);
                for (int ip = 1; ip <= ptblock.np; ++ip) {
                    const float c = ptblock.pti + static_cast<float>(ip - 1) * ptblock.ptd;
                    xe(ip) = c * xp(i + 1) + (1.0f - c) * xp(i);
                    ye(ip) = c * yp(i + 1) + (1.0f - c) * yp(i);
                }
            }
            // Each side is projected and drawn on its own.
            projlln(&xe(1), &ye(1), &xe(1), &ye(1), ptblock.np);
            draw_projected(&xe(1), &ye(1), ptblock.np);
        }
    } else {
        if (level2()) {
            say("Boundaries = Xp-Yp lines");
            say("Number of sides = " + fmt_i(nvert, 6));
        }
        // Only the vertices are projected and joined, with no points between them.
        projlln(&xp(1), &yp(1), &xp(1), &yp(1), nvert);
        draw_projected(&xp(1), &yp(1), nvert);
    }
    // A selection file holds one polygon, so a normal end always reports one curve.
    rd.count = 1;
    return true;
}

// Indexed by kind - 1; read_file is only called with kinds 1 to 6.
const char* const kPrompt[] = {"UTIG coastline",      "IGN line",         "GEBCO line", "USGS ASCII dump line",
                               "GSHHS ASCII polygon", "Selection polygon"};

void read_file(int kind, Window& w) {
    Reading rd;
    rd.kind = kind;
    rd.w = &w;
    const char* prompt = kPrompt[kind - 1];
    // When no file is opened, nothing is drawn or printed.
    if (!opef2(rd.file, prompt, kUnit, "old", 0)) return;
    // Kinds 3, 4 and 6 never clip whatever this says, and their titles state so.
    const bool clip = contset.lclip && w.set;
    const std::string with = clip ? " with clipping" : " without clipping";
    std::string title;
    switch (kind) {
        case 1:
            title = "UTIG coastline" + with;
            break;
        case 2:
            title = "IGN line" + with;
            break;
        case 3:
            title = "GEBCO line (no clipping)";
            break;
        case 4:
            title = "USGS ASCII dump line (no clipping)";
            break;
        case 5:
            title = "GSHHS ASCII polygons" + with;
            break;
        default:
            title = "Selection polygons (no clipping)";
            break;
    }
    if (level2()) {
        say(kDash65);
        say(title);
        if (kind == 6) {
            say(kDash65);
        } else {
            say(kDash65);
            if (kind == 1) table_labels({"line #", "# points"});
            if (kind == 2 || kind == 4) table_labels({"line #"});
            if (kind == 3) table_labels({"line #", "code", "# points"});
            if (kind == 5) say(gshhs_labels());
            say(kDash65);
        }
    }
    // The readers return false after they have closed the file and reported; endpath still ends
    // the path in both cases, but the closing and summary are skipped.
    bool normal = false;
    switch (kind) {
        case 1:
            normal = draw_utig(rd, clip);
            break;
        case 2:
            normal = draw_ign(rd, clip);
            break;
        case 3:
            normal = draw_gebco(rd);
            break;
        case 4:
            normal = draw_usgs(rd);
            break;
        case 5:
            normal = draw_gshhs(rd, clip);
            break;
        default:
            normal = draw_selection(rd);
            break;
    }
    endpath();
    if (!normal) return;
    unit_close(kUnit);
    say(kRule43);
    say("total nb of plotted curves =  " + fmt_i(rd.count, 6));
    say("input file " + rd.file + " closed");
    menutail();
}

// The menu of the command; its body only at output level 2.
Menu contours_menu(Window& w) {
    // Answers 1 to 99 are accepted; the loop in contours1 acts only on 1 to 6, 10 and 99.
    Menu m{kContours1, "type of line file", 99};
    m.unknown = Unknown::pass;
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.lo = 1;
    m.hi = 99;
    m.text(kRule43).text(" MAPPING CONTOURS").text(kRule43);
    // Toggles contset.lclip; contours1 computes the window when clipping is on after this answer.
    m.value(10, "Clipping on ", contset.lclip, "clip to grid bounds").width(30);
    // The diagram appears only with clipping on and a computed window; its second number row holds
    // the reduced bounds.
    m.block([&w] {
        if (!contset.lclip || !w.set) return;
        say("  _|_________________|_ latmax = " + fmt_f(w.latmax, 9, 3));
        say("   |                 |");
        say("   |                 |");
        say("  _|_________________|_ latmin = " + fmt_f(w.latmin, 9, 3));
        say("   |                 |");
        say("longmin           longmax");
        say(fmt_f(w.longmin, 9, 3) + "       " + fmt_f(w.longmax, 9, 3));
        say(fmt_f(w.rmin, 9, 3) + "       " + fmt_f(w.rmax, 9, 3));
        say("Longitude origin = " + fmt_f(w.origin, 9, 3));
    });
    // A number of points that is not > 0 is ignored.
    m.item(11, "Nb of points for 1 deg ", "", 30).shows([] { return fmt_f(contset.xnptdeg, 9, 3); }).on_pick([] {
        const float v = ask_real("Nb of points for 1 deg (polygons)", contset.xnptdeg);
        if (v > 0.0f) contset.xnptdeg = v;
    });
    m.text(kDash30).text("TYPE OF LINE FILE:");
    m.item(1, " UTIG coast file", "", 30).item(2, " IGN  coast file", "", 30).item(3, " GEBCO file", "", 30);
    m.item(4, " USGS ascii dump file ", "", 30).item(5, " GSHHS ascii polygon file ", "", 30);
    m.item(6, " Selection polygon file ", "", 30);
    m.text(kRule43).item(99, "EXIT ", "", 30);
    // The menu's actions keep a reference to w, so w must outlive the menu; contours1 keeps both
    // in one scope.
    return m;
}

}  // namespace

void contours1(float longmin, float longmax, float latmin, float latmax, int mode) {
    // In a defaults mode the command only resets the shared settings (10 points per degree,
    // clipping on) and returns without menu or file.
    if (defaults_mode(mode)) {
        submenuhead(kContours1);
        say("INITIALIZING MAP CONTOURS");
        contset.xnptdeg = 10.0f;
        contset.lclip = true;
        return;
    }
    Window w;
    w.longmin = longmin;
    w.longmax = longmax;
    w.latmin = latmin;
    w.latmax = latmax;
    // The window is computed only with clipping on; if clipping is turned on later, answer 10
    // computes it then.
    if (contset.lclip) compute_window(w);
    const Menu m = contours_menu(w);
    // Each pass reads one answer: the end of the input ends the run.
    for (;;) {
        const int ans = m.ask();
        // Each kind reads and draws a whole file; the window and settings carry over from one file
        // to the next.
        if (ans >= 1 && ans <= 6) read_file(ans, w);
        // Turning clipping off leaves w as it was; read_file ignores it while lclip is false.
        if (ans == 10 && contset.lclip) compute_window(w);
        if (ans == 99) return;
    }
}

}  // namespace vok

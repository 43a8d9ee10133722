// Earthquake catalogue records: the event loop and the Global CMT layouts.
#include "faultlib/catalogue.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

// Columns and implied decimals of one real field.
struct Cols {
    int a, b, d;
};

float take(FixedRecord& r, Cols c) {
    return r.real(c.a, c.b, c.d);
}

}  // namespace

EventsRead read_events(int unit, int nlines, int maxev,
                       const std::function<bool(int event, int k, std::string_view text)>& take_line) {
    EventsRead r;
    std::string text;
    while (r.nread < maxev) {
        const int i = r.nread + 1;
        for (int k = 1; k <= nlines; ++k) {
            Rd st = unit_read(unit, text);
            // A blank line where an event begins is no event (it would read
            // as one at 0, 0).
            while (k == 1 && st == Rd::ok && blank_line(text)) {
                put(iocom.lunout, Ln().a("Blank line nb").a(fmt_i(unit_lines_read(unit), 5)).a("skipped"));
                st = unit_read(unit, text);
            }
            if (st == Rd::eof) return r;
            if (st == Rd::bad || !take_line(i, k, text)) {
                r.end = ReadEnd::error;
                r.event = i;
                r.line = static_cast<int>(unit_lines_read(unit));
                return r;
            }
        }
        r.nread = i;
    }
    // The arrays are full, whatever follows.
    r.end = ReadEnd::limit;
    r.left = nonblank_lines_left(unit);
    return r;
}

int cmt_event_lines(CmtLayout f) {
    return f == CmtLayout::ndk ? 5 : 4;
}

int cmt_mechanism_line(CmtLayout f) {
    return cmt_event_lines(f);
}

bool cmt_hypocentre(CmtLayout f, std::string_view line1, CmtHypocentre& h) {
    const bool ndk = f == CmtLayout::ndk;
    FixedRecord r(line1);
    h.lat = take(r, ndk ? Cols{27, 33, 2} : Cols{30, 35, 2});
    h.lon = take(r, ndk ? Cols{34, 41, 2} : Cols{37, 43, 2});
    h.depth = take(r, ndk ? Cols{42, 47, 1} : Cols{45, 49, 1});
    return r.ok();
}

bool cmt_axes(CmtLayout f, std::string_view line, CmtAxes& a) {
    // Each axis: eigenvalue, plunge (3 columns), azimuth (4 columns); the
    // eigenvalue fields are 8 columns wide with 3 decimals in ndk, 7 with 2
    // in dek.  The three axes follow one another from column `first`.
    const bool ndk = f == CmtLayout::ndk;
    const int first = ndk ? 4 : 1, wval = ndk ? 8 : 7, dval = ndk ? 3 : 2;
    const int step = wval + 3 + 4;
    FixedRecord r(line);
    // A line without any axis holds no mechanism.
    r.need_one_of({{first, first + 3 * step - 1}});
    CmtAxis* axes[3] = {&a.t, &a.n, &a.p};
    for (int k = 0; k < 3; ++k) {
        const int c = first + k * step;
        axes[k]->value = take(r, {c, c + wval - 1, dval});
        axes[k]->plunge = take(r, {c + wval, c + wval + 2, 0});
        axes[k]->azimuth = take(r, {c + wval + 3, c + wval + 6, 0});
    }
    return r.ok();
}

bool cmt_planes(CmtLayout f, std::string_view line, CmtPlane& p1, CmtPlane& p2) {
    // Strike, dip, rake of each plane: ndk 4 + 3 + 5 columns from 57 and 69;
    // dek 4 + 3 columns, a skipped column, then 4 for the rake, from 50 and 62.
    const bool ndk = f == CmtLayout::ndk;
    FixedRecord r(line);
    CmtPlane* planes[2] = {&p1, &p2};
    for (int k = 0; k < 2; ++k) {
        const int c = (ndk ? 57 : 50) + 12 * k;
        planes[k]->strike = take(r, {c, c + 3, 0});
        planes[k]->dip = take(r, {c + 4, c + 6, 0});
        planes[k]->rake = ndk ? take(r, {c + 7, c + 11, 0}) : take(r, {c + 8, c + 11, 0});
    }
    // A line without any plane angle holds no mechanism.
    const int c1 = ndk ? 57 : 50;
    r.need_one_of({{c1, c1 + 23}});
    return r.ok();
}

}  // namespace vok

// Records of the map line files.
#include "maps/linerecords.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

// The field with every blank removed (blanks inside numbers are ignored).
std::string squeezed(const std::string& rec, int a, int b) {
    // Every space is stripped from the field, including any inside a number, so a field of only
    // blanks comes back empty.
    std::string f = field_cols(rec, a, b);
    f.erase(std::remove(f.begin(), f.end(), ' '), f.end());
    return f;
}

// Any read result other than ok or end of file is reported as an error.
LineRead next_record(int unit, std::string& rec) {
    switch (unit_read(unit, rec)) {
        case Rd::ok:
            return LineRead::ok;
        case Rd::eof:
            return LineRead::eof;
        default:
            return LineRead::error;
    }
}

}  // namespace

bool fixed_real(const std::string& rec, int a, int b, int d, float& v) {
    return parse_real_field(squeezed(rec, a, b), d, v);
}

bool fixed_int(const std::string& rec, int a, int b, int& v) {
    return parse_int_field(squeezed(rec, a, b), v);
}

LineRead free_values(int unit, int n, std::vector<std::string>& out) {
    out.clear();
    std::vector<Field> fields;
    std::string rec;
    while (static_cast<int>(out.size()) < n) {
        const LineRead r = next_record(unit, rec);
        if (r != LineRead::ok) return r;
        // Only the values still missing are requested, so extra values on the last record are
        // dropped; the next pass reads a fresh record. A record giving no fields simply leads to
        // the next record.
        if (!split_fields(rec, fields, static_cast<std::size_t>(n) - out.size())) return LineRead::error;
        for (const Field& f : fields) {
            // A null (empty) value between separators fails the whole read.
            if (f.null) return LineRead::error;
            out.push_back(f.text);
        }
    }
    return LineRead::ok;
}

// v must hold n reals; a value that does not parse as a real ends the read with error.
LineRead free_reals(int unit, int n, float* v) {
    std::vector<std::string> s;
    const LineRead r = free_values(unit, n, s);
    if (r != LineRead::ok) return r;
    for (int i = 0; i < n; ++i)
        if (!parse_real(s[static_cast<std::size_t>(i)], v[i])) return LineRead::error;
    return LineRead::ok;
}

LineRead read_utig_curve(int unit, float* lat, float* lon, int maxpts, int& npts) {
    std::string rec;
    LineRead r = next_record(unit, rec);
    if (r != LineRead::ok) return r;
    int count = 0;
    if (!fixed_int(rec, 1, 3, count)) return LineRead::error;
    // The head count is halved and negative counts clamp to 0. For example, a count of 41 gives
    // npts 20.
    npts = std::max(count / 2, 0);
    const int nread = std::min(npts, maxpts);
    // With no points the read still succeeds, and lat and lon are left untouched.
    if (npts < 1) return LineRead::ok;
    // Codes of points 2..nread, as read; point 1 absolute.
    float la = 0.0f, lo = 0.0f;
    if (!fixed_real(rec, 4, 9, 1, la) || !fixed_real(rec, 10, 16, 1, lo)) return LineRead::error;
    lat[0] = la;
    lon[0] = lo;
    // Each code is a two-column field with one implied decimal. The pair is parsed even past
    // nread, so a bad code there still fails. For example, with lat[i-1] 40.0 and code 37 (3.7),
    // lat[i] is 40.0 + 5 - 3.7 = 41.3.
    auto code_pair = [&](const std::string& line, int col, int i) {
        float cla = 0.0f, clo = 0.0f;
        if (!fixed_real(line, col, col + 1, 1, cla) || !fixed_real(line, col + 2, col + 3, 1, clo)) return false;
        if (i < nread) {
            lat[i] = lat[i - 1] + 5.0f - cla;
            lon[i] = lon[i - 1] + 5.0f - clo;
        }
        return true;
    };
    // The head record is always read for 17 points.
    for (int k = 1; k < kUtigHeadPoints; ++k)
        if (!code_pair(rec, 17 + 4 * (k - 1), k)) return LineRead::error;
    int i = kUtigHeadPoints;  // index of the next point
    while (i < nread) {
        r = next_record(unit, rec);
        if (r == LineRead::eof) return LineRead::cut;
        if (r != LineRead::ok) return r;
        // i advances by a full 20 per record, so it may pass nread, and that ends the loop.
        for (int k = 0; k < kUtigContPoints; ++k, ++i)
            if (!code_pair(rec, 1 + 4 * k, i)) return LineRead::error;
    }
    return LineRead::ok;
}

LineRead read_ign_point(int unit, bool& blank, int& code1, int& code2, float& lon, float& lat) {
    std::string rec;
    const LineRead r = next_record(unit, rec);
    if (r != LineRead::ok) return r;
    // A blank record returns ok before the codes are parsed, so code1, code2, lon and lat keep
    // their prior values.
    blank = blank_line(rec);
    if (blank) return LineRead::ok;
    if (!fixed_int(rec, 1, 1, code1) || !fixed_int(rec, 2, 2, code2) || !fixed_real(rec, 4, 12, 4, lon) ||
        !fixed_real(rec, 14, 22, 4, lat))
        return LineRead::error;
    return LineRead::ok;
}

LineRead read_usgs_record(int unit, bool& blank, float& lat, float& lon) {
    std::string rec;
    const LineRead r = next_record(unit, rec);
    if (r != LineRead::ok) return r;
    // Only columns 1..25 decide blankness; text after them is ignored.
    blank = blank_line(field_cols(rec, 1, 25));
    if (blank) return LineRead::ok;
    if (!fixed_real(rec, 1, 10, 5, lat) || !fixed_real(rec, 16, 25, 5, lon)) return LineRead::error;
    return LineRead::ok;
}

LineRead read_gshhs_head(int unit, GshhsHead& h) {
    std::string rec;
    const LineRead r = next_record(unit, rec);
    if (r != LineRead::ok) return r;
    float unused = 0.0f;
    // Columns 21..33 must still parse as a number even though the value is discarded.
    if (!fixed_int(rec, 3, 8, h.code) || !fixed_int(rec, 9, 16, h.npts) || !fixed_int(rec, 17, 18, h.type) ||
        !fixed_real(rec, 21, 33, 3, unused) || !fixed_real(rec, 34, 43, 5, h.west) ||
        !fixed_real(rec, 44, 53, 5, h.east) || !fixed_real(rec, 54, 63, 5, h.south) ||
        !fixed_real(rec, 64, 73, 5, h.north))
        return LineRead::error;
    return LineRead::ok;
}

}  // namespace vok

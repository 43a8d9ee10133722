#include "faultlib/etcrecords.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/etchecopar.hpp"
#include "faultlib/listread.hpp"
#include "faultlib/messages.hpp"

namespace vok {
namespace {

constexpr RoutineId kRetfp2ak{"retfp2ak   ", " 8.4", "15-01-2008"};
constexpr RoutineId kRetfs2ak{"retfs2ak   ", " 8.3", "15-01-2008"};
constexpr RoutineId kRemfss02ak{"remfss02ak ", " 1.1", "15-01-2008"};

constexpr int kEndStrike = 450;  // strike field of the faille end record

constexpr std::string_view kPlaneRepaired = "==> ERROR in azimuth conversion";
constexpr std::string_view kFaultRepaired = "==> ERROR in fault azimuth conversion";
constexpr std::string_view kRakeRepaired = "==> ERROR in rake conversion";
constexpr std::string_view kStratRepaired = "==> ERROR in strat azimuth conversion";

// What reading one datum gave.
enum class Got { datum, end, eof, bad };

bool format_ok(const RoutineId& who, int iformat) {
    if (iformat == 1 || iformat == 2) return true;
    msg_bad_format(who, iformat);
    return false;
}

// After nmax data: the data lines the file still holds (non-blank lines
// before the faille end record; a line that cannot be read counts as one).
int data_lines_left(int unit, bool faille) {
    std::string line;
    int n = 0, bad = 0;
    for (Rd r; (r = unit_read(unit, line)) != Rd::eof;) {
        if (r == Rd::bad) {
            ++n;
            if (++bad >= 100) break;  // a unit that fails without moving on
            continue;
        }
        bad = 0;
        if (blank_line(line)) continue;
        int strike = 0;
        if (faille && parse_int_field(field_cols(line, 3, 5), strike) && strike == kEndStrike) break;
        ++n;
    }
    return n;
}

// The loop shared by the readers.  read_one(i, repaired, extra) reads and
// decodes datum i into the arrays, names in `repaired` the correction line of
// a datum that a decoder had to alter (empty when none) and notes in extra
// values that followed a free-format record on its line.
template <class ReadOne>
RecordsRead read_data(const RoutineId& who, int unit, bool faille, int nmax, ReadOne read_one) {
    RecordsRead res;
    PauseOnce once;  // a box per repaired datum, one pause per file
    ExtraValues extra;
    int i = 1;
    for (; i <= nmax; ++i) {
        std::string_view repaired;
        Got g = read_one(i, repaired, extra);
        if (g == Got::bad) {
            error_box(who, {msg_trying_to_read(i), "Unrecoverable error", "==> ABORT FILE READING"});
            res.end = ReadEnd::error;
            break;
        }
        if (g == Got::eof) {
            if (faille) {
                warning_box(who, {"Reached end of file without 450"});
                res.altered = true;
            }
            break;
        }
        if (g == Got::end) break;
        if (!repaired.empty()) {
            error_box(who, {Ln().j("in data number").i(i, 6).s, std::string(repaired), "==> ERROR has been recovered",
                            "==> by modifying the data", "==> INPUT FILE NEEDS CORRECTIONS"});
            res.altered = true;
        }
    }
    if (i > nmax) {
        res.end = ReadEnd::limit;
        res.left = data_lines_left(unit, faille);
        msg_nmax_reached(who, nmax, res.left);
    }
    extra.report(who);
    res.n = i - 1;
    return res;
}

// The fixed-column fields of one faille record.
struct Faille {
    int strike = 0, dip = 0, rake = 0, slipaz = 0, id = 0;
    char dipquad = ' ', rakequad = ' ', ftype = ' ';
};

char column(const std::string& line, int c) {
    return field_cols(line, c, c)[0];
}

// Reads the next faille record: the plane fields always, the slip fields when
// `slip`.  Lines of blanks are passed over; a strike field of 450 is the end.
Got read_faille(int unit, bool slip, Faille& f) {
    std::string line;
    for (;;) {
        Rd r = unit_read(unit, line);
        if (r == Rd::eof) return Got::eof;
        if (r == Rd::bad) return Got::bad;
        if (!blank_line(line)) break;
    }
    if (!parse_int_field(field_cols(line, 3, 5), f.strike)) return Got::bad;
    if (f.strike == kEndStrike) return Got::end;
    if (!parse_int_field(field_cols(line, 10, 11), f.dip) || !parse_int_field(field_cols(line, 70, 72), f.id))
        return Got::bad;
    f.dipquad = column(line, 17);
    if (slip) {
        if (!parse_int_field(field_cols(line, 21, 22), f.rake) || !parse_int_field(field_cols(line, 29, 31), f.slipaz))
            return Got::bad;
        f.rakequad = column(line, 26);
        f.ftype = column(line, 35);
    }
    return Got::datum;
}

// The tabulated items of one striated fault, and of its bedding when asked.
struct Tab {
    float strike = 0, dip = 0, slip = 0, bstrike = 0, bdip = 0;
    char dipquad = ' ', marker = ' ', ftype = ' ', bdipquad = ' ';
    int id = 0;
};

Got read_tab(int unit, bool slip, bool bedding, Tab& t, ExtraValues& extra) {
    std::vector<Field> v;
    const int count = bedding ? 10 : (slip ? 7 : 4);
    Rd r = read_list(unit, count, v, extra);
    if (r == Rd::eof) return Got::eof;
    if (r == Rd::bad) return Got::bad;
    bool ok = real_of(v[0], t.strike) && real_of(v[1], t.dip) && letter_of(v[2], t.dipquad);
    if (!slip) return ok && int_of(v[3], t.id) ? Got::datum : Got::bad;
    ok = ok && real_of(v[3], t.slip) && letter_of(v[4], t.marker) && letter_of(v[5], t.ftype) && int_of(v[6], t.id);
    if (bedding) ok = ok && real_of(v[7], t.bstrike) && real_of(v[8], t.bdip) && letter_of(v[9], t.bdipquad);
    return ok ? Got::datum : Got::bad;
}

// Slip of a tabulated datum: by azimuth after the marker A or a, else by rake.
void tab_slip(const Tab& t, float& rake, float& dip, float strike, int& ier) {
    if (t.marker == 'A' || t.marker == 'a')
        adaft2r(rake, dip, ier, strike, t.slip, t.ftype);
    else
        arrhft2r(rake, ier, strike, t.slip, t.marker, t.ftype);
}

}  // namespace

RecordsRead retfp2ak(float* strike, float* dip, int* id, int nmax, int iunit, int iformat) {
    if (!format_ok(kRetfp2ak, iformat)) return {ReadEnd::error};
    bool faille = iformat == 1;
    return read_data(kRetfp2ak, iunit, faille, nmax, [&](int i, std::string_view& repaired, ExtraValues& extra) {
        float s = 0, d = 0;
        char q = ' ';
        if (faille) {
            Faille f;
            Got g = read_faille(iunit, false, f);
            if (g != Got::datum) return g;
            s = static_cast<float>(f.strike), d = static_cast<float>(f.dip), q = f.dipquad, id[i - 1] = f.id;
        } else {
            Tab t;
            Got g = read_tab(iunit, false, false, t, extra);
            if (g != Got::datum) return g;
            s = t.strike, d = t.dip, q = t.dipquad, id[i - 1] = t.id;
        }
        int st = 0;
        addh2ad(strike[i - 1], dip[i - 1], st, s, d, q);
        if (st == 1) repaired = kPlaneRepaired;
        return Got::datum;
    });
}

RecordsRead retfs2ak(float* strike, float* dip, float* rake, int* id, int nmax, int iunit, int iformat) {
    if (!format_ok(kRetfs2ak, iformat)) return {ReadEnd::error};
    bool faille = iformat == 1;
    return read_data(kRetfs2ak, iunit, faille, nmax, [&](int i, std::string_view& repaired, ExtraValues& extra) {
        float& s = strike[i - 1];
        float& d = dip[i - 1];
        float& r = rake[i - 1];
        int st_plane = 0, st_slip = 0;
        if (faille) {
            Faille f;
            Got g = read_faille(iunit, true, f);
            if (g != Got::datum) return g;
            id[i - 1] = f.id;
            addh2ad(s, d, st_plane, static_cast<float>(f.strike), static_cast<float>(f.dip), f.dipquad);
            if (f.rakequad == ' ' && f.rake == 0)
                adaft2r(r, d, st_slip, s, static_cast<float>(f.slipaz), f.ftype);
            else
                arrhft2r(r, st_slip, s, static_cast<float>(f.rake), f.rakequad, f.ftype);
        } else {
            Tab t;
            Got g = read_tab(iunit, true, false, t, extra);
            if (g != Got::datum) return g;
            id[i - 1] = t.id;
            addh2ad(s, d, st_plane, t.strike, t.dip, t.dipquad);
            tab_slip(t, r, d, s, st_slip);
        }
        if (st_plane == 1)
            repaired = kPlaneRepaired;
        else if (st_slip == 1)
            repaired = kRakeRepaired;
        return Got::datum;
    });
}

RecordsRead remfss02ak(float* strike, float* dip, float* rake, float* bstrike, float* bdip, int* id, int nmax,
                       int iunit) {
    return read_data(kRemfss02ak, iunit, false, nmax, [&](int i, std::string_view& repaired, ExtraValues& extra) {
        Tab t;
        Got g = read_tab(iunit, true, true, t, extra);
        if (g != Got::datum) return g;
        id[i - 1] = t.id;
        int st_plane = 0, st_bed = 0, st_slip = 0;
        addh2ad(strike[i - 1], dip[i - 1], st_plane, t.strike, t.dip, t.dipquad);
        addh2ad(bstrike[i - 1], bdip[i - 1], st_bed, t.bstrike, t.bdip, t.bdipquad);
        tab_slip(t, rake[i - 1], dip[i - 1], strike[i - 1], st_slip);
        if (st_plane == 1)
            repaired = kFaultRepaired;
        else if (st_slip == 1)
            repaired = kRakeRepaired;
        else if (st_bed == 1)
            repaired = kStratRepaired;
        return Got::datum;
    });
}

}  // namespace vok

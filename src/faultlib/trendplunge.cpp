/*
 * Converts trend-plunge fault records into strike, dip and rake in radians. For each record,
 * read_record gathers six fields and broken_rule screens them. The trend is then turned to the
 * down-dip end of the line, and the movement number picks which end is the slip vector. tpd2ang
 * measures how far the line lies out of its plane, and dap2r gives the rake. A skipped record
 * advances the record count but not the storage slot. One PauseOnce and one ExtraValues span the
 * whole file, and the extra values are reported once at the end.
 */
#include "faultlib/trendplunge.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/listread.hpp"
#include "faultlib/messages.hpp"
#include "faultlib/slipline.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

constexpr RoutineId kRtpfs2ak{"rtpfs2ak   ", " 1.0", "15-12-2008"};

// Angle between a slip line and its plane (radians): from 3 degrees a warning,
// from 10 degrees an error.
constexpr float kOutOfPlane1 = 0.05235988f;
constexpr float kOutOfPlane2 = 0.17453292f;

// Message lines: integers in 6 columns, reals in 10 with 3 decimals.
std::string ival(std::string_view label, int v) {
    return Ln().j(label).i(v, 6).s;
}
std::string rval(std::string_view label, float v) {
    return Ln().j(label).f(v, 10, 3).s;
}

// One record as read, in degrees.
struct Record {
    float dipdir = 0, dip = 0, trend = 0, plunge = 0;
    int move = 0, id = 0;
};

// Any field that real_of or int_of rejects, a quoted number included, makes the whole record bad,
// and rtpfs2ak then stops reading the file.
Rd read_record(int unit, Record& r, ExtraValues& extra) {
    std::vector<Field> v;
    Rd got = read_list(unit, 6, v, extra);
    if (got != Rd::ok) return got;
    bool ok = real_of(v[0], r.dipdir) && real_of(v[1], r.dip) && real_of(v[2], r.trend) && real_of(v[3], r.plunge) &&
              int_of(v[4], r.move) && int_of(v[5], r.id);
    return ok ? Rd::ok : Rd::bad;
}

// The lines that place a record: stored slot, input record and its values.
void record_lines(std::vector<std::string>& lines, int i, int count, const Record& r, float strike, float trend,
                  float plunge) {
    lines.insert(lines.end(),
                 {ival("stored line # =", i), ival("input line #  =", count), ival("input id      =", r.id),
                  rval("dip direction =", r.dipdir), rval("plane strike  =", strike), rval("plane dip     =", r.dip),
                  rval("slip trend    =", trend), rval("slip plunge   =", plunge), ival("movement #    =", r.move)});
}

// The first rule a record breaks (its title and the rule), or false.
bool broken_rule(const Record& r, std::string_view& title, std::string_view& rule) {
    // Only the first broken rule is reported. The plunge test compares against the record's own
    // dip, so the dip is checked first: dip 95 with plunge 92 is reported as a dip error.
    if (r.move < 1 || r.move > 4) {
        title = "NO MOVEMENT TYPE:", rule = "movement # SHOULD BE in [1,4]";
    } else if (r.dip < 0.0f || r.dip > 90.0f) {
        title = "ERRONEOUS PLANE DIP:", rule = "dip SHOULD BE in [0,90]";
    } else if (r.plunge < 0.0f || r.plunge > r.dip) {
        title = "ERRONEOUS SLIP PLUNGE:", rule = "plunge SHOULD BE in [0,dip]";
    } else {
        return false;
    }
    return true;
}

}  // namespace

RecordsRead rtpfs2ak(float* strr, float* dipr, float* rakr, int* id, int nmax, int iunit, int iformat) {
    RecordsRead res;
    if (iformat != 1) {
        msg_bad_format(kRtpfs2ak, iformat);
        res.end = ReadEnd::error;
        return res;
    }
    PauseOnce once;  // a box per datum at most, one pause per file
    // Counts every record that was read, skipped ones included, so it numbers input records while
    // i numbers stored slots.
    int count = 0;   // records read, skipped ones included
    int i = 1;       // next slot
    bool ended = false;
    ExtraValues extra;
    while (i <= nmax) {
        Record r;
        Rd got = read_record(iunit, r, extra);
        if (got == Rd::eof) {
            ended = true;
            break;
        }
        if (got == Rd::bad) {
            error_box(kRtpfs2ak, {msg_trying_to_read(i), ival("     in file line #", count + 1), "Unrecoverable error",
                                  "===> ABORTING FILE READING"});
            res.end = ReadEnd::error;
            ended = true;
            break;
        }
        ++count;

        std::string_view title, rule;
        if (broken_rule(r, title, rule)) {
            error_box(kRtpfs2ak, {std::string(title), ival("input line #  =", count), ival("input id      =", r.id),
                                  rval("dip direction =", r.dipdir), rval("dip angle     =", r.dip),
                                  rval("slip trend    =", r.trend), rval("slip plunge   =", r.plunge),
                                  ival("movement #    =", r.move), std::string(rule), "===> SKIPPING DATA"});
            continue;
        }

        // Right-hand rule, not reduced: dip direction 30 gives strike -60.
        float strike = r.dipdir - 90.0f;
        float trend = r.trend;
        float plunge = r.plunge;
        float dazim = r.trend - strike;
        // Brings dazim into (-180, 180]. For example, dip direction 90 (strike 0) with trend 200
        // gives -160, which is negative, so the record is taken as up-dip.
        moducr(&dazim, &dazim, 360.0f, 1);
        if (dazim < 0.0f) {
            // The trend names the upper end of the line: take the lower one.
            std::vector<std::string> lines{"UPDIP INPUT SLIP:"};
            record_lines(lines, i, count, r, strike, trend, plunge);
            lines.insert(lines.end(), {"Dazim = trend-strike:", rval("Dazim         =", dazim),
                                       "Dazim SHOULD BE in [0,180]", "===> TAKING OPPOSITE TREND"});
            // Continuing the example, -160 becomes 20 and the trend becomes 20. This trend is
            // strike plus dazim and is not reduced into [0, 360).
            dazim += 180.0f;
            trend = strike + dazim;
            res.altered = true;
            lines.push_back(rval("slip trend   =", trend));
            lines.push_back(rval("Dazim        =", dazim));
            warning_box(kRtpfs2ak, lines);
        }
        // Movement number: the slip vector is the downward end of the line, or
        // its upward end (opposite trend, plunge negated).
        if (r.move == 1 || (r.move == 3 && dazim < 90.0f)) {
            // Type 1 always flips, type 3 only when dazim < 90, and type 4 only when dazim > 90;
            // type 2 never flips. An exact 0 maps to 180 rather than -180, so dazim stays in
            // (-180, 180]. For example, 20 becomes -160 and plunge 30 becomes -30.
            dazim = dazim == 0.0f ? 180.0f : dazim - 180.0f;
            plunge = -plunge;
        } else if (r.move == 4 && dazim > 90.0f) {
            dazim -= 180.0f;
            plunge = -plunge;
        }

        strr[i - 1] = rad(strike);
        dipr[i - 1] = rad(r.dip);
        id[i - 1] = r.id;
        float dt = rad(dazim);
        float pl = rad(plunge);

        float a = 0.0f;
        // Uses the dip already stored in radians; a lies in [0, pi/2].
        tpd2ang(&a, &dt, &pl, &dipr[i - 1], 1);
        if (a >= kOutOfPlane1) {
            std::vector<std::string> lines{"SLIP OUT OF PLANE:"};
            record_lines(lines, i, count, r, strike, trend, plunge);
            lines.insert(lines.end(), {"Dazim = trend-strike:", rval("Dazim         =", dazim),
                                       "A = (slip,plane) angle:", rval("A             =", deg(a)),
                                       rval("A threshold 1 =", 3.0f), rval("A threshold 2 =", 10.0f)});
            // Only 10 degrees or more marks the datum altered; between 3 and 10 degrees there is
            // only a warning.
            if (a >= kOutOfPlane2) {
                lines.insert(lines.end(), {"A > threshold2", "===> DATA NEED VERIFICATION", "Calculations rely on",
                                           "plunge for dip > 60 deg", "trend  for dip < 60 deg"});
                res.altered = true;
                error_box(kRtpfs2ak, lines);
            } else {
                lines.push_back("threshold2 > A > threshold1");
                warning_box(kRtpfs2ak, lines);
            }
        }

        int st = 0;
        // dap2r prints its own boxes and may rewrite dt and pl, but these are local copies, so
        // only the rake is kept. st is 1 when dap2r showed an error box.
        dap2r(&rakr[i - 1], &dt, &pl, &dipr[i - 1], 1, st);
        if (st == 1) res.altered = true;
        ++i;
    }
    // Reached only when slot nmax was filled; left then counts the nonblank lines still unread,
    // which may be zero.
    if (!ended) {
        // The arrays are full, whatever follows.
        res.end = ReadEnd::limit;
        res.left = nonblank_lines_left(iunit);
        msg_nmax_reached(kRtpfs2ak, nmax, res.left);
    }
    extra.report(kRtpfs2ak);
    // i is the next free slot. After an unreadable record, the data stored before it are kept.
    res.n = i - 1;
    return res;
}

}  // namespace vok

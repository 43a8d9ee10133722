// Focal mechanisms from earthquake catalogues: Global CMT "dek" (types 300
// and 313) and "ndk" (313), FPFIT Y2K NCSN and HASH (313).
//
// Every catalogue is read by fixed columns (FixedRecord: implied decimals,
// blank fields as zero, short lines as blank-padded, but a record whose plane
// fields are all blank is unreadable), one event of a fixed
// number of lines at a time (fsread_events); the CMT fields are those of
// faultlib/catalogue.hpp, which the tensor reader shares.  A reader stores
// for each event a label, the hypocentre when the type carries coordinates
// (x longitude East positive, y latitude North positive, decimal degrees; z
// depth in km) and the strike, dip and rake of both nodal planes (CMT) or of
// the first (FPFIT, HASH: the completion computes the second), in degrees as
// the catalogue gives them.  The title is the file name; the completion numbers the data.
#include <functional>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/catalogue.hpp"
#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

constexpr std::string_view kFullLine = "=> data may not have been fully read";

// Columns of the focal-mechanism data in the layout of the current type.
struct FpsCols {
    int azi[kMaxPlanFs + 1] = {};  // planes 1, 2
    int dip[kMaxPlanFs + 1] = {};
    int rak[kMaxPlanFs + 1] = {};
    int cc[4] = {};  // x, y, z (1..3); 0 when the type has no coordinates
    int lab = 0;
    bool coords() const { return cc[1] != 0; }
};

// Line k of event i: false when a field of it cannot be read.
using StoreLine = std::function<bool(const FpsCols& c, int i, int k, std::string_view line)>;

// The catalogue path: open the file, name the columns, read the events of
// nlines lines with store, hand the data to the completion.
FsPathResult read_catalogue(const std::string& prompt, int nlines, bool lonenp, const StoreLine& store) {
    Fsblk1& b = fsblk1;
    Fsblk2& t = fsblk2;
    FsPathResult r;
    if (!fsread_open(prompt)) {
        r.status = FsPath::cancelled;
        return r;
    }
    t.titlefs = t.filefs;  // a catalogue has no title line

    FpsCols c;
    constexpr std::string_view kAzi[] = {"strike.1", "strike.2"};
    constexpr std::string_view kDip[] = {"dip.1", "dip.2"};
    constexpr std::string_view kRak[] = {"rak.1", "rak.2"};
    for (int p = 1; p <= b.nmultfs && p <= kMaxPlanFs; ++p) {
        c.azi[p] = b.jfsacol(b.ivazi(p));
        c.dip[p] = b.jfsacol(b.ivdip(p));
        c.rak[p] = b.jfsacol(b.ivrak(p));
        t.rfscolnam(c.azi[p]) = kAzi[p - 1];
        t.rfscolnam(c.dip[p]) = kDip[p - 1];
        t.rfscolnam(c.rak[p]) = kRak[p - 1];
    }
    if (fs_summary().type_id == 313) {
        constexpr std::string_view kCoord[] = {"longitude", "latitude", "depth"};
        for (int k = 1; k <= b.nccfs && k <= 3; ++k) {
            c.cc[k] = b.jfsacol(b.ivccfs(k));
            t.rfscolnam(c.cc[k]) = kCoord[k - 1];
        }
    }
    c.lab = b.jfsacol(b.ivlabfs);
    t.cfscolnam(c.lab) = "added label";
    b.nfs = 0;

    const FsEvents ev =
        fsread_events(nlines, kFullLine, [&](int i, int k, std::string_view line) { return store(c, i, k, line); });
    if (ev.bad != 0) {
        r.status = FsPath::failed;
        r.message = fsread_bad_datum(ev.bad);
        return r;
    }
    b.nfs = ev.n;
    r.status = FsPath::read;
    r.sw = FsReadSwitches{true, lonenp, true};
    return r;
}

// Strike, dip and rake of plane p of datum i.
void store_plane(const FpsCols& c, int i, int p, float strike, float dip, float rake) {
    Fsblk1& b = fsblk1;
    b.rfs(i, c.azi[p]) = strike;
    b.rfs(i, c.dip[p]) = dip;
    b.rfs(i, c.rak[p]) = rake;
}

void store_hypocentre(const FpsCols& c, int i, float lon, float lat, float depth) {
    Fsblk1& b = fsblk1;
    b.rfs(i, c.cc[1]) = lon;
    b.rfs(i, c.cc[2]) = lat;
    b.rfs(i, c.cc[3]) = depth;
}

// The origin-time label yyyy-mm-dd hh:mm:ss.s (21 characters): the year
// right-aligned in 4, the seconds rounded to one decimal in 4; a part that
// does not fit is asterisks.
std::string origin_label(int year, int month, int day, int hour, int minute, float sec) {
    return fmt_i(year, 4) + "-" + fmt_iz(month, 2) + "-" + fmt_iz(day, 2) + " " + fmt_iz(hour, 2) + ":" +
           fmt_iz(minute, 2) + ":" + fmt_f(sec, 4, 1);
}

// ---- CMT dek and ndk ------------------------------------------------------
// The label and the hypocentre are on line 1, both nodal planes on the last
// line of the event (faultlib/catalogue.hpp); the other lines are not read.
// The label: dek columns 10-28 (19 characters, stored with two blanks), ndk
// columns 6-26 (the date and time of the reference event).  Without
// coordinates (type 300) the hypocentre is not decoded, so that line 1 may
// hold anything.
bool store_cmt(CmtLayout f, const FpsCols& c, int i, int k, std::string_view line) {
    if (k == 1) {
        fsblk2.cfs(i, c.lab) = f == CmtLayout::ndk ? field_cols(line, 6, 26) : field_cols(line, 10, 28);
        if (!c.coords()) return true;
        CmtHypocentre h;
        if (!cmt_hypocentre(f, line, h)) return false;
        store_hypocentre(c, i, h.lon, h.lat, h.depth);
    } else if (k == cmt_mechanism_line(f)) {
        CmtPlane p1, p2;
        if (!cmt_planes(f, line, p1, p2)) return false;
        store_plane(c, i, 1, p1.strike, p1.dip, p1.rake);
        store_plane(c, i, 2, p2.strike, p2.dip, p2.rake);
    }
    return true;
}

// ---- FPFIT Y2K NCSN: one line per event ----------------------------------
struct Fpfit {
    float latdeg = 0, latmin = 0, londeg = 0, lonmin = 0;
    char latlet = ' ', lonlet = ' ';
};

// Warning box of a hemisphere letter that is none of the expected ones.
void hemisphere_warning(const Fpfit& f, bool latitude) {
    auto value = [](std::string_view what, float x) { return Ln().j(what).a(fmt_g(x, 9, 3)).s; };
    if (latitude)
        warning_box(kFsread, {value("longitude degrees   =", f.londeg), value("longitude minutes   =", f.lonmin),
                              value("latitude  degrees   =", f.latdeg), value("latitude  minutes   =", f.latmin),
                              "latitude hemisphere = " + std::string(1, f.latlet), "should be N, S or blank",
                              "=> LATITUDE NEEDS TO BE CORRECTED", "=> Assuming = North"});
    else
        warning_box(kFsread, {value("latitude  degrees   =", f.latdeg), value("latitude  minutes   =", f.latmin),
                              value("longitude degrees   =", f.londeg), value("longitude minutes   =", f.lonmin),
                              "longitude direction = " + std::string(1, f.lonlet), "should be E, W or blank",
                              "=> LONGITUDE NEEDS TO BE CORRECTED", "=> Assuming = East"});
}

//   date 1-8 (yyyymmdd), hour 10-11, minute 12-13, seconds 14-19 (2 implied
//   decimals); latitude: degrees 20-22, hemisphere 23 (N or blank North, S
//   South), minutes 24-28 (2); longitude: degrees 29-32, hemisphere 33 (W or
//   blank West, E East), minutes 34-38 (2); depth 39-45 (2); dip direction
//   84-86, dip 88-89, rake 90-93 of the first nodal plane (whole degrees).
// Hemisphere letters in either case; another letter is reported and taken
// as North or East.  Strike = dip direction - 90, not reduced here.
bool store_fpfit(const FpsCols& c, int i, int, std::string_view line) {
    FixedRecord rec(line);
    const int year = rec.integer(1, 4), month = rec.integer(5, 6), day = rec.integer(7, 8);
    const int hour = rec.integer(10, 11), minute = rec.integer(12, 13);
    const float sec = rec.real(14, 19, 2);
    Fpfit f;
    f.latdeg = rec.real(20, 22, 0);
    f.latlet = rec.text(23, 23)[0];
    f.latmin = rec.real(24, 28, 2);
    f.londeg = rec.real(29, 32, 0);
    f.lonlet = rec.text(33, 33)[0];
    f.lonmin = rec.real(34, 38, 2);
    const float depth = rec.real(39, 45, 2);
    const float dipdir = rec.real(84, 86, 0);
    const float dip = rec.real(88, 89, 0);
    const float rake = rec.real(90, 93, 0);
    rec.need_one_of({{84, 86}, {88, 89}, {90, 93}});
    if (!rec.ok()) return false;

    float lat = f.latdeg + f.latmin / 60.0f;
    switch (f.latlet) {
        case 'S':
        case 's':
            lat = -lat;
            break;
        case ' ':
        case 'N':
        case 'n':
            break;
        default:
            hemisphere_warning(f, true);
    }
    float lon = f.londeg + f.lonmin / 60.0f;
    switch (f.lonlet) {
        case ' ':
        case 'W':
        case 'w':
            lon = -lon;
            break;
        case 'E':
        case 'e':
            break;
        default:
            hemisphere_warning(f, false);
    }
    store_hypocentre(c, i, lon, lat, depth);
    store_plane(c, i, 1, dipdir - 90.0f, dip, rake);
    fsblk2.cfs(i, c.lab) = origin_label(year, month, day, hour, minute, sec);
    return true;
}

// ---- HASH: one line per event --------------------------------------------
//   year 1-4, month 6-7, day 9-10, hour 12-13, minute 15-16, seconds 18-23
//   (3 implied decimals), event number 25-32 (not kept), latitude 34-42 (5)
//   and longitude 44-53 (5), signed decimal degrees, depth 55-61 (3), a real
//   63-68 (3, not kept), strike 70-73, dip 75-77, rake 79-82 of the first
//   nodal plane (whole degrees).  Columns beyond 82 are not read.
bool store_hash(const FpsCols& c, int i, int, std::string_view line) {
    FixedRecord rec(line);
    const int year = rec.integer(1, 4), month = rec.integer(6, 7), day = rec.integer(9, 10);
    const int hour = rec.integer(12, 13), minute = rec.integer(15, 16);
    const float sec = rec.real(18, 23, 3);
    (void)rec.integer(25, 32);
    const float lat = rec.real(34, 42, 5);
    const float lon = rec.real(44, 53, 5);
    const float depth = rec.real(55, 61, 3);
    (void)rec.real(63, 68, 3);
    const int strike = rec.integer(70, 73), dip = rec.integer(75, 77), rake = rec.integer(79, 82);
    rec.need_one_of({{70, 73}, {75, 77}, {79, 82}});
    if (!rec.ok()) return false;
    store_hypocentre(c, i, lon, lat, depth);
    store_plane(c, i, 1, static_cast<float>(strike), static_cast<float>(dip), static_cast<float>(rake));
    fsblk2.cfs(i, c.lab) = origin_label(year, month, day, hour, minute, sec);
    return true;
}

}  // namespace

FsPathResult fsread_cmt(const std::string& prompt, FsHeaderSetup&) {
    const CmtLayout f = fsblk1.ifmtfs == 4 ? CmtLayout::ndk : CmtLayout::dek;
    return read_catalogue(
        prompt, cmt_event_lines(f), false,
        [f](const FpsCols& c, int i, int k, std::string_view line) { return store_cmt(f, c, i, k, line); });
}

FsPathResult fsread_fpfit(const std::string& prompt, FsHeaderSetup&) {
    return read_catalogue(prompt, 1, true, store_fpfit);
}

FsPathResult fsread_hash(const std::string& prompt, FsHeaderSetup&) {
    return read_catalogue(prompt, 1, true, store_hash);
}

}  // namespace vok

// Fixed-format fault-slip files read line by line: the Etchecopar-family and
// trend-plunge line files (through the record decoders of the fault library)
// and the Geoframe records; and the event loop that the Geoframe and
// catalogue readers share.
//
// Each reader opens its file with fsread_open, fills nfs, the columns of its
// format (through the variable tables of the current type), titlefs and its
// column names, and returns FsPath::read with its switches, or FsPath::failed
// with the message of the stage or record that could not be read (the file
// left open: the reading command reports, closes it and empties the set).
#include <string>
#include <string_view>

#include "colfile/colfile.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faultlib/catalogue.hpp"
#include "faultlib/etcrecords.hpp"
#include "faultlib/trendplunge.hpp"
#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

FsPathResult failed(std::string message) {
    FsPathResult r;
    r.status = FsPath::failed;
    r.message = std::move(message);
    return r;
}

FsPathResult read_with(const FsReadSwitches& sw) {
    FsPathResult r;
    r.status = FsPath::read;
    r.sw = sw;
    return r;
}

FsPathResult cancelled() {
    FsPathResult r;
    r.status = FsPath::cancelled;
    return r;
}

// The decoders' status 1: data were repaired, the read goes on with them.
void altered_data_warning() {
    warning_box(kFsread,
                {"THE INPUT FILE CONTAINS ERRORS", "DATA HAVE BEEN ALTERED TO RECOVER ERRORS",
                 "EXECUTION CONTINUES WITH ALTERED DATA", "==> NEED TO CORRECT INPUT FILE", "==>       AND RUN AGAIN"});
}

}  // namespace

std::string fsread_bad_datum(int i) {
    return "WHILE READING DATA NUMBER " + std::to_string(i);
}

FsEvents fsread_events(int nlines, std::string_view full_line, const FsEventLine& store) {
    FsEvents ev;
    PauseOnce once;  // boxes of the records, one pause per file
    const EventsRead r = read_events(kUnitFsRead, nlines, kMaxFs, store);
    if (r.end == ReadEnd::error) {
        ev.bad = r.event;
        return ev;
    }
    ev.n = r.nread;
    if (r.end == ReadEnd::limit) fsread_array_full(full_line, r.left);
    return ev;
}

// Etchecopar tabulated (format 3) and "faille" (format 4) files of types 100,
// 150 and 400, and dip direction, dip, trend, plunge files (100/5).  The file
// is shown in the header set-up dialog, its title read, its dataless header
// lines skipped; the decoder of the type reads the rest.  Ids come from the
// file; the trend-plunge decoder leaves radians.
FsPathResult fsread_etchecopar(const std::string& prompt, FsHeaderSetup& hdr) {
    Fsblk1& b = fsblk1;
    Fsblk2& t = fsblk2;
    const int id = fs_summary().type_id;
    const int fmt = b.ifmtfs;
    if (!fsread_open(prompt)) return cancelled();

    // A faille file has one header line, its title; the others a title and
    // a column-name line.
    hdr = fmt == 4 ? FsHeaderSetup{3, 1, 1, 0} : FsHeaderSetup{4, 2, 1, 2};
    int ier = 0;
    sfheader1(ier, hdr.nlindisp, hdr.iskip, hdr.ititle, hdr.iheader, t.filefs, kUnitFsRead, 0);
    if (ier == 1) return failed("WHILE READING HEADER LINES");
    std::string title = t.titlefs.str();
    getftitle1(ier, title, t.filefs, kUnitFsRead, hdr.ititle, 0);
    if (ier == 1) return failed("WHILE READING TITLE");
    t.titlefs = title;
    std::string line;
    for (int k = 1; k <= hdr.iskip; ++k)
        if (unit_read(kUnitFsRead, line) != Rd::ok) return failed("WHILE SKIPPING HEADER");

    const int iformat = fmt == 3 ? 2 : 1;
    const int p = b.iplanfs;
    const int jazi = b.jfsacol(b.ivazi(p));
    const int jdip = b.jfsacol(b.ivdip(p));
    const int jid = b.jfsacol(b.ividfs);
    const bool slip = id != 400;
    const int jrak = slip ? b.jfsacol(b.ivrak(p)) : 0;
    float* strike = b.rfs.col(jazi);
    float* dip = b.rfs.col(jdip);
    int* ids = b.ifs.col(jid);
    PauseOnce once;  // the decoder's boxes and the verdict on them: one pause
    RecordsRead r;
    if (id == 400) {
        r = retfp2ak(strike, dip, ids, kMaxFs, kUnitFsRead, iformat);
    } else if (id == 150) {
        r = remfss02ak(strike, dip, b.rfs.col(jrak), b.rfs.col(b.jfsacol(b.ivazst)), b.rfs.col(b.jfsacol(b.ivdipst)),
                       ids, kMaxFs, kUnitFsRead);
    } else if (fmt == 5) {
        r = rtpfs2ak(strike, dip, b.rfs.col(jrak), ids, kMaxFs, kUnitFsRead, iformat);
    } else {
        r = retfs2ak(strike, dip, b.rfs.col(jrak), ids, kMaxFs, kUnitFsRead, iformat);
    }
    b.nfs = r.n;
    if (r.end == ReadEnd::error) return failed("WHILE READING DATA");
    if (r.altered) altered_data_warning();

    t.ifscolnam(jid) = "ID_input";
    t.rfscolnam(jazi) = "Strike";
    t.rfscolnam(jdip) = "Dip";
    if (slip) t.rfscolnam(jrak) = "Rake";
    if (id == 150) {
        t.rfscolnam(b.jfsacol(b.ivazst)) = "Strike_Strati";
        t.rfscolnam(b.jfsacol(b.ivdipst)) = "Dip_Strati";
    }
    return read_with(FsReadSwitches{!(id == 100 && fmt == 5), false, false});
}

// Geoframe records of type 411, one fault plane per line, no header:
//   depth 1-9 (2 implied decimals), dip 10-13 (1 implied decimal, degrees),
//   dip direction 16-18 (whole degrees).
// The strike is the dip direction - 90 degrees, not reduced here.  The title
// is the file name; the completion numbers the data.
FsPathResult fsread_geoframe(const std::string& prompt, FsHeaderSetup&) {
    Fsblk1& b = fsblk1;
    if (!fsread_open(prompt)) return cancelled();
    fsblk2.titlefs = fsblk2.filefs;
    const int p = b.iplanfs;
    const int jazi = b.jfsacol(b.ivazi(p));
    const int jdip = b.jfsacol(b.ivdip(p));
    const int jz = b.jfsacol(b.ivccfs(1));
    b.nfs = 0;
    const FsEvents ev = fsread_events(1, "=>data may not have been fully read", [&](int i, int, std::string_view line) {
        FixedRecord rec(line);
        const float z = rec.real(1, 9, 2);
        const float dip = rec.real(10, 13, 1);
        const int dipdir = rec.integer(16, 18);
        rec.need_one_of({{10, 13}, {16, 18}});
        if (!rec.ok()) return false;
        b.rfs(i, jz) = z;
        b.rfs(i, jdip) = dip;
        b.rfs(i, jazi) = static_cast<float>(dipdir) - 90.0f;
        return true;
    });
    if (ev.bad != 0) return failed(fsread_bad_datum(ev.bad));
    b.nfs = ev.n;
    return read_with(FsReadSwitches{true, false, true});
}

}  // namespace vok

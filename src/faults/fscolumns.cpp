// Fault-slip column files: the column reader prepared for each fault type and
// format, the labels of the two-plane types, and dip direction to strike.
#include <string>
#include <utility>
#include <vector>

#include "colfile/colfile.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

constexpr int kListType = 1;  // the column reader may change the file columns only

int current_id() {
    return fs_summary().type_id;
}

bool two_planes(int id) {
    return id == 300 || id == 313 || id == 320 || id == 323;
}

// Reads the first nvar variables of the current type from the column file
// into rfs, with the file columns set in jfsfcol.  False when nothing was
// read.  titlefs, filefs, nfs and the column names change only on success.
bool read_columns(const std::string& prompt, FsHeaderSetup& hdr, int nvar) {
    Fsblk1& b = fsblk1;
    Fsblk2& t = fsblk2;
    hdr = FsHeaderSetup{};
    std::string title = t.titlefs.str();
    int ier = 0, nlin = 0;
    readreal6(ier, title, t.filefs, prompt, kUnitFsRead, hdr.nlindisp, hdr.iskip, hdr.ititle, hdr.iheader,
              b.jfsacol.ptr(), b.jfsfcol.ptr(), t.varfsnam.ptr(), nvar, kMaxVarFs, b.rfs.ptr(), t.rfscolnam.ptr(), nlin,
              b.nrfscolnam, kMaxFs, kMaxRColFs, kListType, 0);
    if (ier != 0) return false;
    t.titlefs = title;
    b.nfs = nlin;
    return true;
}

// The quoted texts in file column fcol of the nfs records of the file just
// read (iskip header lines, blank lines skipped as the column reader skips
// them).  Empty when the file cannot be read again or a record has no quoted
// text in that column.
std::vector<std::string> file_labels(const std::string& filename, int iskip, int fcol) {
    const int n = fsblk1.nfs;
    std::vector<std::string> labels;
    if (n <= 0 || !unit_open(kUnitFsRead, filename, OpenMode::read)) return labels;
    std::string line;
    std::vector<Field> fields;
    bool ok = true;
    for (int i = 1; ok && i <= iskip; ++i) ok = unit_read(kUnitFsRead, line) == Rd::ok;
    while (ok && static_cast<int>(labels.size()) < n) {
        const Rd r = unit_read(kUnitFsRead, line);
        if (r != Rd::ok) break;
        if (blank_line(line)) continue;
        ok = split_fields(line, fields, static_cast<std::size_t>(fcol)) && static_cast<int>(fields.size()) >= fcol &&
             fields[static_cast<std::size_t>(fcol - 1)].quoted;
        if (ok) labels.push_back(fields[static_cast<std::size_t>(fcol - 1)].text);
    }
    unit_close(kUnitFsRead);
    if (!ok || static_cast<int>(labels.size()) != n) labels.clear();
    return labels;
}

// Labels of the two-plane types: the file's own labels when the file holds
// a quoted label in every record after the id (the layout the fault writer
// gives, format 1), otherwise the data numbers, left-aligned.
void add_labels(const std::string& filename, int iskip, bool labelled) {
    Fsblk1& b = fsblk1;
    const int j = b.jfsacol(b.ivlabfs);
    const std::vector<std::string> labels =
        labelled ? file_labels(filename, iskip, b.nrcolfs + 2) : std::vector<std::string>{};
    if (!labels.empty()) {
        fsblk2.cfscolnam(j) = fsblk2.varfsnam(b.ivlabfs).view();
        for (int i = 1; i <= b.nfs; ++i) fsblk2.cfs(i, j) = labels[static_cast<std::size_t>(i - 1)];
        return;
    }
    fsblk2.cfscolnam(j) = "added label";
    for (int i = 1; i <= b.nfs; ++i) fsblk2.cfs(i, j) = std::to_string(i);
}

}  // namespace

FsPathResult fsread_columns(const std::string& prompt, FsHeaderSetup& hdr) {
    Fsblk1& b = fsblk1;
    const int id = current_id();
    const int fmt = b.ifmtfs;
    FsPathResult r;
    r.sw = FsReadSwitches{true, false, true};
    int nvar = b.nrcolfs;
    if (id == 300 && fmt == 2) {
        nvar = 3;
        r.sw.lonenp = true;
    } else if (id == 313 && fmt == 2) {
        nvar = 6;
        r.sw.lonenp = true;
    }
    // Files of 313 and 323 give the angles first and x, y, z after them; in
    // the data set x, y, z are variables 1 to 3.
    for (int v = 1; v <= nvar; ++v) b.jfsfcol(v) = v;
    if ((id == 313 || id == 323) && fmt == 1) {
        for (int v = 1; v <= 3; ++v) b.jfsfcol(v) = v + nvar - 3;
        for (int v = 4; v <= nvar; ++v) b.jfsfcol(v) = v - 3;
    } else if (id == 313 && fmt == 2) {
        for (int v = 1; v <= 3; ++v) b.jfsfcol(v) = v + 3;
        for (int v = 4; v <= 6; ++v) b.jfsfcol(v) = v - 3;
    }
    if (!read_columns(prompt, hdr, nvar)) {
        r.status = FsPath::cancelled;
        return r;
    }
    if (two_planes(id)) add_labels(fsblk2.filefs, hdr.iskip, fmt == 1);
    submenuhead(kFsread);
    r.status = FsPath::read;
    return r;
}

FsPathResult fsread_dipdir(const std::string& prompt, FsHeaderSetup& hdr) {
    Fsblk1& b = fsblk1;
    FsPathResult r;
    r.sw = FsReadSwitches{true, false, true};
    for (int v = 1; v <= b.nrcolfs; ++v) b.jfsfcol(v) = v;
    const int p = b.iplanfs;
    const int vazi = b.ivazi(p);
    const int vdip = b.ivdip(p);
    // The dialogs show the strike variable as what the file holds.
    const FText<10> strike_name = fsblk2.varfsnam(vazi);
    fsblk2.varfsnam(vazi) = "dip_direction";
    std::swap(b.jfsfcol(vazi), b.jfsfcol(vdip));
    const bool ok = read_columns(prompt, hdr, b.nrcolfs);
    fsblk2.varfsnam(vazi) = strike_name.view();
    if (!ok) {
        r.status = FsPath::cancelled;
        return r;
    }
    submenuhead(kFsread);
    put(iocom.lunout, Ln().a("Converting dip direction to strike"));
    // Aki and Richards: the dip lies to the right of the strike, so
    // strike = dip direction - 90.  The completion reduces the result.
    float* azi = b.rfs.col(b.jfsacol(vazi));
    for (int i = 0; i < b.nfs; ++i) azi[i] -= 90.0f;
    r.status = FsPath::read;
    return r;
}

}  // namespace vok

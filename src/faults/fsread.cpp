// Main command 100: the fault-slip reading menu, its format table, the
// dispatch to the reading paths, the read summary and the failure exits.
#include "faults/fsread.hpp"

#include <iterator>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/datastatus.hpp"
#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/formats.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/typeselect.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fsstatus.hpp"
#include "faults/fstype.hpp"

namespace vok {
namespace {

constexpr std::string_view kDataName = "FAULT";
constexpr std::string_view kDashes35 = "-----------------------------------";
constexpr std::string_view kSpaced43 = "- - - - - - - - - - - - - - - - - - - - - -";
constexpr int kPromptLen = 35;
constexpr int kFirstId = 100;  // type offered when the set is empty

// The formats of each readable type, in the order of their format index
// (no reader: "not yet available").
using FsFormat = FormatRow<FsReader>;
constexpr FsFormat kFormats[] = {
    {100, "A&R: strike,dip,rake", fsread_columns, ""},
    {100, "not yet available", nullptr, ""},
    {100, "Tabulated modified Etchecopar", fsread_etchecopar, ""},
    {100, "Etchecopar's faille", fsread_etchecopar, ""},
    {100, "Dip_dir,Trend,Plunge", fsread_etchecopar, ""},
    {110, "A&R: strike,dip,rake,rake_error/2", fsread_columns, ""},
    {150, "A&R: strike,dip,rake,strike,dip", fsread_columns, ""},
    {150, "not yet available", nullptr, ""},
    {150, "Tabulated modified Etchecopar", fsread_etchecopar, ""},
    {300, "A&R:2x(strike,dip,rake)", fsread_columns, ""},
    {300, "A&R:1x(strike,dip,rake)", fsread_columns, ""},
    {300, "A&R:CMT_dek", fsread_cmt, ""},
    {313, "A&R:2x(strike,dip,rake),x,y,z", fsread_columns, ""},
    {313, "A&R:1x(strike,dip,rake),x,y,z", fsread_columns, ""},
    {313, "A&R:CMT_dek", fsread_cmt, ""},
    {313, "A&R:CMT_ndk", fsread_cmt, ""},
    {313, "FPFIT_Y2K_NCSN", fsread_fpfit, ""},
    {313, "HASH", fsread_hash, ""},
    {320, "A&R:2x(strike,dip,rake)", fsread_columns, ""},
    {323, "A&R:2x(strike,dip,rake),x,y,z", fsread_columns, ""},
    {400, "A&R: strike,dip", fsread_columns, ""},
    {400, "dip, dip direction", fsread_dipdir, ""},
    {400, "Tabulated modified Etchecopar", fsread_etchecopar, ""},
    {400, "Etchecopar's faille", fsread_etchecopar, ""},
    {411, "A&R: strike,dip,z", fsread_columns, ""},
    {411, "dip, dip direction, z", fsread_dipdir, ""},
    {411, "Geoframe: z,dip,dip-dir", fsread_geoframe, ""},
};

// The formats of type id (none: not readable).
FormatRows<FsReader> formats_of(int id) {
    return format_rows(kFormats, id);
}

// The column readers report the read themselves; the other paths get the
// read summary.
bool reports_itself(FsReader read) {
    return read == fsread_columns || read == fsread_dipdir;
}

// The type the menu offers (table index and id); the data set keeps its own.
struct Chosen {
    int index = 0;
    int id = 0;
};

void type_status(std::string_view title, int index) {
    typestatus1(title, kDataName, fsblk2.typfsnam(index).view(), fsblk1.idtypfs(index), index, fsblk1.ntypfs,
                iocom.lunout, 3);
}

// The same lines, for a box.
std::vector<std::string> type_status_lines(std::string_view title, int index) {
    return typestatus_lines(title, kDataName, fsblk2.typfsnam(index).view(), fsblk1.idtypfs(index), index,
                            fsblk1.ntypfs, 3);
}

void select_type(Chosen& c) {
    typeselect1(c.index, c.id, kDataName, fsblk2.typfsnam, fsblk1.idtypfs, fsblk1.ntypfs, 25, 1, 0);
}

// Makes the chosen type readable and lists its formats.  An unreadable type
// is reported and the type menu shown once; false when the user leaves it
// with a type that still cannot be read (back to the main menu).
bool take_formats(Chosen& c) {
    Fsblk1& b = fsblk1;
    FormatRows<FsReader> f = formats_of(c.id);
    if (f.n == 0) {
        std::vector<std::string> lines = type_status_lines("CANNOT READ", c.index);
        lines.emplace_back("===> CHANGE DATA TYPE TO READ");
        warning_box(kFsread, lines);
        select_type(c);
        f = formats_of(c.id);
        if (f.n == 0) return false;
    }
    b.nfmtfs = f.n;
    for (int i = 1; i <= f.n; ++i) fsblk2.fmtfsnam(i) = f(i).name;
    if (b.ifmtfs < 1 || b.ifmtfs > b.nfmtfs) b.ifmtfs = 1;
    return true;
}

// The reading menu; its lines and tail only at output level 2.
Menu read_menu(const Chosen& c) {
    const Fsblk1& b = fsblk1;
    Menu m{kFsread, "command", kMenuUnknown};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.block([&c] {
        type_status("CURRENTLY LOADED", fsblk1.itypfs);
        say("Currently stored " + fmt_i(fsblk1.nfs, 6) + " data");
        type_status("READY TO READ", c.index);
    });
    m.text("Can read at most " + fmt_i(kMaxFs, 6) + " data");
    m.text(kDashes35).text("Change .....................Command");
    m.item(100, "Data type ", "", 35);
    m.text(kRule43).text("READY TO READ FAULT DATA FORMAT").text(kRule43);
    m.text("Format name  : " + fsblk2.fmtfsnam(b.ifmtfs).str());
    m.text("Format index : " + fmt_i(b.ifmtfs, 6));
    m.text(kDashes35).text("Change format for ..........Command");
    for (int i = 1; i <= b.nfmtfs; ++i) m.item(i, fsblk2.fmtfsnam(i).view(), "", 35).code_field(2);
    m.text(kRule43);
    m.item(1000, "TYPE+FORMAT OK => READ FILE ", "", 35);
    m.item(99, "EXIT ", "", 35);
    return m;
}

// Whatever was read is dropped: the set becomes type 0.
void reset_to_none() {
    int id = 0;
    fstype(id, 1);
    warning_box(kFsread, {"INPUT FILE HAS NOT BEEN READ", "====> DATA RESET TO NONE"});
}

void format_failure() {
    const Fsblk1& b = fsblk1;
    std::vector<std::string> lines = type_status_lines("CANNOT READ", b.itypfs);
    lines.push_back(Ln().j("format    =").a(fsblk2.fmtfsnam(b.ifmtfs).view()).s);
    lines.emplace_back("WITH THIS FORMAT");
    warning_box(kFsread, lines);
}

// A fixed-format file that could not be read: report, close.
void read_failure(std::string_view message) {
    unit_close(kUnitFsRead);
    error_box(kFsread, {std::string(rtrim(pad(message, kFsMsgLen))),
                        Ln().j("Input file").a(trim(fsblk2.filefs)).a("has been closed").s});
}

// Closes a fixed-format file and reports what was read.
void read_summary() {
    unit_close(kUnitFsRead);
    submenuhead(kFsread);
    put(iocom.lunout, Ln().a("Input file").a(trim(fsblk2.filefs)).a("is closed"));
    put(iocom.lunout, Ln().a("Title =").a(fsblk2.titlefs.trimmed()));
    put(iocom.lunout, Ln().a("Could read up to:").a(fmt_i(kMaxFs, 6)).a("DATA"));
    put(iocom.lunout, Ln().a("Actually read   :").a(fmt_i(fsblk1.nfs, 6)).a("DATA"));
    say(kSpaced43);
}

// Command 1000: set the chosen type, read the file with the path of the
// chosen format, complete the data or empty the set.
void read_file(const Chosen& c) {
    Fsblk1& b = fsblk1;
    int id = c.id;
    fstype(id, 1);
    std::string prompt = std::string(fsblk2.typfsnam(b.itypfs).trimmed()) + " data input";
    if (prompt.size() > static_cast<std::size_t>(kPromptLen)) prompt.resize(kPromptLen);

    const FormatRows<FsReader> f = formats_of(fs_summary().type_id);
    const FsReader read = f.valid(b.ifmtfs) ? f(b.ifmtfs).fn : nullptr;
    FsHeaderSetup hdr;
    const FsPathResult r = read ? read(prompt, hdr) : FsPathResult{};
    switch (r.status) {
        case FsPath::read:
            if (!reports_itself(read)) read_summary();
            fs_complete(r.sw);
            return;
        case FsPath::failed:
            read_failure(r.message);
            break;
        case FsPath::cancelled:
            unit_close(kUnitFsRead);
            break;
        case FsPath::no_reader:
            format_failure();
            break;
    }
    reset_to_none();
}

}  // namespace

void fsread0(int mode) {
    Fsblk1& b = fsblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kFsread);
        say("INITIALIZING FAULT DATA INPUT");
        b.nfmtfs = 1;
        b.ifmtfs = 1;
        return;
    }
    Chosen c{b.itypfs, fs_summary().type_id};
    if (c.id == 0) {
        c.id = kFirstId;
        typeselect1(c.index, c.id, kDataName, fsblk2.typfsnam, b.idtypfs, b.ntypfs, 25, 1, 1);
        b.ifmtfs = 1;
    }
    if (!take_formats(c)) return;
    while (true) {
        const int ans = read_menu(c).ask();
        if (ans == 99) return;
        if (ans >= 1 && ans <= b.nfmtfs) {
            b.ifmtfs = ans;
        } else if (ans == 100) {
            select_type(c);
            if (!take_formats(c)) return;
        } else if (ans == 1000) {
            read_file(c);
        }
    }
}

bool fsread_open(const std::string& prompt) {
    return opef2(fsblk2.filefs, prompt, kUnitFsRead, "old", 0);
}

void fsread_array_full(std::string_view second_line, int left) {
    warning_box(kFsread, {"reached array size", second_line, lines_left_text(left)});
}

}  // namespace vok

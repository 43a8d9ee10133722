// The tensor reading command (main menu 200): type and format choice, the
// dispatch to the reading paths, and the steps that the paths share.
#include "tensors/sttread.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/datastatus.hpp"
#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/formats.hpp"
#include "console/menu.hpp"
#include "console/typeselect.hpp"
#include "console/units.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttstatus.hpp"
#include "tensors/stttype.hpp"

namespace vok {

Sttreadset sttreadset;

namespace {

constexpr std::string_view kDataName = "STRESS TENSOR";

const std::string kDash35(35, '-');
constexpr std::string_view kSpacedDashes = "- - - - - - - - - - - - - - - - - - - - - -";

// How a format is read: the column file, or line by line (P,T-only
// records, CMT catalogues).
enum class Path { columns, ptonly, cmt };

// The formats of each readable type, by format index.  Format 1 is the
// column file; the others are read line by line.
constexpr FormatRow<Path> kFormats[] = {
    {200, "theta,phi,psi,r0", Path::columns, ""},
    {202, "theta,phi,psi,r0,x,y", Path::columns, ""},
    {203, "theta,phi,psi,r0,x,y,z", Path::columns, ""},
    {250, "a1,p1,a2,p2,a3,p3,r0", Path::columns, ""},
    {250, "a1,p1,a3,p3: P,T only", Path::ptonly, ""},
    {252, "a1,p1,a2,p2,a3,p3,r0,x,y", Path::columns, ""},
    {253, "a1,p1,a2,p2,a3,p3,r0,x,y,z", Path::columns, ""},
    {253, "CMT-ndk", Path::cmt, ""},
    {253, "CMT-dek", Path::cmt, ""},
    {253, "a1,p1,a3,p3,x,y,z: P,T only", Path::ptonly, ""},
};

FormatRows<Path> formats_of(int id) {
    return format_rows(kFormats, id);
}

// How format ifmt of type id is read (the column file for a format the type
// does not have).
Path path_of(int id, int ifmt) {
    const FormatRows<Path> f = formats_of(id);
    return f.valid(ifmt) ? f(ifmt).fn : Path::columns;
}

// The type chosen for the next read: an index of the type table and its id.
struct Chosen {
    int index = 0;
    int id = 0;
};

std::string_view type_name(int index) {
    return sttblk2.typsttnam(std::clamp(index, 0, kMaxTypStt)).view();
}

void type_status(std::string_view title, int index, int id) {
    typestatus1(title, kDataName, type_name(index), id, index, sttblk1.ntypstt, iocom.lunout, 3);
}

// The same lines, for a box.
std::vector<std::string> type_status_lines(std::string_view title, int index, int id) {
    return typestatus_lines(title, kDataName, type_name(index), id, index, sttblk1.ntypstt, 3);
}

void select_type(Chosen& c) {
    typeselect1(c.index, c.id, kDataName, sttblk2.typsttnam, sttblk1.idtypstt, sttblk1.ntypstt, 25, 1, 0);
}

// Until a readable type is chosen: the warning and the type selection.
// Leaves the format list of the chosen type in nfmtstt, fmtsttnam.
void check_type(Chosen& c) {
    FormatRows<Path> f;
    while ((f = formats_of(c.id)).n == 0) {
        std::vector<std::string> lines = type_status_lines("CANNOT READ", c.index, c.id);
        if (sttblk1.lsttflag(3))
            lines.insert(lines.end(),
                         {"CANNOT DEAL WITH Sv, Sh INPUT", "=> USE SAME DATA FILE", "=> BUT DO NOT READ Sv, Sh"});
        else
            lines.emplace_back("===> VERIFY DATA TYPE");
        warning_box(kSttread, lines);
        select_type(c);
    }
    sttblk1.nfmtstt = f.n;
    for (int i = 1; i <= f.n; ++i) sttblk2.fmtsttnam(i) = f(i).name;
    if (sttblk1.ifmtstt < 1 || sttblk1.ifmtstt > sttblk1.nfmtstt) sttblk1.ifmtstt = 1;
}

// The reading menu; its lines and tail only at output level 2.  Item 200
// is shown only for the CMT formats of type 253, but is taken always.
Menu read_menu(const Chosen& c) {
    const Sttblk1& b = sttblk1;
    Menu m{kSttread, "command", kMenuUnknown};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.block([&c] {
        const Sttblk1& s = sttblk1;
        type_status("CURRENTLY LOADED", s.itypstt, stt_summary().type_id);
        say(Ln().a("Currently stored").i(s.nstt, 6).a("data"));
        type_status("READY TO READ", c.index, c.id);
    });
    m.text("Can read at most " + fmt_i(kMaxStt, 6) + " data lines");
    m.text(kDash35).text("Change .....................Command");
    m.item(100, "Data type ", "", 35);
    m.text(kRule43).text("READY TO READ STRESS TENSOR DATA FORMAT").text(kRule43);
    m.text("Format name  : " + sttblk2.fmtsttnam(b.ifmtstt).str());
    m.text("Format index : " + fmt_i(b.ifmtstt, 6));
    m.text(kDash35).text("Change format for ..........Command");
    for (int i = 1; i <= b.nfmtstt; ++i) m.item(i, sttblk2.fmtsttnam(i).view(), "", 35).code_field(2);
    const bool r0 = c.id == 253 && path_of(c.id, b.ifmtstt) == Path::cmt;
    if (r0) m.text(kRule43);
    m.item(200, "Arbitrary value for r0 ", trim(fmt_g(sttreadset.r0arb, 10, 3)), 35, r0);
    m.text(kRule43);
    m.item(1000, "TYPE+FORMAT OK => READ FILE ", "", 35);
    m.item(99, "EXIT ", "", 35);
    return m;
}

// After a failed read: type 0, an empty set.
void reset_set() {
    int id = 0;
    stttype(id, 1);
    warning_box(kSttread, {"INPUT FILE HAS NOT BEEN READ", "====> DATA RESET TO NONE"});
}

std::string_view file_name() {
    return trim(sttblk2.filestt);
}

// The names of the columns that a direct-read format fills.
void name_direct_columns(int id) {
    Sttblk1& b = sttblk1;
    Sttblk2& t = sttblk2;
    SttAxisCols ax;
    stt_axis_cols(ax);
    constexpr std::string_view kAz[] = {"s1_azm", "s2_azm", "s3_azm"};
    constexpr std::string_view kPl[] = {"s1_plg", "s2_plg", "s3_plg"};
    for (int k = 1; k <= 3; ++k) {
        if (ax.jazs(k) != 0) t.rsttcolnam(ax.jazs(k)) = kAz[k - 1];
        if (ax.jpls(k) != 0) t.rsttcolnam(ax.jpls(k)) = kPl[k - 1];
    }
    if (const int j = stt_col(b.ivr0, 1)) t.rsttcolnam(j) = "r0_set";
    constexpr std::string_view kCc[] = {"Longitude", "Latitude", "Depth (km)"};
    for (int k = 1; k <= std::min(b.nccstt, 3); ++k)
        if (const int j = stt_col(b.ivccstt(k), 1)) t.rsttcolnam(j) = kCc[k - 1];
    if (const int j = stt_col(b.ivlabstt, 3)) t.csttcolnam(j) = id == 253 ? "CMT_ID" : "label_generated";
}

// The end of a direct read that kept nread tensors: r0 (and labels), the
// reading summary.  Opens the frame that the completion closes.
void end_direct_read(int nread, bool ptonly) {
    Sttblk1& b = sttblk1;
    b.nstt = std::clamp(nread, 0, kMaxStt);
    submenuhead(kSttread);
    say("Generating r0");
    if (const int j = stt_col(b.ivr0, 1))
        for (int i = 1; i <= b.nstt; ++i) b.rstt(i, j) = sttreadset.r0arb;
    if (ptonly) {
        say("Generating labels");
        if (const int j = stt_col(b.ivlabstt, 3))
            for (int i = 1; i <= b.nstt; ++i) sttblk2.cstt(i, j) = "Generated label";
    }
    say(kSpacedDashes);
    unit_close(kSttUnit);
    say(Ln().a("Input file").a(file_name()).a("is closed"));
    say(Ln().a("Title =").a(sttblk2.titlestt.trimmed()));
    say(Ln().a("Could read up to:").i(kMaxStt, 6).a("DATA"));
    say(Ln().a("Actually read   :").i(b.nstt, 6).a("DATA"));
    say(kSpacedDashes);
}

// The error block of a direct read; the caller resets the set.
void direct_read_error(const SttReadResult& r) {
    std::vector<std::string> lines{pad("WHILE READING DATA NUMBER " + std::to_string(r.record), 35)};
    if (r.line > 0) lines.push_back(Ln().j("line nb in file =").i(r.line, 6).s);
    if (!r.why.empty()) lines.push_back(r.why);
    unit_close(kSttUnit);
    lines.push_back(Ln().j("Input file").a(file_name()).a("has been closed").s);
    error_box(kSttread, lines);
}

void limit_warning(int left) {
    warning_box(kSttread, {"reached array size", "=> data may not have been fully read", lines_left_text(left)});
}

// Ids 1..nstt for every path.
void generate_ids() {
    Sttblk1& b = sttblk1;
    say("Generating ID#");
    const int j = stt_col(b.ividstt, 2);
    if (j == 0) return;
    sttblk2.isttcolnam(j) = "ID_generated";
    for (int k = 1; k <= b.nstt; ++k) b.istt(k, j) = k;
}

// Command 1000: sets the chosen type, reads the file and completes the set.
// False when the read failed (the set is then reset).
bool read_file(const Chosen& c) {
    Sttblk1& b = sttblk1;
    int id = c.id;
    stttype(id, 1);
    const std::string prompt = std::string(trim(type_name(b.itypstt))) + " data input";
    const int ifmt = b.ifmtstt;
    const Path path = path_of(id, ifmt);

    if (path == Path::columns) {
        if (!sttread_columns(prompt)) return false;
    } else {
        if (!opef2(sttblk2.filestt, prompt, kSttUnit, "old", 0)) return false;
        name_direct_columns(id);
        const SttReadResult r = path == Path::cmt ? sttread_cmt(ifmt) : sttread_ptonly(id == 253);
        if (r.end == ReadEnd::error) {
            direct_read_error(r);
            return false;
        }
        if (r.end == ReadEnd::limit) limit_warning(r.left);
        end_direct_read(r.nread, path == Path::ptonly);
    }
    generate_ids();
    sttcomplete(ifmt);
    return true;
}

}  // namespace

bool stt_ptonly_format(int id, int ifmt) {
    return path_of(id, ifmt) == Path::ptonly;
}

void sttread0(int mode) {
    Sttblk1& b = sttblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kSttread);
        say("INITIALIZING STRESS TENSOR DATA INPUT");
        b.nfmtstt = 1;
        b.ifmtstt = 1;
        sttreadset = Sttreadset{};
        return;
    }

    Chosen c;
    c.id = stt_summary().type_id;
    if (c.id == 0) {
        c.id = 200;
        b.ifmtstt = 1;
    }
    typeselect1(c.index, c.id, kDataName, sttblk2.typsttnam, b.idtypstt, b.ntypstt, 25, 1, 1);
    check_type(c);

    for (;;) {
        const int ans = read_menu(c).ask();
        if (ans == 99) return;
        if (ans >= 1 && ans <= b.nfmtstt) {
            b.ifmtstt = ans;
        } else if (ans == 100) {
            select_type(c);
            check_type(c);
        } else if (ans == 200) {
            sttreadset.r0arb = ask_real("arbitrary r0 value", sttreadset.r0arb, 0.0f, 1.0f);
        } else if (ans == 1000) {
            PauseOnce once;  // the boxes of one read pause at most once
            if (!read_file(c)) reset_set();
        }
    }
}

}  // namespace vok

// Fault data output handler (main menu 101).
#include "faults/fswrite.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/dataout.hpp"
#include "console/fmt.hpp"
#include "console/formats.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fslayouts.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

constexpr RoutineId kFswrite{"fswrite    ", " 8.4", "12-05-2010"};
constexpr std::string_view kDefaultName = "vok.fs.dat";

// The output formats of each type, in menu order (no writer: listed, but
// not written); the names are held cut to the 30 characters of fmtfsnam.
using FsWriter = bool (*)(int unit);
constexpr FormatRow<FsWriter> kFormats[] = {
    {100, "A&R:strike,dip,rake+az,plng", [](int u) { return fs_write_adr(u, false); }, "_fs_adr.txt"},
    {100, "A&R:strike,dip,rake,id+az,plng", [](int u) { return fs_write_adr(u, true); }, "_fs_adri.txt"},
    {100, "Tabulated modified Etchecopar", fs_write_etc_tab, "_fs_em.txt"},
    {100, "Etchecopar's faille", fs_write_etc_faille, "_fs_ef.txt"},
    {150, "A&R:strike,dip,rake+strike,dip", nullptr, ""},
    {200, "A&R:2x(strk,dp,rk),strk,dp,id", fs_write_ars, "_fs_ars.txt"},
    {300, "A&R:2x(strk,dp,rk),id,label", [](int u) { return fs_write_two_planes(u, false); }, "_fps_adri.txt"},
    {313, "A&R:2x(strk,dp,rk),x,y,z,id,label", [](int u) { return fs_write_two_planes(u, true); }, "_fps_acc.txt"},
    {320, "A&R:2x(strk,dp,rk),id,label", [](int u) { return fs_write_two_planes(u, false); }, "_cps_adri.txt"},
    {323, "A&R:2x(strk,dp,rk),x,y,z,id,label", [](int u) { return fs_write_two_planes(u, true); }, "_cps_acc.txt"},
};

// The orderly end of the run closes a file left open.
void close_at_exit() {
    dataout_close_quietly(fsoutblk.out);
}

int current_id() {
    return fs_summary().type_id;
}

// Entry ifmt (1-based) of the formats of type id, or nullptr.
const FormatRow<FsWriter>* find_format(int id, int ifmt) {
    const FormatRows<FsWriter> r = format_rows(kFormats, id);
    return r.valid(ifmt) ? &r(ifmt) : nullptr;
}

// Lists the formats of type id in nfmtfs and fmtfsnam; their number.
int offer_formats(int id) {
    const FormatRows<FsWriter> r = format_rows(kFormats, id);
    for (int i = 1; i <= r.n; ++i) fsblk2.fmtfsnam(i) = r(i).name;
    if (r.n > 0) fsblk1.nfmtfs = r.n;
    return r.n;
}

// The lines of a box about the current type, then the given ones.
std::vector<std::string> type_lines(std::initializer_list<std::string_view> more) {
    const DataSummary s = fs_summary();
    std::vector<std::string> lines = {"DATA TYPE NAME = " + s.type_name, "DATA TYPE ID   = " + fmt_i(s.type_id, 3),
                                      "DATA TYPE INDEX= " + fmt_i(s.type_index, 3)};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

Menu write_menu() {
    return dataout_menu_table(fsoutblk.out, fsblk1.nfmtfs, fsblk2.fmtfsnam.ptr(1), [](Menu& m) {
        m.text(kRule43).text("FAULT DATA OUTPUT").text(kRule43);
        m.text("Output file name    : " + dataout_name_field(fsoutblk.out));
        m.block([] {
            int ilist = 0;
            fs_status(ilist, iocom.lunout, 1);
        });
        m.text(kRule43);
        m.text("Current format name : " + fsblk2.fmtfsnam(fsblk1.ifmtfsw).str());
        m.text("Current format index: " + fmt_i(fsblk1.ifmtfsw, 6));
        m.text("modify data format:");
    });
}

// Menu answer 0: one block in the current format, to the open file or to a
// new one.
Wrote write_block() {
    const FormatRow<FsWriter>* f = find_format(current_id(), fsblk1.ifmtfsw);
    if (f == nullptr || f->fn == nullptr) {
        warning_box(kFswrite,
                    type_lines({"FORMAT NAME    = " + fsblk2.fmtfsnam(fsblk1.ifmtfsw).str(),
                                "FORMAT INDEX   = " + fmt_i(fsblk1.ifmtfsw, 3), "CANNOT WRITE THIS FORMAT",
                                "==> NO ACTION", "OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED"}));
        return Wrote::refused;
    }
    const std::string proposed = std::string(trim(fsblk2.filefs)) + std::string(f->suffix);
    return dataout_write(fsoutblk.out, proposed, f->fn, fsblk1.nfs) ? Wrote::block : Wrote::failed;
}

}  // namespace

// The output file: open on kUnitFsOut while `open`, under the name `name`.
Fsoutblk::Fsoutblk() : out{kFswrite, kUnitFsOut, "fault data output", kDefaultName, 30, close_at_exit} {}

const std::string& fswrite_output_name() {
    return fsoutblk.out.name;
}

bool fswrite_output_open() {
    return fsoutblk.out.open;
}

void fswrite0(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kFswrite);
        say(Ln().a("INITIALIZING FAULT DATA OUTPUT"));
        close_at_exit();
        fsblk1.ifmtfsw = 1;
        return;
    }
    if (offer_formats(current_id()) == 0) {
        warning_box(kFswrite, type_lines({"CANNOT WRITE THIS DATA TYPE", "====> VERIFY DATA TYPE",
                                          "OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED",
                                          "====> EXITING WITHOUT SAVING DATA"}));
        dataout_leave(fsoutblk.out);
        return;
    }
    if (fsblk1.ifmtfsw < 1 || fsblk1.ifmtfsw > fsblk1.nfmtfs) fsblk1.ifmtfsw = 1;
    dataout_menu(fsoutblk.out, fsblk1.nfmtfs, fsblk1.ifmtfsw, write_menu, write_block);
}

}  // namespace vok

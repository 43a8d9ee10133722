// Fault data output handler (main menu 101).
#include "faults/fswrite.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/dataout.hpp"
#include "console/fmt.hpp"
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
const std::string kDashes(43, '-');

// One output format of a data type: its menu name, file-name suffix and
// writer (none for a format that is listed but cannot be written).
struct OutFormat {
    int id;
    std::string_view name;  // held cut to the 30 characters of fmtfsnam
    std::string_view suffix;
    bool (*write)(int unit);
};
// In menu order within each type.
constexpr OutFormat kFormats[] = {
    {100, "A&R:strike,dip,rake+az,plng", "_fs_adr.txt", [](int u) { return fs_write_adr(u, false); }},
    {100, "A&R:strike,dip,rake,id+az,plng", "_fs_adri.txt", [](int u) { return fs_write_adr(u, true); }},
    {100, "Tabulated modified Etchecopar", "_fs_em.txt", fs_write_etc_tab},
    {100, "Etchecopar's faille", "_fs_ef.txt", fs_write_etc_faille},
    {150, "A&R:strike,dip,rake+strike,dip", "", nullptr},
    {200, "A&R:2x(strk,dp,rk),strk,dp,id", "_fs_ars.txt", fs_write_ars},
    {300, "A&R:2x(strk,dp,rk),id,label", "_fps_adri.txt",
     [](int u) { return fs_write_two_planes(u, false); }},
    {313, "A&R:2x(strk,dp,rk),x,y,z,id,label", "_fps_acc.txt",
     [](int u) { return fs_write_two_planes(u, true); }},
    {320, "A&R:2x(strk,dp,rk),id,label", "_cps_adri.txt",
     [](int u) { return fs_write_two_planes(u, false); }},
    {323, "A&R:2x(strk,dp,rk),x,y,z,id,label", "_cps_acc.txt",
     [](int u) { return fs_write_two_planes(u, true); }},
};

// The orderly end of the run closes a file left open.
void close_at_exit() {
    dataout_close_quietly(fsoutblk.out);
}


int current_index() {
    return fs_summary().type_index;
}
int current_id() {
    return fs_summary().type_id;
}

// Entry ifmt (1-based) of the formats of type id, or nullptr.
const OutFormat* find_format(int id, int ifmt) {
    int k = 0;
    for (const OutFormat& f : kFormats)
        if (f.id == id && ++k == ifmt) return &f;
    return nullptr;
}

// Lists the formats of type id in nfmtfs and fmtfsnam; their number.
int offer_formats(int id) {
    int n = 0;
    for (const OutFormat& f : kFormats)
        if (f.id == id) fsblk2.fmtfsnam(++n) = f.name;
    if (n > 0) fsblk1.nfmtfs = n;
    return n;
}

void type_lines() {
    const int ityp = current_index();
    say(Ln().a("DATA TYPE NAME =").a(fsblk2.typfsnam(ityp).view()));
    say(Ln().a("DATA TYPE ID   =").i(current_id(), 3));
    say(Ln().a("DATA TYPE INDEX=").i(ityp, 3));
}

void box_lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) say(Ln().a(l));
}

Menu write_menu() {
    return dataout_menu_table(fsoutblk.out, fsblk1.nfmtfs, fsblk2.fmtfsnam.ptr(1), [](Menu& m) {
        m.text(kDashes).text("FAULT DATA OUTPUT").text(kDashes);
        m.text("Output file name    : " + dataout_name_field(fsoutblk.out));
        m.block([] {
            int ilist = 0;
            fs_status(ilist, iocom.lunout, 1);
        });
        m.text(kDashes);
        m.text("Current format name : " + fsblk2.fmtfsnam(fsblk1.ifmtfsw).str());
        m.text("Current format index: " + fmt_i(fsblk1.ifmtfsw, 6));
        m.text("modify data format:");
    });
}

// Menu answer 0: one block in the current format, to the open file or to a
// new one.
Wrote write_block() {
    const OutFormat* f = find_format(current_id(), fsblk1.ifmtfsw);
    if (f == nullptr || f->write == nullptr) {
        warninghead(kFswrite);
        type_lines();
        say(Ln().a("FORMAT NAME    =").a(fsblk2.fmtfsnam(fsblk1.ifmtfsw).view()));
        say(Ln().a("FORMAT INDEX   =").i(fsblk1.ifmtfsw, 3));
        box_lines({"CANNOT WRITE THIS FORMAT", "==> NO ACTION", "OUTPUT FILE HAS NOT BEEN WRITTEN",
                   "====> DATA ARE UNSAVED"});
        warningtail00();
        return Wrote::refused;
    }
    const std::string proposed = std::string(trim(fsblk2.filefs)) + std::string(f->suffix);
    return dataout_write(fsoutblk.out, proposed, f->write, fsblk1.nfs) ? Wrote::block : Wrote::failed;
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
        warninghead(kFswrite);
        type_lines();
        box_lines({"CANNOT WRITE THIS DATA TYPE", "====> VERIFY DATA TYPE",
                   "OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED",
                   "====> EXITING WITHOUT SAVING DATA"});
        warningtail00();
        dataout_leave(fsoutblk.out);
        return;
    }
    if (fsblk1.ifmtfsw < 1 || fsblk1.ifmtfsw > fsblk1.nfmtfs) fsblk1.ifmtfsw = 1;
    dataout_menu(fsoutblk.out, fsblk1.nfmtfs, fsblk1.ifmtfsw, write_menu, write_block);
}

}  // namespace vok

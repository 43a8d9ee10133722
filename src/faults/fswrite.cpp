// Fault data output handler (main menu 101).
#include "faults/fswrite.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fslayouts.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

constexpr RoutineId kFswrite{"fswrite    ", " 8.4", "12-05-2010"};
constexpr std::string_view kDefaultName = "vok.fs.dat";
constexpr int kAnsWrite = 0;
constexpr int kAnsExit = 99;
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

// The output file: open on kUnitFsOut while `open`, under the name `name`.
struct OutputState {
    bool open = false;               // lfsoutop
    std::string name{kDefaultName};  // fsoutnam, never cut
};
OutputState os;

void out(std::string_view line) {
    put(iocom.lunout, line);
}

// A file name in a field of 30 characters, whole when longer.
std::string name30(const std::string& s) {
    return s.size() < 30 ? pad(s, 30) : s;
}

int current_index() {
    return fsblk1.idtypfs.valid(fsblk1.itypfs) ? fsblk1.itypfs : 0;
}
int current_id() {
    return fsblk1.idtypfs(current_index());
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
    out(Ln().a("DATA TYPE NAME =").a(fsblk2.typfsnam(ityp).view()));
    out(Ln().a("DATA TYPE ID   =").i(current_id(), 3));
    out(Ln().a("DATA TYPE INDEX=").i(ityp, 3));
}

void box_lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) out(Ln().a(l));
}

// A file that could not be opened, written or closed; `leaving`: the command ends.
void unsaved_box(std::string_view what, bool leaving) {
    errorhead(kFswrite);
    out(Ln().a(what));
    out(Ln().a("OUTPUT FILE NAME =").a(name30(os.name)));
    box_lines({"OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED"});
    if (leaving) out(Ln().a("====> EXITING WITHOUT SAVING DATA"));
    errortail00();
}

// Closes the output file and says so: "output file <name> closed" (framed by
// a head and tail unless inside another frame), or the error box.
void close_output(bool framed) {
    const bool ok = unit_close(kUnitFsOut);
    os.open = false;
    if (!ok) {
        unsaved_box("ERROR WHILE CLOSING OUTPUT FILE", false);
        return;
    }
    if (framed) submenuhead(kFswrite);
    out(Ln().a("output file").a(textlen_view(os.name)).a("closed"));
    if (framed) menutail();
}

// The orderly end of the run closes a file left open.
void close_at_exit() {
    if (os.open) unit_close(kUnitFsOut);
    os.open = false;
}

void exit_path() {
    if (os.open) close_output(true);
}

void show_menu() {
    submenuhead(kFswrite);
    out(Ln().a(kDashes));
    out(Ln().a("FAULT DATA OUTPUT"));
    out(Ln().a(kDashes));
    out(Ln().a("Output file name    :").a(name30(os.name)));
    int ilist = 0;
    fs_status(ilist, iocom.lunout, 1);
    out(Ln().a(kDashes));
    out(Ln().a("Current format name :").a(fsblk2.fmtfsnam(fsblk1.ifmtfsw).view()));
    out(Ln().a("Current format index:").i(fsblk1.ifmtfsw, 6));
    out(Ln().a("modify data format:"));
    out(Ln().a("Format......................Command"));
    for (int i = 1; i <= fsblk1.nfmtfs; ++i) out(Ln().a(fsblk2.fmtfsnam(i).view()).j("...").j(fmt_i(i, 2)));
    out(Ln().a(kDashes));
    out(Ln().a("EXIT.............................99"));
    out(Ln().a("SET UP IS OK ==> WRITE TO FILE....0"));
    menutail();
}

enum class Wrote { block, refused, failed };

// Menu answer 0: one block in the current format, to the open file or to a
// new one.
Wrote write_block() {
    const OutFormat* f = find_format(current_id(), fsblk1.ifmtfsw);
    if (f == nullptr || f->write == nullptr) {
        warninghead(kFswrite);
        type_lines();
        out(Ln().a("FORMAT NAME    =").a(fsblk2.fmtfsnam(fsblk1.ifmtfsw).view()));
        out(Ln().a("FORMAT INDEX   =").i(fsblk1.ifmtfsw, 3));
        box_lines({"CANNOT WRITE THIS FORMAT", "==> NO ACTION", "OUTPUT FILE HAS NOT BEEN WRITTEN",
                   "====> DATA ARE UNSAVED"});
        warningtail00();
        return Wrote::refused;
    }
    if (os.open) {
        warninghead(kFswrite);
        out(Ln().a("output file").a(textlen_view(os.name)).a("is already opened"));
        out(Ln().a("==>  data will be appended to it"));
        warningtail00();
    } else {
        os.name = std::string(trim(fsblk2.filefs)) + std::string(f->suffix);
        if (!opef2(os.name, "fault data output", kUnitFsOut, "new", 0)) {
            unsaved_box("COULD NOT OPEN OUTPUT FILE", true);
            return Wrote::failed;
        }
        os.open = true;
        at_orderly_exit(close_at_exit);
    }
    if (!f->write(kUnitFsOut) || !unit_flush(kUnitFsOut)) {
        unit_close(kUnitFsOut);
        os.open = false;
        unsaved_box("ERROR WHILE WRITING OUTPUT FILE", true);
        return Wrote::failed;
    }
    submenuhead(kFswrite);
    out(Ln().a("OUTPUT FILE NAME =").a(name30(os.name)));
    out(Ln().a("WRITING COMPLETED"));
    out(Ln().a("NUMBER OF SAVED DATA =").i(fsblk1.nfs, 6));
    out(Ln().a(kDashes));
    bool close = true;
    int ier = 0;
    inlogicdef(close, "close output file", true, ier);
    if (close) close_output(false);
    menutail();
    return Wrote::block;
}

}  // namespace

const std::string& fswrite_output_name() {
    return os.name;
}

bool fswrite_output_open() {
    return os.open;
}

void fswrite0(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kFswrite);
        out(Ln().a("INITIALIZING FAULT DATA OUTPUT"));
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
        exit_path();
        return;
    }
    if (fsblk1.ifmtfsw < 1 || fsblk1.ifmtfsw > fsblk1.nfmtfs) fsblk1.ifmtfsw = 1;
    if (!os.open) os.name = std::string(kDefaultName);
    int answer = kAnsWrite;
    while (true) {
        show_menu();
        int ans = 0, ier = 0;
        inintegdef(ans, "command", answer, ier);
        if (ans == kAnsExit) break;
        answer = kAnsWrite;
        if (ans >= 1 && ans <= fsblk1.nfmtfs) {
            fsblk1.ifmtfsw = ans;
        } else if (ans != kAnsWrite) {
            warninghead(kFswrite);
            box_lines({"UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION"});
            warningtail00();
        } else {
            const Wrote w = write_block();
            if (w == Wrote::failed) return;
            if (w == Wrote::block) answer = kAnsExit;
        }
    }
    exit_path();
}

}  // namespace vok

// The fault x tensor result file: the command, its menu, the file's head and
// the global error table.
#include "analysis/fsxsttwrite.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/blocks.hpp"
#include "analysis/resfile.hpp"
#include "console/boxes.hpp"
#include "console/dataout.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "misfit/fsinv.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr RoutineId kFsxsttwrite{"fsxsttwrite", " 8.4", "01-09-2005"};
constexpr int kUnitResult = 23;
constexpr std::string_view kDefaultName = "fsxstt_out.txt";
constexpr int kColsPrinting = 10;  // columns per block in the printing layout
constexpr int kChoiceLayout = 1;
constexpr int kChoiceExit = 99;

void close_at_exit() {
    dataout_close_quietly(fsxsttout.out);
}

std::string tf(bool b) {
    return b ? "T" : "F";
}

// Columns per block and number of blocks for n columns.
void blocks_of(int n, bool tabul, int& ncol, int& nblk) {
    ncol = tabul ? n : kColsPrinting;
    nblk = tabul ? 1 : (n + kColsPrinting - 1) / kColsPrinting;
}

// Head of the file: the run information and the output set-up.
void write_head(const ResFile& f) {
    res_equals(f);
    res_text(f, "SOFTWARE/HARDWARE INFORMATION");
    res_equals(f);
    writeruninfo0(f.unit, 0);
    res_equals(f);
    res_text(f, "OUTPUT INFORMATION");
    res_equals(f);
    res_put(f, Ln().a("Result output file    :").a(dataout_name_field(fsxsttout.out)));
    res_label(f, "Output option         :", f.iopt);
    res_put(f, Ln().a("Tabulated format      :").a(tf(f.tabul)));
}

// The global misfit of every tensor row.
void write_global_errors(const ResFile& f) {
    const Sttblk1& b = sttblk1;
    const bool named = b.ivftm >= 1 && b.ivftm <= b.nvarstt && sttblk2.varsttnam.valid(b.ivftm);
    const std::string name = named ? sttblk2.varsttnam(b.ivftm).str() : std::string(10, ' ');
    const int col = stt_col(b.ivftm, 1);
    res_dashes(f);
    res_put(f, Ln().a("ERROR FUNCTION = ").a(name));
    res_text(f, "GLOBAL ERROR IN DEGREES & IN [0,180]");
    res_text(f, "PER  STRESS TENSOR");
    res_text(f, "     STRESS <-> LINE");
    res_dashes(f);
    TableLine(f, "index", cell_t("id", 5)).add(name).write();
    for (int j = f.it1; j <= f.it2; ++j)
        TableLine(f, cell_i(j, 5), cell_i(res_tensor_id(j), 5))
            .add(cell_f(col == 0 ? 0.0f : b.rstt(j, col), 7, 3))
            .write();
}

// The ranges that a write may use: 0 <= nupto <= 800; a range that is not
// empty lies in 1..nfs (faults) or 1..nupto (tensors).  Otherwise an error
// box, and false.
bool ranges_ok(const ResFile& f) {
    const int nfs = std::clamp(fsblk1.nfs, 0, kMaxFs);
    const bool nupto_ok = f.nupto >= 0 && f.nupto <= kMaxStt;
    const bool fs_ok = f.ifs1 > f.ifs2 || (f.ifs1 >= 1 && f.ifs2 <= nfs);
    const bool stt_ok = f.it1 > f.it2 || (f.it1 >= 1 && f.it2 <= std::min(f.nupto, kMaxStt));
    if (nupto_ok && fs_ok && stt_ok) return true;
    error_box(kFsxsttwrite, {"INDEX OUT OF RANGE", Ln().j("fault data    :").a(fmt_i(f.ifs1, 6)).a(fmt_i(f.ifs2, 6)).s,
                             Ln().j("of fault data :").a(fmt_i(nfs, 6)).s,
                             Ln().j("stress tensors:").a(fmt_i(f.it1, 6)).a(fmt_i(f.it2, 6)).s,
                             Ln().j("analysed      :").a(fmt_i(f.nupto, 6)).s, "===> NOTHING WRITTEN"});
    return false;
}

// One write of option iopt: to the open file after the append banner, or to
// a new file.  False when the file could not be opened or written.
bool write_option(ResFile f, bool ask_close) {
    if (!ranges_ok(f)) return true;
    DataOutput& out = fsxsttout.out;
    const bool appending = out.open;
    out.ask_close = ask_close;
    const std::string proposed = out.name;
    return dataout_write(
        out, proposed,
        [&](int unit) {
            // The layout and the column blocks as they stand at this write.
            f.unit = unit;
            f.tabul = fsxsttout.ltabul;
            f.sep = f.tabul ? '\t' : ' ';
            blocks_of(std::clamp(fsblk1.nfs, 0, kMaxFs), f.tabul, f.ncolfs, f.nblkfs);
            blocks_of(f.nupto, f.tabul, f.ncolstt, f.nblkstt);
            if (appending) {
                res_equals(f);
                res_text(f, "APPENDED OUTPUT");
                res_equals(f);
            }
            write_head(f);
            res_fault_section(f);
            res_tensor_section(f);
            res_misfit_section(f);
            if (option_in(f.iopt, {200, 201, 202, 300, 301, 302})) write_global_errors(f);
            return unit_ok(unit);
        },
        -1);
}

// The menu of the even modes: the set-up, then the options; the answer.
// The layout rows (item 1) ask and store the layout.
int menu_choice(const ResFile& f, int dflt) {
    Menu m{kFsxsttwrite, "your choice", dflt};
    m.unknown = Unknown::pass;  // any other answer: the menu again
    const auto count = [&m](std::string_view label, int v) { m.text(std::string(label) + " " + fmt_i(v, 5)); };
    m.text(kRule43).text("READY TO WRITE RESULTS TO FILE");
    m.text("OUTPUT FILE NAME      : " + dataout_name_field(fsxsttout.out)).text("OUTPUT FILE FORMAT:");
    m.value(kChoiceLayout, " Tabulated ", fsxsttout.ltabul, "use tabulated format").width(38);
    m.item(kChoiceLayout, " Printing ", tf(!fsxsttout.ltabul), 38);
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("FAULT DATA PARAMETERS");
    count("initial fault data    :", f.ifs1);
    count("final   fault data    :", f.ifs2);
    m.block([] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    });
    m.text(kRule43).text("STRESS TENSORS PARAMETERS");
    count("initial stress tensor :", f.it1);
    count("final   stress tensor :", f.it2);
    m.block([] {
        float pc = fsinvblk.pcdat2exp;
        int iglob = fsinvblk.iftmg2inva, ifp = fsinvblk.ifp2inva, iftm = fsinvblk.iftm2inva;
        sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 10);
    });
    m.text(kRule43).text("ANALYSIS PARAMETERS");
    count("Analysed up to tensor :", f.nupto);
    m.text(kRule43).text("OUTPUT OPTIONS").text("FAULT ON LINES, STRESS ON COLUMNS:");
    m.item(100, " Angular Error  ", "", 38).item(101, " Angular Error + fault  data ", "", 38);
    m.text("STRESS ON LINES, FAULT ON COLUMNS:");
    m.item(200, " Angular Error ", "", 38).item(201, " Angular Error + stress data ", "", 38);
    m.item(202, " Angular Error + all available ", "", 38);
    m.text("COMBINATIONS:");
    m.item(300, " Both 100 + 200 ", "", 38).item(301, " Both 101 + 201 ", "", 38);
    m.item(302, " Both 101 + 202 ", "", 38);
    m.text(kRule43).item(kChoiceExit, "EXIT ", "", 38);
    return m.ask();
}

}  // namespace

bool fsxstt_option(int iopt) {
    return option_in(iopt, {100, 101, 200, 201, 202, 300, 301, 302});
}

Fsxsttout::Fsxsttout() : out{kFsxsttwrite, kUnitResult, "result output", kDefaultName, 30, close_at_exit, true} {
    out.appended = "==> data will be appended to it";
}

const std::string& fsxsttwrite_file_name() {
    return fsxsttout.out.name;
}

bool fsxsttwrite_open() {
    return fsxsttout.out.open;
}

void fsxsttwrite(int nupto, int it1, int it2, int ifs1, int ifs2, int iopt, int mode) {
    if (defaults_mode(mode)) {
        submenuhead(kFsxsttwrite);
        say("INITIALIZING ANALYSIS OUTPUT");
        close_at_exit();
        fsxsttout = Fsxsttout{};
        return;
    }
    ssubinfo(kFsxsttwrite.name, kFsxsttwrite.version, kFsxsttwrite.date, 0, 0);
    const bool menu = even(mode);
    ResFile f;
    f.nupto = nupto;
    f.it1 = it1;
    f.it2 = it2;
    f.ifs1 = ifs1;
    f.ifs2 = ifs2;
    int choice = iopt;
    // Each pass writes or leaves, or shows the menu again: bounded by the
    // dialogs, whose end of input ends the run.
    for (;;) {
        if (menu) {
            choice = menu_choice(f, choice);
            if (choice == kChoiceLayout) continue;
        }
        if (!fsxstt_option(choice)) {
            if (choice == kChoiceExit || !menu) break;
            continue;  // the menu again, with that answer as the default
        }
        f.iopt = choice;
        if (!write_option(f, menu)) return;  // the file is closed and said so
        choice = kChoiceExit;
        if (!menu) break;
    }
    dataout_leave(fsxsttout.out);
}

}  // namespace vok

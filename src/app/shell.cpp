#include "app/shell.hpp"

#include <exception>
#include <string_view>

#include "analysis/fsxsttanalyse.hpp"
#include "analysis/fsxsttwrite.hpp"
#include "axes/blocks.hpp"
#include "axes/catalogue.hpp"
#include "colfile/blocks.hpp"
#include "console/altsio.hpp"
#include "console/banner.hpp"
#include "console/blocks.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "faultdisplay/beachball.hpp"
#include "faultdisplay/blocks.hpp"
#include "faultdisplay/fsdisplay.hpp"
#include "faults/blocks.hpp"
#include "faults/fsrangene.hpp"
#include "faults/fsread.hpp"
#include "faults/fsstatus.hpp"
#include "faults/fstype.hpp"
#include "faults/fswrite.hpp"
#include "faults/stratrotate.hpp"
#include "histo/blocks.hpp"
#include "histo/table.hpp"
#include "histo/vokhst.hpp"
#include "maps/blocks.hpp"
#include "maps/locmap.hpp"
#include "maps/setup.hpp"
#include "math/angles.hpp"
#include "math/blocks.hpp"
#include "misfit/blocks.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "optimal/blocks.hpp"
#include "optimal/fs2steff.hpp"
#include "optimal/stt2cps.hpp"
#include "plot/blocks.hpp"
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/plotparam.hpp"
#include "search/blocks.hpp"
#include "search/optim.hpp"
#include "search/ransearch.hpp"
#include "search/searchdraw.hpp"
#include "stereo/blocks.hpp"
#include "stereo/mohr.hpp"
#include "stereo/projection.hpp"
#include "stereo/symbols.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"
#include "tensordisplay/blocks.hpp"
#include "tensordisplay/shsv.hpp"
#include "tensordisplay/sttdisplay.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttread.hpp"
#include "tensors/sttstatus.hpp"
#include "tensors/stttype.hpp"
#include "tensors/sttwrite.hpp"

namespace vok {

Shell shell;

namespace {

constexpr RoutineId kVok{"vok        ", "1.0 ", "12-12-2026"};

// ---- conditions of the menu lines ---------------------------------------
// Each says whether the data a command needs are loaded; a command whose
// condition fails keeps its code but its line is not shown.
bool faults_typed() {
    return fs_summary().type_id != 0;
}
bool faults_150() {
    return fs_summary().type_id == 150;
}
bool faults_slip() {
    return fsblk1.lfsflag(1);
}
bool tensors_typed() {
    return stt_summary().type_id != 0;
}
bool tensor_axes() {
    return sttblk1.lsttflag(1);
}
[[maybe_unused]] bool slip_and_r0() {
    return faults_slip() && sttblk1.lsttflag(2);
}
bool slip_and_tensors() {
    return faults_slip() && tensors_typed();
}
bool located() {
    return fsblk1.nccfs >= 2 || sttblk1.nccstt >= 2;
}

// ---- commands ------------------------------------------------------------
// Reading faults; the plot names follow the file the set now holds, whatever
// the command did.
void fault_read() {
    fsread0(0);
    plot_names_from(fsblk2.filefs);
}
void fault_rotate() {
    fs_rotate_command(kVok);
}
void fault_display() {
    fsdisplay(0);
}
void fault_status_full() {
    int ilist = 3;
    fs_status(ilist, iocom.lunout, 0);
}
void tensor_status_full() {
    int ilist = 3;
    stt_status(ilist, iocom.lunout, 0);
}
void output_levels() {
    moutputn(0);
}
void fault_write() {
    fswrite0(0);
}
void fault_generate() {
    fsrangene(0);
}
void tensor_read() {
    sttread0(0);
}
void tensor_write() {
    sttwrite0(0);
}
void tensor_shsv() {
    stt2shv(0);
}
void tensor_display() {
    sttdisplay(0);
}
void location_map() {
    fsxsttmap(0);
}
void tensor_search() {
    sttransearch(0);
}
void tensor_optimise() {
    sttoptim(0);
}
void optimal_planes() {
    stt2cps(0);
}
void optimal_stresses() {
    fs2steff(0);
}
void axes_menu() {
    snaxis(2);
}
void plot_layout() {
    svokplot(0);
}
void stereo_projection() {
    int iproj = 0;
    sspro(iproj, 2);
}
// The Mohr frame settings on scratch arguments (the routine keeps the values).
void mohr_frame(int mode) {
    std::string xlabel(20, ' '), ylabel(20, ' '), glabel(20, ' ');
    int np = 0, ifull = 0;
    srepmohr(xlabel, ylabel, glabel, np, ifull, mode);
}
void mohr_setup() {
    mohr_frame(2);
}
void fault_symbols() {
    sfs(2);
}
void tensor_symbols() {
    sstt(2);
}
void histogram_setup() {
    int iswitch = 1;
    shstall(iswitch, 2);
}
void plot_parameters() {
    splotparam2(0);
}
void analysis() {
    fsxsttanalyse(0);
}

// When in the pass a command runs: its settings menu first, then the plot
// open/close step, then the data and analysis commands.
enum class Step { settings, data };

// One main-menu command: the menu line (label filled with dots up to its
// number) and what runs it.  A command whose line is hidden still runs.
struct Command {
    int code;
    const char* label;
    bool (*shown)();  // nullptr: always shown
    Step step;
    void (*run)();
};

// The commands, in the order of the menu.  Lines between them (rules, titles,
// status blocks) are printed by print_menu_body at the codes named there.
const Command kCommands[] = {
    // plot parameters: 10 scale and layout, 11 stereo projection, 12 histogram,
    // 13 Mohr set-up, 14 axes, 15 plot parameters, 20 close, 30 open
    {10, "Modify scale and layout ", nullptr, Step::settings, plot_layout},
    {14, "Modify axes ", nullptr, Step::settings, axes_menu},
    {15, "Modify plot params ", nullptr, Step::settings, plot_parameters},
    {20, "Close plot file ", nullptr, Step::data, nullptr},  // run by the plot step
    {30, "Open  plot file ", nullptr, Step::data, nullptr},  // run by the plot step
    {11, "Modify stereo projection ", nullptr, Step::settings, stereo_projection},
    {13, "Modify Mohr set up  ", nullptr, Step::settings, mohr_setup},
    {12, "Modify histogram  ", nullptr, Step::settings, histogram_setup},
    // fault data
    {100, "Read data from file", nullptr, Step::data, fault_read},
    {101, "Write data to file", faults_typed, Step::data, fault_write},
    {110, "Full data status", nullptr, Step::data, fault_status_full},
    {120, "Generate random ", nullptr, Step::data, fault_generate},
    {111, "Display data", faults_typed, Step::data, fault_display},
    {130, "Rotate data", faults_150, Step::data, fault_rotate},
    {155, "Optimal plane ", tensor_axes, Step::data, optimal_planes},
    {190, "Set plot symbols", nullptr, Step::settings, fault_symbols},
    // tensor data
    {200, "Read data from file", nullptr, Step::data, tensor_read},
    {201, "Write data to file", tensors_typed, Step::data, tensor_write},
    {210, "Full data status", nullptr, Step::data, tensor_status_full},
    {211, "Display data", tensors_typed, Step::data, tensor_display},
    {230, "Compute Sh Sv", tensors_typed, Step::data, tensor_shsv},
    {250, "Random search", faults_slip, Step::data, tensor_search},
    {255, "Optimal stress ", faults_slip, Step::data, optimal_stresses},
    {260, "Optimize tensors", slip_and_r0, Step::data, tensor_optimise},
    {290, "Set plot symbols", nullptr, Step::settings, tensor_symbols},
    {300, "ANALYSE TENSOR + FAULTS", slip_and_tensors, Step::data, analysis},
    {310, "MAP TENSOR OR FAULTS", located, Step::data, location_map},
    {5000, "Use command file", nullptr, Step::settings, nullptr},  // run by the loop: it may quit
    {5100, "Output level control ", nullptr, Step::settings, output_levels},
    {999, "QUIT", nullptr, Step::data, nullptr},
    {9999, "FAST QUIT", nullptr, Step::data, nullptr},
};

const Command* find_command(int code) {
    for (const auto& c : kCommands)
        if (c.code == code) return &c;
    return nullptr;
}

// The commands with codes from..to, in increasing order of code, as menu
// items (hidden ones still run).
void add_commands(Menu& m, int from, int to) {
    for (int code = from; code <= to; ++code)
        if (const Command* c = find_command(code)) m.item(c->code, c->label, "", 29, !c->shown || c->shown());
}

// The main menu: the plot parameters, the status and commands of each data
// set, the analysis commands and the run controls.  The lines and the tail
// are printed only at output level 2; an answer that no command takes does
// nothing.
Menu main_menu() {
    Menu m{kVok, "your choice", kMenuUnknown};
    m.head = MenuHead::main;
    m.unknown = Unknown::silent;
    m.body_at_level2 = m.tail_at_level2 = true;
    const std::string dash29(29, '-');
    m.text(kRule43).text("PLOT PARAMETERS").text(kRule43);
    m.text("Plot file prefix : " + plotnames.plotpref.str());
    m.text("plot file name : " + std::string(trim(plotnames.plotfile)));
    add_commands(m, 10, 30);
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
    });
    m.text(dash29);
    add_commands(m, 100, 190);
    m.block([] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    });
    m.text(dash29);
    add_commands(m, 200, 290);
    m.text(kRule43);
    add_commands(m, 300, 310);
    add_commands(m, 5000, 5100);
    add_commands(m, 999, 999);
    add_commands(m, 9999, 9999);
    return m;
}

// Mode-5 calls of every command handler and settings routine, in their
// fixed order: each sets its defaults without a dialog.
void startup_handlers() {
    int id = 0;
    fstype(id, 5);   // fault data type
    sfs(5);          // fault symbols
    fsread0(5);      // fault reading
    fsrangene(5);    // random generation
    fswrite0(5);     // fault writing
    fsdisplay(5);    // fault display
    stttype(id, 5);  // tensor data type
    sstt(5);         // tensor symbols
    sttread0(5);     // tensor reading
    sttwrite0(5);    // tensor writing
    stt2shv(5);      // Sh/Sv
    sttdisplay(5);   // tensor display
    sfsxstt(5);      // result-table slots
    mohr_frame(5);   // Mohr frame
    svokplot(5);     // plot layout
    svokaxis(5);     // axis catalogue
    svokhst(5);      // histogram numbers
    sspro(id, 5);    // stereonet projection
    int iproj = 0;
    sprojll2(iproj, 5);  // map projection
    sfrohproj(id, 5);    // triangle projection
    sfrohrep(9);         // triangle frame, stress-regime labels
    fsxsttmap(5);        // location map
    stt2cps(5);          // optimal planes
    fs2steff(5);         // optimal stresses
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
    sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 5);  // inversion parameters
    install_search_drawing();                        // the live page and the optimisation plots
    sttransearch(5);                                 // random search
    sttoptim(5);                                     // optimisation
    fsxsttanalyse(5);                                // analysis
    fsxsttwrite(0, 1, 0, 1, 0, 302, 5);              // result file
    const float none[1] = {0.0f};
    fpsbchbll(none, none, none, none, none, none, {std::string()}, 1, 1, 32, 0, 5);  // beach balls
}

// Plot step of a pass: 20 closes the plot, a quit closes an open one, 30
// opens it with the plot file name.
void plot_step(int choice) {
    if (choice == 20)
        plend();
    else if (iocom.lplotop && (choice == 999 || choice == 9999))
        plend();
    else if (choice == 30)
        plinit(plotnames.plotfile, 2);
}

// Runs the main menu until the user quits.
void main_loop() {
    for (;;) {
        int choice = main_menu().ask();
        const Command* c = find_command(choice);
        if (c && c->step == Step::settings) {
            if (choice == 5000)
                altsio(shell.comunit, shell.comfile, choice, 0);
            else if (c->run)
                c->run();
        }
        plot_step(choice);
        if (choice == 9999) return;
        if (choice == 999) {
            if (ask_int("999 to confirm quit", choice) == 999) return;
            continue;
        }
        c = find_command(choice);
        if (c && c->step == Step::data && c->run) c->run();
    }
}

}  // namespace

void plot_names_from(const std::string& datafile) {
    std::string base = datafile;
    std::size_t slash = base.find_last_of('/');
    if (slash != std::string::npos) base = base.substr(slash + 1);
    std::string pref = pad(base, 4);
    for (char& ch : pref)
        if (ch == ' ') ch = '_';
    plotnames.plotpref = pref;
    plotnames.plotfile = pref + ".vok.ps";
}

namespace {

// Every library's reset: each block at its declared value, then the
// library's own start-up, quietly.
void reset_libraries() {
    QuietConsole quiet;
    console_reset();
    math_reset();
    colfile_reset();
    page_reset();
    plot_reset();
    faults_reset();
    tensors_reset();
    misfit_reset();
    axes_reset();
    stereo_reset();
    histo_reset();
    search_reset();
    optimal_reset();
    analysis_reset();
    faultdisplay_reset();
    tensordisplay_reset();
    maps_reset();
    shell = Shell{};
}

// The program's start-up after its banner: the trigonometric tables, then
// the mode-5 calls in their fixed order, each printing its box.
void start_handlers() {
    trigoset();
    shell = Shell{};
    startup_handlers();
}

}  // namespace

void vok_reset() {
    reset_libraries();
    QuietConsole quiet;
    start_handlers();
}

int vok_main() {
    int status = 0;
    bool end_block = true;
    try {
        reset_libraries();
        initsio();
        progheadbc(kVok.name, kVok.version, kVok.date);
        smaininfo(kVok.name, kVok.version, kVok.date, 0);
        start_handlers();
        main_loop();
    } catch (const RunStop& s) {
        status = s.status;
        end_block = s.end_block;
    } catch (const std::exception& e) {
        // An internal fault: the run stops, but through the same exit, so the
        // plot is closed and open files are flushed.
        put(iocom.luneo, Ln().a("INTERNAL ERROR:").a(e.what()));
        put(iocom.luneo, Ln().a("===> STOPPING EXECUTION"));
        status = 1;
        end_block = false;
    }
    stop_on_interrupt_off();  // a Ctrl-C during the exit itself ends the program at once
    run_orderly_exit();
    if (end_block) {
        try {
            maintail(kVok.name, kVok.version, kVok.date);
        } catch (const RunStop&) {
        }
    }
    unit_flush(kUnitConsole);
    return status;
}

}  // namespace vok

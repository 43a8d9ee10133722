// Pieces shared by the optimal-stress and optimal-plane commands: their
// start-up and entry checks, the pieces their menus are built of and the
// settings items both menus hold, the entry of a visit, the setup of their
// result page, ids as label text.
#pragma once

#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/summary.hpp"
#include "optimal/blocks.hpp"
#include "optimal/optplot.hpp"

namespace vok {

// Bound of the menu loops: far more answers than a session gives (the end
// of the input ends the run before).
inline constexpr int kOptMaxPasses = 1000000;
// The two computations of each menu.
inline constexpr int kOptCompute1 = 100, kOptCompute2 = 110;

// The start-up modes 4 and 5 of a command: its settings back to their
// start-up values and "INITIALIZING PARAMETERS" under its head.  True when
// mode is one of them (the command then does nothing more).
void opt_initialising(const RoutineId& who);
template <class Settings>
bool opt_start_up(int mode, const RoutineId& who, Settings& s) {
    if (!defaults_mode(mode)) return false;
    s = Settings{};
    opt_initialising(who);
    return true;
}

// The entry checks on the source set: typed is its flag of the needed type.
// False, with a warning box, when it is not of that type ("Data name =" and
// "Data ID   =" of its current type, "INCORRECT DATA TYPE", the line need)
// or holds no data (the line empty); both boxes end with "===> EXITING
// WITHOUT ACTION".
bool opt_source_ready(const RoutineId& who, bool typed, const DataSummary& set, std::string_view need,
                      std::string_view empty);

// ---- the menus: a Menu built of these pieces, in their order ------------
// The menu of a command: its head; the body and the tail only at output
// level 2; the answer read without a default and handed back as typed.
Menu opt_menu(const RoutineId& who);
// The plot section that opens both menus: items 10 to 30, with the item-14
// flag (the computations draw) as a value row.
void opt_plot_section(Menu& m, OptimalSettings& s);
// The head of the data section of the fault set (tensors false) or the
// tensor set: the set's status and the section title.
void opt_data_section(Menu& m, bool tensors);
// Items 54 and 55 (tensors false) or 64 and 65: the id flag as a value row
// and the symbols.
void opt_mark_items(Menu& m, OptimalSettings& s, bool tensors);
// The computation section with the friction items 5 and 6.
void opt_friction_items(Menu& m, const OptimalSettings& s);
// The foot: the two computations (items 100 and 110) and EXIT.
void opt_menu_foot(Menu& m, std::string_view compute1, std::string_view compute2);

// The settings items both menus hold past their value rows: 5 the friction
// angle and 6 the friction coefficient (the new friction goes to
// set_friction), 10, 11, 15, 55 and 65 the settings menus of the plot side.
// False, doing nothing, for any other answer.
bool opt_settings_item(const RoutineId& who, int ans, const OptimalSettings& s, void (*set_friction)(const Friction&));

// The range items of both menus: the first (first true) or the last of the
// sources lo..hi asked within 1..total (lo up to hi, hi from lo), then
// count = hi - lo + 1.
void opt_ask_range(bool first, std::string_view question, int& lo, int& hi, int total, int& count);

// The entry of a visit past its checks: the plot window noted (win.enter),
// the command the current routine of the run information, the stereonet
// frame settings back to their defaults.  After each answer the command
// hands it to win.after_item, and win.leave() when it leaves with 99.
void opt_enter(const RoutineId& who, OptimalWindow& win);

// The result page with the parts the settings give filled in: the id
// labels (items 54 and 64), the subplots and the labels of the axis nets.
OptimalPage opt_page(const OptimalSettings& s);

// v written without blanks in at most nmax characters (intg2char: a longer
// number is reported and written as nmax nines).
std::string opt_int_text(int v, int nmax);

}  // namespace vok

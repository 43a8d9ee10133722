// Pieces shared by the optimal-stress and optimal-plane commands: their
// start-up and entry checks, the parts and loop of their menus, the setup
// of their result page, ids as label text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/summary.hpp"
#include "optimal/blocks.hpp"
#include "optimal/optplot.hpp"

namespace vok {

inline constexpr std::string_view kOptDashes = "-------------------------------------------";

// The start-up modes 4 and 5 of a command: its settings back to their
// start-up values and "INITIALIZING PARAMETERS" under its head.  True when
// mode is one of them (the command then does nothing more).
void opt_initialising(const RoutineId& who);
template <class Settings>
bool opt_start_up(int mode, const RoutineId& who, Settings& s) {
    if (mode != 4 && mode != 5) return false;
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

// The pieces both menus are built of, in their order.  The head: the
// command's head and the plot section; false when the menu is not shown.
bool opt_menu_head(const RoutineId& who, const OptimalSettings& s);
// The head of the data section of the fault set (tensors false) or the
// tensor set: the set's status and the section title.
void opt_data_section(bool tensors);
// Items 54 and 55 (tensors false) or 64 and 65: the id flag and the symbols.
void opt_mark_items(const OptimalSettings& s, bool tensors);
// The computation section with the friction items 5 and 6.
void opt_friction_items(const OptimalSettings& s);
// The foot: the two computations (items 100 and 110) and EXIT.
void opt_menu_foot(std::string_view compute1, std::string_view compute2);

// The range items of both menus: the first (first true) or the last of the
// sources lo..hi asked within 1..total (lo up to hi, hi from lo), then
// count = hi - lo + 1.
void opt_ask_range(bool first, std::string_view question, int& lo, int& hi, int total, int& count);

// One menu line: the label filled with dots up to its code (30 characters),
// and the value after one blank when given.
void opt_item(std::string_view label, int code, std::string_view value = "");

// One command's menu as the shared loop runs it.
struct OptimalMenu {
    RoutineId who;
    OptimalSettings& s;
    std::function<void(const Friction&)> set_friction;  // items 5 and 6 end here
    std::function<void()> show;                         // the working-space rule, then the menu
    std::function<void(int)> item;                      // the command's own items
    std::function<bool(int)> compute;                   // items 100 and 110; false: nothing to draw
    std::function<void()> page;                         // the result page of the last computation
};

// The visit of a command past its entry checks: the command becomes the
// current routine of the run information, the stereonet frame settings go
// back to their defaults, and the menu runs until 99.  Each pass shows the
// menu, reads the answer and runs its item: the items both commands share
// (5 and 6 friction, 10, 11, 15, 55 and 65 settings menus, 14, 54 and 64
// flags) here, the others through m.item; then the plot window
// (OptimalWindow::after_item), then for 100 and 110 the computation and,
// when the command draws, its page.  Other answers show the menu again.
void opt_run_menu(const OptimalMenu& m);

// The result page with the parts the settings give filled in: the id
// labels (items 54 and 64), the subplots and the labels of the axis nets.
OptimalPage opt_page(const OptimalSettings& s);

// v written without blanks in at most nmax characters (intg2char: a longer
// number is reported and written as nmax nines).
std::string opt_int_text(int v, int nmax);

// Array column of fault variable iv of the given kind (1 real, 2 integer,
// 3 character) under the current type; 0 when iv is not such a variable.
int opt_fs_col(int iv, int kind);

}  // namespace vok

// Helpers shared by the routines of the histogram library: line layouts, the
// histogram-number check with its three reactions and the mode rule after an
// error box.  Not for use outside src/histo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "histo/blocks.hpp"

namespace vok::histo {

inline const std::string kDash32(32, '-');

// ---- line layouts (texts of menu and box lines; say() adds the leading blank) --
// The label, a blank and the integer right-aligned in w (asterisks when it
// does not fit).
std::string li(std::string_view label, long long v, int w = 3);
// The label, a blank and the real right-aligned in 12 with 3 decimals.
std::string lr(std::string_view label, double x);
// The range "head lo , hi ]", integers in 3 columns.
std::string range_text(int lo, int hi, std::string_view head = "nb is outside [");

// ---- modes -------------------------------------------------------------------
// The mode a routine goes on with after an error box about a tested value: the
// mode rounded down to an even one, so that the menu opens.  While a command
// file runs, a silent mode stays silent: a menu would read the next command
// lines as its answers.
int mode_after_error(int mode);

// The plot styles a histogram accepts: 0, 1, 10, 11, 12.
inline bool style_ok(int s) {
    return s == 0 || s == 1 || s == 10 || s == 11 || s == 12;
}
// "head  0 ,  1 ]U[  10 ,  12 ]": the plot styles accepted, as the boxes show them.
std::string style_range(std::string_view head = "[");

// ---- histogram-number check ---------------------------------------------------
inline bool nb_valid(int nb) {
    return nb >= 1 && nb <= blkhst8.ncurhst0;
}

// The three orders of the check's first lines.
enum class Order { A, B, C };

// The four lines of the check in the given order; nb_label names nb.
std::vector<std::string> nb_lines(Order o, int nb, std::string_view nb_label = "histogram nb =");

// Exit reaction: true when nb is valid; otherwise the error box closed by
// `closing`, and false.
bool check_exit(const RoutineId& who, int nb, Order o, std::string_view closing,
                std::string_view nb_label = "histogram nb =");

// Reset reaction: true when nb is valid or has been replaced by the number in
// use.  With no histogram in use nothing can be named: the box says so, nb is
// left alone and the result is false.
bool check_reset(const RoutineId& who, int& nb, Order o);

// Add-one reaction: when nb is not valid, the error box, shstnb proposing one
// histogram more (its menu in mode 0; silent in mode 1 when `silent` is set and
// a command file runs), `after` (when given) with the new number and the mode
// given to shstnb, then nb := the number in use.  The box asks: shstnb's menu
// (and `after`'s) opens inside it.  True when nb was invalid (the box was
// shown).
bool check_add_one(const RoutineId& who, int& nb, Order o, bool silent, void (*after)(int& nb, int mode) = nullptr);

// ---- table --------------------------------------------------------------------
// The lowest number of histograms that the number-in-use dialog accepts: the
// highest of the application's histogram numbers, at least 1.
int lowest_in_use();

// Clears the counts and statistics of histogram nb (all 180 bins) and sets its
// state code to 0; nb must be 1..10.
void clear_counts(int nb);

// The table defaults of every histogram and x axis (shstall in modes 4 and 5).
void table_defaults();

}  // namespace vok::histo

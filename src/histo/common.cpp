/*
 * Builds the text lines of the histogram library's boxes and menus, checks a histogram number
 * against the number in use, and writes table entries directly. The three check reactions share
 * nb_lines for their first lines and differ in what follows. check_exit gives up, check_reset
 * substitutes the highest number in use, and check_add_one runs shstnb inside an open error box to
 * add one histogram. clear_counts and table_defaults write blkhst8 without any check, so their
 * callers must pass valid numbers.
 */
#include "histo/common.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "histo/table.hpp"

namespace vok::histo {

std::string li(std::string_view label, long long v, int w) {
    // Drops the first character of the built line, the leading blank that say() adds again.
    return Ln().a(label).i(v, w).s.substr(1);
}
std::string lr(std::string_view label, double x) {
    return Ln().a(label).f(x, 12, 3).s.substr(1);
}
std::string range_text(int lo, int hi, std::string_view head) {
    return Ln().a(head).i(lo, 3).a(",").i(hi, 3).a("]").s.substr(1);
}

std::string style_range(std::string_view head) {
    return Ln().a(head).i(0, 3).a(",").i(1, 3).a("]U[").i(10, 3).a(",").i(12, 3).a("]").s.substr(1);
}

int mode_after_error(int mode) {
    // Even modes stay as they are, and so does an odd mode while a command file runs; for example
    // mode 3 becomes 2 outside a command file and stays 3 inside one.
    if (even(mode) || iocom.lcomfop) return mode;
    return mode - 1;
}

std::vector<std::string> nb_lines(Order o, int nb, std::string_view nb_label) {
    const int ncur = blkhst8.ncurhst0;
    const std::string maxi = li("maximum number of histograms =", kMaxHst);
    const std::string cur = li("current number of histograms =", ncur);
    const std::string num = li(nb_label, nb);
    const std::string range = range_text(1, ncur);
    switch (o) {
        case Order::A:
            return {maxi, cur, num, range};
        case Order::B:
            return {num, cur, maxi, range};
        case Order::C:
            break;
    }
    // Order::C falls through to this layout: current, maximum, number, range.
    return {cur, maxi, num, range};
}

bool check_exit(const RoutineId& who, int nb, Order o, std::string_view closing, std::string_view nb_label) {
    if (nb_valid(nb)) return true;
    std::vector<std::string> lines = nb_lines(o, nb, nb_label);
    lines.emplace_back(closing);
    error_box(who, lines);
    return false;
}

bool check_reset(const RoutineId& who, int& nb, Order o) {
    if (nb_valid(nb)) return true;
    std::vector<std::string> lines = nb_lines(o, nb);
    const bool any = blkhst8.ncurhst0 >= 1;
    if (any) {
        // The highest valid number replaces nb; for example nb 12 with 4 histograms in use becomes
        // 4.
        nb = blkhst8.ncurhst0;
        lines.push_back(li("==> RESET histogram nb =", nb));
    } else {
        lines.emplace_back("NO HISTOGRAM IN USE");
        lines.emplace_back("==> NO ACTION");
    }
    error_box(who, lines);
    return any;
}

bool check_add_one(const RoutineId& who, int& nb, Order o, bool silent, void (*after)(int& nb, int mode)) {
    if (nb_valid(nb)) return false;
    errorhead(who);  // a box that asks: shstnb's menu opens inside it
    for (const std::string& l : nb_lines(o, nb)) say(l);
    int n = blkhst8.ncurhst0 + 1;
    // The silent mode is used only when the caller allows it and a command file is running;
    // otherwise the menu opens in mode 0.
    const int mode = silent && iocom.lcomfop ? 1 : 0;
    shstnb(n, mode);
    // nb takes the number in use after the dialog, not the proposed n, so it is valid whatever
    // shstnb settled on.
    nb = blkhst8.ncurhst0;
    if (after) after(nb, mode);
    say(li("==> RESET histogram nb =", nb));
    errortail00();
    return true;
}

int lowest_in_use() {
    const Vokhisblk& v = vokhisblk;
    const int hi = std::max(
        {v.ihstazi, v.ihstdip, v.ihstrak, v.ihstr0, v.ihstmis, v.ihstavm, v.ihstlon, v.ihstlat, v.ihstdep, v.ihstdip2});
    // With every application number still 0, before svokhst runs, the clamp yields 1.
    return std::clamp(hi, 1, kMaxHst);
}

void clear_counts(int nb) {
    Blkhst8& t = blkhst8;
    // All 180 bins are cleared, not only the axis's nbinhst0 of them, so a later increase in bins
    // finds no stale counts.
    for (int j = 1; j <= kMaxHstBin; ++j) t.nycthst0.at(j, nb) = 0;
    t.ntothst0(nb) = 0;
    t.nrejhst0(nb) = 0;
    t.modehst0(nb) = 0;
    t.minihst0(nb) = 0;
    t.sumhst0(nb) = 0.0f;
    t.avghst0(nb) = 0.0f;
    t.itypehst0(nb) = 0;
}

void table_defaults() {
    Blkhst8& t = blkhst8;
    for (int k = 1; k <= kMaxHst; ++k) {
        // Only the non-kept members are written here; counts, sum, average, weights and ncurhst0
        // keep their values.
        t.itypehst0(k) = -1;
        // Each histogram gets its own axis, with one bin from 0 to 10.
        t.ixhst0(k) = k;
        t.nbinhst0(k) = 1;
        t.xbndhst0(1, k) = 0.0f;
        t.xbndhst0(2, k) = 10.0f;
        t.nxtichst0(k) = 1;
        t.nxlabhst0(k) = 1;
        t.nyextyphst0(k) = 1;
        t.ymaxhst0(k) = 10.0f;
        t.yminhst0(k) = 0.0f;
        t.nytichst0(k) = 1;
        t.nylabhst0(k) = 1;
        t.ipltypehst0(k) = 1;
        t.iplstylehst0(k) = 11;
        t.iplflcolhst0(k) = 8;
        for (int l = 1; l <= kHstLabels; ++l) {
            t.labelhst0(l, k) = "-+-";
            t.onlabelhst0(l, k) = false;
        }
        // Only the x label (5) and the y label (8) are drawn by default.
        t.labelhst0(5, k) = "X";
        t.labelhst0(8, k) = "N";
        t.onlabelhst0(5, k) = true;
        t.onlabelhst0(8, k) = true;
    }
}

}  // namespace vok::histo

// Fault and stress-axis symbol settings.
#include "stereo/symbols.hpp"

#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "faults/blocks.hpp"
#include "plot/plotmenu.hpp"
#include "plot/symbols.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

constexpr RoutineId kSfs{"sfs        ", " 1.5", "26-03-2009"};
constexpr RoutineId kSstt{"sstt       ", " 2.4", "01-04-2009"};

// Pairs in the order of kFsLines, entry k for isymbfs(k): (down, up) three times, then the two
// azimuth-rake codes.
constexpr int kFsDefaults[8] = {101, 101, 1, 5, 1, 5, 1, 5};
constexpr int kSttDefaults[6] = {5, 9, 4, 40, 3, 6};
const std::string kDash36(36, '-');

// code is the menu answer; the two lines of a (down, up) pair share one code, so one answer edits
// both entries.
struct Line {
    const char* label;
    int code;
};
constexpr Line kFsLines[8] = {{"Slip down on circle symbol", 10}, {"Slip   up on circle symbol", 10},
                              {"Pole down symbol", 20},           {"Pole   up symbol", 20},
                              {"Slip down symbol", 30},           {"Slip   up symbol", 30},
                              {"az,rake symbol a<180 ", 40},      {"az,rake symbol a>180 ", 41}};
// Entry k labels isymbstt(k): S1, S2, S3, each as (down, up), matching kSttDefaults.
constexpr Line kSttLines[6] = {{"S1 down plot symbol", 10}, {"S1 up   plot symbol", 10}, {"S2 down plot symbol", 20},
                               {"S2 up   plot symbol", 20}, {"S3 down plot symbol", 30}, {"S3 up   plot symbol", 30}};

void titled(const char* title) {
    say(kDash36);
    say(title);
    say(kDash36);
}

// The symbol pair dialog on a stored pair, edited in place; the drawers'
// current pair is left as it is.
void edit_pair(int& down, int& up, const char* title) {
    titled(title);
    sdspaxsymb(down, up, 200);
}

// One plot-core symbol type, edited in place through the symbol-type
// dialog; the current plot symbol is left as it is.
void edit_symbol(int& code, const char* title) {
    titled(title);
    ssymboltype(code, 200);
}

template <int N>
Menu symbol_menu(const RoutineId& who, const char* title, const Line (&lines)[N], const Arr1<int, N>& codes) {
    Menu m{who};
    m.text(title).text(kDash36);
    // Each stored value is shown beside its line, so the two entries of a pair appear as two items
    // under the same answer.
    for (int k = 1; k <= N; ++k) m.item(lines[k - 1].code, lines[k - 1].label, fmt_i(codes(k), 4));
    m.text(kDash36).item(99, "EXIT ");
    return m;
}

}  // namespace

void sfs_defaults() {
    for (int k = 1; k <= 8; ++k) fsblk1.isymbfs(k) = kFsDefaults[k - 1];
}
void sstt_defaults() {
    for (int k = 1; k <= 6; ++k) sttblk1.isymbstt(k) = kSttDefaults[k - 1];
}

void sfs(int mode) {
    auto& s = fsblk1.isymbfs;
    // The defaults are applied before the even test, so modes that set defaults and are even also
    // go on to the menu.
    if (defaults_mode(mode)) {
        submenuhead(kSfs);
        say("INITIALIZING FAULT AND SLIP PARAMETERS");
        sfs_defaults();
    }
    if (!even(mode)) return;
    // The menu is rebuilt on each pass so the values edited by the previous answer are shown.
    for (;;) {
        Menu m = symbol_menu(kSfs, "FAULT & SLIP PARAMETERS:", kFsLines, s);
        m.body_at_level2 = true;
        switch (m.ask()) {
            case 99:
                return;
            case 10:
                edit_pair(s(1), s(2), "Symbols for slip on great circle");
                break;
            case 20:
                edit_pair(s(3), s(4), "Symbols for pole");
                break;
            case 30:
                edit_pair(s(5), s(6), "Symbol for slip");
                break;
            case 40:
                edit_symbol(s(7), "Symbol for az, rake");
                break;
            case 41:
                edit_symbol(s(8), "Symbol for az, rake +/-180");
                break;
            // Unknown answers go back to the menu, so only 99 leaves the loop.
            default:
                break;  // the menu has shown its warning box
        }
    }
}

void sstt(int mode) {
    auto& s = sttblk1.isymbstt;
    if (defaults_mode(mode)) {
        submenuhead(kSstt);
        say("INITIALIZING STRESS TENSOR PARAMETERS");
        sstt_defaults();
    }
    // Odd modes end here, after any defaults, without showing the menu.
    if (!even(mode)) return;
    for (;;) {
        Menu m = symbol_menu(kSstt, "STRESS TENSOR PARAMETERS:", kSttLines, s);
        switch (m.ask()) {
            case 99:
                return;
            case 10:
                edit_pair(s(1), s(2), "Symbols for S1");
                break;
            case 20:
                edit_pair(s(3), s(4), "Symbols for S2");
                break;
            case 30:
                edit_pair(s(5), s(6), "Symbols for S3");
                break;
            default:
                break;
        }
    }
}

namespace {
// sspro stores the chosen type itself, so the local iproj it hands back is not needed.
void projection_menu() {
    int iproj = 0;
    sspro(iproj, 2);
}
}  // namespace

bool stereo_settings_item(int ans, void (*histograms)()) {
    switch (ans) {
        case 55:
            sfs(2);
            return true;
        case 65:
            sstt(2);
            return true;
        default:
            // Answers other than 55 and 65 go to the plot section, which gets this file's
            // projection dialog and the caller's histogram menu.
            return plot_settings_item(ans, projection_menu, histograms);
    }
}

}  // namespace vok

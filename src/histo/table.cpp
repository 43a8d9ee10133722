// Number of histograms in use and the plot extent of one histogram.
#include "histo/table.hpp"

#include <algorithm>

#include "histo/common.hpp"

namespace vok {

using namespace histo;

namespace {
constexpr RoutineId kShstnb{"shstnb     ", " 4.1", "03-09-2009"};
constexpr RoutineId kGhstsize{"ghstsize   ", " 3.4", "03-09-2009"};
}  // namespace

void shstnb(int& n, int mode) {
    int wmode = mode;
    if (defaults_mode(mode)) {
        submenuhead(kShstnb);
        n = 0;
        say(li("INITIALISING NB OF HISTOGRAMS TO:", n));
    } else if (stored_mode(mode)) {
        n = blkhst8.ncurhst0;
    } else if (n < 0 || n > kMaxHst) {
        const int bad = n;
        n = kMaxHst;
        error_box(kShstnb, {li("setting nb of histogram =", bad), li("maximum nb of histogram =", kMaxHst),
                            li("==> RESET nb of histogram to max=", n)});
        wmode = mode_after_error(mode);
    }
    if (even(wmode)) {
        // Leaving the menu never leaves fewer histograms than the application
        // uses: a proposal below that is replaced by the number in use.
        const int lo = lowest_in_use();
        if (n < lo) n = std::max(blkhst8.ncurhst0, lo);
        for (;;) {
            Menu m{kShstnb};
            m.body_at_level2 = m.tail_at_level2 = true;
            m.unknown = Unknown::silent;
            m.text(kRule43).text("Setting number of histograms").text(kRule43);
            m.text(li("Maximum nb of histograms:", kMaxHst));
            m.text(li("Current nb of histograms:", blkhst8.ncurhst0));
            m.text(li("New     nb of histograms:", n));
            m.text(kRule43).item(100, "Choose nb of histograms ", "", 30);
            m.text(kRule43).item(99, "EXIT ", "", 30);
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans == 100) n = ask_int("nb of histograms to use", n, lo, kMaxHst);
        }
    }
    blkhst8.ncurhst0 = n;
}

bool ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& nb) {
    if (!check_reset(kGhstsize, nb, Order::A)) return false;
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    xmin = t.xbndhst0.at(1, ix);
    xmax = t.xbndhst0.at(t.nbinhst0.at(ix) + 1, ix);
    ymin = t.yminhst0(nb);
    ymax = t.ymaxhst0(nb);
    // The frame draws a range of no height (every value refused, or none
    // added) as ymin..ymin + 1: the window set to this extent must hold it.
    if (ymax == ymin) ymax = ymin + 1.0f;
    return true;
}

}  // namespace vok

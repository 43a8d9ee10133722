// X axis index and the bins of an x axis.
#include <algorithm>
#include <cmath>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "histo/common.hpp"
#include "histo/settings.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kShstxind{"shstxind   ", " 1.1", "03-09-2009"};
constexpr RoutineId kShstxbin{"shstxbin   ", " 7.0", "06-10-2009"};

// After a histogram has been added by shstxbin2's check: its x axis.
void pick_axis(int& nb, int mode) {
    int ix = nb;
    shstxind(ix, nb, mode);
}

// Clears every histogram on axis ix.
void clear_axis(int ix) {
    for (int k = 1; k <= kMaxHst; ++k)
        if (blkhst8.ixhst0(k) == ix) clear_counts(k);
}

// True when the range is unusable: not increasing or not finite.
bool bad_range(float xmin, float xmax) {
    return !(xmin < xmax) || !std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(xmax - xmin);
}

// The interval-width dialog: the range is kept and the number of bins is
// the whole number of widths it holds, from 1 to the table's 180.
void ask_width(float xmin, float xmax, int& nbin, float& width) {
    say({kRule43, "The interval width you enter below", "  need not be accurate.", "It will be readjusted so that",
         "  the whole range remains a multiple of it", kRule43});
    float w = width;
    for (;;) {
        w = ask_real("interval width", width);
        if (w > 0.0f) break;
        error_box(kShstxbin, {lr("interval width", w), "REQUIRED interval size > 0", "==> ASK AGAIN"});
    }
    // The quotient is rounded to 32-bit precision before it is truncated, so
    // that a width typed in decimals (0.1 is not exact in binary) gives the
    // number of bins the user means; it is taken in double first so that a
    // tiny width cannot overflow.
    const double q = static_cast<double>(static_cast<float>(static_cast<double>(xmax - xmin) / w));
    nbin = static_cast<int>(std::clamp(std::floor(q), 1.0, static_cast<double>(kMaxHstBin)));
    width = (xmax - xmin) / static_cast<float>(nbin);
    say(lr("adjusted interval width", width));
}

// The menu of shstxind: x axis ix of histogram nb.
Menu xind_menu(int ix, int nb) {
    const Blkhst8& t = blkhst8;
    Menu m{kShstxind};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text("X axis index setting").text(kRule43);
    m.text(li("histogram nb            :", nb));
    m.text(li("Current nb of histograms:", t.ncurhst0));
    m.text(li("Maximum nb of histograms:", kMaxHst));
    m.text(kRule43);
    m.text(li("Maximum number of X axis:", kMaxHstX));
    m.text(li("Current X axis index    :", t.ixhst0.at(nb)));
    m.text(li("New     X axis index    :", ix));
    m.text(kRule43).item(100, "Choose new X axis index ", "", 30);
    m.text(kRule43).item(99, "EXIT ", "", 30);
    return m;
}

}  // namespace

void shstxind(int& ix, int& nb, int mode) {
    int wmode = mode;
    if (check_add_one(kShstxind, nb, Order::B, !even(mode))) wmode = mode_after_error(wmode);
    if (ix < 1 || ix > kMaxHstX) {
        const int bad = ix;
        ix = std::min(nb, kMaxHstX);
        error_box(kShstxind, {li("histogram nb =", nb), li("current number of histograms =", blkhst8.ncurhst0),
                              li("maximum number of histograms =", kMaxHst), li("X axis nb    =", bad),
                              li("maximum number of X axis     =", kMaxHstX),
                              range_text(1, kMaxHstX, "axis nb is outside ["), li("==> RESET axis nb =", ix)});
        wmode = mode_after_error(wmode);
    }
    Blkhst8& t = blkhst8;
    if (defaults_mode(wmode)) {
        submenuhead(kShstxind);
        say(li("INITIALISING X AXIS INDEX OF HISTOGRAM NB:", nb));
        ix = std::min(nb, kMaxHstX);
    } else if (stored_mode(wmode)) {
        ix = t.ixhst0.at(nb);
    }
    if (even(wmode)) {
        for (;;) {
            const int ans = xind_menu(ix, nb).ask();
            if (ans == 99) break;
            if (ans == 100) ix = ask_int("X axis index", ix, 1, kMaxHstX);
        }
    }
    if (t.ixhst0.at(nb) != ix) clear_counts(nb);
    t.ixhst0.at(nb) = ix;
}

void shstxbin2(float& xmin, float& xmax, int& nbin, int& ntic, int& nlab, std::string& xlabel, int& nb, int mode) {
    int wmode = mode;
    if (check_add_one(kShstxbin, nb, Order::B, !even(mode), pick_axis)) wmode = mode_after_error(wmode);
    Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const std::size_t len = xlabel.size();
    if (defaults_mode(wmode)) {
        submenuhead(kShstxbin);
        say(li("INITIALISING X AXIS OF HISTOGRAM NB:", nb));
        xmin = 0.0f;
        xmax = 10.0f;
        nbin = 10;
        ntic = 5;
        nlab = 1;
        xlabel = pad("X-undefined", len);
    } else if (stored_mode(wmode)) {
        const int n = t.nbinhst0.at(ix);
        xmin = t.xbndhst0.at(1, ix);
        xmax = t.xbndhst0.at(n + 1, ix);
        nbin = n;
        ntic = t.nxtichst0.at(ix);
        nlab = t.nxlabhst0.at(ix);
        xlabel = pad(t.labelhst0(5, nb).view(), len);
    }
    float width = 0.0f;
    auto validate = [&] {
        if (nbin < 1 || nbin > kMaxHstBin) {
            const int bad = nbin;
            nbin = kMaxHstBin;
            error_box(kShstxbin, {li("nb of intervals =", bad), range_text(1, kMaxHstBin, "is outside ["),
                                  li("==> RESET nb of intervals to max =", nbin)});
            wmode = mode_after_error(wmode);
        }
        if (bad_range(xmin, xmax)) {
            const std::string lo = lr("xmin =", xmin), hi = lr("xmax =", xmax);
            xmin = 0.0f;
            xmax = 10.0f;
            error_box(kShstxbin, {lo, hi, "xmin > xmax", "==> RESET to:", lr("xmin =", xmin), lr("xmax =", xmax)});
            wmode = mode_after_error(wmode);
        }
        if (ntic < 1 || ntic > nbin) {
            const int bad = ntic;
            ntic = nbin;
            warning_box(kShstxbin, {li("nb of intervals             =", nbin), li("nb of intervals within tics =", bad),
                                    li("==> RESET nb of intervals within tics =", ntic)});
        }
        width = (xmax - xmin) / static_cast<float>(nbin);
    };
    validate();
    if (even(wmode)) {
        for (;;) {
            Menu m{kShstxbin};
            m.body_at_level2 = m.tail_at_level2 = true;
            m.unknown = Unknown::silent;
            m.text(kRule43).text("X axis bin setting").text(kRule43);
            m.text(li("Histogram nb            :", nb));
            m.text(li("Current nb of histograms:", t.ncurhst0));
            m.text(li("Maximum nb of histograms:", kMaxHst));
            m.text(kDash32);
            m.text(li("X axis nb               :", ix));
            m.text(li("Max nb of x - axes      :", kMaxHstX));
            m.text(li("Max nb of x - intervals :", kMaxHstBin));
            m.text(kDash32);
            m.value(120, "x-label ", xlabel, "histogram x-label").width(35);
            m.value(200, "value mini ", xmin, 12, 3, "minimum value").width(35);
            m.value(300, "value maxi ", xmax, 12, 3, "maximum value").width(35);
            m.value(400, "nb of bins ", nbin, 3, "nb of intervals", 1, kMaxHstBin).width(35);
            m.value(450, "bins within major tics ", ntic, 3, "nb of intervals within major tics", 1, nbin).width(35);
            m.value(460, "major intervals between labels ", nlab, 3, "major intervals between labels", 1,
                    std::max(1, nbin / ntic))
                .width(35);
            m.item(500, "interval size ", fmt_f(width, 12, 3), 35);
            m.text(kRule43).item(99, "EXIT ", "", 35);
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans == 500) ask_width(xmin, xmax, nbin, width);
            if (ans != 120) validate();  // the label alone changes nothing else
        }
    }
    // Bound i is xmin + (i - 1) x width rounded once to 32 bits, the last xmax
    // itself.  Accumulating the width instead drifts: on 0..1 in 100 bins the
    // bound of 0.2 would be 0.200000018, above the 0.2 a value is read as, and
    // 0.2 would count in the bin 0.19..0.2.  Rounded once, a value at a
    // multiple of the width equals its bound and opens its bin.
    const int old_n = t.nbinhst0.at(ix);
    bool changed = old_n != nbin;
    const float old_first = t.xbndhst0.at(1, ix), old_last = t.xbndhst0.at(old_n + 1, ix);
    t.nbinhst0.at(ix) = nbin;
    t.labelhst0(5, nb) = xlabel;
    t.xbndhst0(1, ix) = xmin;
    t.xbndhst0(nbin + 1, ix) = xmax;
    const double lo = xmin, range = static_cast<double>(xmax) - lo;
    for (int i = 2; i <= nbin; ++i) t.xbndhst0(i, ix) = static_cast<float>(lo + range * (i - 1) / nbin);
    t.nxtichst0(ix) = ntic;
    t.nxlabhst0(ix) = nlab;
    changed = changed || old_first != xmin || old_last != xmax;
    if (changed) clear_axis(ix);
}

}  // namespace vok

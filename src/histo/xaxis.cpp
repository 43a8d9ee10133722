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
    text(kDash43);
    text("The interval width you enter below");
    text("  need not be accurate.");
    text("It will be readjusted so that");
    text("  the whole range remains a multiple of it");
    text(kDash43);
    float w = width;
    for (;;) {
        w = ask_real("interval width", width);
        if (w > 0.0f) break;
        errorhead(kShstxbin);
        label_real("interval width", w);
        text("REQUIRED interval size > 0");
        text("==> ASK AGAIN");
        errortail00();
    }
    // The quotient is rounded to 32-bit precision before it is truncated, so
    // that a width typed in decimals (0.1 is not exact in binary) gives the
    // number of bins the user means; it is taken in double first so that a
    // tiny width cannot overflow.
    const double q = static_cast<double>(static_cast<float>(static_cast<double>(xmax - xmin) / w));
    nbin = static_cast<int>(std::clamp(std::floor(q), 1.0, static_cast<double>(kMaxHstBin)));
    width = (xmax - xmin) / static_cast<float>(nbin);
    label_real("adjusted interval width", width);
}

}  // namespace

void shstxind(int& ix, int& nb, int mode) {
    int wmode = mode;
    if (check_add_one(kShstxind, nb, Order::B, !even(mode))) wmode = mode_after_error(wmode);
    if (ix < 1 || ix > kMaxHstX) {
        errorhead(kShstxind);
        label_int("histogram nb =", nb);
        label_int("current number of histograms =", blkhst8.ncurhst0);
        label_int("maximum number of histograms =", kMaxHst);
        label_int("X axis nb    =", ix);
        label_int("maximum number of X axis     =", kMaxHstX);
        range_line(1, kMaxHstX, "axis nb is outside [");
        ix = std::min(nb, kMaxHstX);
        label_int("==> RESET axis nb =", ix);
        errortail00();
        wmode = mode_after_error(wmode);
    }
    Blkhst8& t = blkhst8;
    if (defaults_mode(wmode)) {
        submenuhead(kShstxind);
        label_int("INITIALISING X AXIS INDEX OF HISTOGRAM NB:", nb);
        ix = std::min(nb, kMaxHstX);
    } else if (stored_mode(wmode)) {
        ix = t.ixhst0.at(nb);
    }
    if (even(wmode)) {
        for (;;) {
            const int ans = menu_pass(
                kShstxind, {kDash43, "X axis index setting", kDash43, li("histogram nb            :", nb),
                            li("Current nb of histograms:", t.ncurhst0), li("Maximum nb of histograms:", kMaxHst),
                            kDash43, li("Maximum number of X axis:", kMaxHstX),
                            li("Current X axis index    :", t.ixhst0.at(nb)), li("New     X axis index    :", ix),
                            kDash43, "Choose new X axis index ...100", kDash43, "EXIT .......................99"});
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
        label_int("INITIALISING X AXIS OF HISTOGRAM NB:", nb);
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
            errorhead(kShstxbin);
            label_int("nb of intervals =", nbin);
            range_line(1, kMaxHstBin, "is outside [");
            nbin = kMaxHstBin;
            label_int("==> RESET nb of intervals to max =", nbin);
            errortail00();
            wmode = mode_after_error(wmode);
        }
        if (bad_range(xmin, xmax)) {
            errorhead(kShstxbin);
            label_real("xmin =", xmin);
            label_real("xmax =", xmax);
            text("xmin > xmax");
            text("==> RESET to:");
            xmin = 0.0f;
            xmax = 10.0f;
            label_real("xmin =", xmin);
            label_real("xmax =", xmax);
            errortail00();
            wmode = mode_after_error(wmode);
        }
        if (ntic < 1 || ntic > nbin) {
            warninghead(kShstxbin);
            label_int("nb of intervals             =", nbin);
            label_int("nb of intervals within tics =", ntic);
            ntic = nbin;
            label_int("==> RESET nb of intervals within tics =", ntic);
            warningtail00();
        }
        width = (xmax - xmin) / static_cast<float>(nbin);
    };
    validate();
    if (even(wmode)) {
        for (;;) {
            const int ans = menu_pass(kShstxbin, {kDash43,
                                                  "X axis bin setting",
                                                  kDash43,
                                                  li("Histogram nb            :", nb),
                                                  li("Current nb of histograms:", t.ncurhst0),
                                                  li("Maximum nb of histograms:", kMaxHst),
                                                  kDash32,
                                                  li("X axis nb               :", ix),
                                                  li("Max nb of x - axes      :", kMaxHstX),
                                                  li("Max nb of x - intervals :", kMaxHstBin),
                                                  kDash32,
                                                  "x-label ........................120 " + xlabel,
                                                  lr("value mini .....................200", xmin),
                                                  lr("value maxi .....................300", xmax),
                                                  li("nb of bins .....................400", nbin),
                                                  li("bins within major tics .........450", ntic),
                                                  li("major intervals between labels .460", nlab),
                                                  lr("interval size ..................500", width),
                                                  kDash43,
                                                  "EXIT ............................99"});
            if (ans == 99) break;
            switch (ans) {
                case 120:
                    xlabel = pad(ask_text("histogram x-label", xlabel), len);
                    continue;
                case 200:
                    xmin = ask_real("minimum value", xmin);
                    break;
                case 300:
                    xmax = ask_real("maximum value", xmax);
                    break;
                case 400:
                    nbin = ask_int("nb of intervals", nbin, 1, kMaxHstBin);
                    break;
                case 450:
                    ntic = ask_int("nb of intervals within major tics", ntic, 1, nbin);
                    break;
                case 460:
                    nlab = ask_int("major intervals between labels", nlab, 1, std::max(1, nbin / ntic));
                    break;
                case 500:
                    ask_width(xmin, xmax, nbin, width);
                    break;
                default:
                    break;
            }
            validate();
        }
    }
    // The bounds accumulate the width in 32-bit reals; the last is xmax itself.
    const int old_n = t.nbinhst0.at(ix);
    bool changed = old_n != nbin;
    const float old_first = t.xbndhst0.at(1, ix), old_last = t.xbndhst0.at(old_n + 1, ix);
    t.nbinhst0.at(ix) = nbin;
    t.labelhst0(5, nb) = xlabel;
    t.xbndhst0(1, ix) = xmin;
    t.xbndhst0(nbin + 1, ix) = xmax;
    for (int i = 2; i <= nbin; ++i) t.xbndhst0(i, ix) = t.xbndhst0(i - 1, ix) + width;
    t.nxtichst0(ix) = ntic;
    t.nxlabhst0(ix) = nlab;
    changed = changed || old_first != xmin || old_last != xmax;
    if (changed) clear_axis(ix);
}

}  // namespace vok

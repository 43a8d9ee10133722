// Y range of a histogram: set by hand, estimated from the number of data, or
// left to the y-extrema method applied at completion.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/fmt.hpp"
#include "histo/common.hpp"
#include "histo/settings.hpp"

namespace vok {

using namespace histo;

namespace {

// Identities passed to the menus and boxes of the three public routines below, one per routine.
constexpr RoutineId kShstyext{"shstyext   ", " 7.6", "03-09-2009"};
constexpr RoutineId kShstyextest{"shstyextest", " 5.5", "03-09-2009"};
constexpr RoutineId kShstyextype{"shstyextype", " 2.4", "03-09-2009"};

// A y range menu: its head lines and the histogram and x axis lines shared
// by the two y range menus.
Menu yrange_menu(const RoutineId& who, std::initializer_list<std::string_view> head, int nb) {
    // ixhst0 gives the x axis of histogram nb; the interval count shown comes from that axis, not
    // from the histogram.
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    Menu m{who};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    for (std::string_view l : head) m.text(l);
    m.text(li("histogram nb            :", nb));
    m.text(li("Current nb of histograms:", t.ncurhst0));
    m.text(li("Maximum nb of histograms:", kMaxHst));
    m.text(kDash32);
    m.text(li("X axis    nb              :", ix));
    m.text(li("Max nb of x axes          :", kMaxHstX));
    m.text(li("Current nb of x intervals :", t.nbinhst0.at(ix)));
    m.text(li("Max nb of x intervals     :", kMaxHstBin));
    m.text(kDash32);
    m.text(lr("current ymax              :", t.ymaxhst0(nb)));
    m.text(lr("current ymin              :", t.yminhst0(nb)));
    m.text(li("current mode              :", t.modehst0(nb), 8));
    return m;
}

// The warning about a y-extrema method outside 0..3, closed by `last`.
void method_outside(int v, const std::string& last) {
    // The box shows the refused value, the allowed range 0..3 and then `last`, which callers use
    // to say whether the value was reset or simply ignored.
    warning_box(kShstyextype, {li("y extrema type =", v), range_text(0, 3, "outside ["), last});
}

// ymax of the estimate: coef sqrt(N) + N / nbin, truncated after adding 0.001
// so that a sum a rounding error below a whole number is not lowered.
float estimate(int ndata, float coef, int nb) {
    // A negative ndata counts as 0, so the square root stays defined. Example: ndata 100, coef
    // 0.5, 20 intervals gives 0.5*10 + 100/20 = 10, and trunc(10.001) = 10, whereas a sum of
    // 9.9999995 would otherwise truncate to 9.
    const float x = static_cast<float>(std::max(ndata, 0));
    const float b = static_cast<float>(blkhst8.nbinhst0.at(blkhst8.ixhst0.at(nb)));
    const float s = coef * std::sqrt(x) + x / b;
    return std::trunc(s + 0.001f);
}

}  // namespace

void shstyext(float& ymin, float& ymax, int& nb, int mode) {
    int wmode = mode;
    // When check_add_one returns true, the working mode becomes mode_after_error's, and every
    // later branch tests wmode, not the caller's mode.
    if (check_add_one(kShstyext, nb, Order::B, !even(mode))) wmode = mode_after_error(wmode);
    Blkhst8& t = blkhst8;
    // Defaults give 0..10 and stored mode reloads the histogram's own range. Any other mode keeps
    // the ymin and ymax the caller passed in.
    if (defaults_mode(wmode)) {
        ymin = 0.0f;
        ymax = 10.0f;
    } else if (stored_mode(wmode)) {
        ymin = t.yminhst0(nb);
        ymax = t.ymaxhst0(nb);
    }
    // Even modes loop on the menu until 99 is picked. Rows 100 and 200 edit ymax and ymin, and
    // each pass rebuilds the menu so the shown values are current.
    if (even(wmode)) {
        for (;;) {
            Menu m = yrange_menu(kShstyext, {kRule43, "Y axis min-max setting", kRule43}, nb);
            m.text(li("current min               :", t.minihst0(nb), 8));
            m.text(li("current number of data    :", t.ntothst0(nb), 8));
            m.text(kRule43);
            m.value(100, "estimated ymax ", ymax, 12, 3, "y axis max value").width(32);
            m.value(200, "estimated ymin ", ymin, 12, 3, "y axis min value").width(32);
            m.text(kRule43).item(99, "EXIT ", "", 32);
            if (m.ask() == 99) break;
        }
    }
    // Odd modes reach this point without asking, so both the defaults and the caller's values are
    // written back to histogram nb.
    t.yminhst0(nb) = ymin;
    t.ymaxhst0(nb) = ymax;
}

void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& nb, int mode) {
    int wmode = mode;
    if (check_add_one(kShstyextest, nb, Order::B, !even(mode))) wmode = mode_after_error(wmode);
    Blkhst8& t = blkhst8;
    // Only coef depends on the mode. ymin is always 0 and ymax is always recomputed, even in
    // stored mode.
    if (defaults_mode(wmode)) coef = 0.5f;
    ymin = 0.0f;
    ymax = estimate(ndata, coef, nb);
    if (even(wmode)) {
        for (;;) {
            Menu m = yrange_menu(kShstyextest,
                                 {kRule43, "Y axis min-max estimation", "ymin = 0",
                                  "ymax = Ndata/Ninterval + coef * sqrt(Ndata)", kRule43},
                                 nb);
            m.text(li("current number of data    :", t.ntothst0(nb), 8));
            m.text(li("estimated total nb of data:", ndata, 8));
            m.text(kRule43);
            m.value(100, "estimated ymax ", ymax, 12, 3, "y axis max value").width(32);
            m.value(200, "estimated ymin ", ymin, 12, 3, "y axis min value").width(32);
            m.value(300, "coef", coef, 12, 3, "coef of sqrt(N)").width(32);
            m.text(kRule43).item(99, "EXIT ", "", 32);
            const int ans = m.ask();
            if (ans == 99) break;
            // Only a new coef recomputes ymax. A ymax typed at row 100 lasts until coef is edited
            // again, which overwrites it.
            if (ans == 300) ymax = estimate(ndata, coef, nb);  // the new coefficient's estimate
        }
    }
    t.yminhst0(nb) = ymin;
    t.ymaxhst0(nb) = ymax;
}

void shstyextype(int& itype, int nb, int mode) {
    // If the check fails, the routine returns before itype or the stored method is touched.
    if (!check_exit(kShstyextype, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    if (defaults_mode(mode)) {
        itype = 0;
    } else if (stored_mode(mode)) {
        itype = t.nyextyphst0(nb);
    } else if (itype < 0 || itype > 3) {
        const int bad = itype;
        itype = 0;
        method_outside(bad, li("==> RESET ihymaxtypea =", itype));
    }
    if (even(mode)) {
        for (;;) {
            Menu m{kShstyextype};
            m.body_at_level2 = m.tail_at_level2 = true;
            m.unknown = Unknown::pass;
            m.text(kRule43).text("Y axis extrema method setting").text(kRule43);
            m.text(li("Histogram nb            :", nb));
            m.text(li("Current nb of histograms:", t.ncurhst0));
            m.text(li("Maximum nb of histograms:", kMaxHst));
            m.text(kRule43);
            m.text(li("Current y extrema type  :", t.nyextyphst0(nb)));
            m.text(li("New     y extrema type  :", itype));
            m.text(kRule43);
            m.item(0, "ymin & ymax = last set ", "", 32).item(1, "ymax = data mode ", "", 32);
            m.item(2, "ymin = data minimum ", "", 32).item(3, "ymin & ymax = mode & mini", "", 32);
            m.text(kRule43).item(99, "SET & EXIT ", "", 32);
            const int ans = m.ask();
            if (ans == 99) break;
            // Answer 99 has already left the loop, so only the method items 0..3 pass this test.
            // Any other answer is reported and itype is left unchanged.
            if (m.has(ans))
                itype = ans;
            else
                method_outside(ans, "==> NO ACTION");
        }
    }
    // Every path that passed the check stores itype, including odd modes that never showed the
    // menu.
    t.nyextyphst0(nb) = itype;
}

}  // namespace vok

// Y range of a histogram: set by hand, estimated from the number of data, or
// left to the y-extrema method applied at completion.
#include <algorithm>
#include <cmath>

#include "console/fmt.hpp"
#include "histo/common.hpp"
#include "histo/settings.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kShstyext{"shstyext   ", " 7.6", "03-09-2009"};
constexpr RoutineId kShstyextest{"shstyextest", " 5.5", "03-09-2009"};
constexpr RoutineId kShstyextype{"shstyextype", " 2.4", "03-09-2009"};

// The histogram and x axis lines shared by the two y range menus.
std::vector<std::string> histogram_lines(int nb) {
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    return {li("histogram nb            :", nb),
            li("Current nb of histograms:", t.ncurhst0),
            li("Maximum nb of histograms:", kMaxHst),
            kDash32,
            li("X axis    nb              :", ix),
            li("Max nb of x axes          :", kMaxHstX),
            li("Current nb of x intervals :", t.nbinhst0.at(ix)),
            li("Max nb of x intervals     :", kMaxHstBin),
            kDash32,
            lr("current ymax              :", t.ymaxhst0(nb)),
            lr("current ymin              :", t.yminhst0(nb)),
            li("current mode              :", t.modehst0(nb), 8)};
}

// ymax of the estimate: coef sqrt(N) + N / nbin, truncated after adding 0.001
// so that a sum a rounding error below a whole number is not lowered.
float estimate(int ndata, float coef, int nb) {
    const float x = static_cast<float>(std::max(ndata, 0));
    const float b = static_cast<float>(blkhst8.nbinhst0.at(blkhst8.ixhst0.at(nb)));
    const float s = coef * std::sqrt(x) + x / b;
    return std::trunc(s + 0.001f);
}

}  // namespace

void shstyext(float& ymin, float& ymax, int& nb, int mode) {
    int wmode = mode;
    if (check_add_one(kShstyext, nb, Order::B, !even(mode))) wmode = mode_after_error(wmode);
    Blkhst8& t = blkhst8;
    if (defaults_mode(wmode)) {
        ymin = 0.0f;
        ymax = 10.0f;
    } else if (stored_mode(wmode)) {
        ymin = t.yminhst0(nb);
        ymax = t.ymaxhst0(nb);
    }
    if (even(wmode)) {
        for (;;) {
            std::vector<std::string> body{kDash43, "Y axis min-max setting", kDash43};
            for (std::string& l : histogram_lines(nb)) body.push_back(std::move(l));
            body.push_back(li("current min               :", t.minihst0(nb), 8));
            body.push_back(li("current number of data    :", t.ntothst0(nb), 8));
            body.push_back(kDash43);
            body.push_back(lr("estimated ymax ..............100", ymax));
            body.push_back(lr("estimated ymin ..............200", ymin));
            body.push_back(kDash43);
            body.push_back("EXIT .........................99");
            const int ans = menu_pass(kShstyext, body);
            if (ans == 99) break;
            if (ans == 100) ymax = ask_real("y axis max value", ymax);
            if (ans == 200) ymin = ask_real("y axis min value", ymin);
        }
    }
    t.yminhst0(nb) = ymin;
    t.ymaxhst0(nb) = ymax;
}

void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& nb, int mode) {
    int wmode = mode;
    if (check_add_one(kShstyextest, nb, Order::B, !even(mode))) wmode = mode_after_error(wmode);
    Blkhst8& t = blkhst8;
    if (defaults_mode(wmode)) coef = 0.5f;
    ymin = 0.0f;
    ymax = estimate(ndata, coef, nb);
    if (even(wmode)) {
        for (;;) {
            std::vector<std::string> body{kDash43, "Y axis min-max estimation", "ymin = 0",
                                          "ymax = Ndata/Ninterval + coef * sqrt(Ndata)", kDash43};
            for (std::string& l : histogram_lines(nb)) body.push_back(std::move(l));
            body.push_back(li("current number of data    :", t.ntothst0(nb), 8));
            body.push_back(li("estimated total nb of data:", ndata, 8));
            body.push_back(kDash43);
            body.push_back(lr("estimated ymax ..............100", ymax));
            body.push_back(lr("estimated ymin ..............200", ymin));
            body.push_back(lr("coef.........................300", coef));
            body.push_back(kDash43);
            body.push_back("EXIT .........................99");
            const int ans = menu_pass(kShstyextest, body);
            if (ans == 99) break;
            if (ans == 100) ymax = ask_real("y axis max value", ymax);
            if (ans == 200) ymin = ask_real("y axis min value", ymin);
            if (ans == 300) {
                coef = ask_real("coef of sqrt(N)", coef);
                ymax = estimate(ndata, coef, nb);
            }
        }
    }
    t.yminhst0(nb) = ymin;
    t.ymaxhst0(nb) = ymax;
}

void shstyextype(int& itype, int nb, int mode) {
    if (!check_exit(kShstyextype, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    // Head and first lines of the warning about a method outside 0..3.
    auto outside = [](int v) {
        warninghead(kShstyextype);
        label_int("y extrema type =", v);
        range_line(0, 3, "outside [");
    };
    if (defaults_mode(mode)) {
        itype = 0;
    } else if (stored_mode(mode)) {
        itype = t.nyextyphst0(nb);
    } else if (itype < 0 || itype > 3) {
        outside(itype);
        itype = 0;
        label_int("==> RESET ihymaxtypea =", itype);
        warningtail00();
    }
    if (even(mode)) {
        for (;;) {
            const int ans = menu_pass(
                kShstyextype, {kDash43, "Y axis extrema method setting", kDash43, li("Histogram nb            :", nb),
                               li("Current nb of histograms:", t.ncurhst0), li("Maximum nb of histograms:", kMaxHst),
                               kDash43, li("Current y extrema type  :", t.nyextyphst0(nb)),
                               li("New     y extrema type  :", itype), kDash43, "ymin & ymax = last set ........0",
                               "ymax = data mode ..............1", "ymin = data minimum ...........2",
                               "ymin & ymax = mode & mini......3", kDash43, "SET & EXIT ...................99"});
            if (ans == 99) break;
            if (ans >= 0 && ans <= 3) {
                itype = ans;
            } else {
                outside(ans);
                text("==> NO ACTION");
                warningtail00();
            }
        }
    }
    t.nyextyphst0(nb) = itype;
}

}  // namespace vok

// Area weighting of dip and plunge histograms.
//
// Bins of equal width in plunge or dip cut bands of unequal area out of the
// unit sphere: the lines plunging between X1 and X2 cover an area
// proportional to sin X2 - sin X1, the planes dipping between X1 and X2 one
// proportional to cos X1 - cos X2 (their poles plunge between 90 - X2 and
// 90 - X1).  Each count is scaled by area(reference bin) / area(bin).
#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/fmt.hpp"
#include "histo/common.hpp"
#include "histo/fill.hpp"
#include "histo/settings.hpp"
#include "math/angles.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kHstweight{"hstweight  ", " 3.1", "03-09-2009"};

// The first lines of the refusal boxes: the two histograms, and with `axes`
// their x axes; then the given lines.
std::vector<std::string> refusal(int nbw, int nbi, bool axes, std::initializer_list<std::string> more) {
    std::vector<std::string> l{li("initial  histogram nb =", nbi), li("weighted histogram nb =", nbw)};
    if (axes) {
        l.push_back(li("initial  X index      =", blkhst8.ixhst0(nbi)));
        l.push_back(li("weighted X index      =", blkhst8.ixhst0(nbw)));
    }
    l.insert(l.end(), more.begin(), more.end());
    return l;
}

// A whole-number count from a weighted one, halves away from zero, kept
// within the integer range.
int to_count(float c) {
    const float r = std::round(c);
    if (!(r > 0.0f)) return 0;
    if (r >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}

}  // namespace

bool hstweight(int nbw, int nbi, int itype) {
    if (!check_exit(kHstweight, nbi, Order::A, "==> EXITING WITHOUT ACTION", "initial histogram nb         ="))
        return false;
    Blkhst8& t = blkhst8;
    if (t.itypehst0(nbi) < 1) {
        error_box(kHstweight, {li("initial histogram nb =", nbi), li("histogram type       =", t.itypehst0(nbi)),
                               "initial type < 1", "==> EXITING WITHOUT ACTION"});
        return false;
    }
    if (!check_exit(kHstweight, nbw, Order::A, "==> EXITING WITHOUT ACTION", "weighted histogram nb        ="))
        return false;
    // Weighting into itself would empty the source before reading it.
    if (nbw == nbi) {
        error_box(kHstweight, refusal(nbw, nbi, false, {"==> SAME HISTOGRAM", "==> EXITING WITHOUT ACTION"}));
        return false;
    }
    if (t.ixhst0(nbi) != t.ixhst0(nbw)) {
        error_box(kHstweight, refusal(nbw, nbi, true, {"==> DIFFERENT X AXIS ", "==> EXITING WITHOUT ACTION"}));
        return false;
    }
    if (itype != 1 && itype != 2) {
        error_box(kHstweight, refusal(nbw, nbi, false,
                                      {li("weight type           =", itype), "type is outside [1, 2]",
                                       "==> EXITING WITHOUT ACTION"}));
        return false;
    }
    hstclear(nbw);
    const bool plunge = itype == 1;
    const int ix = t.ixhst0(nbi);
    const int n = t.nbinhst0.at(ix);
    float* w = t.weight1.col(nbw);  // w[i-1]: area, then weight, of bin i
    auto trig = [plunge, &t, ix](int i) {
        float r = 0.0f;
        deg2rad(&r, t.xbndhst0.ptr(i, ix), 1);
        return plunge ? std::sin(r) : std::cos(r);
    };
    float f1 = trig(1);
    for (int i = 1; i <= n; ++i) {
        const float f2 = trig(i + 1);
        const float area = plunge ? f2 - f1 : f1 - f2;
        w[i - 1] = area;
        if (!(area > 0.0f)) {
            error_box(kHstweight, refusal(nbw, nbi, true,
                                          {plunge ? "Plunge area correction problem:" : "Dip area correction problem",
                                           li("Interval nb =", i), lr("         X1 =", t.xbndhst0(i, ix)),
                                           lr("         X2 =", t.xbndhst0(i + 1, ix)),
                                           lr(plunge ? "Area = sin(X2)-sin(X1)" : "Area = cos(X1)-cos(X2)", area),
                                           "==> EXITING WITHOUT ACTION"}));
            return false;
        }
        f1 = f2;
    }
    const float ref = plunge ? w[0] : w[n - 1];
    for (int i = 0; i < n; ++i) w[i] = ref / w[i];
    long long total = 0;
    int mode = 0, mini = INT_MAX;
    for (int i = 1; i <= n; ++i) {
        const int c = to_count(w[i - 1] * static_cast<float>(t.nycthst0(i, nbi)));
        t.nycthst0(i, nbw) = c;
        total += c;
        mode = std::max(mode, c);
        mini = std::min(mini, c);
    }
    t.ntothst0(nbw) = static_cast<int>(std::min<long long>(total, INT_MAX));
    t.modehst0(nbw) = mode;
    t.minihst0(nbw) = mini;
    t.sumhst0(nbw) = t.sumhst0(nbi);
    t.avghst0(nbw) = t.avghst0(nbi);
    const int m = t.nyextyphst0(nbw);
    if (m == 2 || m == 3) t.yminhst0(nbw) = static_cast<float>(mini);
    if (m == 1 || m == 3) t.ymaxhst0(nbw) = static_cast<float>(mode);
    t.itypehst0(nbw) = plunge ? 11 : 12;
    std::string label = plunge ? "Plunge weighted N" : "Dip weighted N";
    int on = 1, index = 8;
    shstlabel(label, on, index, nbw, 1);
    label.assign(kLenHstLabel, ' ');
    index = 5;
    shstlabel(label, on, index, nbi, 3);
    shstlabel(label, on, index, nbw, 1);
    return true;
}

}  // namespace vok

// Drawing of axes, poles and slip directions.
#include <cmath>
#include <string>

#include "axes/figures.hpp"
#include "axes/runpoint.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"

namespace vok {

namespace {

constexpr RoutineId kDax1{"dax1       ", " 1.0", "21-01-2005"};
constexpr RoutineId kDaxi1{"daxi1      ", " 1.0", "21-01-2005"};
constexpr float kRadial = 0.2f;  // length of the radial marks, net units
constexpr int kMaxSlips = 1000;  // the running point's limit

// How one drawer marks its data.
struct Style {
    bool radial;      // axes: a standard symbol of 100 or 101 draws radial marks
    bool alternate;   // folded directions with the alternate symbol (else -isymbstd)
    const int* idx;   // numbers written on the symbols, or nullptr
    const int* isub;  // subplot of each datum, or nullptr
};

// One datum already on the net at (x, y); folded tells its hemisphere.
void mark(const Style& s, int i, float x, float y, bool folded) {
    if (s.isub) {
        int k = s.isub[i];
        ssubplot(k, 1);
    }
    const int std_symbol = dspaxbk.isymbstd;
    if (s.radial && std::abs(std_symbol) > 99) {
        if (std_symbol != 100 && std_symbol != 101) return;  // no mark at all
        float xf = 0, yf = 0;
        radial_end(x, y, folded ? -kRadial : kRadial, xf, yf);
        if (std_symbol == 100) {
            const float px[2] = {x, xf}, py[2] = {y, yf};
            usline(px, py, 2);
        } else {
            usarrow1(&x, &y, &xf, &yf, 1);
        }
        return;
    }
    int symbol = !folded ? std_symbol : s.alternate ? dspaxbk.isymbalt : -std_symbol;
    ssymboltype(symbol, 1);
    if (s.idx)
        ussymnb(&x, &y, s.idx + i, 1);
    else
        ussymbol(&x, &y, 1);
}

// Axes by azimuth and plunge, upward ones folded.
void draw_axes(const Style& s, const float* az, const float* pl, int n) {
    int saved = 0;
    ssymboltype(saved, 3);
    for (int i = 0; i < n; ++i) {
        float a = az[i], p = pl[i];
        const bool folded = fold_axis(a, p);
        float x = 0, y = 0;
        spron(&x, &y, &a, &p, 1);
        mark(s, i, x, y, folded);
    }
    ssymboltype(saved, 1);
}

// Poles of planes by strike and dip: symbols only, never radial marks.
void draw_poles(const Style& s, const float* azi, const float* dip, int n) {
    int saved = 0;
    ssymboltype(saved, 3);
    for (int i = 0; i < n; ++i) {
        float a = 0, p = 0;
        const bool folded = pole_of_plane(azi[i], dip[i], a, p);
        float x = 0, y = 0;
        spron(&x, &y, &a, &p, 1);
        mark(s, i, x, y, folded);
    }
    ssymboltype(saved, 1);
}

// Slip directions: at most 1000 per call (the running point warns about the
// rest); no data, no drawing and no message.
void draw_slips(const Style& s, const float* azi, const float* dip, const float* rak, int n) {
    if (n < 1) return;
    int count = n;
    scptnp(count, 7);
    static float az[kMaxSlips], pl[kMaxSlips];
    for (int i = 0; i < count; ++i) slip_of_fault(azi[i], dip[i], rak[i], az[i], pl[i]);
    draw_axes(s, az, pl, count);
}

// Points already projected, with their hemisphere flags; flags other than 1
// and 2 are drawn as downward and reported in one box per call.
void draw_projected(const RoutineId& who, const Style& s, const float* x, const float* y, const int* ihemi, int n) {
    int saved = 0;
    ssymboltype(saved, 3);
    int bad = 0, first = 0;
    for (int i = 0; i < n; ++i) {
        const bool known = ihemi[i] == 1 || ihemi[i] == 2;
        if (!known && bad++ == 0) first = i;
        mark(s, i, x[i], y[i], ihemi[i] == 2);
    }
    ssymboltype(saved, 1);
    // Radial marks take such a flag as downward without a word.
    const bool radial = std::abs(dspaxbk.isymbstd) > 99;
    if (bad > 0 && !radial)
        warning_box(who, {"hemiphere = " + fmt_i(ihemi[first], 3), "NOT in [1,2]", "=> using lower hemisphere symbol",
                          "nb of such data = " + fmt_i(bad, 3)});
}

}  // namespace

void dspaxfapn(const float* az, const float* pl, int n) {
    draw_axes({true, false, nullptr, nullptr}, az, pl, n);
}
void dspaxfapn2(const float* az, const float* pl, int n) {
    draw_axes({true, true, nullptr, nullptr}, az, pl, n);
}
void dspaxfapin(const float* az, const float* pl, const int* idx, int n) {
    draw_axes({true, true, idx, nullptr}, az, pl, n);
}
void dspaxfapisn(const float* az, const float* pl, const int* idx, const int* isub, int n) {
    draw_axes({true, true, idx, isub}, az, pl, n);
}
void dspaxfapsn2(const float* az, const float* pl, const int* isub, int n) {
    draw_axes({true, true, nullptr, isub}, az, pl, n);
}

void dsppolfadn(const float* azi, const float* dip, int n) {
    draw_poles({false, false, nullptr, nullptr}, azi, dip, n);
}
void dsppolfadin(const float* azi, const float* dip, const int* idx, int n) {
    draw_poles({false, true, idx, nullptr}, azi, dip, n);
}
void dsppolfadsn(const float* azi, const float* dip, const int* isub, int n) {
    draw_poles({false, false, nullptr, isub}, azi, dip, n);
}
void dsppolfadisn(const float* azi, const float* dip, const int* idx, const int* isub, int n) {
    draw_poles({false, true, idx, isub}, azi, dip, n);
}

void dspaxfadrn2(const float* azi, const float* dip, const float* rak, int n) {
    draw_slips({true, true, nullptr, nullptr}, azi, dip, rak, n);
}
void dspaxfadrin(const float* azi, const float* dip, const float* rak, const int* idx, int n) {
    draw_slips({true, true, idx, nullptr}, azi, dip, rak, n);
}
void dspaxfadrisn(const float* azi, const float* dip, const float* rak, const int* idx, const int* isub, int n) {
    draw_slips({true, true, idx, isub}, azi, dip, rak, n);
}
void dspaxfadrsn2(const float* azi, const float* dip, const float* rak, const int* isub, int n) {
    draw_slips({true, true, nullptr, isub}, azi, dip, rak, n);
}

void dax1(const float* x, const float* y, const int* ihemi, int n) {
    draw_projected(kDax1, {true, true, nullptr, nullptr}, x, y, ihemi, n);
}
void daxi1(const float* x, const float* y, const int* ihemi, const int* idx, int n) {
    draw_projected(kDaxi1, {true, true, idx, nullptr}, x, y, ihemi, n);
}

}  // namespace vok

#include "axes/annotate.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/menu.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"

namespace vok {

using namespace axes_detail;

namespace {

constexpr RoutineId kCmtic2{"cmtic2     ", " 4.0", "11-12-2005"};
constexpr RoutineId kCmaxis01{"cmaxis01   ", " 2.0", "09-12-2005"};
constexpr RoutineId kCmaxis11{"cmaxis11   ", " 2.0", "09-12-2005"};

constexpr int kMaxTics = 1000;   // ticks drawn on one axis at most
constexpr int kMaxSubint = 100;  // sub-intervals between two ticks at most

void line2(float x1, float y1, float x2, float y2) {
    float x[2] = {x1, x2}, y[2] = {y1, y2};
    cmline(x, y, 2);
}

// The three lines that give an axis' values in its warnings.
std::vector<std::string> value_lines(std::string_view head, float wau1, float wau2, float waud) {
    return {std::string(head), rl("initial value      =", wau1, 9, 3), rl("final   value      =", wau2, 9, 3),
            rl("increment          =", waud, 9, 3)};
}

// The text of a tick value: an integer (truncated toward zero) when nawdig is
// 0, else fixed point with nawdig decimals; at most 20 characters.
std::string number_text(double v, int nawdig) {
    std::string t(20, ' ');
    int nchar = 0;
    if (nawdig == 0) {
        double c = std::trunc(std::clamp(v, -2147483647.0, 2147483647.0));
        intg2char(t, nchar, 20, static_cast<int>(c));
    } else {
        real2charf1(t, nchar, nawdig, 20, static_cast<float>(v));
    }
    nchar = std::clamp(nchar, 0, 20);
    return t.substr(0, static_cast<std::size_t>(nchar));
}

// The text angle and alignment of text on the tick side of a line of
// direction dir (degrees); tick side given by the sign of T.
void side_text(float dir, float T, float& angle, int& align) {
    angle = dir;
    na180(angle);
    bool upright = angle > -90.0f && angle <= 90.0f;
    if (!upright) na90(angle);
    align = (upright == (T >= 0.0f)) ? -2 : -10;
}

// The title of a side whose ticks run across the page, anchored at (x, y)
// cm: horizontal lines ending at the anchor (leftward, true) or starting
// there, centred on it vertically.  A title wider than kSideTitle cm is
// broken at its blanks; a word still wider shrinks the text (down to 0.6 of
// the size walas) so that it fits.
constexpr float kSideTitle = 2.0f;
struct SideTitle {
    float size = 0.0f;               // text height of the lines, cm
    std::vector<std::string> lines;  // top to bottom
};
// The lines of a side title of size walas, measured at the current text
// height, which it leaves at the size of the lines.
SideTitle side_title_lines(float walas, std::string_view title) {
    SideTitle st;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < title.size();) {
        const std::size_t b = title.find_first_not_of(' ', i);
        if (b == std::string_view::npos) break;
        const std::size_t e = std::min(title.find(' ', b), title.size());
        words.emplace_back(title.substr(b, e - b));
        i = e;
    }
    st.size = walas;
    if (words.empty()) return st;
    float widest = 0.0f;
    for (const auto& w : words) widest = std::max(widest, cmtextwidth(w));
    if (widest > kSideTitle) {
        st.size = std::max(0.6f * walas, walas * kSideTitle / widest);
        stextsize(st.size, 1);
    }
    for (const auto& w : words) {
        if (!st.lines.empty() && cmtextwidth(st.lines.back() + " " + w) <= kSideTitle)
            st.lines.back() += " " + w;
        else
            st.lines.push_back(w);
    }
    return st;
}

void side_title(float x, float y, bool leftward, float walas, std::string_view title) {
    const SideTitle st = side_title_lines(walas, title);
    if (st.lines.empty()) return;
    int align = leftward ? -7 : -5;
    stextalign(align, 1);
    const float step = 1.2f * st.size;
    float yl = y + 0.5f * step * static_cast<float>(st.lines.size() - 1);
    for (const auto& l : st.lines) {
        cmtext2(x, yl, l);
        yl -= step;
    }
}

constexpr float kLeastTextHeight = 0.02f;  // cm, the least the plot core takes

// Numbers kept apart along an axis: every step-th tick numbered, in height h.
struct Numbering {
    int step;
    float h;
};

// The numbering of an axis of direction A (degrees) whose numbers are
// centred on their ticks, spacing cm apart, ntics of them: a number is
// written at ticks 1, 1 + k, 1 + 2k, ... for the smallest multiple k of
// nlabintk that numbers three ticks or more and leaves at least a blank (in
// the text height h in force) between two numbers; failing that, the two
// ticks furthest apart that such a k numbers (the ends for nlabintk 1), their
// numbers written smaller if they still come closer than the blank (not
// below the least text height: on an axis a few millimetres long they may
// still meet).  Texts are drawn upright, so a number takes its width along a
// horizontal axis and its height along a vertical one.  Measured with the
// device's text widths.
Numbering apart_numbering(float A, int ntics, float spacing, int nlabintk, float h, double wau1, double d, int nawdig) {
    Numbering best{nlabintk, h};
    if (ntics - 1 < nlabintk) return best;  // one number only
    const double a = static_cast<double>(A) * Anglerad{}.degtorad;
    const float c = static_cast<float>(std::fabs(std::cos(a))), s = static_cast<float>(std::fabs(std::sin(a)));
    std::vector<float> along(static_cast<std::size_t>(ntics));
    for (int j = 0; j < ntics; ++j)
        along[static_cast<std::size_t>(j)] = c * cmtextwidth(number_text(wau1 + j * d, nawdig)) + s * h;
    const float blank = cmtextwidth(" ");
    // The scale of the numbers that fits them k ticks apart: 1 or more fits.
    const auto fit = [&](int k) {
        float f = 1.0e30f;
        for (int j = 0; j + k < ntics; j += k) {
            const float need =
                0.5f * (along[static_cast<std::size_t>(j)] + along[static_cast<std::size_t>(j + k)]) + blank;
            if (need > 0.0f) f = std::min(f, static_cast<float>(k) * spacing / need);
        }
        return f;
    };
    // Three numbers or more while they can keep apart; else the two that
    // lie furthest apart, at the ends for an interval of 1.
    for (int k = nlabintk; 2 * k <= ntics - 1; k += nlabintk) {
        best.step = k;
        if (fit(k) >= 1.0f) return best;
    }
    best.step = (ntics - 1) / nlabintk * nlabintk;
    // Smaller, down to the least text height the plot core takes.
    const float f = fit(best.step);
    if (f < 1.0f) best.h = std::min(h, std::max(h * f, kLeastTextHeight));
    return best;
}

void axis(const RoutineId& who, float xcm1, float ycm1, float xcm2, float ycm2, float ticang, int nsubint, int nlabintk,
          float wau1, float wau2, float waud, int nawdig, float walas, int ianpos, std::string_view walab, bool apart) {
    float h0 = 0.0f, a0 = 0.0f;
    int j0 = 0;
    stextsize(h0, 3);
    stextangle(a0, 3);
    stextalign(j0, 3);

    if (nlabintk < 1) nlabintk = 1;
    if (nawdig < 0) nawdig = 0;
    if (nsubint > kMaxSubint) {
        warning_box(who, {il("nb of subtic intervals =", nsubint), il("=> RESET to", kMaxSubint)});
        nsubint = kMaxSubint;
    }
    const float h = 0.8f * walas;
    const float t = 0.5f * h;
    const float oaxis[2] = {xcm1, ycm1};
    const float vaxis[2] = {xcm2 - xcm1, ycm2 - ycm1};
    const float A = pangledeg(vaxis[0], vaxis[1]);
    line2(xcm1, ycm1, xcm2, ycm2);

    // Increment and interval count, in double; equal bounds give no ticks.
    bool tics = true;
    double d = waud != 0.0f ? static_cast<double>(waud) : static_cast<double>(wau2) - wau1;
    double r = 0.0;
    if (wau1 == wau2) {
        auto l = value_lines("Identical annotation bounds:", wau1, wau2, waud);
        l.push_back("=> SKIPPING TICS");
        warning_box(who, l);
        tics = false;
    } else {
        r = (static_cast<double>(wau2) - wau1) / d;
        if (waud == 0.0f || r < 0.0) {
            if (r < 0.0) {
                d = -d;
                r = -r;
            }
            auto l = value_lines("Inconsistent annotation increment:", wau1, wau2, waud);
            l.push_back(rl("=> RESET increment =", static_cast<float>(d), 9, 3));
            warning_box(who, l);
        }
    }
    float T = ticang;
    na180(T);
    const double arad = static_cast<double>(A + T) * Anglerad{}.degtorad;
    const float vtic0[2] = {static_cast<float>(std::cos(arad)), static_cast<float>(std::sin(arad))};
    const float vtic1[2] = {t * vtic0[0], t * vtic0[1]};

    int ntics = 0;
    float daxtic[2] = {0.0f, 0.0f};
    if (tics) {
        double nd = std::floor(r + 0.0001);
        double sl = (r - nd) * std::max(nsubint, 0) + 0.0001;
        if (nd + 1.0 > kMaxTics) {  // the axis is cut after its 1000th tick
            warning_box(who, {il("nb of tics =", static_cast<long long>(std::min(nd + 1.0, 2.0e9))),
                              il("=> RESET to", kMaxTics)});
            nd = kMaxTics - 1;
            sl = 0.0;
        }
        int n = static_cast<int>(nd);
        int nsublast = static_cast<int>(std::clamp(sl, 0.0, static_cast<double>(kMaxSubint)));
        daxtic[0] = static_cast<float>(vaxis[0] / r);
        daxtic[1] = static_cast<float>(vaxis[1] / r);
        ntics = n + 1;
        cmtic2(oaxis, daxtic, vtic1, 0.5f, ntics, nsubint, nsublast);
    }

    // Estimated width of the numbers.
    float nch = static_cast<float>(std::max(number_text(std::fabs(static_cast<double>(wau1)), nawdig).size(),
                                            number_text(std::fabs(static_cast<double>(wau2)), nawdig).size()));
    if (nawdig != 0) nch -= 0.5f;
    if (wau1 < 0.0f || wau2 < 0.0f) nch -= 0.5f;
    const float W = nch * h * 0.6f;

    float wnum = 0.0f;  // measured width of the widest number drawn, cm
    if (tics) {
        float B = 0.0f;
        int align = 0;
        if (ianpos != 2) {
            B = A + T;
            na180(B);
            if (B > -90.0f && B <= 90.0f) {
                align = -5;
            } else {
                na90(B);
                align = -7;
            }
        } else {
            side_text(A, T, B, align);
        }
        float hh = h;
        stextsize(hh, 1);
        int step = nlabintk;
        if (apart && ianpos == 2) {
            const Numbering nb = apart_numbering(A, ntics, std::hypot(daxtic[0], daxtic[1]), nlabintk, h,
                                                 static_cast<double>(wau1), d, nawdig);
            step = nb.step;
            if (nb.h != h) {
                hh = nb.h;
                stextsize(hh, 1);
            }
        }
        stextangle(B, 1);
        stextalign(align, 1);
        for (int j = 1; j <= ntics; j += step) {
            float x = oaxis[0] + 1.5f * t * vtic0[0] + static_cast<float>(j - 1) * daxtic[0];
            float y = oaxis[1] + 1.5f * t * vtic0[1] + static_cast<float>(j - 1) * daxtic[1];
            const std::string num = number_text(static_cast<double>(wau1) + (j - 1) * d, nawdig);
            wnum = std::max(wnum, cmtextwidth(num));
            cmtext2(x, y, num);
        }
    }

    // Title (none drawn for a blank one).
    float C = 0.0f;
    int calign = 0;
    side_text(A, T, C, calign);
    float size = walas;
    stextsize(size, 1);
    stextangle(C, 1);
    const std::string_view title = textlen_view(walab);
    if (title.empty()) {
        // nothing to draw
    } else if (std::fabs(vtic0[0]) > std::fabs(vtic0[1])) {
        // Ticks across the page: the texts, drawn horizontally, run along the
        // ticks, so the title goes beyond the widest number.
        const float reach = tics ? (ianpos != 2 ? wnum : 0.5f * wnum) : 0.0f;
        const float o = 1.5f * t + reach + t;
        side_title(oaxis[0] + 0.5f * vaxis[0] + o * vtic0[0], oaxis[1] + 0.5f * vaxis[1] + o * vtic0[1],
                   vtic0[0] < 0.0f, walas, title);
    } else {
        const float o = ianpos != 2 ? W + 2.0f * t : h + 2.0f * t;
        stextalign(calign, 1);
        cmtext2(oaxis[0] + 0.5f * vaxis[0] + o * vtic0[0], oaxis[1] + 0.5f * vaxis[1] + o * vtic0[1], title);
    }

    stextsize(h0, 1);
    stextangle(a0, 1);
    stextalign(j0, 1);
}

}  // namespace

void cmtic2(const float orig[2], const float cmaxtic[2], const float dtic[2], float rsubtic, int ntics, int nsubint,
            int nsublast) {
    if (ntics < 1) {
        warning_box(kCmtic2, {il("ntics =", ntics) + " < 1 ==> NO TICKMARKS"});
        return;
    }
    float dsa[2] = {0.0f, 0.0f}, dsub[2], tic[2][2], sub[2][2];
    for (int i = 0; i < 2; ++i) {
        if (nsubint != 0) dsa[i] = cmaxtic[i] / static_cast<float>(nsubint);
        dsub[i] = dtic[i] * rsubtic;
        tic[0][i] = orig[i] - cmaxtic[i];
        tic[1][i] = tic[0][i] + dtic[i];
    }
    for (int j = 1; j <= ntics; ++j) {
        for (int i = 0; i < 2; ++i) {
            tic[0][i] += cmaxtic[i];
            tic[1][i] += cmaxtic[i];
        }
        line2(tic[0][0], tic[0][1], tic[1][0], tic[1][1]);
        for (int i = 0; i < 2; ++i) {
            sub[0][i] = tic[0][i];
            sub[1][i] = tic[0][i] + dsub[i];
        }
        int nsub = j == ntics ? nsublast : nsubint - 1;
        for (int k = 1; k <= nsub; ++k) {
            for (int i = 0; i < 2; ++i) {
                sub[0][i] += dsa[i];
                sub[1][i] += dsa[i];
            }
            line2(sub[0][0], sub[0][1], sub[1][0], sub[1][1]);
        }
    }
}

void cmaxis01(float xcm1, float ycm1, float xcm2, float ycm2, float ticang, int nsubint, float wau1, float wau2,
              float waud, int nawdig, float walas, int ianpos, std::string_view walab) {
    axis(kCmaxis01, xcm1, ycm1, xcm2, ycm2, ticang, nsubint, 1, wau1, wau2, waud, nawdig, walas, ianpos, walab, false);
}

void cmaxis11(float xcm1, float ycm1, float xcm2, float ycm2, float ticang, int nsubint, int nlabintk, float wau1,
              float wau2, float waud, int nawdig, float walas, int ianpos, std::string_view walab, bool apart) {
    axis(kCmaxis11, xcm1, ycm1, xcm2, ycm2, ticang, nsubint, nlabintk, wau1, wau2, waud, nawdig, walas, ianpos, walab,
         apart);
}

float cmaxis_side_reach(float walas, std::string_view widest_number, std::string_view title) {
    float h0 = 0.0f;
    stextsize(h0, 3);
    float h = 0.8f * walas;
    const float t = 0.5f * h;
    stextsize(h, 1);
    const float wnum = widest_number.empty() ? 0.0f : cmtextwidth(widest_number);
    float reach = 1.5f * t + wnum;
    const std::string_view trimmed = textlen_view(title);
    if (!trimmed.empty()) {
        float size = walas;
        stextsize(size, 1);
        const SideTitle st = side_title_lines(walas, trimmed);
        float wide = 0.0f;
        for (const auto& l : st.lines) wide = std::max(wide, cmtextwidth(l));
        reach += t + wide;
    }
    stextsize(h0, 1);
    return reach;
}

}  // namespace vok

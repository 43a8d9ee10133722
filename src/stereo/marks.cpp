// Axes, poles and slip directions: symbol pair setting and geometry.
#include "stereo/marks.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/euler.hpp"
#include "math/matrix.hpp"
#include "plot/symbols.hpp"
#include "stereo/blocks.hpp"

namespace vok {

namespace {

constexpr RoutineId kSdspaxsymb{"sdspaxsymb ", " 4.1", "08-10-2009"};
// Accepted symbols run from -99 to 101 inclusive; only the two values above 99 are radial marks,
// so 102 or -100 is reset.
constexpr int kLowest = -99;
constexpr int kHighest = 101;
constexpr int kRadialLine = 100;   // a standard symbol that draws a radial line
constexpr int kRadialArrow = 101;  // ... and one that draws a radial arrow

bool symbol_ok(int s) {
    return s >= kLowest && s <= kHighest;
}

// The warning text is built before s is overwritten, so the box shows the rejected value and then
// the reset one; a valid s returns without output.
void check_symbol(int& s, const char* label, int reset) {
    if (symbol_ok(s)) return;
    const std::string bad = std::string(label) + " " + fmt_i(s, 4);
    s = reset;
    warning_box(kSdspaxsymb, {bad, "outside [ " + fmt_i(kLowest, 4) + " , " + fmt_i(kHighest, 4) + " ]",
                              "==> RESETTING TO:", std::string(label) + " " + fmt_i(s, 4)});
}

}  // namespace

// Later steps win: the check, then the stored pair where stored_mode accepts the mode, then mode
// 4's 1 and -1, so the menu starts from whichever pair came last.
void sdspaxsymb(int& isymstd, int& isymalt, int mode) {
    if (mode == 0 || mode == 5 || mode == 200) {
        check_symbol(isymstd, "Standard  symbol =", 1);
        check_symbol(isymalt, "Alternate symbol =", -1);
    }
    if (stored_mode(mode)) {
        isymstd = dspaxbk.isymbstd;
        isymalt = dspaxbk.isymbalt;
    }
    if (mode == 4) {
        submenuhead(kSdspaxsymb);
        say("INITIALIZING STEREOPLOT AXIS SYMBOLS");
        isymstd = 1;
        isymalt = -1;
    }
    if (even(mode)) {
        for (;;) {
            Menu m{kSdspaxsymb};
            m.unknown = Unknown::silent;
            m.body_at_level2 = true;
            m.text(kRule43).text("STEREOPLOT AXIS SYMBOLS").text("Standard  symbol <-> standard hemisphere");
            m.text("Alternate symbol <-> opposite hemisphere").text(kRule43);
            if (mode == 200) {
                m.text("set up:");
            } else {
                m.text("currently stored:");
                m.text("standard  type = " + fmt_i(dspaxbk.isymbstd, 4));
                m.text("alternate type = " + fmt_i(dspaxbk.isymbalt, 4));
                m.text(std::string(21, '-')).text("ready to store:");
            }
            m.text("standard  type = " + fmt_i(isymstd, 4)).text("alternate type = " + fmt_i(isymalt, 4));
            m.text(kRule43).text("Axis symbol ... symbol number");
            m.text(dotted("arrow    ", kRadialArrow, 29, 4)).text(dotted("line     ", kRadialLine, 29, 4));
            m.block([] {
                int table = 0;
                ssymboltype(table, 102);  // the plot core's symbol types
            });
            m.text(kRule43).text("MODIFY:");
            // The offered default is the current value clamped into -99..101, so an unchecked
            // out-of-range pair still gets a valid default; the answer is bounded the same way.
            m.item(10, " standard type ", "", 33).code_field(3).on_pick([&isymstd] {
                isymstd = ask_int("standard symbol type", std::clamp(isymstd, kLowest, kHighest), kLowest, kHighest);
            });
            m.item(20, " alternate type ", "", 33).code_field(3).on_pick([&isymalt] {
                isymalt = ask_int("alternate symbol type", std::clamp(isymalt, kLowest, kHighest), kLowest, kHighest);
            });
            m.item(99, mode == 200 ? "SET UP IS OK ==> EXIT " : "STORE AND EXIT ", "", 33).code_field(3);
            if (m.ask() == 99) break;
        }
    }
    // Odd modes store without showing the menu; mode 200 leaves dspaxbk untouched.
    if (mode != 200) {
        dspaxbk.isymbstd = isymstd;
        dspaxbk.isymbalt = isymalt;
    }
}

// The negated test leaves a NaN plunge unfolded. Example: az 0.5, pl -0.3 becomes az about 3.64,
// pl 0.3.
bool fold_axis(float& az, float& pl) {
    if (!(pl < 0.0f)) return false;
    az += anglerad.pir;
    pl = -pl;
    return true;
}

// The plunge is the complement of the dip: a dip of 2.0 gives about -0.43, which fold_axis turns
// into 0.43 with the azimuth moved by pi.
bool pole_of_plane(float azi, float dip, float& az, float& pl) {
    pl = anglerad.pi2r - dip;
    az = azi + anglerad.pi32r;
    return fold_axis(az, pl);
}

void slip_of_fault(float azi, float dip, float rak, float& az, float& pl) {
    float e[3], v[3];
    mat3x1(e, azi, dip, -rak);
    euler2(v, e);
    cc2lln(&az, &pl, v, v + 1, v + 2, 1);
}

// Scaling by 1 + delta / r moves the point delta along its radius: (0.3, 0.4) has r 0.5, so delta
// 0.2 gives (0.42, 0.56) and -0.2 gives (0.18, 0.24). At r 0 there is no direction and no
// division.
void radial_end(float x, float y, float delta, float& xf, float& yf) {
    const float r = std::sqrt(x * x + y * y);
    if (r == 0.0f) {
        xf = x;
        yf = y;
        return;
    }
    const float f = 1.0f + delta / r;
    xf = x * f;
    yf = y * f;
}

}  // namespace vok

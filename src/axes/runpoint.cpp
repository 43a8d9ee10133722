/*
 * Sets the fields of the running-point block ptblock and completes it for drawing. Each setter
 * takes the stored values or the defaults as the mode says, lets the user edit them in a menu in
 * even modes, and always writes the result back into ptblock, so count, range and increment must
 * be set before scptend reads them. scptend derives the increment from the count or the count from
 * the increment, calling scptnp again to store and clamp a derived count. A failure opens the
 * curve overview once through scall(0) for a retry, then falls back to one point.
 */
#include "axes/runpoint.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "axes/blocks.hpp"
#include "axes/curves.hpp"
#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"

namespace vok {

using namespace axes_detail;

namespace {

constexpr RoutineId kScptnp{"scptnp     ", " 1.0", "20-05-2008"};
constexpr RoutineId kScptif{"scptif     ", " 1.0", "21-05-2008"};
constexpr RoutineId kScptd{"scptd      ", " 1.0", "21-05-2008"};
constexpr RoutineId kScptnam{"scptnam    ", " 1.0", "21-05-2008"};
constexpr RoutineId kScptend{"scptend    ", "1.00", "03-11-97  "};

// The head of a setter's menu: its title between two rules (the value
// rows and EXIT follow).
Menu setter_head(const RoutineId& who, std::string_view title) {
    Menu m{who};
    m.every_level = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text(title).text(kRule43);
    return m;
}

// A value written by caream in 9 characters.
std::string text9(float x) {
    std::string t(9, ' ');
    caream(t, 9, x);
    return t;
}

}  // namespace

void scptnp(int& np, int mode) {
    if (stored_mode(mode)) np = ptblock.np;
    if (defaults_mode(mode)) {
        np = 11;
        submenuhead(kScptnp);
        say(il("INITIALIZING NUMBER OF POINTS TO:", np, 7));
    }
    if (even(mode)) {
        // The menu is rebuilt on every pass so that the segment line follows the count just
        // entered; the other setters build theirs once.
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            Menu m = setter_head(kScptnp, "RUNNING POINT PARAMETERS:");
            m.text(il("max nb of points ................", kMp, 7));
            m.value(10, "nb of points ", np, 7, "nb of pts per curve", 1, kMp).width(33);
            m.text(il("nb of segments ..................", static_cast<long long>(np) - 1, 7));
            m.text(kRule43).item(99, "EXIT ", "", 33);
            if (m.ask() == 99) break;
        }
    }
    // These checks run in every mode, after the menu, so a stored or entered count is clamped as
    // well; for example 0 becomes 1 with an error.
    if (np > kMp) {
        warning_box(kScptnp, {il("nb of points =", np, 7) + " " + il("> plot buffer size =", kMp, 7),
                              il("===> reset nb of points =", kMp, 7), "===> WILL NOT PLOT ALL THE DATA"});
        np = kMp;
    } else if (np < 1) {
        error_box(kScptnp, {il("nb of points np =", np, 7), "===> UPSTREAM PROBLEM ?",
                            "Increment inconsistent with bounds ?", il("===> RESETTING np =", 1, 7)});
        np = 1;
    } else if (np == 1 && mode != 6 && mode != 7) {
        warning_box(kScptnp, {il("nb of points =", np, 7), "===> WILL PLOT ONLY ONE POINT"});
    }
    ptblock.np = np;
}

void scptif(float& pti, float& ptf, int mode) {
    if (stored_mode(mode)) {
        pti = ptblock.pti;
        ptf = ptblock.ptf;
    }
    if (defaults_mode(mode)) {
        pti = 0.0f;
        ptf = 1.0f;
    }
    if (even(mode)) {
        Menu m = setter_head(kScptif, "RUNNING POINT parameters :");
        m.value(10, "initial value ", pti, 8, 3, "initial value").width(33);
        m.value(11, "final   value ", ptf, 8, 3, "final value").width(33);
        m.text(kRule43).item(99, "EXIT ", "", 33);
        for (int pass = 0; pass < kMaxPasses; ++pass)
            if (m.ask() == 99) break;
    }
    ptblock.pti = pti;
    ptblock.ptf = ptf;
}

void scptd(float& ptd, int mode) {
    if (stored_mode(mode)) ptd = ptblock.ptd;
    if (defaults_mode(mode)) ptd = 0.1f;
    if (even(mode)) {
        Menu m = setter_head(kScptd, "RUNNING POINT parameters :");
        m.value(10, "increment ", ptd, 8, 3, "increment").width(33);
        m.text(kRule43).item(99, "EXIT ", "", 33);
        for (int pass = 0; pass < kMaxPasses; ++pass)
            if (m.ask() == 99) break;
    }
    ptblock.ptd = ptd;
}

void scptnam(std::string& name, int mode) {
    // Padding to the caller's size keeps the length of the caller's string whichever value is
    // taken.
    if (stored_mode(mode)) name = pad(ptblock.ptname.view(), name.size());
    if (defaults_mode(mode)) name = pad("Point.parameter", name.size());
    if (even(mode)) {
        Menu m = setter_head(kScptnam, "RUNNING POINT parameters :");
        m.value(10, "name ", name, "running point parameter name").width(33);
        m.text(kRule43).item(99, "EXIT ", "", 33);
        for (int pass = 0; pass < kMaxPasses; ++pass)
            if (m.ask() == 99) break;
    }
    ptblock.ptname = name;
    subtail(kScptnam);
}

namespace {

// Type 0 or 1: the increment from the count.  False when the count is below 1.
bool increment_from_count(int t) {
    Ptblock& b = ptblock;
    // Example: pti 0, ptf 1 and np 11 give xnseg 10 and ptd 0.1; np 1 gives increment 0.
    b.xnp = static_cast<float>(b.np);
    b.xnseg = b.xnp - 1.0f;
    if (b.np >= 2) {
        b.ptd = (b.ptf - b.pti) / b.xnseg;
        return true;
    }
    if (b.np == 1) {
        b.ptd = 0.0f;
        return true;
    }
    error_box(kScptend,
              {il("Calculation type =", t), il("Computing increment from np =", b.np), "==> NEED TO SET np > 0"});
    return false;
}

// Type 2 or 3: the count from the increment.  False when the loop runs
// against its bounds.
bool count_from_increment(int t, int mode) {
    Ptblock& b = ptblock;
    // A zero increment is never consistent, so the division below cannot be by zero; pti equal to
    // ptf needs a positive increment.
    bool consistent = (b.ptf >= b.pti && b.ptd > 0.0f) || (b.pti > b.ptf && b.ptd < 0.0f);
    if (!consistent) {
        error_box(kScptend,
                  {il("Calculation type =", t), "Computing np from td with:", rl("  pti =", b.pti),
                   rl("  ptf =", b.ptf), rl("  ptd =", b.ptd), "==> INCONSISTENT LOOP", "==> NEED TO CORRECT IT"});
        return false;
    }
    // The quotient is clamped before it becomes an integer; scptnp then cuts
    // the count to the buffer size.
    double q = static_cast<double>((b.ptf - b.pti) / b.ptd + 0.002f);
    // The negated test also catches NaN, which then takes the clamp value.
    if (!(q < 1.0e6)) q = 1.0e6;
    int count = static_cast<int>(q) + 1;
    // Even modes call scptnp with mode 0, which shows its menu, odd modes with 1; the call also
    // stores np and may lower count.
    scptnp(count, even(mode) ? 0 : 1);
    b.xnp = static_cast<float>(b.np);
    b.xnseg = b.xnp - 1.0f;
    // Remainder of the range left after count - 1 steps, in increments: 0 to 1 by 0.3 gives count
    // 4 and about 0.33, so type 2 sets ptd to 1/3 while type 3 keeps 0.3 and notes that the final
    // point is missed.
    float rho = (b.ptf - b.pti - static_cast<float>(count - 1) * b.ptd) / b.ptd;
    if (rho > 0.00005f) {
        std::vector<std::string> lines{il("Calculation type =", t), "np computed from td with:", il(" mp  =", kMp),
                                       il(" np  =", b.np),          rl(" pti =", b.pti),         rl(" ptf =", b.ptf),
                                       rl(" ptd =", b.ptd),         rl(" remainder/ptd =", rho), "==> large remainder"};
        if (t == 2) {
            // A single point has no segment, hence increment 0 instead of a division by zero.
            b.ptd = count - 1 == 0 ? 0.0f : (b.ptf - b.pti) / b.xnseg;
            lines.insert(lines.end(), {"RECOMPUTED VALUE:", rl(" ptd =", b.ptd)});
        } else {
            lines.emplace_back("==> final point is not reached");
        }
        // Remainders between 0.00005 and 0.001 are corrected or noted without a warning; only
        // larger ones are shown.
        if (rho > 0.001f) warning_box(kScptend, lines);
    }
    return true;
}

}  // namespace

void scptend(int itype, int mode) {
    Ptblock& b = ptblock;
    bool texts = itype < 100;
    // Types 100 to 103 map to 0 to 3 and keep the texts; any other type of 100 or above also fails
    // the range check below.
    int t = texts ? itype : itype - 100;
    if (even(mode)) scall(0);
    if (t < 0 || t > 3) {
        warning_box(kScptend, {il("Calculation type =", t), "==> Unknown", "==> RESETTING TYPE TO USE NP",
                               il("Calculation type =", 1)});
        t = 1;
    }
    // One correction through the overview; then a safe single point.
    bool ok = false;
    // At most two attempts: the overview opened between them is the user's chance to correct the
    // values.
    for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
        ok = t <= 1 ? increment_from_count(t) : count_from_increment(t, mode);
        if (!ok && attempt == 0) scall(0);
    }
    if (!ok) {
        warning_box(kScptend, {il("Calculation type =", t), "==> RUNNING POINT STILL UNUSABLE",
                               "==> DRAWING ONE POINT AT THE INITIAL VALUE"});
        b.np = 1;
        b.xnp = 1.0f;
        b.xnseg = 0.0f;
        b.ptd = 0.0f;
    }
    if (texts) {
        // Each value takes 9 characters, so the description has a fixed layout.
        b.ptdesc = " init = " + text9(b.pti) + " final = " + text9(b.ptf) + " inc = " + text9(b.ptd);
        b.ptlabel = std::string(textlen_view(b.ptname.view())) + std::string(b.ptdesc.view());
    }
}

}  // namespace vok

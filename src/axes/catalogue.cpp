/*
 * Keeps the 15-axis catalogue in axisblk7a and axisblk7b, where callers set, edit and read it.
 * s1axis1 and s1axis both run set_axis. By mode it fetches the stored axis, loads the generic 0 to
 * 10 axis or keeps the caller's values; even modes then open a menu. It repairs an inconsistent
 * increment and stores the axis, deriving the user range from the link type kept by s1axuswdtyp.
 * snaxis resets and browses all axes, svokaxis loads axes 3 to 15, and g1axbd reads user ranges
 * back.
 */
#include "axes/catalogue.hpp"

#include <string>
#include <string_view>

#include "axes/blocks.hpp"
#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"

namespace vok {

using namespace axes_detail;

namespace {

constexpr RoutineId kSnaxis{"snaxis     ", " 2.0", "16-09-2007"};
constexpr RoutineId kS1axuswdtyp{"s1axuswdtyp", " 1.0", "15-09-2007"};
constexpr RoutineId kS1axlabel{"s1axlabel  ", " 1.2", "14-09-2007"};
constexpr RoutineId kG1axbd{"g1axbd     ", " 2.0", "19-06-2003"};
constexpr RoutineId kS1axis1{"s1axis1    ", " 3.0", "15-09-2007"};
constexpr RoutineId kS1axis{"s1axis     ", " 3.0", "15-09-2007"};
constexpr const char* kGeneric = "Generic 0-10 axis";

// Rejects numbers outside 1..15 with an error box; callers then return without reading or writing
// anything.
bool axis_ok(const RoutineId& who, int iaxis) {
    if (iaxis >= 1 && iaxis <= kMaxAxis) return true;
    error_box(who, {il("trying to set axis nb =", iaxis, 4), il("max axis nb =", kMaxAxis, 4), "===> NO ACTION"});
    return false;
}

// An axis as the set-up routines handle it; nlabintk is null for s1axis.
struct AxisArgs {
    // References to the caller's variables: fetched, default and menu-edited values land in them
    // directly, and set_axis stores from them at the end.
    float& usa1;
    float& usa2;
    float& wau1;
    float& wau2;
    float& waud;
    float& walas;
    std::string& walab;
    int& nawdig;
    int& nasubint;
    int* nlabintk;
};

// The set-up menu of one axis, its body at output level 2 only.  An axis
// whose user range is its annotation (link type 1) offers no user range.
Menu axis_menu(const RoutineId& who, AxisArgs& a, int iaxis) {
    Menu m{who};
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text("Sizes:").text(il("max nb of axis    =", kMaxAxis, 4)).text(il("axis label length =", 30, 4));
    m.text(kRule43).text(il("SETTING UP AXIS #", iaxis, 4)).text(kDash13);
    // Link type 1 hides user-range rows 1 and 2, because set_axis replaces that range by the
    // annotation bounds anyway.
    if (axisblk7a.iuswdtyp(iaxis) == 1) {
        m.text("user space = annotation");
    } else {
        m.text("user space:");
        m.value(1, "initial value ", a.usa1, 9, 3, "user initial value").width(35);
        m.value(2, "final   value ", a.usa2, 9, 3, "user final value").width(35);
        m.text(kDash13).text("annotation:");
    }
    m.value(20, "initial value ", a.wau1, 9, 3, "annotation initial value").width(35);
    m.value(21, "final   value ", a.wau2, 9, 3, "annotation final value").width(35);
    m.value(22, "increment ", a.waud, 9, 3, "annotation increment").width(35);
    m.value(23, "size in cm ", a.walas, 9, 3, "annotation size in cm").width(35);
    m.value(24, "nb of digits after dec. point ", a.nawdig, 4, "nb of digits after dec. point").width(35);
    m.value(25, "nb of subtics intervals", a.nasubint, 4, "nb of intervals between tics").width(35);
    m.value(26, "axis label ", a.walab, "axis label").width(35);
    // Row 27 appears only when nlabintk is given, i.e. for s1axis1.
    if (a.nlabintk)
        m.value(27, "nb of tics intervals for label ", *a.nlabintk, 4, "nb of tics intervals for label").width(35);
    m.text(kRule43).item(99, "EXIT", "", 35);
    return m;
}

// False for a zero step or one pointing away from wau2. With wau1 0 and wau2 10, waud -5 fails and
// 5 passes; equal bounds pass with any nonzero step.
bool increment_consistent(float wau1, float wau2, float waud) {
    return !(waud == 0.0f || (waud > 0.0f && wau1 > wau2) || (waud < 0.0f && wau1 < wau2));
}

void set_axis(const RoutineId& who, AxisArgs a, int iaxis, int mode) {
    if (!axis_ok(who, iaxis)) return;
    Axisblk7a& b = axisblk7a;
    // Stored modes and 10 fetch and defaults modes load the generic axis. Any other mode keeps the
    // caller's values, unchecked until the increment test below.
    if (stored_mode(mode) || mode == 10) {
        a.usa1 = b.usa1(iaxis);
        a.usa2 = b.usa2(iaxis);
        a.wau1 = b.wau1(iaxis);
        a.wau2 = b.wau2(iaxis);
        a.waud = b.waud(iaxis);
        a.walas = b.walas(iaxis);
        a.walab = pad(axisblk7b.walab(iaxis).view(), a.walab.size());
        a.nawdig = b.nawdig(iaxis);
        a.nasubint = b.nasubint(iaxis);
        if (a.nlabintk) *a.nlabintk = b.nlabintk(iaxis);
    } else if (defaults_mode(mode)) {
        submenuhead(who);
        say(il("INITIALIZING AXIS NB", iaxis, 4));
        a.usa1 = 0.0f;
        a.usa2 = 10.0f;
        a.wau1 = 0.0f;
        a.wau2 = 10.0f;
        a.waud = 5.0f;
        a.walas = 0.5f;
        a.walab = pad(kGeneric, a.walab.size());
        a.nawdig = 0;
        a.nasubint = 5;
        if (a.nlabintk) *a.nlabintk = 1;
    }
    // At most kMaxPasses rounds of edit, then check. A zero step becomes half the span (0 to 10
    // gives 5) and a wrong sign is turned round (-5 becomes 5). Unless the bounds are equal, the
    // result passes on the next round, and in even modes the menu reopens first.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (even(mode)) {
            const Menu m = axis_menu(who, a, iaxis);
            // The same menu is asked until EXIT, bounded by kMaxPasses; its value rows edit the
            // caller's variables.
            for (int ask = 0; ask < kMaxPasses; ++ask)
                if (m.ask() == 99) break;
        }
        if (increment_consistent(a.wau1, a.wau2, a.waud)) break;
        float reset = a.waud == 0.0f ? (a.wau2 - a.wau1) * 0.5f : -a.waud;
        // Equal bounds with a zero increment: half of nothing is nothing, so
        // a silent set-up takes 1 rather than asking again for ever.
        if (reset == 0.0f && !even(mode)) reset = 1.0f;
        warning_box(who, {"Inconsistent annotation increment:", rl("initial value      =", a.wau1, 9, 3),
                          rl("final   value      =", a.wau2, 9, 3), rl("increment          =", a.waud, 9, 3),
                          rl("=> RESET increment =", reset, 9, 3)});
        a.waud = reset;
    }
    // Link 1 copies the annotation bounds. Link 2 divides them by waous, e.g. annotation 0 to 180
    // with waous 2 gives 0 to 90, but only through s1axis1 and with waous nonzero. Every other
    // case stores the caller's user range.
    int link = b.iuswdtyp(iaxis);
    if (link == 1) {
        b.usa1(iaxis) = a.wau1;
        b.usa2(iaxis) = a.wau2;
    } else if (link == 2 && a.nlabintk && b.waous(iaxis) != 0.0f) {
        b.usa1(iaxis) = a.wau1 / b.waous(iaxis);
        b.usa2(iaxis) = a.wau2 / b.waous(iaxis);
    } else {
        b.usa1(iaxis) = a.usa1;
        b.usa2(iaxis) = a.usa2;
    }
    // Stores the annotation as it stands after the checks; nlabintk is stored only when the caller
    // gave one.
    b.wau1(iaxis) = a.wau1;
    b.wau2(iaxis) = a.wau2;
    b.waud(iaxis) = a.waud;
    b.walas(iaxis) = a.walas;
    axisblk7b.walab(iaxis) = a.walab;
    b.nawdig(iaxis) = a.nawdig;
    b.nasubint(iaxis) = a.nasubint;
    if (a.nlabintk) b.nlabintk(iaxis) = *a.nlabintk;
}

// Set-up of one axis from its stored values (mode 2), as the catalogue menu
// opens it.
void edit_axis(int iaxis, int mode) {
    // Modes 10 and above first open the axis' link menu, so the link type is set before the axis
    // set-up derives a user range from it.
    if (mode >= 10) {
        int t = 0;
        float s = 0.0f;
        s1axuswdtyp(t, s, iaxis, 2);
    }
    float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
    int nd = 0, ns = 0, nl = 0;
    std::string lab(35, ' ');
    s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, iaxis, 2);
}

// The catalogue menu: each axis by its label, its body at output level 2 only.
Menu catalogue_menu() {
    // Codes 1 to 15 open one axis, 100 goes through all of them and 99 exits; labels are padded to
    // 20 characters.
    Menu m{kSnaxis};
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text("AXIS SET UP").text(kRule43).text("axis label" + std::string(18, ' ') + "axis nb").text(kDash35);
    for (int i = 1; i <= kMaxAxis; ++i) m.item(i, pad(axisblk7b.walab(i).view(), 20) + " ", "", 35).code_field(2);
    m.text(kRule43).item(100, "Go through all axes", "", 35).item(99, "EXIT", "", 35);
    return m;
}

// The link between an axis' user range and its annotation, chosen from its
// list (0 to 2).
int ask_link(int link) {
    // Answers are limited to the three link types, 0 to 2.
    Menu m{kS1axuswdtyp, "your choice (0-2)", link};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 2;
    m.text("link between user units and annotations:");
    m.item(0, "annotation & user independent ", "", 35).item(1, "annotation = user ", "", 35);
    m.item(2, "annotation = user * scale ", "", 35);
    return m.ask();
}

}  // namespace

void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int mode) {
    set_axis(kS1axis1, AxisArgs{usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, &nlabintk}, iaxis, mode);
}

// Without nlabintk the numbered-tick interval is neither fetched, defaulted, edited nor stored.
// Link type 2 then falls back to storing the caller's user range.
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
            int& nawdig, int& nasubint, int iaxis, int mode) {
    set_axis(kS1axis, AxisArgs{usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nullptr}, iaxis, mode);
}

void snaxis(int mode) {
    if (defaults_mode(mode)) {
        submenuhead(kSnaxis);
        say("INITIALIZING AXES");
        // Link types are reset first because set_axis reads each axis' link type when storing its
        // user range. With type 0 the generic axis then stores user range 0 to 10 as given.
        for (int i = 1; i <= kMaxAxis; ++i) {
            int t = 0;
            float s = 1.0f;
            s1axuswdtyp(t, s, i, 1);
        }
        for (int i = 1; i <= kMaxAxis; ++i) {
            float u1 = 0.0f, u2 = 10.0f, w1 = 0.0f, w2 = 10.0f, wd = 5.0f, ws = 0.5f;
            int nd = 0, ns = 5, nl = 1;
            std::string lab = pad(kGeneric, 35);
            s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, i, 1);
        }
    }
    // Only even modes reach the catalogue menu, whose loop is bounded by kMaxPasses.
    if (!even(mode)) return;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int c = catalogue_menu().ask();
        if (c == 99) return;
        // Each chosen axis is edited from its stored values with the mode passed on, so modes 10
        // and above also edit its link.
        if (c >= 1 && c <= kMaxAxis) edit_axis(c, mode);
        if (c == 100)
            for (int i = 1; i <= kMaxAxis; ++i) edit_axis(i, mode);
    }
}

// Mode dispatch as in set_axis, except that a caller's type outside 0 to 2 is reported and reset
// to 0.
void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int mode) {
    if (!axis_ok(kS1axuswdtyp, iaxis)) return;
    if (stored_mode(mode) || mode == 10) {
        iuswdtyp = axisblk7a.iuswdtyp(iaxis);
        waous = axisblk7a.waous(iaxis);
    } else if (defaults_mode(mode)) {
        submenuhead(kS1axuswdtyp);
        say(il("INITIALIZING US-WD FOR AXIS NB", iaxis, 4));
        iuswdtyp = 0;
        waous = 1.0f;
    } else if (iuswdtyp < 0 || iuswdtyp > 2) {
        warning_box(kS1axuswdtyp,
                    {il("trying to set us/wd type =", iuswdtyp, 4), "UNKNOWN TYPE", il("==> RESET TYPE =", 0, 4)});
        iuswdtyp = 0;
    }
    // Replaces a zero scaling by 1 with a warning. It runs before each menu pass, so the menu
    // never shows 0, and again before storing.
    auto check_scaling = [&] {
        if (waous != 0.0f) return;
        waous = 1.0f;
        warning_box(kS1axuswdtyp, {tl("trying to set wd/us scaling =", fmt_g(0.0, 13, 6)),
                                   tl("==> RESET SCALING =", fmt_g(waous, 13, 6))});
    };
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            check_scaling();
            Menu m{kS1axuswdtyp};
            m.body_at_level2 = true;
            m.tail_at_level2 = true;
            m.unknown = Unknown::silent;
            m.text(il("SETTING UP AXIS #", iaxis, 4)).text(il("max nb of axis  =", kMaxAxis, 4)).text(kRule43);
            m.text(iuswdtyp == 1   ? "user space = annotation"
                   : iuswdtyp == 2 ? "user space = annotation / scaling"
                                   : "user space and annotations independent");
            m.item(10, "user space versus annotations ", fmt_i(iuswdtyp, 4), 35);
            m.item(20, "annotations/user scaling  ", fmt_g(waous, 13, 6), 35);
            m.text(kRule43).item(99, "EXIT", "", 35);
            const int c = m.ask();
            if (c == 99) break;
            if (c == 10) iuswdtyp = ask_link(iuswdtyp);
            if (c == 20) waous = ask_real("annotation/user scaling", waous);
        }
    }
    // A zero scaling would make the next store of a type-2 axis divide by 0.
    check_scaling();
    axisblk7a.iuswdtyp(iaxis) = iuswdtyp;
    axisblk7a.waous(iaxis) = waous;
}

// Sets only the label. The menu is built once, and its single value row edits walab across the
// bounded asks.
void s1axlabel(std::string& walab, int iaxis, int mode) {
    if (!axis_ok(kS1axlabel, iaxis)) return;
    if (stored_mode(mode) || mode == 10) {
        walab = pad(axisblk7b.walab(iaxis).view(), walab.size());
    } else if (defaults_mode(mode)) {
        submenuhead(kS1axlabel);
        say(il("INITIALIZING AXIS NB", iaxis, 4));
        walab = pad(kGeneric, walab.size());
    }
    if (even(mode)) {
        Menu m{kS1axlabel};
        m.unknown = Unknown::silent;
        m.text("Sizes:").text(il("max nb of axis    =", kMaxAxis, 4)).text(il("axis label length =", 30, 4));
        m.text(std::string(42, '-')).text(il("SETTING UP AXIS   #", iaxis, 4));
        m.value(26, "axis label ", walab, "axis label").width(35);
        m.text(kRule43).item(99, "EXIT", "", 35);
        for (int pass = 0; pass < kMaxPasses; ++pass)
            if (m.ask() == 99) break;
    }
    axisblk7b.walab(iaxis) = walab;
}

// Outputs are always written: an out-of-range axis reports an error and yields 0 to 10.
void g1axbd(float& usa1, float& usa2, int iaxis) {
    if (iaxis >= 1 && iaxis <= kMaxAxis) {
        usa1 = axisblk7a.usa1(iaxis);
        usa2 = axisblk7a.usa2(iaxis);
        return;
    }
    error_box(kG1axbd, {il("trying to get bounds of axis nb =", iaxis, 4), il("max axis nb =", kMaxAxis, 4),
                        "===> RETURNING [0, 10]"});
    usa1 = 0.0f;
    usa2 = 10.0f;
}

void svokaxis(int mode) {
    // Does nothing outside defaults modes; inside them it first resets the whole catalogue through
    // snaxis.
    if (!defaults_mode(mode)) return;
    snaxis(5);
    struct Row {
        const char* label;
        float u1, u2, w1, w2, wd;
        int nd, ns, nl;
    };
    // Some rows keep their user range in anglerad's constants while the annotation is written in
    // degrees. Link type 0 from snaxis keeps the two independent.
    const float pi = anglerad.pir;
    const Row rows[] = {
        {"Fault nb", 0.0f, 50.0f, 0.0f, 50.0f, 5.0f, 0, 5, 2},
        {"Stress tensor nb", 0.0f, 50.0f, 0.0f, 50.0f, 5.0f, 0, 5, 2},
        {"r0 = (s1-s2)/(s1-s3)", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 1, 5, 1},
        {"s0", 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 1, 0, 1},
        {"Angular Error", 0.0f, 180.0f, 0.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Rake", -180.0f, 180.0f, -180.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Strike mod[180]", 0.0f, pi, 0.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Strike", 0.0f, anglerad.pi2pr, 0.0f, 360.0f, 30.0f, 0, 3, 1},
        {"Dip", 0.0f, anglerad.pi2r, 0.0f, 90.0f, 30.0f, 0, 3, 1},
        {"Rake", -pi, pi, -180.0f, 180.0f, 30.0f, 0, 3, 1},
        {"X-Longitude (Deg)", -180.0f, 180.0f, -180.0f, 180.0f, 30.0f, 0, 3, 1},
        {"Y-Latitude (Deg)", -90.0f, 90.0f, -90.0f, 90.0f, 30.0f, 0, 3, 1},
        {"Z-Depth (km)", 0.0f, 700.0f, 0.0f, 700.0f, 50.0f, 0, 5, 2},
    };
    // Numbering starts at 3, so axes 1 and 2 keep snaxis' generic set-up; the 13 rows fill axes 3
    // to 15 exactly.
    int n = 3;
    for (const Row& r : rows) {
        float u1 = r.u1, u2 = r.u2, w1 = r.w1, w2 = r.w2, wd = r.wd, ws = 0.5f;
        int nd = r.nd, ns = r.ns, nl = r.nl;
        std::string lab = pad(r.label, 35);
        // Mode 4 passes 0 to s1axis1 and every other mode passes 1; every row gets annotation size
        // 0.5 cm.
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, n, mode == 4 ? 0 : 1);
        ++n;
    }
}

}  // namespace vok

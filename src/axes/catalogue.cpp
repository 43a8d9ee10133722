#include "axes/catalogue.hpp"

#include <string>
#include <string_view>

#include "axes/blocks.hpp"
#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"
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

bool axis_ok(const RoutineId& who, int iaxis) {
    if (iaxis >= 1 && iaxis <= kMaxAxis) return true;
    error_box(who, {il("trying to set axis nb =", iaxis, 4), il("max axis nb =", kMaxAxis, 4), "===> NO ACTION"});
    return false;
}

int ask_choice() {
    int c = 99, ier = 0;
    inintegdef(c, "your choice", 99, ier);
    return c;
}

// An axis as the set-up routines handle it; nlabintk is null for s1axis.
struct AxisArgs {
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

void axis_menu(const RoutineId& who, AxisArgs& a, int iaxis) {
    const int link = axisblk7a.iuswdtyp(iaxis);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        submenuhead(who);
        if (iocom.lwito(2)) {
            say("Sizes:");
            say(il("max nb of axis    =", kMaxAxis, 4));
            say(il("axis label length =", 30, 4));
            say(kDash43);
            say(il("SETTING UP AXIS #", iaxis, 4));
            say(kDash13);
            if (link == 1) {
                say("user space = annotation");
            } else {
                say("user space:");
                say(rl("initial value ....................1", a.usa1, 9, 3));
                say(rl("final   value ....................2", a.usa2, 9, 3));
                say(kDash13);
                say("annotation:");
            }
            say(rl("initial value ...................20", a.wau1, 9, 3));
            say(rl("final   value ...................21", a.wau2, 9, 3));
            say(rl("increment .......................22", a.waud, 9, 3));
            say(rl("size in cm ......................23", a.walas, 9, 3));
            say(il("nb of digits after dec. point ...24", a.nawdig, 4));
            say(il("nb of subtics intervals..........25", a.nasubint, 4));
            say(tl("axis label ......................26", a.walab));
            if (a.nlabintk) say(il("nb of tics intervals for label ..27", *a.nlabintk, 4));
            say(kDash43);
            say("EXIT.............................99");
            menutail();
        }
        int c = ask_choice(), ier = 0;
        if (c == 99) return;
        if (c == 1 && link != 1) inrealdef(a.usa1, "user initial value", a.usa1, ier);
        if (c == 2 && link != 1) inrealdef(a.usa2, "user final value", a.usa2, ier);
        if (c == 20) inrealdef(a.wau1, "annotation initial value", a.wau1, ier);
        if (c == 21) inrealdef(a.wau2, "annotation final value", a.wau2, ier);
        if (c == 22) inrealdef(a.waud, "annotation increment", a.waud, ier);
        if (c == 23) inrealdef(a.walas, "annotation size in cm", a.walas, ier);
        if (c == 24) inintegdef(a.nawdig, "nb of digits after dec. point", a.nawdig, ier);
        if (c == 25) inintegdef(a.nasubint, "nb of intervals between tics", a.nasubint, ier);
        if (c == 26) {
            std::string def = a.walab;
            inchardef(a.walab, "axis label", def, ier);
        }
        if (c == 27 && a.nlabintk) inintegdef(*a.nlabintk, "nb of tics intervals for label", *a.nlabintk, ier);
    }
}

bool increment_consistent(float wau1, float wau2, float waud) {
    return !(waud == 0.0f || (waud > 0.0f && wau1 > wau2) || (waud < 0.0f && wau1 < wau2));
}

void set_axis(const RoutineId& who, AxisArgs a, int iaxis, int mode) {
    if (!axis_ok(who, iaxis)) return;
    Axisblk7a& b = axisblk7a;
    if (mode == 2 || mode == 10 || mode == 3) {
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
    } else if (mode == 4 || mode == 5) {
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
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (even(mode)) axis_menu(who, a, iaxis);
        if (increment_consistent(a.wau1, a.wau2, a.waud)) break;
        warninghead(who);
        say("Inconsistent annotation increment:");
        say(rl("initial value      =", a.wau1, 9, 3));
        say(rl("final   value      =", a.wau2, 9, 3));
        say(rl("increment          =", a.waud, 9, 3));
        a.waud = a.waud == 0.0f ? (a.wau2 - a.wau1) * 0.5f : -a.waud;
        // Equal bounds with a zero increment: half of nothing is nothing, so
        // a silent set-up takes 1 rather than asking again for ever.
        if (a.waud == 0.0f && !even(mode)) a.waud = 1.0f;
        say(rl("=> RESET increment =", a.waud, 9, 3));
        warningtail00();
    }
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

}  // namespace

void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int mode) {
    set_axis(kS1axis1, AxisArgs{usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, &nlabintk}, iaxis, mode);
}

void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
            int& nawdig, int& nasubint, int iaxis, int mode) {
    set_axis(kS1axis, AxisArgs{usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nullptr}, iaxis, mode);
}

void snaxis(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kSnaxis);
        say("INITIALIZING AXES");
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
    if (!even(mode)) return;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        submenuhead(kSnaxis);
        if (iocom.lwito(2)) {
            say("AXIS SET UP");
            say(kDash43);
            say("axis label" + std::string(18, ' ') + "axis nb");
            say(kDash35);
            for (int i = 1; i <= kMaxAxis; ++i)
                say(pad(axisblk7b.walab(i).view(), 20) + " " + std::string(12, '.') + fmt_i(i, 2));
            say(kDash43);
            say("Go through all axes.............100");
            say("EXIT.............................99");
            menutail();
        }
        int c = ask_choice();
        if (c == 99) return;
        if (c >= 1 && c <= kMaxAxis) edit_axis(c, mode);
        if (c == 100)
            for (int i = 1; i <= kMaxAxis; ++i) edit_axis(i, mode);
    }
}

void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int mode) {
    if (!axis_ok(kS1axuswdtyp, iaxis)) return;
    if (mode == 2 || mode == 3 || mode == 10) {
        iuswdtyp = axisblk7a.iuswdtyp(iaxis);
        waous = axisblk7a.waous(iaxis);
    } else if (mode == 4 || mode == 5) {
        submenuhead(kS1axuswdtyp);
        say(il("INITIALIZING US-WD FOR AXIS NB", iaxis, 4));
        iuswdtyp = 0;
        waous = 1.0f;
    } else if (iuswdtyp < 0 || iuswdtyp > 2) {
        warning_box(kS1axuswdtyp,
                    {il("trying to set us/wd type =", iuswdtyp, 4), "UNKNOWN TYPE", il("==> RESET TYPE =", 0, 4)});
        iuswdtyp = 0;
    }
    auto check_scaling = [&] {
        if (waous != 0.0f) return;
        waous = 1.0f;
        warning_box(kS1axuswdtyp, {tl("trying to set wd/us scaling =", fmt_g(0.0, 13, 6)),
                                   tl("==> RESET SCALING =", fmt_g(waous, 13, 6))});
    };
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            check_scaling();
            submenuhead(kS1axuswdtyp);
            if (iocom.lwito(2)) {
                say(il("SETTING UP AXIS #", iaxis, 4));
                say(il("max nb of axis  =", kMaxAxis, 4));
                say(kDash43);
                if (iuswdtyp == 1)
                    say("user space = annotation");
                else if (iuswdtyp == 2)
                    say("user space = annotation / scaling");
                else
                    say("user space and annotations independent");
                say(il("user space versus annotations ...10", iuswdtyp, 4));
                say(tl("annotations/user scaling  .......20", fmt_g(waous, 13, 6)));
                say(kDash43);
                say("EXIT.............................99");
                menutail();
            }
            int c = ask_choice(), ier = 0;
            if (c == 99) break;
            if (c == 10) {
                say("link between user units and annotations:");
                say("annotation & user independent ....0");
                say("annotation = user ................1");
                say("annotation = user * scale ........2");
                inintegvindef(iuswdtyp, "your choice (0-2)", iuswdtyp, 0, 2, ier);
            }
            if (c == 20) inrealdef(waous, "annotation/user scaling", waous, ier);
        }
    }
    // A zero scaling would make the next store of a type-2 axis divide by 0.
    check_scaling();
    axisblk7a.iuswdtyp(iaxis) = iuswdtyp;
    axisblk7a.waous(iaxis) = waous;
}

void s1axlabel(std::string& walab, int iaxis, int mode) {
    if (!axis_ok(kS1axlabel, iaxis)) return;
    if (mode == 2 || mode == 3 || mode == 10) {
        walab = pad(axisblk7b.walab(iaxis).view(), walab.size());
    } else if (mode == 4 || mode == 5) {
        submenuhead(kS1axlabel);
        say(il("INITIALIZING AXIS NB", iaxis, 4));
        walab = pad(kGeneric, walab.size());
    }
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            submenuhead(kS1axlabel);
            say("Sizes:");
            say(il("max nb of axis    =", kMaxAxis, 4));
            say(il("axis label length =", 30, 4));
            say(std::string(42, '-'));
            say(il("SETTING UP AXIS   #", iaxis, 4));
            say(tl("axis label ......................26", walab));
            say(kDash43);
            say("EXIT.............................99");
            menutail();
            int c = ask_choice();
            if (c == 99) break;
            if (c == 26) {
                int ier = 0;
                std::string def = walab;
                inchardef(walab, "axis label", def, ier);
            }
        }
    }
    axisblk7b.walab(iaxis) = walab;
}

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
    if (mode != 4 && mode != 5) return;
    snaxis(5);
    struct Row {
        const char* label;
        float u1, u2, w1, w2, wd;
        int nd, ns, nl;
    };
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
    int n = 3;
    for (const Row& r : rows) {
        float u1 = r.u1, u2 = r.u2, w1 = r.w1, w2 = r.w2, wd = r.wd, ws = 0.5f;
        int nd = r.nd, ns = r.ns, nl = r.nl;
        std::string lab = pad(r.label, 35);
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, n, mode == 4 ? 0 : 1);
        ++n;
    }
}

}  // namespace vok

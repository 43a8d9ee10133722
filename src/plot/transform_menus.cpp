// The set-up menus of a subplot's user units (called by sus2cm1 and sus2cm3
// in their even modes).
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

// Identities of the two menus, handed to submenuhead before anything else is printed.
constexpr RoutineId kMus2cm1{"mus2cm1    ", " 1.0", "12-12-2026"};
constexpr RoutineId kMus2cm3{"mus2cm3    ", " 1.0", "12-12-2026"};

// Rules of 42 characters, the width the banner lines of both menus are padded to.
const char* const kEq42 = "==========================================";
const char* const kDash42 = "------------------------------------------";

// Every number in the menus is shown with three decimals in a field of width w, so the values of
// one column line up.
std::string f(float x, int w) {
    return fmt_f(static_cast<double>(x), w, 3);
}

// A banner shared by both menus; current_lines opens the panel of current values in the same
// frame.
void head_lines() {
    say(kEq42);
    say("          CONVERSION SET UP               ");
    say(kEq42);
}

void current_lines() {
    say(kEq42);
    say("            Current set up:");
    say(kEq42);
}

}  // namespace

// The diagram is printed only at output level 2, but the question is asked at every level; the
// default answer, no, returns with all six arguments unchanged.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
    submenuhead(kMus2cm1);
    if (iocom.lwito(2)) {
        head_lines();
        say("|  cm  |                   |user units|");
        say("|  on  | <---------------- |   used   |");
        say("| plot |                   | in calls |");
        say("");
        say(" |xcm|                         |xu|");
        say(" |   | <---------------------- |  |");
        say(" |ycm|                         |yu|");
        say("");
        say(" |xcm|     |xx   xy|   |xu|   |xcm0|");
        say(" |   |  =  |       | * |  | + |    |");
        say(" |ycm|     |yx   yy|   |yu|   |ycm0|");
        current_lines();
        say("|xcm|   |" + f(xx, 7) + " " + f(xy, 7) + "|   |xu|   |" + f(xcm0, 7) + "|");
        // The blank widths follow the value lines: two entries of width 7 and one space give the
        // 15 columns of the matrix, and 7 those of the offset column.
        say("|   | = |" + std::string(15, ' ') + "| * |  | + |" + std::string(7, ' ') + "|");
        say("|ycm|   |" + f(yx, 7) + " " + f(yy, 7) + "|   |yu|   |" + f(ycm0, 7) + "|");
        say(kEq42);
    }
    if (!ask_yes("Do you want to alter this", false)) return;
    // Each value is asked with its current one as default and replaced at once; nothing is checked
    // here, so a singular matrix reaches the caller as typed.
    xcm0 = ask_real("xcm0", xcm0);
    ycm0 = ask_real("ycm0", ycm0);
    xx = ask_real("xx", xx);
    xy = ask_real("xy", xy);
    yx = ask_real("yx", yx);
    yy = ask_real("yy", yy);
}

// Follows the pattern of mus2cm1, with two panels: the user rectangle, and the box in cm that it
// is mapped into.
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin, float& yumax,
             int& isoxy) {
    submenuhead(kMus2cm3);
    if (iocom.lwito(2)) {
        head_lines();
        say("|  cm  |                     |user units|");
        say("|  on  | <------------------ |   used   |");
        say("| plot |                     | in calls |");
        say("");
        say(" |xcm|                           |xu|");
        say(" |   | <------------------------ |  |");
        say(" |ycm|                           |yu|");
        current_lines();
        say(kDash42);
        say("     1 - USER UNITS IN USER SPACE         ");
        say(kDash42);
        say("   _|_________________|_  yumax = " + f(yumax, 9));
        say("    |                 |");
        say("    |                 |");
        say("   _|_________________|_  yumin = " + f(yumin, 9));
        say("    |                 |");
        say("  xumin             xumax");
        // Two spaces, then each limit in 9 columns with 9 blanks between, so the numbers start
        // under the labels xumin and xumax above.
        say("  " + f(xumin, 9) + std::string(9, ' ') + f(xumax, 9));
        say("");
        say(" user limits:          xu,yu in user units");
        say(" xumin = " + f(xumin, 9) + " yumin = " + f(yumin, 9));
        say(" xumax = " + f(xumax, 9) + " yumax = " + f(yumax, 9));
        say(kDash42);
        say("     2 - CM UNITS ON PLOT                 ");
        say(kDash42);
        say("   _|_________________|_  ");
        say("    |                 |  |");
        say("    |                 |  | ylcm = " + f(ylcm, 9));
        say("   _|_________________|_ | _ ycm0 = " + f(ycm0, 9));
        say("    |                 |");
        say("    <---- xlcm -------> ");
        say("    |   " + f(xlcm, 9) + "  xcm0 = " + f(xcm0, 9));
        say("");
        say(" paper limits:               xcm,ycm in cm");
        say(" xlcm  = " + f(xlcm, 9) + " ylcm  = " + f(ylcm, 9));
        say(" xcm0  = " + f(xcm0, 9) + " ycm0  = " + f(ycm0, 9));
        say(kDash42);
        // Any isoxy other than 1 gives independent scales, so a value outside 0..1 only draws a
        // warning (which calls it ixy) and is treated as 0.
        if (isoxy == 1) {
            say("X & Y scale imposed equal");
        } else if (isoxy == 0) {
            say("X & Y scale will adjust xlcm & ylcm");
        } else {
            say("WARNING: ixy =  " + fmt_i(isoxy, 8) + "  neither 0 nor 1");
            say("      will have same effect as ixy = 0");
        }
        say(kDash42);
    }
    if (!ask_yes("Do you want to alter this", false)) return;
    // Asked in the order shown, user limits before the box; isoxy is asked with bounds 0 and 1 and
    // its current value as default.
    xumin = ask_real("xumin", xumin);
    xumax = ask_real("xumax", xumax);
    yumin = ask_real("yumin", yumin);
    yumax = ask_real("yumax", yumax);
    xcm0 = ask_real("xcm0", xcm0);
    ycm0 = ask_real("ycm0", ycm0);
    xlcm = ask_real("xlcm", xlcm);
    ylcm = ask_real("ylcm", ylcm);
    isoxy = ask_int("Whether X scale = Y scale", isoxy, 0, 1);
}

}  // namespace vok

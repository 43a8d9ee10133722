#include "console/check.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/errstop.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

constexpr RoutineId kCinvin{"cinvin     ", "1.0 ", "12-12-2026"};
constexpr RoutineId kCinmax{"cinmax     ", "1.0 ", "12-12-2026"};
constexpr RoutineId kCrevin{"crevin     ", "1.0 ", "12-12-2026"};
constexpr RoutineId kLocate2dbox{"locate2dbox", "1.0 ", "12-12-2026"};

// "name =" with the name trimmed.
std::string label(std::string_view varname) {
    return std::string(textlen_view(varname)) + " =";
}

// The end of the integer check boxes: where the call came from, then the stop
// question with quitting advised.
void integer_check_tail(std::string_view routine) {
    say(Ln().a("Problem originated in :"));
    say(Ln().a("subroutine:").a(textlen_view(routine)));
    errortail01(1);
}

// One warning box of locate2dbox for a coordinate that is not a number.
void location_warning(char axis, float v, float lo, float hi, int code) {
    const std::string a(1, axis);
    const std::string low(axis == 'X' ? "Xmin =" : "Ymin =");
    const std::string high(axis == 'X' ? "Xmax =" : "Ymax =");
    warning_box(kLocate2dbox,
                {a + " RANGE TEST FAILED FOR:", Ln().j(a + "    =").g(v, 12, 5).s, Ln().j(low).g(lo, 12, 5).s,
                 Ln().j(high).g(hi, 12, 5).s, Ln().j("=> SET LOCATION =").i(code, 3).s});
}

}  // namespace

void cinvin(int ival, int imin, int imax, std::string_view routine, std::string_view varname, int& ier) {
    ier = 0;
    if (imin <= ival && ival <= imax) return;
    ier = 1;
    errorhead(kCinvin);
    say(Ln().a(label(varname)).i(ival));
    say(Ln().a("outside [").i(imin).a(",").i(imax).a("]"));
    integer_check_tail(routine);
}

void cinmax(int ival, int imax, std::string_view routine, std::string_view varname, int& ier) {
    ier = 0;
    if (ival <= imax) return;
    ier = 1;
    errorhead(kCinmax);
    say(Ln().a(label(varname)).i(ival).a("> max =").i(imax));
    integer_check_tail(routine);
}

void crevin2(std::string_view varname, float& val, float vmin, float vmax, std::string_view routine, int gravity,
             int& ier) {
    ier = 0;
    // Written so that a value that is not a number fails: it is reported and
    // reset to the lower bound like a value below it.
    if (val >= vmin && val <= vmax) return;
    ier = 1;
    if (gravity == 0)
        warninghead(kCrevin);
    else
        errorhead(kCrevin);
    say(Ln().a("Problem in subroutine:").a(textlen_view(routine)));
    say(Ln().a(label(varname)).f(val).a("outside [").f(vmin).a(",").f(vmax).a("]"));
    if (gravity != 4) {
        val = (val < vmin || std::isnan(val)) ? vmin : vmax;
        say(Ln().a("==> RESET " + label(varname)).f(val));
    }
    switch (gravity) {
        case 0:
            warningtail00();
            break;
        case 1:
            errortail00();
            break;
        case 2:
            errorstop(0);
            errortail00();
            break;
        case 3:
            errorstop(1);
            errortail00();
            break;
        case 4:
            errorstop(2);
            break;
        default:
            say(Ln().a("unknown  gravity =").i(gravity));
            say(Ln().a("==> RESET gravity =").i(3));
            errorstop(1);
            errortail00();
            break;
    }
}

void locate2dbox(int* iloc, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y, int n) {
    // Codes by row (upper, middle, lower) and column (left, middle, right).
    static constexpr int kCode[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
    PauseOnce once;  // a box per failed point, one pause
    for (int i = 0; i < n; ++i) {
        int row = 0;
        if (y[i] > ymax)
            row = 0;
        else if (y[i] >= ymin)
            row = 1;
        else if (y[i] < ymin)
            row = 2;
        else {
            iloc[i] = -2;
            location_warning('Y', y[i], ymin, ymax, -2);
            continue;
        }
        int col = 0;
        if (x[i] < xmin)
            col = 0;
        else if (x[i] <= xmax)
            col = 1;
        else if (x[i] > xmax)
            col = 2;
        else {
            iloc[i] = -1;
            location_warning('X', x[i], xmin, xmax, -1);
            continue;
        }
        iloc[i] = kCode[row][col];
    }
}

}  // namespace vok

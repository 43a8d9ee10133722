/*
 * Sets up and draws box 1 of the axis catalogue, kept in axisblk7a and axisblk7b. s1bx2d and
 * s1bx2ax reject any box but 1. By mode they then fetch the stored box, take its defaults or keep
 * the caller's values, open a menu in even modes and store what they hold, so every accepted call
 * writes the box. d1bx2d only reads the blocks: it substitutes defaults for a box still at zero
 * and hands both axes' user ranges and annotations to usbax6.
 */
#include "axes/box.hpp"

#include <string>

#include "axes/blocks.hpp"
#include "axes/catalogue.hpp"
#include "axes/framed.hpp"
#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"

namespace vok {

using namespace axes_detail;

namespace {

// Routine names shown by the error boxes and by submenuhead, so each message and menu head names
// the routine that raised it.
constexpr RoutineId kS1bx2d{"s1bx2d     ", " 1.0", "18-06-2003"};
constexpr RoutineId kS1bx2ax{"s1bx2ax    ", " 3.0", "15-09-2007"};
constexpr RoutineId kD1bx2d{"d1bx2d     ", " 2.0", "15-09-2007"};

// Only box 1 exists, since kMaxBox is 1. Any other number is reported with the maximum, and the
// caller returns without touching its arguments or the blocks.
bool box_ok(const RoutineId& who, int ibox) {
    if (ibox == 1) return true;
    error_box(who, {il("trying to set box nb =", ibox, 4), il("max box nb =", kMaxBox, 4), "===> NO ACTION"});
    return false;
}

// Repairs the caller's axis number through the reference: outside 1..15 it is reported and
// replaced, e.g. an X axis of 16 becomes 1 and a Y axis of 0 becomes 2.
void check_axis(const RoutineId& who, int& iaxis, int reset) {
    if (iaxis >= 1 && iaxis <= kMaxAxis) return;
    error_box(who, {il("trying to set axis nb =", iaxis, 4), il("max axis nb =", kMaxAxis, 4),
                    il("===> RESET axis nb =", reset, 4)});
    iaxis = reset;
}

// A box menu: the box number and its two axes, each by its label, number
// (10, 20: chosen from the catalogue) and settings (11, 21).
Menu box_menu(const RoutineId& who, int ibox, int ix, int iy) {
    Menu m{who};
    m.unknown = Unknown::silent;
    m.text(il("SETTING BOX #", ibox, 4)).text(kRule43);
    // valid guards the label lookup, because axis numbers fetched from the stored box are not
    // range-checked on that path; an out-of-range number shows an empty label.
    m.text(tl("X axis label:", axisblk7b.walab.valid(ix) ? axisblk7b.walab(ix).view() : ""));
    m.item(10, "X axis nb", fmt_i(ix, 4), 35).item(11, "X axis params ", "", 35);
    m.text(kDash35);
    m.text(tl("Y axis label:", axisblk7b.walab.valid(iy) ? axisblk7b.walab(iy).view() : ""));
    m.item(20, "Y axis nb", fmt_i(iy, 4), 35).item(21, "Y axis params ", "", 35);
    return m;
}

// An axis number chosen from the catalogue's labels.
int ask_axis_nb(const RoutineId& who, int iaxis, std::string_view prompt) {
    Menu m{who, std::string(prompt), iaxis};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 1;
    m.hi = kMaxAxis;
    m.text(kRule43).text("Available axes:").text("label: nb").text(kRule43);
    // Codes 1 to 15 are the axis numbers themselves, each row showing that axis' label; lo and hi
    // limit the answer to that range.
    for (int i = 1; i <= kMaxAxis; ++i) m.item(i, std::string(axisblk7b.walab(i).view()) + " ").no_dots().code_field(4);
    m.text(kRule43);
    return m.ask();
}

// A border type chosen from its list (1 to 5).
int ask_border(const RoutineId& who, int type, std::string_view prompt) {
    Menu m{who, std::string(prompt), type};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 1;
    // Answers are limited to the five listed types; type 0, the plain line, is not offered here.
    m.hi = 5;
    m.text(kRule43).text("Border types:");
    m.item(1, "line+tics+ticmarks+axelabel", "", 35).item(2, "line+tics+ticmarks", "", 35);
    m.item(3, "line+tics", "", 35).item(4, "line", "", 35).item(5, "nothing", "", 35);
    m.text(kRule43);
    return m.ask();
}

// The one-axis set-up of a box axis on work variables (it fetches first).
void edit_axis(int iaxis, bool full) {
    float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
    int nd = 0, ns = 0, nl = 0;
    // set_axis stores any change in the catalogue itself, so these work variables are dropped on
    // return. full picks s1axis1, which also handles the numbered-tick interval.
    std::string lab(35, ' ');
    if (full)
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, iaxis, 2);
    else
        s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, iaxis, 2);
}

}  // namespace

void s1bx2d(int& ixaxis, int& iyaxis, int& ibleft, int& ibright, int& ibbottom, int& ibtop, int& iclip, int& imark,
            std::string& label, int ibox, int mode) {
    if (!box_ok(kS1bx2d, ibox)) return;
    Axisblk7a& b = axisblk7a;
    // Stored modes and 10 fetch the box. Defaults modes load axes 1 and 2 with type 1 on all
    // borders. Any other mode keeps the caller's values and checks only the axis numbers.
    if (stored_mode(mode) || mode == 10) {
        ixaxis = b.ixaxbox(1);
        iyaxis = b.iyaxbox(1);
        ibleft = b.ibborder(1, 1, 1);
        ibright = b.ibborder(2, 1, 1);
        ibbottom = b.ibborder(1, 2, 1);
        ibtop = b.ibborder(2, 2, 1);
        iclip = b.iclipbox(1);
        imark = b.imarkbox(1);
        // Padded to the caller's string length, so the caller's buffer keeps its size.
        label = pad(axisblk7b.wblab(1).view(), label.size());
    } else if (defaults_mode(mode)) {
        submenuhead(kS1bx2d);
        say(il("INITIALIZING BOX NB", ibox, 4));
        ixaxis = 1;
        iyaxis = 2;
        ibleft = ibright = ibbottom = ibtop = 1;
        iclip = 0;
        imark = 0;
        label = pad("Generic box", label.size());
    } else {
        check_axis(kS1bx2d, ixaxis, 1);
        check_axis(kS1bx2d, iyaxis, 2);
    }
    if (even(mode)) {
        // The loop is bounded by kMaxPasses, so it ends even if EXIT is never chosen. The menu is
        // rebuilt each pass so that it shows values changed on the pass before.
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            Menu m = box_menu(kS1bx2d, ibox, ixaxis, iyaxis);
            m.text(kRule43).text("Border types:");
            m.item(30, "left ", fmt_i(ibleft, 4), 35).item(31, "right ", fmt_i(ibright, 4), 35);
            m.item(32, "bottom ", fmt_i(ibbottom, 4), 35).item(33, "top ", fmt_i(ibtop, 4), 35);
            m.text(kRule43);
            m.value(40, "Clipping ", iclip, 4, "clipping (0/1)", 0, 1).width(35);
            m.value(50, "X=0 & Y=0 mark line ", imark, 4, "X=0 & Y=0 mark line (0/1)", 0, 1).width(35);
            m.text(kRule43).item(99, "EXIT", "", 35);
            const int c = m.ask();
            if (c == 99) break;
            switch (c) {
                case 10:
                    ixaxis = ask_axis_nb(kS1bx2d, ixaxis, "X axis nb");
                    break;
                case 20:
                    iyaxis = ask_axis_nb(kS1bx2d, iyaxis, "Y axis nb");
                    break;
                case 11:
                    edit_axis(ixaxis, false);
                    break;
                case 21:
                    edit_axis(iyaxis, false);
                    break;
                case 30:
                    ibleft = ask_border(kS1bx2d, ibleft, "left border type");
                    break;
                case 31:
                    ibright = ask_border(kS1bx2d, ibright, "right border type");
                    break;
                case 32:
                    ibbottom = ask_border(kS1bx2d, ibbottom, "bottom border type");
                    break;
                case 33:
                    ibtop = ask_border(kS1bx2d, ibtop, "top border type");
                    break;
                default:  // 40 and 50 are asked by their rows
                    break;
            }
        }
    }
    // Stored in every mode once box 1 is accepted, so defaults and caller values become the box
    // even when no menu opens.
    b.ixaxbox(1) = ixaxis;
    b.iyaxbox(1) = iyaxis;
    b.ibborder(1, 1, 1) = ibleft;
    b.ibborder(2, 1, 1) = ibright;
    b.ibborder(1, 2, 1) = ibbottom;
    b.ibborder(2, 2, 1) = ibtop;
    b.iclipbox(1) = iclip;
    b.imarkbox(1) = imark;
    axisblk7b.wblab(1) = label;
}

void s1bx2ax(int& ixaxis, int& iyaxis, int ibox, int mode) {
    if (!box_ok(kS1bx2ax, ibox)) return;
    // Checked before the mode dispatch. In stored modes and 10 the repaired numbers are then
    // overwritten by the fetch; in other modes they stand.
    check_axis(kS1bx2ax, ixaxis, 1);
    check_axis(kS1bx2ax, iyaxis, 2);
    Axisblk7a& b = axisblk7a;
    if (stored_mode(mode) || mode == 10) {
        ixaxis = b.ixaxbox(1);
        iyaxis = b.iyaxbox(1);
    } else if (defaults_mode(mode)) {
        submenuhead(kS1bx2ax);
        say(il("INITIALIZING BOX NB", ibox, 4));
        ixaxis = 1;
        iyaxis = 2;
    }
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            Menu m = box_menu(kS1bx2ax, ibox, ixaxis, iyaxis);
            m.text(kRule43).item(99, "EXIT", "", 35);
            const int c = m.ask();
            if (c == 99) break;
            if (c == 10) ixaxis = ask_axis_nb(kS1bx2ax, ixaxis, "X axis nb");
            if (c == 20) iyaxis = ask_axis_nb(kS1bx2ax, iyaxis, "Y axis nb");
            if (c == 11) edit_axis(ixaxis, true);
            if (c == 21) edit_axis(iyaxis, true);
        }
    }
    // Only the two axis numbers are written; the box's borders, flags and label keep their stored
    // values.
    b.ixaxbox(1) = ixaxis;
    b.iyaxbox(1) = iyaxis;
}

void d1bx2d(int ibox, bool title_right) {
    if (!box_ok(kD1bx2d, ibox)) return;
    const Axisblk7a& b = axisblk7a;
    int ix = b.ixaxbox(1), iy = b.iyaxbox(1);
    int bl = b.ibborder(1, 1, 1), br = b.ibborder(2, 1, 1), bb = b.ibborder(1, 2, 1), bt = b.ibborder(2, 2, 1);
    // After axes_reset every box field is 0. A box never set up therefore draws axes 1 and 2 with
    // type 1 on all four sides, and its mark flag stays 0.
    if (ix == 0 && iy == 0) {  // never set up: its defaults
        ix = 1;
        iy = 2;
        bl = br = bb = bt = 1;
    }
    // A box with only one axis set, e.g. ix 3 and iy 0, or with a stored number above 15, is
    // reported and nothing is drawn.
    if (ix < 1 || ix > kMaxAxis || iy < 1 || iy > kMaxAxis) {
        error_box(kD1bx2d, {il("X axis nb =", ix, 4), il("Y axis nb =", iy, 4), il("max axis nb =", kMaxAxis, 4),
                            "===> NO ACTION"});
        return;
    }
    auto annot = [&](int i) {
        return AxisAnnot{b.wau1(i),   b.wau2(i),  b.waud(i),     axisblk7b.walab(i).view(),
                         b.nawdig(i), b.walas(i), b.nasubint(i), b.nlabintk(i)};
    };
    // The X and Y user ranges give the frame. The borders go in the order top, bottom, left,
    // right, unlike the order in which they are read above.
    usbax6(b.usa1(ix), b.usa2(ix), b.usa1(iy), b.usa2(iy), annot(ix), annot(iy), b.imarkbox(1), bt, bb, bl, br,
           title_right);
}

}  // namespace vok

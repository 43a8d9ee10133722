#include "axes/box.hpp"

#include <string>

#include "axes/blocks.hpp"
#include "axes/catalogue.hpp"
#include "axes/framed.hpp"
#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"

namespace vok {

using namespace axes_detail;

namespace {

constexpr RoutineId kS1bx2d{"s1bx2d     ", " 1.0", "18-06-2003"};
constexpr RoutineId kS1bx2ax{"s1bx2ax    ", " 3.0", "15-09-2007"};
constexpr RoutineId kD1bx2d{"d1bx2d     ", " 2.0", "15-09-2007"};

bool box_ok(const RoutineId& who, int ibox) {
    if (ibox == 1) return true;
    error_box(who, {il("trying to set box nb =", ibox, 4), il("max box nb =", kMaxBox, 4), "===> NO ACTION"});
    return false;
}

void check_axis(const RoutineId& who, int& iaxis, int reset) {
    if (iaxis >= 1 && iaxis <= kMaxAxis) return;
    errorhead(who);
    say(il("trying to set axis nb =", iaxis, 4));
    say(il("max axis nb =", kMaxAxis, 4));
    iaxis = reset;
    say(il("===> RESET axis nb =", iaxis, 4));
    errortail00();
}

int ask_choice() {
    int c = 99, ier = 0;
    inintegdef(c, "your choice", 99, ier);
    return c;
}

// Lines 1 to 9 of the box menus.
void axes_lines(int ibox, int ix, int iy) {
    say(il("SETTING BOX #", ibox, 4));
    say(kDash43);
    say(tl("X axis label:", axisblk7b.walab.valid(ix) ? axisblk7b.walab(ix).view() : ""));
    say(il("X axis nb........................10", ix, 4));
    say("X axis params ...................11");
    say(kDash35);
    say(tl("Y axis label:", axisblk7b.walab.valid(iy) ? axisblk7b.walab(iy).view() : ""));
    say(il("Y axis nb........................20", iy, 4));
    say("Y axis params ...................21");
}

void ask_axis_nb(int& iaxis, const char* prompt) {
    say(kDash43);
    say("Available axes:");
    say("label: nb");
    say(kDash43);
    for (int i = 1; i <= kMaxAxis; ++i) say(il(axisblk7b.walab(i).view(), i, 4));
    say(kDash43);
    int ier = 0;
    inintegvindef(iaxis, prompt, iaxis, 1, kMaxAxis, ier);
}

// The one-axis set-up of a box axis on work variables (it fetches first).
void edit_axis(int iaxis, bool full) {
    float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
    int nd = 0, ns = 0, nl = 0;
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
    if (mode == 2 || mode == 3 || mode == 10) {
        ixaxis = b.ixaxbox(1);
        iyaxis = b.iyaxbox(1);
        ibleft = b.ibborder(1, 1, 1);
        ibright = b.ibborder(2, 1, 1);
        ibbottom = b.ibborder(1, 2, 1);
        ibtop = b.ibborder(2, 2, 1);
        iclip = b.iclipbox(1);
        imark = b.imarkbox(1);
        label = pad(axisblk7b.wblab(1).view(), label.size());
    } else if (mode == 4 || mode == 5) {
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
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            submenuhead(kS1bx2d);
            axes_lines(ibox, ixaxis, iyaxis);
            say(kDash43);
            say("Border types:");
            say(il("left ............................30", ibleft, 4));
            say(il("right ...........................31", ibright, 4));
            say(il("bottom ..........................32", ibbottom, 4));
            say(il("top .............................33", ibtop, 4));
            say(kDash43);
            say(il("Clipping ........................40", iclip, 4));
            say(il("X=0 & Y=0 mark line .............50", imark, 4));
            say(kDash43);
            say("EXIT.............................99");
            menutail();
            int c = ask_choice(), ier = 0;
            if (c == 99) break;
            if (c == 10) ask_axis_nb(ixaxis, "X axis nb");
            if (c == 20) ask_axis_nb(iyaxis, "Y axis nb");
            if (c == 11) edit_axis(ixaxis, false);
            if (c == 21) edit_axis(iyaxis, false);
            if (c >= 30 && c <= 33) {
                say(kDash43);
                say("Border types:");
                say("line+tics+ticmarks+axelabel.......1");
                say("line+tics+ticmarks................2");
                say("line+tics.........................3");
                say("line..............................4");
                say("nothing...........................5");
                say(kDash43);
            }
            if (c == 30) inintegvindef(ibleft, "left border type", ibleft, 1, 5, ier);
            if (c == 31) inintegvindef(ibright, "right border type", ibright, 1, 5, ier);
            if (c == 32) inintegvindef(ibbottom, "bottom border type", ibbottom, 1, 5, ier);
            if (c == 33) inintegvindef(ibtop, "top border type", ibtop, 1, 5, ier);
            if (c == 40) inintegvindef(iclip, "clipping (0/1)", iclip, 0, 1, ier);
            if (c == 50) inintegvindef(imark, "X=0 & Y=0 mark line (0/1)", imark, 0, 1, ier);
        }
    }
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
    check_axis(kS1bx2ax, ixaxis, 1);
    check_axis(kS1bx2ax, iyaxis, 2);
    Axisblk7a& b = axisblk7a;
    if (mode == 2 || mode == 3 || mode == 10) {
        ixaxis = b.ixaxbox(1);
        iyaxis = b.iyaxbox(1);
    } else if (mode == 4 || mode == 5) {
        submenuhead(kS1bx2ax);
        say(il("INITIALIZING BOX NB", ibox, 4));
        ixaxis = 1;
        iyaxis = 2;
    }
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            submenuhead(kS1bx2ax);
            axes_lines(ibox, ixaxis, iyaxis);
            say(kDash43);
            say("EXIT.............................99");
            menutail();
            int c = ask_choice();
            if (c == 99) break;
            if (c == 10) ask_axis_nb(ixaxis, "X axis nb");
            if (c == 20) ask_axis_nb(iyaxis, "Y axis nb");
            if (c == 11) edit_axis(ixaxis, true);
            if (c == 21) edit_axis(iyaxis, true);
        }
    }
    b.ixaxbox(1) = ixaxis;
    b.iyaxbox(1) = iyaxis;
}

void d1bx2d(int ibox) {
    if (!box_ok(kD1bx2d, ibox)) return;
    const Axisblk7a& b = axisblk7a;
    int ix = b.ixaxbox(1), iy = b.iyaxbox(1);
    int bl = b.ibborder(1, 1, 1), br = b.ibborder(2, 1, 1), bb = b.ibborder(1, 2, 1), bt = b.ibborder(2, 2, 1);
    if (ix == 0 && iy == 0) {  // never set up: its defaults
        ix = 1;
        iy = 2;
        bl = br = bb = bt = 1;
    }
    if (ix < 1 || ix > kMaxAxis || iy < 1 || iy > kMaxAxis) {
        error_box(kD1bx2d, {il("X axis nb =", ix, 4), il("Y axis nb =", iy, 4), il("max axis nb =", kMaxAxis, 4),
                            "===> NO ACTION"});
        return;
    }
    auto annot = [&](int i) {
        return AxisAnnot{b.wau1(i),   b.wau2(i),  b.waud(i),     axisblk7b.walab(i).view(),
                         b.nawdig(i), b.walas(i), b.nasubint(i), b.nlabintk(i)};
    };
    usbax6(b.usa1(ix), b.usa2(ix), b.usa1(iy), b.usa2(iy), annot(ix), annot(iy), b.imarkbox(1), bt, bb, bl, br);
}

}  // namespace vok

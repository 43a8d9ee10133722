// The regime frame: its annotation settings and its drawing.
#include <string>

#include "axes/catalogue.hpp"
#include "axes/framed.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "tensordisplay/blocks.hpp"
#include "tensordisplay/regime.hpp"

namespace vok {
namespace {

constexpr RoutineId kSrepyregime{"srepyregime", " 1.0", "12-12-2026"};
constexpr int kMaxPasses = 100000;  // menu passes of one call

// One axis dialog on the caller's values; the user range shown is a copy.
void axis_dialog(const char* title, float& wmin, float& wmax, float& winc, std::string& lab, int& dig, float& siz,
                 int& sub) {
    const std::string d26(26, '-');
    say(d26);
    say(title);
    say(d26);
    float u1 = wmin, u2 = wmax;
    m1baxis(u1, u2, wmin, wmax, winc, siz, lab, dig, sub);
}

}  // namespace

void srepyregime(float& yfr0min, float& yfr0max, float& yfr0inc, std::string& yfr0lab, int& yfr0dig, float& yfr0siz,
                 int& yfr0sub, float& yfgamin, float& yfgamax, float& yfgainc, std::string& yfgalab, int& yfgadig,
                 float& yfgasiz, int& yfgasub, int mode) {
    Yregframw& b = yregframw;
    if (mode == 2 || mode == 3 || mode == 4 || mode == 5) {
        if (mode >= 4) {
            submenuhead(kSrepyregime);
            say("INITIALIZING TECTONIC REGIMER FRAME PARAMETERS");
            b = Yregframw{};
        }
        yfr0min = b.yfr0min, yfr0max = b.yfr0max, yfr0inc = b.yfr0inc, yfr0siz = b.yfr0siz;
        yfr0dig = b.yfr0dig, yfr0sub = b.yfr0sub, yfr0lab = b.yfr0lab.str();
        yfgamin = b.yfgamin, yfgamax = b.yfgamax, yfgainc = b.yfgainc, yfgasiz = b.yfgasiz;
        yfgadig = b.yfgadig, yfgasub = b.yfgasub, yfgalab = b.yfgalab.str();
    }
    if (mode % 2 == 0) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            Menu m{kSrepyregime, "your choice", 99};
            m.unknown = Unknown::pass;
            m.text("r0 - Gamma BOX AXIS SET UP").text(kRule43);
            m.item(100, "Horizontal  r0 axis ", "", 30).item(200, "Vertical Gamma axis ", "", 30);
            m.text(kRule43).item(99, "EXIT ", "", 30);
            const int c = m.ask();
            if (c == 99) break;
            if (c == 100)
                axis_dialog(" X = r0 AXIS PARAMETERS", yfr0min, yfr0max, yfr0inc, yfr0lab, yfr0dig, yfr0siz, yfr0sub);
            if (c == 200)
                axis_dialog(" Y = gamma AXIS PARAMETERS", yfgamin, yfgamax, yfgainc, yfgalab, yfgadig, yfgasiz,
                            yfgasub);
        }
    }
    b.yfr0min = yfr0min, b.yfr0max = yfr0max, b.yfr0inc = yfr0inc, b.yfr0siz = yfr0siz;
    b.yfr0dig = yfr0dig, b.yfr0sub = yfr0sub, b.yfr0lab = yfr0lab;
    b.yfgamin = yfgamin, b.yfgamax = yfgamax, b.yfgainc = yfgainc, b.yfgasiz = yfgasiz;
    b.yfgadig = yfgadig, b.yfgasub = yfgasub, b.yfgalab = yfgalab;
}

void repyregime(float xl, float xm, float xr, float ymin, float ymax, int itop, int ibot, int ileft, int iright) {
    const Yregframw& b = yregframw;
    float h0 = 0.0f, a0 = 0.0f;
    int j0 = 0;
    stextsize(h0, 3);
    stextalign(j0, 3);
    stextangle(a0, 3);

    const float d = (ymax - ymin) / 3.0f;
    const float y1 = ymin + d, y2 = ymax - d;  // the band limits
    const std::string r0lab = b.yfr0lab.str(), galab = b.yfgalab.str();
    AxisAnnot ax{b.yfr0min, b.yfr0max, b.yfr0inc, r0lab, b.yfr0dig, b.yfr0siz, b.yfr0sub, 1};
    AxisAnnot ay{b.yfgamin, b.yfgamax, b.yfgainc, galab, b.yfgadig, b.yfgasiz, b.yfgasub, 1};
    // The r0 box and its zigzag: the graph of the index bands.
    usbax5(xm, xr, ymin, ymax, ax, ay, 0, itop, ibot, 0, iright);
    const float zx[4] = {xm, xr, xm, xr}, zy[4] = {ymax, y2, y1, ymin};
    usline(zx, zy, 4);
    // The label box with the two band limits across it.
    usbax5(xl, xm, ymin, ymax, ax, ay, 0, 0, 0, ileft, 0);
    const float bx[2] = {xl, xm}, by2[2] = {y2, y2}, by1[2] = {y1, y1};
    usline(bx, by2, 2);
    usline(bx, by1, 2);

    float h = b.yfr0siz, a = 0.0f;
    stextsize(h, 1);
    stextangle(a, 1);
    const float xt = 0.5f * (xl + xm);
    // 1.6 text heights in user units of the vertical.
    float ua = 0.0f, va = 0.0f, ub = 0.0f, vb = 0.0f;
    cm2us(ua, va, 0.0f, 1.6f * b.yfr0siz);
    cm2us(ub, vb, 0.0f, 0.0f);
    const float hu = va - vb;
    int j = -2;
    // Like the r0 title, "Sv" goes below the box only when both ends are
    // annotated: above, it would meet the title of the panel stacked over it.
    if (itop != 0 && ibot == 0) {
        stextalign(j, 1);
        ustext2(xt, ymax + hu, "Sv");
    }
    if (ibot != 0) {
        j = -10;
        stextalign(j, 1);
        ustext2(xt, ymin - hu, "Sv");
    }
    j = -6;
    stextalign(j, 1);
    ustext2(xt, 0.5f * (ymax + y2), "S3");
    ustext2(xt, 0.5f * (y2 + y1), "S2");
    ustext2(xt, 0.5f * (ymin + y1), "S1");

    stextsize(h0, 1);
    stextalign(j0, 1);
    stextangle(a0, 1);
}

}  // namespace vok

#include "axes/framed.hpp"

#include "axes/annotate.hpp"
#include "math/matrix.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

void usline2(float x1, float y1, float x2, float y2) {
    float x[2] = {x1, x2}, y[2] = {y1, y2};
    usline(x, y, 2);
}

// One side from (x1, y1) to (x2, y2), user units: plain when ib is 0, else
// annotated with the parameters a and the tick angle tic.
void side(bool six, int ib, float x1, float y1, float x2, float y2, float tic, int ianpos, const AxisAnnot& a) {
    if (ib == 0) {
        usline2(x1, y1, x2, y2);
        return;
    }
    float cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    us2cm(cx1, cy1, x1, y1);
    us2cm(cx2, cy2, x2, y2);
    if (six)
        cmaxis11(cx1, cy1, cx2, cy2, tic, a.nsub, a.nlabintk, a.wau1, a.wau2, a.waud, a.nawdig, a.walas, ianpos,
                 a.walab, a.apart);
    else
        cmaxis01(cx1, cy1, cx2, cy2, tic, a.nsub + 1, a.wau1, a.wau2, a.waud, a.nawdig, a.walas, ianpos, a.walab);
}

void frame(bool six, float xmin, float xmax, float ymin, float ymax, const AxisAnnot& ax, const AxisAnnot& ay,
           int imark, int ibtop, int ibbottom, int ibleft, int ibright, bool title_right) {
    Arr1<float, 2> v0{};
    Mat2 m{};
    splotunits(v0, m, 1, 3);
    float det = 0.0f;
    detm22(det, m);
    const float s = det >= 0.0f ? 1.0f : -1.0f;
    int kase = 4;
    if (xmax >= xmin && ymax >= ymin)
        kase = 1;
    else if (xmax < xmin && ymax >= ymin)
        kase = 2;
    else if (xmax >= xmin && ymin >= ymax)
        kase = 3;
    const float g = (kase == 1 || kase == 4) ? 1.0f : -1.0f;
    const float T = s * g * 90.0f;
    const bool yflip = kase >= 3, xflip = kase == 2 || kase == 4;
    const int ibymax = yflip ? ibbottom : ibtop, ibymin = yflip ? ibtop : ibbottom;
    const int ibxmin = xflip ? ibright : ibleft, ibxmax = xflip ? ibleft : ibright;
    // Where both opposite sides are annotated, their common title is drawn
    // once only, on the side lower on the page (x sides) or further left
    // (y sides; further right with title_right); the numbers stay on both.  Two titles per direction would
    // run into the titles of boxes stacked close above, below or beside.
    float px[3] = {0, 0, 0}, py[3] = {0, 0, 0};
    us2cm(px[0], py[0], xmin, ymin);
    us2cm(px[1], py[1], xmin, ymax);
    us2cm(px[2], py[2], xmax, ymin);
    AxisAnnot axmin = ax, axmax = ax, aymin = ay, aymax = ay;
    if (ibymin != 0 && ibymax != 0) (py[0] <= py[1] ? axmax : axmin).walab = {};
    if (ibxmin != 0 && ibxmax != 0) ((px[0] <= px[2]) != title_right ? aymax : aymin).walab = {};
    side(six, ibymax, xmin, ymax, xmax, ymax, T, 2, axmax);
    side(six, ibymin, xmin, ymin, xmax, ymin, -T, 2, axmin);
    side(six, ibxmin, xmin, ymin, xmin, ymax, T, 1, aymin);
    side(six, ibxmax, xmax, ymin, xmax, ymax, -T, 1, aymax);
    if (imark == 1) {
        if (xmin < 0.0f && 0.0f < xmax) usline2(0.0f, ymin, 0.0f, ymax);
        if (ymin < 0.0f && 0.0f < ymax) usline2(xmin, 0.0f, xmax, 0.0f);
    }
}

}  // namespace

void usbax6(float xmin, float xmax, float ymin, float ymax, const AxisAnnot& ax, const AxisAnnot& ay, int imark,
            int ibtop, int ibbottom, int ibleft, int ibright, bool title_right) {
    frame(true, xmin, xmax, ymin, ymax, ax, ay, imark, ibtop, ibbottom, ibleft, ibright, title_right);
}

void usbax5(float xmin, float xmax, float ymin, float ymax, const AxisAnnot& ax, const AxisAnnot& ay, int imark,
            int ibtop, int ibbottom, int ibleft, int ibright, bool title_right) {
    frame(false, xmin, xmax, ymin, ymax, ax, ay, imark, ibtop, ibbottom, ibleft, ibright, title_right);
}

}  // namespace vok

/*
 * Keeps per-subplot affine maps between user units, page centimetres and device units in plt1blk,
 * and converts point arrays with the maps of the current subplot isubcur. sus2cm1 stores a general
 * user -> cm matrix and origin, sus2cm3 a diagonal one derived from user ranges and a cm box, and
 * scm2de the one cm -> device scale. After each stored user -> cm map, rebuild derives user ->
 * device and cm -> user from it and the cm -> device map in force then, so scm2de alone leaves
 * those derived maps as they were until a set-up, sus2de or scm2us rebuilds them.
 */
#include "plot/transform.hpp"

#include <cmath>

#include "console/check.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "plot/draw.hpp"

namespace vok {

namespace {

constexpr RoutineId kSus2cm1{"sus2cm1    ", " 2.0", "12-12-2026"};
constexpr RoutineId kSus2cm3{"sus2cm3    ", " 2.0", "12-12-2026"};
constexpr RoutineId kSsubplot{"ssubplot   ", " 1.2", "12-12-2026"};
constexpr RoutineId kSplotunits{"splotunits ", " 1.0", "12-12-2026"};

using M2 = Arr2<float, 2, 2>;

// The 2 x 2 matrix of subplot k in a 3-index member.
M2 get(const Arr3<float, 2, 2, kMaxSubplot>& a, int k) {
    M2 m;
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) m(i, j) = a(i, j, k);
    return m;
}
void set(Arr3<float, 2, 2, kMaxSubplot>& a, int k, const M2& m) {
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) a(i, j, k) = m(i, j);
}

// o + M p, point by point; outputs may be the inputs.
void affine(float* xo, float* yo, const float* xi, const float* yi, int n, float ox, float oy, const M2& m) {
    for (int i = 0; i < n; ++i) {
        // Both inputs of a point are read before either output is written, which is what lets
        // outputs alias inputs.
        const float u = xi[i], v = yi[i];
        xo[i] = ox + m(1, 1) * u + m(1, 2) * v;
        yo[i] = oy + m(2, 1) * u + m(2, 2) * v;
    }
}

// Rebuilds the user -> device and cm -> user maps of subplot k.  The
// set-ups never store a singular user -> cm map; a zero one (a subplot never
// set up) leaves zero inverse maps.
void rebuild(int k) {
    Plt1blk& b = plt1blk;
    const M2 uc = get(b.ustocm, k);
    M2 ud;
    // user -> device is the cm -> device matrix times the user -> cm one; its origin is cm ->
    // device applied to the user origin in cm, plus the device origin.
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) ud(i, j) = b.cmtode(i, 1) * uc(1, j) + b.cmtode(i, 2) * uc(2, j);
    set(b.ustode, k, ud);
    for (int i = 1; i <= 2; ++i)
        b.us0tode(i, k) = b.cmtode(i, 1) * b.us0tocm(1, k) + b.cmtode(i, 2) * b.us0tocm(2, k) + b.cm0tode(i, k);
    // Cofactor inverse of the 2 x 2 map: diag(2, 4) has det 8 and gives diag(0.5, 0.25).
    const float det = uc(1, 1) * uc(2, 2) - uc(1, 2) * uc(2, 1);
    M2 inv;
    if (det != 0.0f && std::isfinite(det)) {
        inv(1, 1) = uc(2, 2) / det;
        inv(1, 2) = -uc(1, 2) / det;
        inv(2, 1) = -uc(2, 1) / det;
        inv(2, 2) = uc(1, 1) / det;
    }
    set(b.cmtous, k, inv);
    // Minus the inverse applied to the user -> cm origin, so that origin maps back to user (0, 0).
    for (int i = 1; i <= 2; ++i) b.cm0tous(i, k) = -(inv(i, 1) * b.us0tocm(1, k) + inv(i, 2) * b.us0tocm(2, k));
}

bool finite_all(std::initializer_list<float> v) {
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

std::string f3(float x) {
    return fmt_f(static_cast<double>(x), 9, 3);
}

}  // namespace

// ---- conversions ----------------------------------------------------------

void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int n) {
    const int k = plt1blk.isubcur;
    affine(xcm, ycm, xus, yus, n, plt1blk.us0tocm(1, k), plt1blk.us0tocm(2, k), get(plt1blk.ustocm, k));
}
void us2de(float* xde, float* yde, const float* xus, const float* yus, int n) {
    const int k = plt1blk.isubcur;
    affine(xde, yde, xus, yus, n, plt1blk.us0tode(1, k), plt1blk.us0tode(2, k), get(plt1blk.ustode, k));
}
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int n) {
    const int k = plt1blk.isubcur;
    affine(xus, yus, xcm, ycm, n, plt1blk.cm0tous(1, k), plt1blk.cm0tous(2, k), get(plt1blk.cmtous, k));
}
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n) {
    const int k = plt1blk.isubcur;
    affine(xde, yde, xcm, ycm, n, plt1blk.cm0tode(1, k), plt1blk.cm0tode(2, k), plt1blk.cmtode);
}
void lengthcm2de(float& lde, float lcm) {
    // Lengths use the scale alone, with no origin or axis direction.
    lde = plt1blk.cmtodescale * lcm;
}

// ---- set-ups ----------------------------------------------------------------

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int mode) {
    const bool all = mode == 6 || mode == 7;
    // Modes 6 and 7 walk every subplot, all other modes only the current one.
    const int k1 = all ? 1 : plt1blk.isubcur, k2 = all ? kMaxSubplot : plt1blk.isubcur;
    for (int k = k1; k <= k2; ++k) {
        if (stored_mode(mode)) {
            xcm0 = plt1blk.us0tocm(1, k);
            ycm0 = plt1blk.us0tocm(2, k);
            xx = plt1blk.ustocm(1, 1, k);
            xy = plt1blk.ustocm(1, 2, k);
            yx = plt1blk.ustocm(2, 1, k);
            yy = plt1blk.ustocm(2, 2, k);
        } else if (mode >= 4 && mode <= 7) {
            // Default: unit scale with user (0, 0) at 10 cm, 10 cm; modes 0 and 1 keep the
            // caller's values.
            xcm0 = 10.0f, ycm0 = 10.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
        }
        // Even modes open the dialog, in mode 6 once for each subplot.
        if (even(mode)) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
        const float det = xx * yy - xy * yx;
        // xx = 2, xy = 1, yx = 4, yy = 2 gives det 0 and is refused; non-finite inputs are refused
        // alike, and the subplot keeps its old map.
        if (det == 0.0f || !finite_all({xcm0, ycm0, xx, xy, yx, yy, det})) {
            // A stored map of a subplot never set up is zero: nothing to refuse.
            if (mode == 3) continue;
            warning_box(kSus2cm1, {"SINGULAR TRANSFORM REFUSED:", Ln().j("determinant =").g(det, 12, 5).s,
                                   "===> OLD SET UP KEPT"});
            continue;
        }
        plt1blk.us0tocm(1, k) = xcm0;
        plt1blk.us0tocm(2, k) = ycm0;
        plt1blk.ustocm(1, 1, k) = xx;
        plt1blk.ustocm(1, 2, k) = xy;
        plt1blk.ustocm(2, 1, k) = yx;
        plt1blk.ustocm(2, 2, k) = yy;
        rebuild(k);
    }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin, float& yumax,
             int& isoxy, int mode) {
    const bool all = mode == 6 || mode == 7;
    const int k1 = all ? 1 : plt1blk.isubcur, k2 = all ? kMaxSubplot : plt1blk.isubcur;
    for (int k = k1; k <= k2; ++k) {
        // A zero box length marks a subplot never set up, so modes 2 and 3 then fall back to the
        // defaults.
        const bool stored = stored_mode(mode) && plt1blk.cmaxlength(1, k) != 0.0f;
        if (stored) {
            xumin = plt1blk.usextr(1, k);
            xumax = plt1blk.usextr(2, k);
            yumin = plt1blk.usextr(3, k);
            yumax = plt1blk.usextr(4, k);
            xlcm = plt1blk.cmaxlength(1, k);
            ylcm = plt1blk.cmaxlength(2, k);
            xcm0 = plt1blk.usmintocm(1, k);
            ycm0 = plt1blk.usmintocm(2, k);
            isoxy = plt1blk.isoxy(k);
        } else if ((mode >= 2 && mode <= 7)) {
            xcm0 = 2.0f, ycm0 = 2.0f, xlcm = 15.0f, ylcm = 15.0f;
            xumin = -10.0f, xumax = 10.0f, yumin = -10.0f, yumax = 10.0f, isoxy = 1;
        }
        // Mode 3 only reports values: it returns after the current subplot and stores nothing.
        if (mode == 3) return;
        if (even(mode)) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, isoxy);
        // With the defaults both scales are 15 / 20 = 0.75 cm per user unit.
        float sx = xlcm / (xumax - xumin), sy = ylcm / (yumax - yumin);
        // Equal scales keep the smaller magnitude with each axis's own sign: ylcm 10 with default
        // ranges gives sy 0.5, and sx drops from 0.75 to 0.5, leaving part of the x box unused.
        if (isoxy == 1) {
            if (std::fabs(sx) > std::fabs(sy))
                sx = std::copysign(std::fabs(sy), sx);
            else
                sy = std::copysign(std::fabs(sx), sy);
        }
        // Origins put xumin at xcm0 and yumin at ycm0: with the defaults ox = 2 - 0.75 * -10 =
        // 9.5.
        const float ox = xcm0 - sx * xumin, oy = ycm0 - sy * yumin;
        // An empty range divides by zero, which the finiteness test also catches.
        if (xlcm == 0.0f || ylcm == 0.0f || xumax == xumin || yumax == yumin ||
            !finite_all({xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, sx, sy, ox, oy}) || sx == 0.0f ||
            sy == 0.0f) {
            warning_box(kSus2cm3,
                        {"EMPTY USER RANGE OR BOX REFUSED:", Ln().j("xumin, xumax =").j(f3(xumin)).j(f3(xumax)).s,
                         Ln().j("yumin, yumax =").j(f3(yumin)).j(f3(yumax)).s,
                         Ln().j("xlcm,  ylcm  =").j(f3(xlcm)).j(f3(ylcm)).s, "===> OLD SET UP KEPT"});
            continue;
        }
        plt1blk.usextr(1, k) = xumin;
        plt1blk.usextr(2, k) = xumax;
        plt1blk.usextr(3, k) = yumin;
        plt1blk.usextr(4, k) = yumax;
        plt1blk.cmaxlength(1, k) = xlcm;
        plt1blk.cmaxlength(2, k) = ylcm;
        plt1blk.usmintocm(1, k) = xcm0;
        plt1blk.usmintocm(2, k) = ycm0;
        plt1blk.isoxy(k) = isoxy;
        // The stored map is diagonal, so no rotation or shear survives a sus2cm3 set-up.
        plt1blk.ustocm(1, 1, k) = sx;
        plt1blk.ustocm(2, 2, k) = sy;
        plt1blk.ustocm(1, 2, k) = 0.0f;
        plt1blk.ustocm(2, 1, k) = 0.0f;
        plt1blk.us0tocm(1, k) = ox;
        plt1blk.us0tocm(2, k) = oy;
        rebuild(k);
    }
}

void sus2de() {
    // The inverse map is rebuilt with it: both follow the user -> cm map.
    rebuild(plt1blk.isubcur);
}
void scm2us() {
    rebuild(plt1blk.isubcur);
}

void scm2de() {
    const Windevsize& w = windevsize;
    float s = 1.0f;
    // Setups 0 and 1 spread 29.7 cm over the window height, 2 over its width; a window 891 pixels
    // high gives 30 device units per cm.
    switch (w.pagesetup) {
        case 0:
        case 1:
            s = static_cast<float>(w.winbottom - w.wintop) / 29.7f;
            break;
        case 2:
            s = static_cast<float>(w.winright - w.winleft) / 29.7f;
            break;
        case 3:
        case 4:
            s = w.pixpercm100;
            break;
        default:
            s = 1.0f;
    }
    // Zeroed for every subplot; the matrix is diag(s, s) with no cross terms.
    plt1blk.cm0tode.fill(0.0f);
    plt1blk.cmtodescale = s;
    plt1blk.cmtode(1, 1) = s;
    plt1blk.cmtode(2, 2) = s;
    plt1blk.cmtode(1, 2) = 0.0f;
    plt1blk.cmtode(2, 1) = 0.0f;
}

// ---- selection ---------------------------------------------------------------

void ssubplot(int& isub, int mode) {
    int m = mode;
    // If cinvin sets ier for the first choice, a second pass runs as mode 4, announcing subplot 1
    // and opening the dialog; a second failure leaves isubcur unchanged.
    for (int pass = 0; pass < 2; ++pass) {
        if (stored_mode(m)) {
            isub = plt1blk.isubcur;
        } else if (m >= 4 && m <= 7) {
            submenuhead(kSsubplot);
            isub = 1;
            say(Ln().j("INITIALISING SUBPLOT =").i(isub, 2).s);
        }
        if (even(m)) {
            submenuhead(kSsubplot);
            say("|             SUBPLOTS              |");
            say("|-----------------------------------|");
            say(Ln().j("|max nb ..........").i(kMaxSubplot, 2).s);
            say(Ln().j("|last used .......").i(plt1blk.isubcur, 2).s);
            say("|-----------------------------------|");
            say("|      SWITCHING TO SUBPLOT:         ");
            say("|-----------------------------------|");
            say(Ln().j("|number ..........").i(isub, 2).s);
            // isub is checked before it indexes the titles; an out-of-range number shows 20
            // question marks.
            const std::string title =
                Arr1<int, kMaxSubplot>::valid(isub) ? pltcharblk.subplotitle(isub).str() : std::string(20, '?');
            say(Ln().j("|name ............").a(title).s);
            menutail();
        }
        int ier = 0;
        cinvin(isub, 1, kMaxSubplot, "ssubplot   ", "subplot nb", ier);
        if (ier == 0) {
            plt1blk.isubcur = isub;
            return;
        }
        m = 4;
    }
}

void splotunits(Arr1<float, 2>& v0tow, Arr2<float, 2, 2>& vtow, int imat, int mode) {
    const int k = plt1blk.isubcur;
    // Only stored modes are accepted, with imat 1 for user -> cm or 3 for user -> device; nothing
    // is stored.
    if (!stored_mode(mode) || (imat != 1 && imat != 3)) {
        warning_box(kSplotunits, {Ln().j("inter =").i(mode, 6).s, Ln().j("imat  =").i(imat, 6).s, "===> NO ACTION"});
        return;
    }
    const auto& o = imat == 1 ? plt1blk.us0tocm : plt1blk.us0tode;
    const auto& m = imat == 1 ? plt1blk.ustocm : plt1blk.ustode;
    v0tow(1) = o(1, k);
    v0tow(2) = o(2, k);
    vtow = get(m, k);
}

}  // namespace vok

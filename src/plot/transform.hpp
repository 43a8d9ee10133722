// Subplots and the transforms between user units, page centimetres and
// device pixels.
//
// A subplot (1..35) is a set of user units for a part of the A4 page: an
// affine user -> cm map.  One subplot is current; every routine that takes
// user units converts through it.  Centimetres are measured on the page from
// its lower-left corner, x to the right, y upward; device units are pixels
// of the page device, with the same orientation (scm2de gives the scale).
//
// Set-up routines take a mode (see sus2cm1); they refuse a singular or empty
// transform with a warning and keep the subplot's old set-up, so no map ever
// holds non-finite values.
#pragma once

#include "plot/blocks.hpp"

namespace vok {

// ---- conversions, through the current subplot --------------------------
// Each converts points 1..n (n <= 0: nothing); point i is read whole before
// it is written, so an output array may be the input array.
void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int n);
void us2de(float* xde, float* yde, const float* xus, const float* yus, int n);
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int n);
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n);
// One point.
inline void us2cm(float& xcm, float& ycm, float xus, float yus) {
    us2cm(&xcm, &ycm, &xus, &yus, 1);
}
inline void us2de(float& xde, float& yde, float xus, float yus) {
    us2de(&xde, &yde, &xus, &yus, 1);
}
inline void cm2us(float& xus, float& yus, float xcm, float ycm) {
    cm2us(&xus, &yus, &xcm, &ycm, 1);
}
inline void cm2de(float& xde, float& yde, float xcm, float ycm) {
    cm2de(&xde, &yde, &xcm, &ycm, 1);
}
// A page length in device units: lde = cmtodescale lcm.
void lengthcm2de(float& lde, float lcm);

// ---- set-up of a subplot's user units ------------------------------------
// Modes of sus2cm1 and sus2cm3:
//   0 the caller's values, menu          1 the caller's values
//   2 the stored set-up, menu            3 the stored set-up (sus2cm3: returned only)
//   4 the defaults, menu                 5 the defaults
//   6 the defaults for each subplot 1..35, menu each time
//   7 the defaults for each subplot 1..35 (the current subplot stays)
//   other: the caller's values, the menu in even modes.
// The values used are written back into the arguments.

// Fixed scale: xcm = xx xu + xy yu + xcm0, ycm = yx xu + yy yu + ycm0
// (xcm0, ycm0 in cm; xx .. yy in cm per user unit).  Defaults: 10, 10, 1, 0,
// 0, 1.  A matrix of determinant 0 is refused.
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int mode);

// Window into box: the user rectangle [xumin, xumax] x [yumin, yumax] into
// the box of xlcm x ylcm cm whose corner (xcm0, ycm0) receives (xumin,
// yumin); isoxy 1 gives both axes the smaller scale magnitude (each keeps its
// sign; the spare length lies on the side of xumax or yumax), any other
// value independent scales.  A reversed range runs the axis backwards.
// Defaults: 2, 2, 15, 15, -10, 10, -10, 10, 1.  A zero box length or an
// empty user range is refused.  Mode 3 on a subplot never set up this way
// returns the defaults.
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin, float& yumax,
             int& isoxy, int mode);

// Rebuild the current subplot's user -> device map (from its user -> cm map
// and cmtode) and its cm -> user map.
void sus2de();
void scm2us();

// The cm -> device map of the page device from windevsize: codes 0 and 1
// fit the page height (29.7 cm) in the window height, code 2 the landscape
// width in the window width, codes 3 and 4 use pixpercm100, others 1 pixel
// per cm.  The user -> device maps are stale until rebuilt (sus2de).
void scm2de();

// ---- selection and inquiry ----------------------------------------------
// Makes isub current.  Modes 2, 3: isub receives the current subplot; 4..7:
// subplot 1, announced; other modes: the caller's isub.  Even modes print
// the subplot box.  A number outside 1..35 is an error (stop question); when
// the user goes on, subplot 1 is selected.
void ssubplot(int& isub, int mode);

// Copies a map of the current subplot: imat 1 user -> cm, 3 user -> device.
// Modes 2 and 3 only; anything else warns and writes nothing.
void splotunits(Arr1<float, 2>& v0tow, Arr2<float, 2, 2>& vtow, int imat, int mode);

// The set-up menus: show the values, ask whether to alter them, and ask for
// each in turn with its value as default.  Body at output level 2 only.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin, float& yumax,
             int& isoxy);

}  // namespace vok

// Shared blocks of the axis and figure library: the running point of curves
// and its point buffers, the catalogue of 15 plot axes with its one box, and
// the level-curve and fixed curve parameters.
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

inline constexpr int kMp = 1000;      // points of a curve: size of the point buffers
inline constexpr int kMaxAxis = 15;   // axes of the catalogue
inline constexpr int kMaxBox = 1;     // boxes of the catalogue
inline constexpr int kMaxParFix = 4;  // fixed curve parameters

// Running point: the parameter along which a curve is sampled.  Whoever draws
// a curve overwrites it; nothing in it outlives a drawing.
struct Ptblock {
    float pt = 0.0f;      // current value
    float pti = 0.0f;     // initial value (first point)
    float ptf = 0.0f;     // final value
    float ptd = 0.0f;     // increment between consecutive points
    float xnp = 0.0f;     // number of points as a real (scptend)
    float xnseg = 0.0f;   // number of segments, np - 1 (scptend)
    int np = 0;           // number of points, 1..kMp
    int ipt = 0;          // index of the current point
    FText<5> ptname{};    // name
    FText<51> ptdesc{};   // " init = ", pti, " final = ", ptf, " inc = ", ptd
    FText<56> ptlabel{};  // trimmed name followed by ptdesc
};
extern Ptblock ptblock;

// Point buffers of the curve drawers: point ipt of a curve goes to element
// ipt.  Work space: a drawer fills and draws them within one call.
struct Cc2dbuff {
    Arr1<float, kMp> xp{};
    Arr1<float, kMp> yp{};
};
struct Cc3dbuff {
    Arr1<float, kMp> xe{};
    Arr1<float, kMp> ye{};
    Arr1<float, kMp> ze{};
};
extern Cc2dbuff cc2dbuff;
extern Cc3dbuff cc3dbuff;

// Axis catalogue: numbers of the 15 axes and of box 1.  Only the catalogue,
// one-axis and box routines (catalogue.hpp, box.hpp) touch it.
struct Axisblk7a {
    Arr1<float, kMaxAxis> usa1{};         // user range, initial value
    Arr1<float, kMaxAxis> usa2{};         // user range, final value
    Arr1<float, kMaxAxis> wau1{};         // annotation initial value
    Arr1<float, kMaxAxis> wau2{};         // annotation final value
    Arr1<float, kMaxAxis> waud{};         // annotation increment, signed from wau1 towards wau2
    Arr1<float, kMaxAxis> walas{};        // annotation size, cm
    Arr1<float, kMaxAxis> waous{};        // annotation/user scaling of link type 2
    Arr1<int, kMaxAxis> nawdig{};         // digits after the decimal point
    Arr1<int, kMaxAxis> nasubint{};       // sub-tick intervals between two ticks
    Arr1<int, kMaxAxis> nlabintk{};       // tick intervals between two numbered ticks
    Arr1<int, kMaxAxis> iuswdtyp{};       // link user range - annotation: 0, 1 or 2
    Arr1<int, kMaxBox> ixaxbox{};         // X axis number of the box
    Arr1<int, kMaxBox> iyaxbox{};         // Y axis number of the box
    Arr1<int, kMaxBox> iclipbox{};        // clipping flag (stored and shown only)
    Arr1<int, kMaxBox> imarkbox{};        // 1: lines X = 0 and Y = 0
    Arr3<int, 2, 3, kMaxBox> ibborder{};  // (1,1) left, (2,1) right, (1,2) bottom, (2,2) top
};
struct Axisblk7b {
    Arr1<FText<30>, kMaxAxis> walab{};  // axis labels
    Arr1<FText<25>, kMaxBox> wblab{};   // box label (stored only)
};
extern Axisblk7a axisblk7a;
extern Axisblk7b axisblk7b;

// Level-curve parameters (set and shown; no drawing reads them).
struct Plevblock {
    float levi = 0.0f;  // initial level value
    float levf = 0.0f;  // final level value
    float levd = 0.0f;  // increment
    int nlev = 0;       // number of levels
    FText<5> levname{};
    FText<51> levdesc{};
    FText<56> levlabel{};
};
extern Plevblock plevblock;

// Fixed curve parameters (set and shown; no drawing reads them).
struct Pfixblock {
    Arr1<float, kMaxParFix> pfix{};           // real value
    int nparfix = 0;                          // parameters in use, 0..4
    Arr1<FText<5>, kMaxParFix> pfixname{};    // name
    Arr1<FText<12>, kMaxParFix> pfixvalue{};  // value as text
    Arr1<FText<17>, kMaxParFix> pfixinfo{};   // name " = " value text
    Arr1<int, kMaxParFix> ipfix{};            // integer value
    Arr1<int, kMaxParFix> ipfixtype{};        // 0 name only, 1 real, 2 integer, 3 text
};
extern Pfixblock pfixblock;

// Every block of the library to its start-up values (zero), then the
// application's axis catalogue (svokaxis, mode 5), as start-up leaves them.
void axes_reset();

}  // namespace vok

// Axis frames of the tensor set: frames from azimuths and plunges and back.
#include "tensors/sttframes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/matrix.hpp"
#include "math/vector.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

constexpr RoutineId kAp132sg{"ap132sg    ", "1.0 ", "12-12-2026"};

// Band of |S3 x S1| (the sine of the angle between S1 and S3) taken as
// perpendicular enough: about 65 to 90 degrees.
constexpr float kNormLow = 0.9f;
constexpr float kNormHigh = 1.1f;

// A column whose horizontal part is below this length (within 0.2 seconds
// of arc of the vertical) gets azimuth 0: the azimuth of a vertical axis
// would otherwise come from the rounding of its zero components.
constexpr float kVerticalHoriz = 1.0e-6f;

// The range i1..i2 clipped to the slots of the set.
bool clip(int& i1, int& i2) {
    i1 = std::max(i1, 1);
    i2 = std::min(i2, kMaxStt);
    return i1 <= i2;
}

// Column k of frame i from azimuth a and plunge p.
void set_axis(int i, int k, float a, float p) {
    Arr3<float, 3, 3, kMaxStt>& sg = sttblk1.sgstt;
    ll2ccn(&sg(1, k, i), &sg(2, k, i), &sg(3, k, i), &a, &p, 1);
}

}  // namespace

bool stt_axis_cols(SttAxisCols& c) {
    bool ok = true;
    for (int k = 1; k <= 3; ++k) {
        c.jazs(k) = stt_col(sttblk1.ivazstt(k), 1);
        c.jpls(k) = stt_col(sttblk1.ivplstt(k), 1);
        ok = ok && c.jazs(k) != 0 && c.jpls(k) != 0;
    }
    return ok;
}

std::array<int, 11> SttTensorCols::all() const {
    return {theta,        phi,          psi,          r0,           ftm,         axes.jazs(1),
            axes.jpls(1), axes.jazs(2), axes.jpls(2), axes.jazs(3), axes.jpls(3)};
}

bool SttTensorCols::complete() const {
    const std::array<int, 11> c = all();
    return std::find(c.begin(), c.end(), 0) == c.end();
}

SttTensorCols stt_tensor_cols() {
    const Sttblk1& b = sttblk1;
    SttTensorCols c;
    c.theta = stt_col(b.ivtheta, 1);
    c.phi = stt_col(b.ivphi, 1);
    c.psi = stt_col(b.ivpsi, 1);
    c.r0 = stt_col(b.ivr0, 1);
    c.ftm = stt_col(b.ivftm, 1);
    stt_axis_cols(c.axes);
    return c;
}

void ap2sg2(int i1, int i2) {
    SttAxisCols c;
    if (!stt_axis_cols(c) || !clip(i1, i2)) return;
    const Arr2<float, kMaxStt, kMaxRColStt>& r = sttblk1.rstt;
    for (int i = i1; i <= i2; ++i)
        for (int k = 1; k <= 3; ++k) set_axis(i, k, r(i, c.jazs(k)), r(i, c.jpls(k)));
}

void ap132sg(int i1, int i2) {
    SttAxisCols c;
    if (!stt_axis_cols(c) || !clip(i1, i2)) return;
    const Arr2<float, kMaxStt, kMaxRColStt>& r = sttblk1.rstt;
    Arr3<float, 3, 3, kMaxStt>& sg = sttblk1.sgstt;
    PauseOnce once;
    for (int i = i1; i <= i2; ++i) {
        set_axis(i, 1, r(i, c.jazs(1)), r(i, c.jpls(1)));
        set_axis(i, 3, r(i, c.jazs(3)), r(i, c.jpls(3)));
        float* s2 = &sg(1, 2, i);
        vecprod3d(s2, &sg(1, 3, i), &sg(1, 1, i), 1);
        float n = 0.0f;
        vecnorm(&n, s2, 3, 1);
        if (n < kNormLow || n > kNormHigh) {
            std::vector<std::string> lines{"S2 = S3 x S1", Ln().j("index =").i(i, 6).s,
                                           Ln().j("||S2|| =").f(n, 10, 5).s, "=> S3 & S1 ARE NOT PERPENDICULAR"};
            if (n == 0.0f) {
                lines.insert(lines.end(), {"=> S3 // S1 OR S1 = 0 OR S3 = 0 ?", "=> RESETTING SG = I"});
                identity(&sg(1, 1, i));
                error_box(kAp132sg, lines);
                continue;
            }
            lines.push_back("=> CORRECTING S2 = S2/||S2||");
            error_box(kAp132sg, lines);
        }
        for (int j = 0; j < 3; ++j) s2[j] /= n;
    }
}

namespace {

// Azimuths and plunges of axis k (1..3) of the n frames from sg (9 floats
// each), into az[0..n-1] and pl[0..n-1]; x, y, z are scratch of n.
void axis_angles(const float* sg, int n, int k, float* az, float* pl, float* x, float* y, float* z) {
    for (int i = 0; i < n; ++i) {
        x[i] = sg[9 * i + 3 * (k - 1)];
        y[i] = sg[9 * i + 3 * (k - 1) + 1];
        z[i] = sg[9 * i + 3 * (k - 1) + 2];
    }
    cc2lln(az, pl, x, y, z, n);
    const float period = rad(360.0f);
    modulr(az, az, period, n);
    // A tiny negative azimuth rounds to the period itself: it is North.
    for (int j = 0; j < n; ++j)
        if (az[j] >= period || x[j] * x[j] + y[j] * y[j] < kVerticalHoriz * kVerticalHoriz) az[j] = 0.0f;
}

}  // namespace

void sg2ap2(int i1, int i2) {
    SttAxisCols c;
    if (!stt_axis_cols(c) || !clip(i1, i2)) return;
    Arr2<float, kMaxStt, kMaxRColStt>& r = sttblk1.rstt;
    const int n = i2 - i1 + 1;
    float x[kMaxStt], y[kMaxStt], z[kMaxStt];
    PauseOnce once;
    for (int k = 1; k <= 3; ++k)
        axis_angles(sttblk1.sgstt.ptr(1, 1, i1), n, k, &r(i1, c.jazs(k)), &r(i1, c.jpls(k)), x, y, z);
}

bool sg2ap_units(const float* sg, int n, float* const az[3], float* const pl[3]) {
    for (int i = 0; i < 3 * n; ++i) {
        const float* v = sg + 3 * i;
        const float s = (v[0] * v[0] + v[1] * v[1]) + v[2] * v[2];
        if (!(std::fabs(s - 1.0f) <= kUnitSqTolerance)) return false;  // also not a number
    }
    float x[kMaxStt], y[kMaxStt], z[kMaxStt];
    for (int a = 0; a < n; a += kMaxStt) {
        const int m = std::min(kMaxStt, n - a);
        for (int k = 1; k <= 3; ++k) axis_angles(sg + 9 * a, m, k, az[k - 1] + a, pl[k - 1] + a, x, y, z);
    }
    return true;
}

}  // namespace vok

/*
 * Implements the routines declared in matrix.hpp on column-major float arrays, reached through el
 * with 1-based (row, column) indices. Products and the transpose fill a local t before copying it
 * out. minv2d and m33corth2 write to the console under their RoutineId tags. m33corth2 takes
 * scalar products of column pairs through scalprodn from vector.cpp, and raises ier to the worst
 * level found over every matrix it checks.
 */
#include "math/matrix.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"
#include "math/vector.hpp"

namespace vok {

namespace {

// These tags identify minv2d and m33corth2 in the boxes and the menu head they write.
constexpr RoutineId kMinv2d{"minv2d     ", "1.00", "12-12-2026"};
constexpr RoutineId kM33corth{"m33corth   ", "1.00", "12-12-2026"};

// Element (i, j) of a column-major 3 x 3 matrix, 1-based.
inline float& el(float* a, int i, int j) {
    // The offset is (i-1) + 3(j-1): for example (2, 3) is a[7], the second entry of the third
    // column.
    return a[(i - 1) + 3 * (j - 1)];
}
inline float el(const float* a, int i, int j) {
    return a[(i - 1) + 3 * (j - 1)];
}

// Arguments are given row by row (a12 is row 1, column 2) and stored column by column, so a call
// reads like the printed matrix.
void set9(float* r, float a11, float a12, float a13, float a21, float a22, float a23, float a31, float a32, float a33) {
    el(r, 1, 1) = a11, el(r, 1, 2) = a12, el(r, 1, 3) = a13;
    el(r, 2, 1) = a21, el(r, 2, 2) = a22, el(r, 2, 3) = a23;
    el(r, 3, 1) = a31, el(r, 3, 2) = a32, el(r, 3, 3) = a33;
}

}  // namespace

void m33x33(float* a, const float* b, const float* c) {
    // Every entry of t is built before anything is written to a, so a may be b or c; writing a
    // directly would overwrite inputs still needed for later entries.
    float t[9];
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) {
            float s = 0.0f;
            for (int k = 1; k <= 3; ++k) s += el(b, i, k) * el(c, k, j);
            el(t, i, j) = s;
        }
    for (int k = 0; k < 9; ++k) a[k] = t[k];
}

void mat3x1(float* v, float x1, float x2, float x3) {
    v[0] = x1;
    v[1] = x2;
    v[2] = x3;
}

void m22x21(float* a, const Mat2& b, const float* c) {
    float t[2];
    for (int i = 1; i <= 2; ++i) {
        float s = 0.0f;
        for (int k = 1; k <= 2; ++k) s += b(i, k) * c[k - 1];
        t[i - 1] = s;
    }
    a[0] = t[0];
    a[1] = t[1];
}

void m22x22(Mat2& a, const Mat2& b, const Mat2& c) {
    Mat2 t;
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) {
            float s = 0.0f;
            for (int k = 1; k <= 2; ++k) s += b(i, k) * c(k, j);
            t(i, j) = s;
        }
    a = t;
}

void mtrans(float* a, const float* b) {
    float t[9];
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) el(t, i, j) = el(b, j, i);
    for (int k = 0; k < 9; ++k) a[k] = t[k];
}

void detm22(float& d, const Mat2& a) {
    d = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
}

void minv2d(Mat2& a, const Mat2& b, int& ier) {
    // For example, b = [[1, 2], [3, 4]] (rows) gives det = 4 - 6 = -2, and the inverse [[-2, 1],
    // [1.5, -0.5]].
    const float det = b(2, 2) * b(1, 1) - b(1, 2) * b(2, 1);
    // A determinant of zero, or one that over- or underflows to a non-finite
    // value (inf - inf for equal huge products), has no usable inverse.
    if (det == 0.0f || !std::isfinite(det)) {
        error_box(
            kMinv2d,
            {Ln().j("det(B) =").g(det, 15, 3).s, Ln().j("b(1,1) =").g(b(1, 1), 15, 3).a("b(1,2) =").g(b(1, 2), 15, 3).s,
             Ln().j("b(2,1) =").g(b(2, 1), 15, 3).a("b(2,2) =").g(b(2, 2), 15, 3).s, "=> Cannot Invert B"});
        // a keeps its old contents here, so a caller must test ier before using a.
        ier = 1;
        return;
    }
    // The adjugate is read wholly from b into t before any entry of a is written, which lets a be
    // b.
    Mat2 t;
    t(1, 1) = b(2, 2);
    t(1, 2) = -b(1, 2);
    t(2, 1) = -b(2, 1);
    t(2, 2) = b(1, 1);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) a(i, j) = t(i, j) / det;
    ier = 0;
}

void matrot2drad(Mat2& r, float t) {
    const float c = std::cos(t), s = std::sin(t);
    r(1, 1) = c;
    r(2, 1) = s;
    r(1, 2) = -s;
    r(2, 2) = c;
}

void identity(float* m) {
    set9(m, 1, 0, 0, 0, 1, 0, 0, 0, 1);
}

void xrot(float* r, float t) {
    const float c = std::cos(t), s = std::sin(t);
    set9(r, 1, 0, 0, 0, c, -s, 0, s, c);
}

void yrot(float* r, float t) {
    const float c = std::cos(t), s = std::sin(t);
    set9(r, c, 0, s, 0, 1, 0, -s, 0, c);
}

void zrot(float* r, float t) {
    const float c = std::cos(t), s = std::sin(t);
    set9(r, c, -s, 0, s, c, 0, 0, 0, 1);
}

// Rodrigues' rotation formula, R = cos b I + (1 - cos b) u u^T + sin b [u]x,
// for the horizontal axis u = (cos az, sin az, 0).
void hrot(float* r, float az, float rot) {
    const float ca = std::cos(az), sa = std::sin(az);
    const float cb = std::cos(rot), sb = std::sin(rot);
    // e = 1 - cos rot. For az = 0 the axis is North (ca = 1, sa = 0), and the rows reduce to [1,
    // 0, 0], [0, cb, -sb], [0, sb, cb], which is xrot(rot).
    const float e = 1.0f - cb;
    set9(r, 1.0f - sa * sa * e, sa * ca * e, sb * sa,  //
         sa * ca * e, 1.0f - ca * ca * e, -sb * ca,    //
         -sb * sa, sb * ca, cb);
}

void m33corth2(const float* v, int i1, int i2, float tol1, float tol2, int& ier) {
    static constexpr const char* kPair[3] = {"angle (V1,V2) =", "angle (V1,V3) =", "angle (V2,V3) ="};
    static constexpr int kCols[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    // The listing goes to the unit iocom.lunout.
    const int u = iocom.lunout;
    ier = 0;
    submenuhead(kM33corth);
    put(u, Ln().a("Checking [V1,V2,V3] orthogonality"));
    PauseOnce once;
    for (int k = i1; k <= i2; ++k) {
        // Matrix k starts 9(k-1) floats after v; the product is formed in long.
        const float* m = v + 9 * static_cast<long>(k - 1);
        float d[3];
        // Each column is a contiguous triple starting at m + 3(c-1), so d holds the scalar
        // products of the column pairs (1,2), (1,3) and (2,3); they are read as cosines, which
        // presumes unit columns.
        for (int p = 0; p < 3; ++p) scalprodn(&d[p], m + 3 * (kCols[p][0] - 1), m + 3 * (kCols[p][1] - 1), 3, 1);
        bool listed = false, serious = false;
        for (float dp : d) {
            listed = listed || std::fabs(dp) > tol1;
            serious = serious || std::fabs(dp) > tol2;
        }
        // A matrix whose every pair stays within tol1 prints nothing.
        if (!listed) continue;
        std::vector<std::string> lines{Ln().j("matrix number =").i(k, 4).s};
        for (int p = 0; p < 3; ++p) {
            if (!(std::fabs(d[p]) > tol1)) continue;
            // For example, d = 0.01 is listed as about 89.427 degrees.
            lines.push_back(Ln().j(kPair[p]).f(deg(acos_c(d[p])), 8, 3).s);
            // ier only ever rises, so after the loop it is the worst level met over matrices
            // i1..i2.
            if (std::fabs(d[p]) > tol2) {
                if (ier < 2) ier = 2;
            } else if (ier < 1) {
                ier = 1;
            }
        }
        // A serious departure is a warning; a small one is listed.
        if (serious) {
            warning_box(kM33corth, lines);
        } else {
            put(u, Ln().a("---------------------------"));
            for (const std::string& l : lines) put(u, Ln().a(l));
        }
    }
    put(u, Ln().a("Done"));
    // submenuhead and menutail bracket the whole listing, including the final Done.
    menutail();
}

}  // namespace vok

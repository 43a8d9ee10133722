// Small fixed-size linear algebra in 32-bit reals: 3 x 3 and 2 x 2 products,
// transpose, 2 x 2 determinant and inverse, identity, rotation matrices, and
// a check of how far the columns of frame matrices are from perpendicular.
//
// Matrices are stored column by column: element (i, j) of a 3 x 3 matrix is
// the (3(j-1) + i)-th float, of a 2 x 2 the (2(j-1) + i)-th.  Each routine
// has a form on Mat3/Mat2 and one on float pointers, so a frame inside a stack
// of frames (9 floats each) is used in place.  Products and the transpose
// build their result in a local copy first: the output may be an input.
// Rotations follow the right-hand rule; angles are radians.
#pragma once

#include "console/arr.hpp"

namespace vok {

using Mat2 = Arr2<float, 2, 2>;

// a = b c (3 x 3).
void m33x33(float* a, const float* b, const float* c);
inline void m33x33(Mat3& a, const Mat3& b, const Mat3& c) {
    m33x33(a.ptr(), b.ptr(), c.ptr());
}
// v = (x1, x2, x3).
void mat3x1(float* v, float x1, float x2, float x3);
// a = b c, b 2 x 2, a and c vectors of 2.
void m22x21(float* a, const Mat2& b, const float* c);
// a = b c (2 x 2).
void m22x22(Mat2& a, const Mat2& b, const Mat2& c);
// a = transpose of b (3 x 3).
void mtrans(float* a, const float* b);
inline void mtrans(Mat3& a, const Mat3& b) {
    mtrans(a.ptr(), b.ptr());
}
// d = a(1,1) a(2,2) - a(1,2) a(2,1).
void detm22(float& d, const Mat2& a);
// a = inverse of b; a may be b.  A determinant of exactly zero (or not
// finite) is reported in an error box; a is then left unchanged and ier = 1
// (the caller skips its work).  Otherwise ier = 0.
void minv2d(Mat2& a, const Mat2& b, int& ier);
// r = [[cos t, -sin t], [sin t, cos t]].
void matrot2drad(Mat2& r, float t);

// m = the 3 x 3 identity.
void identity(float* m);
inline void identity(Mat3& m) {
    identity(m.ptr());
}
// Rotations by t about the x (North), y (East) and z (Down) axes:
//   xrot [[1,0,0],[0,c,-s],[0,s,c]]   yrot [[c,0,s],[0,1,0],[-s,0,c]]
//   zrot [[c,-s,0],[s,c,0],[0,0,1]]   (rows listed).
void xrot(float* r, float t);
void yrot(float* r, float t);
void zrot(float* r, float t);
inline void xrot(Mat3& r, float t) {
    xrot(r.ptr(), t);
}
inline void yrot(Mat3& r, float t) {
    yrot(r.ptr(), t);
}
inline void zrot(Mat3& r, float t) {
    zrot(r.ptr(), t);
}
// Rotation by rot about the horizontal unit axis of azimuth az, (cos az, sin az, 0).
void hrot(float* r, float az, float rot);
inline void hrot(Mat3& r, float az, float rot) {
    hrot(r.ptr(), az, rot);
}

// Checks matrices i1..i2 of the stack v (9 floats each, v pointing at matrix
// 1): pairs of columns whose |cosine| exceeds tol1 are listed with their
// angle in degrees, under a warning box when one exceeds tol2.  ier = 0 all
// within tol1, 1 some beyond tol1 only, 2 some beyond tol2.  v is not changed.
void m33corth2(const float* v, int i1, int i2, float tol1, float tol2, int& ier);

}  // namespace vok

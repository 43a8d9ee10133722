// Series of vectors (norms, scalar and vector products, sums), affine
// transforms of series of plane points, and the point lists of simple plane
// figures (arcs, circles, a unit arrow and a unit bar outline).
//
// A series of n vectors of length m is m x n floats, vector j at offset
// m(j-1).  Outputs may be the input arrays.  Figures fill caller arrays from
// index 1 (pointers to entry 1) in the caller's units; nothing is drawn here.
// Angles are radians unless a routine says degrees.
#pragma once

namespace vok {

// vn(j) = Euclidean norm of vector j of v (m x n).
void vecnorm(float* vn, const float* v, int m, int n);
// p(j) = sum over i of ua(i,j) va(i,j), accumulated in increasing i.
void scalprodn(float* p, const float* ua, const float* va, int m, int n);
// w(i) = u(i) + v(i).
void vsum(float* w, const float* u, const float* v, int n);
// wa(:,j) = ua(:,j) x va(:,j), 3 x n.
void vecprod3d(float* wa, const float* ua, const float* va, int n);

// xo = xi + dx, yo = yi + dy.
void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int n, float dx, float dy);
// Counter-clockwise rotation by ang about (xc, yc).
void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int n, float xc, float yc, float ang);
// xo = k xi, yo = k yi (scaling about the origin).
void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int n, float k);

// np points of the arc of centre (xc, yc) and radius r from angle a1 to a2
// (radians; the angle is accumulated step by step).  np = 1: the point at a1;
// np <= 0: nothing.
void arcirclerad(float* x, float* y, int np, float xc, float yc, float r, float a1, float a2);
// The same with a1 and a2 in degrees.
void arcircledeg(float* x, float* y, int np, float xc, float yc, float r, float a1, float a2);
// np points of the full circle, the last on the first.  np < 2: no point
// written and np set to 0.
void circle(float* x, float* y, int& np, float xc, float yc, float r);
// The 7 corners of the unit arrow outline (tip at the origin, pointing to
// negative x, length 1); np = 7.  A buffer npmax below 7 is reported through
// cinmax and nothing is written (np = 0).
void arrow2d(float* x1, float* y1, int& np, int npmax);
// The 4 corners of the unit bar (length 1 along +x, width 1.5/7); np = 4.
// npmax below 4: reported, nothing written, np = 0.
void rectangle1(float* x1, float* y1, int& np, int npmax);

}  // namespace vok

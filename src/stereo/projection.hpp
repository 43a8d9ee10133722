// Stereonet projection: the Schmidt (Lambert azimuthal equal-area) and Wulff
// (stereographic, equal-angle) nets in their direct and retrograde page
// orientations, the projection of directions given by azimuth and plunge,
// of unit vectors and of frame columns, and the projection settings menu.
//
// Directions: x = North, y = East, z = Down; azimuth from North towards East,
// plunge positive downwards, radians.  The net is the unit circle centred on
// (0, 0) in the user units of the current subplot: a horizontal direction
// lands on the circle, the downward vertical at the centre.
//
// Arrays are pointers to entry 1 of n values; n < 1 writes nothing.  Outputs
// may be the input arrays (each point is read before its results are stored).
#pragma once

namespace vok {

// Point formulas of the two nets (Snyder 1987, eqs. 24-2 and 21-4 in the
// polar aspect): colat = pi/2 - pl, capped at the net's maximum angle;
// Schmidt r = scaleschmidt sin(colat/2), Wulff r = tan(colat/2);
// u = r cos az (North), v = r sin az (East).  Nothing folds upward
// directions: a negative plunge lands outside the circle.
void schmidtn(float* u, float* v, const float* az, const float* pl, int n);
void wulfn(float* u, float* v, const float* az, const float* pl, int n);

// Projects n directions with the current type (sprojtype): types 1 and 3 put
// North on page x, types 2 and 4 on page y.  A stored type outside 1..4 is
// reported and the projection menu is shown before anything is projected.
void spron(float* x, float* y, const float* az, const float* pl, int n);

// Projection settings.  Modes: 2, 3 take the stored type; 4..7 set type 4
// with the start-up box; others take the caller's iproj.  Even modes show the
// menu (bounded answer 1..4), and so does a caller's type outside 1..4, after
// an error box, with 4 as the default.  Every call ends by storing the type
// and setting up its net (maximum angle 180 degrees).  On return iproj is the
// type in force.
void sspro(int& iproj, int mode);
// Net parameters: angmax in degrees (4..7 set 180 with the start-up lines,
// even modes print an information box); every mode stores angmax.
void sschmidt(float& angmax, int mode);
void swulf(float& angmax, int mode);

// Projects unit vectors (cx, cy, cz) (North, East, Down).  An upward vector
// (cz < 0) is replaced by its opposite and flagged 2, others are flagged 1.
// Wulff X = c1/(1 + c3), Schmidt X = c1/sqrt(1 + c3), likewise Y; the
// retrograde types swap X and Y.  The vectors are not normalised.
void spcc2cc(float* x, float* y, int* ihemi, const float* cx, const float* cy, const float* cz, int n);
// The same for column itype (1..3) of n frames, mg1 pointing at frame 1
// (9 floats per frame, column by column).  An itype outside 1..3 is reported
// once and column 1 is projected.
void spmg2cc(float* x, float* y, int* ihemi, const float* mg1, int n, int itype);

// One unit vector, with a valid type 1..4 (no check): the formula above.
void stereo_project_vector(float& x, float& y, int& ihemi, float c1, float c2, float c3, int type);

}  // namespace vok

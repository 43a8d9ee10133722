// Angle constants, degree/radian conversions, reduction into a period and
// normalisation of angles, polar angle of a plane vector.
//
// Radians are the unit of data sets, frames and math arguments; degrees the
// unit of dialogs, listings and files.  Array routines take pointers to the
// first of n values; an output array may be the input array (each value is
// read before its result is written); n <= 0 leaves the output untouched.
//
// The reductions never loop: they take a remainder.  A value that is not
// finite, or a period that is not a positive finite number, is returned
// unchanged and reported once per call in a warning box.
#pragma once

namespace vok {

// pi and its fractions, all derived in 32-bit arithmetic from the float
// nearest to pi/2 (1.5707964): pi = 2 (pi/2), the others from that pi.
// The blocks start with these values, so a test resets one with
// `anglerad = Anglerad{};`; trigoset stores the same values again.
inline constexpr float kPiHalfStored = 1.5707964f;
inline constexpr float kPiStored = 2.0f * kPiHalfStored;
inline constexpr float kBoundEps = 0.00001f;

struct Anglerad {
    float pi4r = 0.25f * kPiStored;            // pi/4   (0.78539819)
    float pi3r = kPiStored / 3.0f;             // pi/3   (1.0471976)
    float pi2r = 0.5f * kPiStored;             // pi/2   (1.5707964)
    float pi34r = 0.25f * (3.0f * kPiStored);  // 3 pi/4 (2.3561945)
    float pir = kPiStored;                     // pi     (3.1415927)
    float pi32r = 0.5f * (3.0f * kPiStored);   // 3 pi/2 (4.7123890)
    float pi2pr = 2.0f * kPiStored;            // 2 pi   (6.2831855)
    float degtorad = kPiStored / 180.0f;       // pi/180 (0.017453292)
    float radtodeg = 180.0f / kPiStored;       // 180/pi (57.295776)
};
// Inner bounds: the first seven members of anglerad minus 0.00001.
struct Angleradi {
    float pi4ri = Anglerad{}.pi4r - kBoundEps;
    float pi3ri = Anglerad{}.pi3r - kBoundEps;
    float pi2ri = Anglerad{}.pi2r - kBoundEps;
    float pi34ri = Anglerad{}.pi34r - kBoundEps;
    float piri = Anglerad{}.pir - kBoundEps;
    float pi32ri = Anglerad{}.pi32r - kBoundEps;
    float pi2pri = Anglerad{}.pi2pr - kBoundEps;
};
// Outer bounds: the first seven members of anglerad plus 0.00001.
struct Anglerads {
    float pi4rs = Anglerad{}.pi4r + kBoundEps;
    float pi3rs = Anglerad{}.pi3r + kBoundEps;
    float pi2rs = Anglerad{}.pi2r + kBoundEps;
    float pi34rs = Anglerad{}.pi34r + kBoundEps;
    float pirs = Anglerad{}.pir + kBoundEps;
    float pi32rs = Anglerad{}.pi32r + kBoundEps;
    float pi2prs = Anglerad{}.pi2pr + kBoundEps;
};

extern Anglerad anglerad;
extern Angleradi angleradi;
extern Anglerads anglerads;

// Prints its head and two lines and fills anglerad, angleradi, anglerads.
// A second call stores the same values.
void trigoset();

// Degrees to radians (a x degtorad) and radians to degrees (a x radtodeg).
float rad(float a);
float deg(float a);
// dout(i) = rin(i) x radtodeg; no reduction to a range.
void rad2deg(float* dout, const float* rin, int n);
// rout(i) = din(i) x degtorad.
void deg2rad(float* rout, const float* din, int n);

// Reduction into [0, m): a value in [0, m) is copied; otherwise its exact
// remainder by m, plus m when negative and not zero.  A tiny negative value
// may round to m itself (-0.00001 + 360 = 360 in floats).
void modulr(float* xout, const float* xin, float m, int n);
// Reduction into [origin, origin + m): modulr of x - origin, plus origin
// (also for values already inside, so they come back rounded).
void modulro(float* xout, const float* xin, float m, float origin, int n);
// Centred reduction into (-m/2, m/2]: -m/2 gives +m/2, m gives 0.
void moducr(float* xout, const float* xin, float m, int n);
// Cyclic index into [1, m]: m + 1 gives 1, 0 gives m, -1 gives m - 1.
// m < 1: values copied, reported.
void moduri(int* iout, const int* iin, int m, int n);
// One-value forms of modulr and moducr (no report; a bad value or period
// gives the value unchanged).
float modulr1(float x, float m);
float moducr1(float x, float m);

// Angle normalisation in place, degrees: into [0, 360), (-180, 180] and
// (-90, 90] (na90 treats a and a + 180 as one direction).
void na360(float& a);
void na180(float& a);
void na90(float& a);
// Arrays of radians: into [0, 2 pi) and (-pi, pi].
void na2pin(float* aout, const float* ain, int n);
void napin(float* aout, const float* ain, int n);

// Polar angle of (x, y), counter-clockwise from the x axis, from the arc
// tangent of the quotient y/x: (0, 0) gives 90 degrees, pi/2 radians.
float pangledeg(float x, float y);  // degrees in (-180, 180]
float panglerad(float x, float y);  // radians in (-pi, pi]

// acos and asin with the argument clamped into [-1, 1] (a NaN stays NaN).
float acos_c(float x);
float asin_c(float x);

}  // namespace vok

// Axes, poles and slip directions on the stereonet: the symbol pair setting
// and the geometry of the marks.  A direction that points upwards is drawn
// at its antipode (folded) with the alternate symbol; the standard symbol
// marks downward ones.  Symbols -99..99 are plot-core symbol types (negative
// filled); a standard symbol of 100 draws a radial line and 101 a radial
// arrow of 0.2 net units, outwards for downward and inwards for folded
// directions.
#pragma once

namespace vok {

// Symbol pair.  Modes 0, 5, 200 check the caller's pair (a value outside
// -99..101 is reported and reset: standard 1, alternate -1); 2, 3 fetch the
// stored pair; 4 sets 1, -1 with the start-up line; other modes take the
// caller's pair unchecked.  Even modes show the menu (body at output level 2
// only).  Every mode but 200 stores the pair; 200 edits the caller's pair only.
void sdspaxsymb(int& isymstd, int& isymalt, int mode);

// Folds an upward axis (pl < 0, radians) onto its antipode: az + pi, -pl.
// True when folded.  The azimuth is not brought into a range.
bool fold_axis(float& az, float& pl);
// Azimuth and plunge of the pole (normal) of the plane of strike azi and dip
// (radians): plunge pi/2 - dip at azimuth azi + 3 pi/2, folded when the dip
// exceeds pi/2.  True when folded.
bool pole_of_plane(float azi, float dip, float& az, float& pl);
// Azimuth and plunge (not folded: negative for an upward slip) of the slip
// vector of the fault (azi, dip, rak), the first column of
// Rz(azi) Rx(dip) Rz(-rak) (North, East, Down).
void slip_of_fault(float azi, float dip, float rak, float& az, float& pl);
// The far end of a radial mark from the net point (x, y): 0.2 net units out
// (delta > 0) or in (delta < 0) along the radius; the point itself at the centre.
void radial_end(float x, float y, float delta, float& xf, float& yf);

// ---- drawers ------------------------------------------------------------
// Every drawer marks its data in the current subplot with the pair of
// dspaxbk and the plot core's symbol size, line and fill settings, and leaves
// the plot symbol type as it found it.  Upward directions are folded.
// Names: n data, i numbers written on the symbols (idx), s one subplot per
// datum (isub; the last datum's subplot stays current), 2 folded directions
// with the alternate symbol (else with -isymbstd).  The axis and slip
// drawers draw radial marks when the standard symbol is 100 (line) or 101
// (arrow), nothing for any other value beyond 99, and then write no numbers;
// the pole drawers hand every symbol to the plot core.
// Axes by azimuth az and plunge pl (radians).
void dspaxfapn(const float* az, const float* pl, int n);
void dspaxfapn2(const float* az, const float* pl, int n);
void dspaxfapin(const float* az, const float* pl, const int* idx, int n);
void dspaxfapisn(const float* az, const float* pl, const int* idx, const int* isub, int n);
void dspaxfapsn2(const float* az, const float* pl, const int* isub, int n);
// Poles of planes by strike azi and dip (radians).
void dsppolfadn(const float* azi, const float* dip, int n);
void dsppolfadin(const float* azi, const float* dip, const int* idx, int n);
void dsppolfadsn(const float* azi, const float* dip, const int* isub, int n);
void dsppolfadisn(const float* azi, const float* dip, const int* idx, const int* isub, int n);
// Slip directions of faults (strike, dip, rake, radians): at most 1000 per
// call (the running point warns about the rest); no data draws nothing.
void dspaxfadrn2(const float* azi, const float* dip, const float* rak, int n);
void dspaxfadrin(const float* azi, const float* dip, const float* rak, const int* idx, int n);
void dspaxfadrisn(const float* azi, const float* dip, const float* rak, const int* idx, const int* isub, int n);
void dspaxfadrsn2(const float* azi, const float* dip, const float* rak, const int* isub, int n);
// Points already on the net with their hemisphere flags (spcc2cc, spmg2cc):
// flag 2 takes the alternate symbol; other flags than 1 and 2 are drawn as
// downward and reported in one box per call.
void dax1(const float* x, const float* y, const int* ihemi, int n);
void daxi1(const float* x, const float* y, const int* ihemi, const int* idx, int n);

}  // namespace vok

// Sh/Sv description of stress tensors (main menu 230): which principal axis
// is vertical (iSv), the azimuth of the maximum horizontal stress (AzShmax)
// and whether the vertical axis is steep enough (Vquality), stored as three
// variables that extend the tensor type to its id plus 10.
#pragma once

namespace vok {

// Sh/Sv of n tensors from their principal axes.  Inputs (radians, plunge
// positive downward): az1, pl1, az2, pl2, az3, pl3, the azimuths and plunges
// of S1, S2, S3; plmin, the minimum plunge of a vertical axis.  Outputs:
//   azsh  azimuth of Shmax, radians in [0, pi): that of the shallowest axis
//         when it is S1, or S2 with S1 the steepest; that of the shallowest
//         axis plus pi/2 when it is S3, or S2 with S3 the steepest
//   isv   the axis (1..3) with the steepest absolute plunge; 0 when none is
//         above 0
//   ivql  1 when that plunge reaches plmin, else 0
// Plunges are compared by their absolute values; among equal plunges the
// lower axis index wins.  An absolute plunge above pi/2 (+1e-5) is reported
// (two error boxes) and taken as pi/2.  A tensor with an angle that is not a
// number, or whose plunges give no steepest and shallowest pair, is reported
// and gets the marker azsh 0, isv 0, ivql 0 (no azimuth).  The boxes pause at
// most once per call.
void siap2sv2(float* azsh, int* isv, int* ivql, const float* az1, const float* pl1, const float* az2, const float* pl2,
              const float* az3, const float* pl3, float plmin, int n);

// Table of the tensors whose vertical axis is too shallow (ivql below 1) on
// unit iunit: index, iSv, then AzShmax and the azimuth and plunge of S1, S2,
// S3 in degrees.  Fields are separated by "|" on the console (with rules
// around the header), by TABs on any other unit.  Arguments as siap2sv2.
void writepbsv2(const float* azsh, const int* isv, const int* ivql, const float* az1, const float* pl1,
                const float* az2, const float* pl2, const float* az3, const float* pl3, int n, int iunit);

// Main menu 230.  Modes 4 and 5: the defaults (minimum plunge 70 degrees,
// listing on) and one line; other modes: the menu, for a tensor set that is
// not empty.  Computing extends a base type to its Sh/Sv type, or asks before
// overwriting the variables of an extended type.
void stt2shv(int mode);

}  // namespace vok

// Stereonets of a whole fault-slip data set: the frame with its count, kind
// and two titles, then the data as great circles, poles, slips, or slips and
// great circles.  Angles in radians (strike azimuth, dip, rake of each datum);
// the caller has laid out the subplots and set user windows in which the unit
// circle fits with its ticks and labels.
//
// Kinds: 1 "FAULT & SLIP" (slips, then great circles over them), 2 "POLES OF
// PLANES", 3 "SLIPS", 4 "FAULT PLANES"; a kind outside the routine's range
// becomes 1 in the caller's variable.  isymb is the symbol pair (downward,
// upward) of poles and slips.  Corner labels: 3 "N = " and n, 4 the kind's
// first 10 characters, 5 title1, 6 title2 (first 10 characters each).
#pragma once

#include <string_view>

namespace vok {

// One net in subplot isubplt; ilabel 1 writes idx(i) on each pole or slip.
void spfsadri(int& kind, int isubplt, const int* isymb, int ilabel, const float* azi, const float* dip,
              const float* rak, const int* idx, int n, std::string_view title1, std::string_view title2);
// Planes without slip: kind 1 great circles, 2 poles.
void spfadi(int& kind, int isubplt, const int* isymb, int ilabel, const float* azi, const float* dip, const int* idx,
            int n, std::string_view title1, std::string_view title2);
// iopt 1 numbers the poles and slips, 2 draws each great circle in its
// colour icol(i) (an index the colour setting corrects is written back),
// 3 both.
void spfsadric(int& kind, int isubplt, const int* isymb, int iopt, const float* azi, const float* dip, const float* rak,
               const int* idx, int* icol, int n, std::string_view title1, std::string_view title2);
// The same frame in each of the nsubplt subplots iasubplt, each datum drawn
// in its subplot isub(i); the count of every frame is the whole n.
void spfsadris(int& kind, const int* iasubplt, int nsubplt, const int* isymb, int ilabel, const float* azi,
               const float* dip, const float* rak, const int* idx, const int* isub, int n, std::string_view title1,
               std::string_view title2);

// The frame labels of the net that spfsadri (slip true) or spfadi (slip
// false) draws for kind, n and the titles, set without drawing: a page
// measures its nets with them (repstereo_extent) before it draws them.
void spfslabels(int kind, bool slip, int n, std::string_view title1, std::string_view title2);

}  // namespace vok

// The running point: the one parameter along which every curve is sampled
// (block ptblock of blocks.hpp).
//
// A curve drawer sets the count (scptnp), the range (scptif) and completes
// the block (scptend), then steps ipt from 1 to np with pt = pti + (ipt - 1)
// ptd, fills the point buffer and draws it.
//
// Modes of the four setters: 2, 3 the stored values; 4, 5 the defaults (11
// points, 0 to 1, increment 0.1, name "Point"); other modes the caller's
// values; even modes show the setter's menu; every mode stores.
#pragma once

#include <string>

namespace vok {

// Number of points np (in and out).  A count above 1000 is warned and set to
// 1000, a count below 1 is reported and set to 1, a single point is warned
// (except in modes 6 and 7, which show and do not show the menu).
void scptnp(int& np, int mode);
// Initial and final values (in and out).  No check.
void scptif(float& pti, float& ptf, int mode);
// Increment (in and out).  No check.
void scptd(float& ptd, int mode);
// Name (in and out; callers pass 35 characters): its first 5 are stored.
void scptnam(std::string& name, int mode);

// Completes the block: itype 0, 1 the increment from the count; 2 the count
// from the increment, the increment then recomputed so that the last point
// is the final value; 3 the count from the increment, the increment kept;
// 100..103 as itype - 100 with the description texts left alone (below 100
// they are rebuilt); any other type is warned and taken as 1.  An even mode
// opens the curve parameter overview first.  A count below 1 or a loop that
// runs against its bounds is reported and the overview opened once; when the
// values are still unusable the point becomes a single point at pti
// (increment 0) with a warning.
void scptend(int itype, int mode);

}  // namespace vok

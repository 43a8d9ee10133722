// Readable layouts of axes whose values are integers: counts (types 100 and
// 110) and angles in degrees (types 200 and 210).
#pragma once

namespace vok {

// From the range iorig..ifinal, a base ibase (0: none) and the type: the
// start istart (iorig rounded down to the base, or to the step when ibase is
// 0; a negative quotient goes one whole step further), the end iend
// (= ifinal), the step istep (signed as the range), the sub-intervals nsub
// and the steps between numbered ticks nlab.  A base whose sign runs against
// the range is warned and negated.  Outputs may share variables with the
// inputs.
void int2ax2(int& istart, int& iend, int& istep, int& nsub, int& nlab, int iorig, int ifinal, int ibase, int itype);

// The table row of the width |iwidth| for the type; istep takes the sign of
// iwidth.  Unknown type: a warning, step |iwidth| (1 for 0, with a second
// warning), nsub 1, nlab unchanged.
void int2sbint2(int& istep, int& nsub, int& nlab, int iwidth, int itype);

}  // namespace vok

// The tectonic regime index: one value per stress tensor on a 0 to 3 scale
// that joins which principal axis is vertical with the stress ratio r0.
#pragma once

namespace vok {

// Regime index of n tensors:
//   S1 vertical (isv 1)  1 - r0    in [0, 1]
//   S2 vertical (isv 2)  1 + r0    in [1, 2]
//   S3 vertical (isv 3)  3 - r0    in [2, 3]
// so the bands join: r0 = 0 gives 1 with S1 or S2 vertical, r0 = 1 gives 2
// with S2 or S3 vertical.  yreg (out), r0 (in, 0..1), isv (in, the index of
// the vertical axis) hold n values.  Any other isv (a tensor without a
// vertical axis) gives -0.2 and a warning box per tensor, pausing at most
// once per call.
void yregime1(float* yreg, const float* r0, const int* isv, int n);

}  // namespace vok

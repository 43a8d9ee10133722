// The reset of every block of the math library.
#pragma once

namespace vok {

// The angle constants (anglerad, angleradi, anglerads), the frame-change
// matrix (a2b) and the random generator to their start-up values, then the
// angle set-up (trigoset) without a word.
void math_reset();

}  // namespace vok

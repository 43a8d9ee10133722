// Marks of directions already projected on the stereonet, drawn with the
// stereonet's axis symbols.
#pragma once

namespace vok {

// Points x, y (net units) with hemisphere flags hemi (1 lower hemisphere,
// 2 folded from the upper one) drawn with the stereonet's axis symbol pair
// (sdspaxsymb): the standard symbol for flag 1, the alternate one for flag 2;
// the symbols 100 (a line) and 101 (an arrow) draw a radial mark 0.2 units
// long, outward for flag 1 and inward for flag 2.  label: an integer written on each symbol,
// or nullptr.  The symbol type in force is restored.
void draw_marks(const float* x, const float* y, const int* hemi, const int* label, int n);

}  // namespace vok

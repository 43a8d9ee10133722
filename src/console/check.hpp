// Value checks: report a value that a routine is about to use wrongly.
#pragma once

#include <string_view>

namespace vok {

// ier 0 when imin <= ival <= imax, else 1 after an error box and the stop question.
void cinvin(int ival, int imin, int imax, std::string_view routine, std::string_view varname, int& ier);
// ier 0 when ival <= imax, else 1 after the box and the stop question.
void cinmax(int ival, int imax, std::string_view routine, std::string_view varname, int& ier);
// ier 0 when vmin <= val <= vmax, else 1; val moved to the nearer bound unless
// gravity is 4; the tail follows the gravity.
void crevin2(std::string_view varname, float& val, float vmin, float vmax, std::string_view routine, int gravity,
             int& ier);
// Location code of each point against the box (0 inside, 1..8 clockwise from
// the upper left, -1 x not a number, -2 y not a number).
void locate2dbox(int* iloc, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y, int n);

}  // namespace vok

// Annotated axes drawn on the page, in centimetres: ticks, sub-ticks,
// numbers and a title.
//
// The annotation (the values written along an axis) is independent of user
// units: wau1 is written at the first end, wau2 at the second, linearly in
// between, every waud.  Sizes follow from the annotation size walas (cm):
// numbers 0.8 walas high, ticks 0.4 walas, sub-ticks 0.2 walas, title walas.
// Angles are degrees from the page's x direction towards its y direction.
// The routines use the current line settings and restore the text height,
// angle and alignment they change.
#pragma once

#include <string_view>

namespace vok {

// ntics ticks (none, with a warning, for ntics < 1), tick j with its base at
// orig + (j - 1) cmaxtic and its tip dtic further; between two ticks
// nsubint - 1 sub-ticks of rsubtic times the tick, every cmaxtic / nsubint;
// nsublast sub-ticks after the last tick.  Vectors (x, y) in cm.
void cmtic2(const float orig[2], const float cmaxtic[2], const float dtic[2], float rsubtic, int ntics, int nsubint,
            int nsublast);

// One axis from (xcm1, ycm1), carrying wau1, to (xcm2, ycm2), carrying wau2.
// ticang: tick direction, degrees from the axis direction, positive to its
// left.  nsubint: sub-intervals between two ticks (capped at 100).  waud: the
// value step between ticks (0: one interval over the axis; a step against
// the bounds is turned round; both with a warning).  nawdig: decimals of the
// numbers, 0 for integers (negative counts as 0).  ianpos 2: numbers
// parallel to the axis, centred on their tick; other: along the ticks.
// walab: title, drawn trimmed.  Equal bounds draw the line and title only,
// with a warning; more than 1000 ticks are cut to 1000 with a warning.
// cmaxis01 numbers every tick, cmaxis11 ticks 1, 1 + nlabintk, ...
// (nlabintk below 1 counts as 1).  cmaxis11 with apart and ianpos 2 keeps
// the numbers at least a blank apart (measured with the device's text
// widths): where they would come closer it numbers every second, third ...
// multiple of nlabintk ticks instead, the smallest that keeps three numbers
// or more apart; failing that, the two ticks furthest apart (the ends for
// nlabintk 1), their numbers written smaller if they still come closer.
// Numbers that keep apart as given are drawn as without apart.
void cmaxis01(float xcm1, float ycm1, float xcm2, float ycm2, float ticang, int nsubint, float wau1, float wau2,
              float waud, int nawdig, float walas, int ianpos, std::string_view walab);
void cmaxis11(float xcm1, float ycm1, float xcm2, float ycm2, float ticang, int nsubint, int nlabintk, float wau1,
              float wau2, float waud, int nawdig, float walas, int ianpos, std::string_view walab, bool apart = false);

// How far beyond the axis line, in cm, the annotation of a side whose ticks
// run across the page (numbers along the ticks) reaches: the widest number
// written (in the numbers' height, 0.8 walas) after its offset from the
// line, and the title, broken and shrunk as it is drawn, beyond them.  A
// blank title adds nothing.  Measured with the device's text widths; the
// text height in force is kept.
float cmaxis_side_reach(float walas, std::string_view widest_number, std::string_view title);

}  // namespace vok

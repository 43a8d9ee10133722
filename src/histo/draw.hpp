// Drawing a histogram in the current subplot, in its user units: the frame
// (an annotated x-y box, or the circles, ticks and labels of a rose diagram
// centred on the user origin) and the counts inside it.
//
// Callers select a subplot, ask ghstsize for the extent and set the user
// window to it (for a rose diagram the square -ymax..ymax both ways), then
// call hstfrmplt and hstvalplt with the same histogram number.
//
// Rose diagrams: an abscissa x in degrees is drawn at the polar angle
// theta(x) counter-clockwise from +x: type 2 x, 3 -x, 4 90 + x, 5 90 - x,
// 6 180 + x, 7 180 - x, 8 270 + x, 9 270 - x; the radius is in counts.
//
// A histogram number outside 1..number in use is reported and nothing is
// drawn; the caller's number is left as it is.
#pragma once

namespace vok {

// The frame of histogram nb.  Stores its y tick interval (from the y range:
// 1 up to 5 counts, 5 up to 25, 10 up to 50, 50 up to 250, ... 10000 up to
// 50000, 50000 up to 250000 and so on) in nytichst0 and 1 in nylabhst0, also for a plot type outside 1..9,
// which is reported and draws nothing.  A zero-height y range is drawn as
// ymin..ymin + 1; a rose radius is at least 1.  The x axis numbers every
// nlab-th major tick, or every second, third ... multiple of nlab where its
// numbers would come within a blank of each other (measured with the page
// device's text widths), else the two ends, smaller if need be.
void hstfrmplt(int nb);

// The counts of histogram nb by its plot type and style: 0 outline along the
// bin tops, 1 outline going down to zero between bins, 10 one polygon, 11 one
// polygon per bin, 12 one per unit of count; the filled styles in the
// histogram's fill colour (the plot core's fill colour is restored after).
// A stored type outside 1..9 or style outside the five is reported and reset
// to 1 or 11.  Nothing is drawn outside the frame: heights are cut to the y
// range ymin..ymax (a zero-height range as ymin..ymin + 1), rose radii to
// 0..max(ymax, 1), the base included.
void hstvalplt(int nb);

// How far, page cm, the y annotation of an x-y histogram with the counts
// y0..y1 reaches beyond the side of its frame in the text height h (cm):
// its widest number, and the y title (label 8) of histogram title_of when
// title_of is not 0.
float hst_y_reach(float h, float y0, float y1, int title_of);
// How far, page cm, the left side x0 of the box (width xl) of x-y histogram
// nb with the counts y0..y1 moves right so that its y numbers and title, in
// the text height h, begin at limit or right of it: 0 when they do already,
// at most half the width.
float hst_clear_left(float h, int nb, float y0, float y1, float x0, float xl, float limit);

}  // namespace vok

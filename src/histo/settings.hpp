// Settings of one histogram: its x axis and bins, its y range and y-extrema
// method, its plot type, plot style, fill colour and frame labels.
//
// Each routine works on histogram nb of the table and follows the library's
// mode rule: 4 and 5 the defaults, 2 and 3 the stored values, any other mode
// the caller's values (tested where said); every even mode shows the
// routine's menu; on return the values are stored and given back in the
// arguments.  An error box about a tested value in an odd mode makes the
// routine go on with its menu, except while a command file runs.
#pragma once

#include <string>
#include <string_view>

namespace vok {

// ---- x axis and bins ----------------------------------------------------
// X axis of histogram nb.  ix (in and out): axis 1..10 (outside: error box,
// replaced by the histogram's own number, at most 10); defaults: min(nb, 10).
// nb (in and out): outside the histograms in use it is reported, one histogram
// is added to those in use (shstnb's menu) and nb becomes the new last one.
// A histogram moved to another axis is cleared: its counts belonged to the
// bins of the old axis.
void shstxind(int& ix, int& nb, int mode);

// Range, equal bins, ticks and x label of the axis that histogram nb uses.
// xmin < xmax (finite; else error box and 0..10), nbin 1..180 bins (else error
// box and 180), ntic bins per major tick 1..nbin (else warning and nbin), nlab
// major intervals between labels (not tested; the frame numbers fewer ticks
// where the numbers would run together); xlabel is stored as label 5 of
// nb (25 characters) and fetched cut or blank-padded to its own length.
// Defaults: 0, 10, 10 bins, 5, 1, "X-undefined".  nb as for shstxind.  When
// the bins of the axis change, every histogram on that axis is cleared.  Bound
// i is xmin + (i - 1) (xmax - xmin) / nbin rounded once to 32 bits (no drift
// from accumulating the width), the last bound xmax.
void shstxbin2(float& xmin, float& xmax, int& nbin, int& ntic, int& nlab, std::string& xlabel, int& nb, int mode);

// ---- y range ----------------------------------------------------------------
// Y range of histogram nb, counts (not ordered).  Defaults 0 and 10.  nb as for
// shstxind.
void shstyext(float& ymin, float& ymax, int& nb, int mode);

// Estimated y range for ndata values: ymin = 0, ymax = integer part of
// (coef sqrt(ndata) + ndata / nbin + 0.001), in 32-bit reals; a negative ndata
// counts as 0.  coef (in and out): 0.5 in modes 4 and 5; the menu may change it
// and re-estimates.  nb as for shstxind.
void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& nb, int mode);

// Y-extrema method of histogram nb, applied when it is completed or weighted:
// 0 keep the y range, 1 ymax := mode, 2 ymin := minimum, 3 both.  Default 0; a
// caller's value outside 0..3 is reported and becomes 0.  nb outside the
// histograms in use: error box, nothing done.
void shstyextype(int& itype, int nb, int mode);

// ---- plot type, style, fill colour and labels -------------------------------
// For these four, nb outside the histograms in use gives an error box ending
// "==> NO ACTION" and nothing else: the arguments are left as they came.

// Plot type: 1 x-y histogram, 2..9 rose diagrams with the origin axis +X (2,
// 3), +Y (4, 5), -X (6, 7), -Y (8, 9), even types counter-clockwise, odd
// clockwise.  Default 1; a caller's value outside 1..9 is reported and becomes 1.
void shstplotype(int& itype, int nb, int mode);

// Plot style: 0 outline along the tops, 1 outline going down to zero, 10 one
// polygon, 11 one rectangle per bin, 12 one rectangle per datum.  Default 11;
// a caller's value outside these is reported and becomes 11.
void shstplotstyle(int& istyle, int nb, int mode);

// Fill colour: an index of the plot core's colour table.  Default 8.  The
// colour is checked by the plot core in every mode (replaced, with its warning,
// when outside the table); the plot core's current fill colour is left as it
// was.
void shstfillcolor(int& icol, int nb, int mode);

// Frame label index (1..8) of histogram nb: text (in and out, its own length;
// 25 characters kept) and draw switch ion (1 draw, 0 not).  An index outside
// 1..8 (any mode) is reported and becomes 6, and the routine goes on as in
// mode 2; a caller's switch outside 0..1 is reported and becomes 0, and the
// menu opens with the caller's text.  Defaults by index: "East", "North",
// "---", "---", "X-Axis", "---", "---", "N"; labels 1, 2 and 5 drawn.
void shstlabel(std::string& text, int& ion, int& index, int nb, int mode);
// A data set's title as a frame label: without its outer blanks, whole when
// it holds at most 25 characters, else cut after the last whole word that
// fits (a title whose first word is longer is cut at 25).
std::string title_label(std::string_view title);

}  // namespace vok

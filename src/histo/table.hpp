// The histogram table as a whole: the number of histograms in use, the plot
// extent of one histogram, and the set-up menus (the global one and that of
// one histogram).
//
// Modes of the settings routines of this library: 4 and 5 set the defaults,
// 2 and 3 fetch the stored values, any other mode takes the caller's values;
// every even mode shows the routine's menu; values are stored back on return.
#pragma once

namespace vok {

// Sets the number of histograms in use.  n (in and out): the number, 0..10;
// on return the number now in use.  Mode 4/5: 0, announced ("INITIALISING NB
// OF HISTOGRAMS TO:"); 2/3: the stored number; other modes: n, tested (outside
// 0..10: error box, 10, and an odd mode shows the menu unless a command file
// runs).  The menu asks for a number from the highest application histogram
// number (at least 1) up to 10 and never leaves fewer than that in use.
void shstnb(int& n, int mode);

// Plot extent of histogram nb: first and last bin bound of its x axis, and
// its y range (counts) as the frame draws it: a range of no height (all values
// refused) is widened to ymin..ymin + 1.  nb (in and out): outside 1..number
// in use it is reported and replaced by the number in use.  False, with
// nothing returned, when no histogram is in use.
bool ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& nb);

// Global histogram set-up.  iswitch (in and out): modification level 0 view
// only, 1 one histogram's settings, 2 also its plot type, 3 also its x axis
// and the number in use; outside 0..3 reported and set to 1.  Mode 4/5 first
// reset the whole table to its defaults with no histogram in use; an even mode
// then runs the menu (the histograms in use with their x labels; a listed
// number opens shst1; 100 at level 3 the number in use; 99 leaves).
void shstall(int& iswitch, int mode);

// Settings menu of histogram nb (1..number in use; otherwise an error box and
// nothing else).  iswitch as for shstall.  Mode 4/5 reset the histogram's
// settings through each setter (counts and state untouched); an even mode then
// runs the menu.
void shst1(int nb, int& iswitch, int mode);

}  // namespace vok

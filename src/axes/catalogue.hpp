// The catalogue of 15 plot axes (axisblk7a, axisblk7b): how each axis maps
// onto user units (its user range), how it is annotated, and how its user
// range follows its annotation (link type 0 independent, 1 equal, 2 the
// annotation divided by a scaling).
//
// Modes of the set-up routines: 2, 10 fetch the stored values and show the
// menu; 3 fetch; 4 the defaults and the menu; 5 the defaults; any other mode
// the caller's values, the menu in even modes.  Every call with a valid axis
// number (1..15) stores.
#pragma once

#include <string>

namespace vok {

// Catalogue menu (main menu 14).  Modes 4, 5 first make all 15 axes the
// generic axis (0 to 10 by 5, size 0.5 cm, label "Generic 0-10 axis");
// other odd modes return at once; even modes run the menu (an axis number
// opens its set-up, 100 all of them in turn, 99 leaves); from mode 10 on
// each set-up is preceded by the axis' link menu.
void snaxis(int mode);

// Link type (0, 1, 2) and scaling of axis iaxis.  A type outside 0..2 from
// the caller is warned and set to 0; a scaling of 0 is warned and set to 1.
void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int mode);

// Label of axis iaxis (30 characters kept).
void s1axlabel(std::string& walab, int iaxis, int mode);

// The stored user range of axis iaxis; 0 and 10 after an error box for an
// axis number outside 1..15.
void g1axbd(float& usa1, float& usa2, int iaxis);

// All settings of axis iaxis: user range, annotation range and increment,
// size (cm), label, digits, sub-tick intervals and (s1axis1) tick intervals
// per number.  The increment must run from wau1 towards wau2: a zero or
// reversed one is warned and corrected (half the range, or the opposite
// sign; in an odd mode equal bounds with a zero increment get 1).  The store
// derives the user range from the annotation for link types 1 and 2 (s1axis
// knows type 1 only); the caller's usa1, usa2 are left as they are.
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int mode);
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
            int& nawdig, int& nasubint, int iaxis, int mode);

// The application's axes 3 to 15 (fault and tensor numbers, r0, s0, angles,
// strike, dip and rake in degrees and radians, longitude, latitude, depth)
// over the generic catalogue.  Mode 5 silently, mode 4 with each axis'
// set-up menu; other modes do nothing.
void svokaxis(int mode);

// The legacy axis dialog: shows and edits the caller's values only (no
// catalogue, no checks) until the answer 99.  nsubtic counts sub-ticks.
void m1baxis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nsubtic);

}  // namespace vok

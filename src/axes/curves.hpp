// Curve parameters besides the running point: level curves (plevblock) and
// up to four fixed parameters (pfixblock), with the overview of all curve
// parameters.  They are set and shown; no drawing reads the last two.
//
// Modes: 2, 3 the stored values; 4, 5 the defaults; other modes the
// caller's values; even modes show the menu; every mode stores.  Values out
// of range are warned and reset, never a reason to stop the run.
#pragma once

#include <string>

namespace vok {

// Overview of the fixed, level and running-point parameters.  Modes 4, 5:
// every default (mode 4 with each setter's menu); 6: the overview without
// a menu; other even modes: the menu leading to each setter; other odd
// modes: nothing.
void scall(int mode);

// Level curves from initial value levi to final value levf: calculation
// type 0, 1 the increment from the count; 2 the count from the increment,
// then the increment recomputed to end on levf; 3 the count from the
// increment, kept; 4 a single level at levi.  A type outside 0..4 becomes
// 2; a count below 1 becomes 1; a loop against its bounds or of more than
// 100000 levels becomes a single level (type 1).  The first 5 characters of
// name are stored.
void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& name, int mode);

// Number of fixed parameters in use, 0..4 (outside: warned, 4).
void scparfixnb(int& nparfixa, int mode);

// Fixed parameter ifix1 (1..nparfix): name (5 characters kept), type (0 name
// only, 1 real, 2 integer, 3 text), its real, integer and text values (12
// characters kept).  Nothing is done while no parameter is in use.
void scparfix1(std::string& name, int& ipfixtypea, float& rv, int& iv, std::string& text, int& ifix1, int mode);

}  // namespace vok

// The two-dimensional box of the axis catalogue (box 1): a frame whose
// horizontal side follows one catalogue axis and whose vertical side another.
//
// Modes as the catalogue's (catalogue.hpp).  A framed page stores its axes
// (s1axis1 or s1axlabel, mode 1), chooses them (s1bx2ax, mode 1), reads
// their user ranges (g1axbd), makes them the subplot's user window and draws
// (d1bx2d).
#pragma once

#include <string>

namespace vok {

// The whole box: axis numbers, border types (0 plain line, 1..5 annotated
// axis), clipping flag (stored only), mark-line flag (1: lines X = 0 and
// Y = 0) and label (25 characters kept).  Axis numbers given by the caller
// outside 1..15 are reported and reset to 1 (X) and 2 (Y).  ibox must be 1.
void s1bx2d(int& ixaxis, int& iyaxis, int& ibleft, int& ibright, int& ibbottom, int& ibtop, int& iclip, int& imark,
            std::string& label, int ibox, int mode);
// The two axis numbers only; they are checked in every mode, before the
// fetch or the defaults.
void s1bx2ax(int& ixaxis, int& iyaxis, int ibox, int mode);
// Draws box ibox in the current subplot and its user units: the frame over
// the user ranges of its two axes, annotated as the catalogue says.  A box
// never set up draws with its defaults (axes 1 and 2, four annotated sides).
// The y title stands on the left side, or with title_right on the right one
// (usbax6).
void d1bx2d(int ibox, bool title_right = false);

}  // namespace vok

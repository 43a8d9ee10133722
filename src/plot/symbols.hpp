// Plot symbols: marks of a fixed size on the page, centred on points in user
// units of the current subplot, and the symbol size and type settings.
//
// The symbol type's absolute value picks the shape; a negative type asks for
// a filled shape, which the closed shapes honour (polygons 3..9, circles,
// circles with a mark 20..23, square 40):
//   0, 1, 2  circle (19 sides)          10  point (a segment of zero length)
//   3 .. 9   regular polygon, one       11  horizontal bar   12  vertical bar
//            vertex straight up         13  +                14  x
//            (4: a square on a corner)  15  six-branch star  16  three-branch star
//   20 .. 23 circle with . - | +        17  five-branch star, one branch up
//   40       upright square with its corners on the circle
// Any other type draws nothing (one warning per call).  The outline points
// lie on a circle whose diameter is the symbol size; lines use the current
// line width and colour, interiors the fill style and colour.
#pragma once

namespace vok {

// Draws the current symbol at points 1..n (n < 1: nothing).
void ussymbol(const float* x, const float* y, int n);
// The symbols, then label(i) centred on point i, in a text height of 0.6 of
// the symbol size (at least the smallest text height); the text height and
// alignment are restored afterwards.
void ussymnb(const float* x, const float* y, const int* label, int n);
// label(i) at point i as ussymnb writes it, without the symbols, in text
// alignment align (-6: centred on the point); height and alignment restored.
void usnb(const float* x, const float* y, const int* label, int n, int align = -6);
// The text height of the numbers ussymnb writes, cm.
float symbol_number_height();

// Symbol size in cm, default 0.4; every value is accepted.  Modes 0..5 of
// the plot attribute settings (attributes.hpp).
void ssymbolsize(float& size, int mode);
// Symbol type, default 1; every value is accepted.  Modes 0..5 of the plot
// attribute settings, and: 102 prints the symbol table (at output level 2
// only), 200 runs the dialog on itype without storing it.
void ssymboltype(int& itype, int mode);

}  // namespace vok

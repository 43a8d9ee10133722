// Drawing: lines, polygons, texts and pen strokes, in user units of the
// current subplot (us...), page centimetres (cm...) or device pixels (de...).
//
// The device routines draw on the current device (blocks.hpp) with the plot
// attributes of plt2blk: line colour and width for lines and outlines, fill
// style and colour for polygon interiors, text colour, height and alignment
// for texts.  Colours are applied only in a colour plot (icolorplot 1);
// otherwise the device keeps the colours it has.  With no device attached
// nothing is drawn.  No routine checks that a plot is open.
//
// Text alignment (justif): |code| tells which point of the text lies at the
// anchor: 1 bottom left, 2 bottom centre, 3 bottom right, 5 middle left,
// 6 middle centre, 7 middle right, 9 top left, 10 top centre, 11 top right
// (bottom is the baseline).  A negative code places the text the same way
// and ignores its leading and trailing blanks.  Texts are drawn horizontally,
// at most 199 characters.
#pragma once

#include <string_view>

namespace vok {

// ---- device pixels ---------------------------------------------------------
// Strokes the pending pen path, if any.
void endpath();
// Paints the polygon through points 1..n in the page's white whatever the
// colour settings, covering what was drawn there; the plot core's colours
// stay as they were (n < 1: nothing).
void deerase(const float* x, const float* y, int n);
// Open polyline through points 1..n, stroked at once (n = 1: a path of zero
// length at the point; n < 1: nothing).
void deline(const float* x, const float* y, int n);
// Closed polygon: interior in the fill colour when the fill style is 1, then
// the outline in the line colour (n < 1: nothing).
void depolygon(const float* x, const float* y, int n);
// Pen plotting: ipen 0 strokes the pending path and starts a new one at the
// point, 1 extends it by a segment to the point (with no pending path: a
// warning, and the path starts at the point), any other code: a warning and
// no action.  The path is stroked by the next move, line, polygon or text, a
// change of line width, text size or font, or the end of the page.
void deplot(float x, float y, int ipen);
// A text anchored at (x, y) by the current alignment code.
void detext2(float x, float y, std::string_view text);
// Raster layer of the page on or off (device.hpp); the pending pen path is
// stroked first.  A device without one draws as before.
void deraster(bool on);
// Line width on the device: the larger of 1 and w pixels.
void intslinewidth(float w);
// Font size from a text height of h cm: 0.8 of the height in pixels at every
// page set-up (72 points per inch over 90 pixels per inch).
void intstextsize(float h);

// ---- user units and centimetres ----------------------------------------------
// Open polyline of n points (n < 1: nothing).  Long lists are drawn in slices
// of 501 points that share their end points, so no gap shows.
void usline(const float* x, const float* y, int n);
void cmline(const float* x, const float* y, int n);
// Closed polygon of n vertices, of any length, as one path (n < 1: nothing).
void uspolygon(const float* x, const float* y, int n);
void cmpolygon(const float* x, const float* y, int n);
// Paints the rectangle between the corners (x1, y1) and (x2, y2), in cm, in
// the page's white as deerase does: the path runs from (x1, y1) through
// (x2, y1) and (x2, y2) to (x1, y2).
void cmerase(float x1, float y1, float x2, float y2);
// One text at an anchor point.
void ustext2(float x, float y, std::string_view text);
void cmtext2(float x, float y, std::string_view text);
// Width in page centimetres of text drawn horizontally at the current text
// height, as the device measures it (0.6 of the font size per character
// with no device attached).
float cmtextwidth(std::string_view text);
// Pen move (ipen 0) or stroke (ipen 1) to a point in user units.
void usplot(float x, float y, int ipen);

// Copies the slice of the point list (x, y, nx points) that starts at point
// is into xbuf, ybuf (nbuf points at most): nout receives the points copied
// and is the index of the slice's last point, where the next slice begins.
// A slice starting past the end (nx < is) is an error box and no slice.
void buffer2(float* xbuf, float* ybuf, int nbuf, int& nout, const float* x, const float* y, int nx, int& is);

}  // namespace vok

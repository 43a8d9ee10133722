// Triangle diagram frame settings: points per 360-degree curve, frame option
// (0 none, 1 triangle with the small/great circles its switches ask for,
// 2 and 3 triangle with both families), circle increments, tick switch and
// seven labels (1..3 at the vertices, 4..7 corner labels kept for the menus).
#pragma once

#include <string>

namespace vok {

// Modes 4, 5, 8, 9: the frame defaults with the start-up line, vertex labels
// "T", "P", "B" (4, 5) or "S3 Compression", "S1 Extension", "S2 Wrench"
// (8, 9); modes 4..9: labels 4..7 "None" and off; even modes show the menu.
void sfrohrep(int mode);
// One label (index 1..7); modes as label_dialog (labels.hpp).  A bad index
// becomes 7 in the caller's variable.
void sfrohreplabel(std::string& text, int& idraw, int& index, int mode);

// The frame defaults of sfrohrep, silently: regime labels (true) or "T",
// "P", "B" on the vertices; labels 4..7 "None" and off.
void froh_frame_defaults(bool regime_labels);

// Draws the triangle frame through the triangle projection in the current
// subplot: edges, small circles around the vertices, great circles through
// them and ticks as the settings ask, and the three vertex labels.  The text
// alignment is restored.
void frohrep();
// The horizontal extent, in page cm, of the triangle that frohrep draws in
// the current subplot and of its vertex labels at the current text height,
// measured with the device's text widths.
void frohrep_extent(float& xleft, float& xright);

}  // namespace vok

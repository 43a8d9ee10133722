// Plot attribute settings: line width, style and colour, fill style and
// colour, text height, angle, alignment, colour and font.
//
// Each takes the attribute (in and out: on return the value settled on) and
// a mode:
//   0 the caller's value, dialog      1 the caller's value
//   2 the stored value, dialog        3 the stored value (fetch)
//   4 the default, dialog             5 the default, announced on the console
//   other: a warning box ("inter =", "===> NO ACTION"); nothing stored.
// Modes 0 to 5 store the value.  Drawing routines save, set and restore an
// attribute with modes 3, 1, 1.  Line width and text height are handed to
// the device when stored.
//
// Ranges (an out-of-range value gets a warning box and is replaced):
//   slinewidth  0.01 .. 1000 cm (modes 0, 1), else 0.02
//   stextsize   0.02 .. 1000 cm (modes 0, 1), else 0.5
//   stextalign  -11 .. 11 (modes other than 2..5), else -1; 0, -4, -8 become
//               -1 and 4, 8 become 1
//   sfillstyle  0 hollow or 1 filled (modes other than 2..5): above 1 modulo
//               2, negative 1
//   colours     0 .. ncolor (every mode): an index outside is refused and the
//               stored index kept (the default, clamped to ncolor, when the
//               stored one is outside too); a default above ncolor is clamped
//               to it silently
//   stextfont   1 .. 15: outside, a warning and no action
#pragma once

namespace vok {

void slinewidth(float& w, int mode);    // cm, default 0.02
void slinestyle(int& style, int mode);  // no effect at all
void slinecolor(int& ic, int mode);     // default 1
void sfillstyle(int& is, int mode);     // default 1 (filled)
void sfillcolor(int& ic, int mode);     // default 8
void stextsize(float& h, int mode);     // cm, default 0.5
// The text height in force, cm, as stextsize in mode 3 returns it but
// without setting the device's font again.
float current_text_height();
void stextangle(float& a, int mode);   // degrees, stored only; default 0
void stextalign(int& j, int mode);     // default -1
void stextcolor(int& ic, int mode);    // default 1
void stextfont(int& ifont, int mode);  // 1..15, all "Geneva"; default 1

}  // namespace vok

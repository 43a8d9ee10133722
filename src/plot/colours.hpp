// The colour table: 13 colours, indices 0..12, each red, green and blue in
// per cent and an 8-character name; 0 is the white background and 1 the
// black foreground.  ncolor (1..12) is the highest index the colour settings
// accept; the colour flag icolorplot is 0 exactly when ncolor is 1 (black and
// white).  The table always holds all 13 entries.
//
// Colour table file (free format: blanks, commas or line ends separate
// values; a name holding blanks or commas is quoted):
//   line 1            the number of colours n (clamped to 1..12)
//   next ncolor + 1   index red green blue name, one record per line (a
//                     record short of values continues on the next line;
//                     values after a record's name are ignored)
// Records may come in any order; an index outside 0..ncolor is refused with
// a warning.  An index read twice keeps its later record, an index on no line
// its colour; one warning names each with its line.
#pragma once

#include <string>

namespace vok {

// Number of colours in use.  Modes 2, 3: n receives the stored number; 4, 5:
// n and the stored number become 4 (announced); other modes take n, clamped
// to 1..12 with a warning.  Even modes show the dialog (98 cancels and
// stores nothing, not even the 4 of mode 4).  A number smaller than the one
// in use re-checks the stored line, fill and text colours.
void scolornb(int& n, int mode);

// One colour.  Modes 2..5 return the stored components and name of icolor
// (4 and 5 first store the own defaults: 0 white, 1 black and, with 4 colours
// or more, 2..4 red, green and blue at full intensity); other modes take the
// caller's values, percentages clamped to 0..100 with a warning.  An index
// outside 0..ncolor is refused with a warning and nothing is stored.  Even
// modes show the dialog (98 cancels: the table is left as the call found it,
// the own defaults of mode 4 too; changing the index there fetches that
// colour).  The first 8 characters of colname are stored as the name.
void scolorrgb(int& icolor, std::string& colname, float& red, float& green, float& blue, int mode);

// The colour table.  Modes 4, 5: the default table (announced), 12 colours;
// even modes then show the table menu (number of colours, one colour, read a
// colour table file).
void scolortable(int mode);

// Loads the default table and 12 colours in use without a word.
void colour_table_defaults();

}  // namespace vok

// Writing the stress tensor data set to a text file (main menu 201), and the
// layouts of its blocks.
//
// A block is a title line, a column-name line and one line per tensor 1..nstt:
// every line begins with one blank, fields are separated by one TAB, angles
// are written in degrees (F8.3, no reduction to a range), r0 F8.3, x, y, z
// F11.4, the id I4, iSv I2 and the quality flag I4, and each data line ends
// with the label between single quotes.  The title and the labels are taken
// without their leading and trailing blanks (blanks only give one blank); an
// apostrophe in them is doubled and a TAB in a label is written as a blank.
// A value wider than its field widens the field: files never hold asterisks.
//
// Layouts, with their fields before the label (axes: S1 azimuth, S1 plunge,
// S2 azimuth, S2 plunge, S3 azimuth, S3 plunge):
//   eu      "3(eu),r0,id,3(a,p),label"        theta phi psi r0 id axes
//   ap      "3(a,p),r0,id,3(eu),label"        axes r0 id theta phi psi
//   eu2c    "3(eu),r0,x,y,id,3(a,p),label"    theta phi psi r0 x y id axes
//   ap2c    "3(a,p),r0,x,y,id,3(eu),label"    axes r0 x y id theta phi psi
//   eu3c    "3(eu),r0,x,y,z,id,3(a,p),label"  theta phi psi r0 x y z id axes
//   eush    "3(eu),r0,3(a,p),azsh,isv,vql,id,label"      theta phi psi r0 axes AzShmax iSv Svqual id
//   eu2csh  "3(eu),r0,x,y,3(a,p),azsh,isv,vql,id,label"  theta phi psi r0 x y axes AzShmax iSv Svqual id
//   eu3csh  "3(eu),r0,x,y,z,3(a,p),azsh,isv,vql,id,label"  ... x y z ...
// Each reads back with the reading command's column format of the type whose
// variables lead it (200, 250, 202, 252, 203, then 200, 202, 203).
#pragma once

#include <string_view>

namespace vok {

// Unit of the output file, kept open between writes until the user closes it.
inline constexpr int kUnitSttOut = 56;

enum class SttLayout { eu, ap, eu2c, ap2c, eu3c, eush, eu2csh, eu3csh };

// The layout's full name, e.g. "3(eu),r0,id,3(a,p),label".
std::string_view stt_layout_name(SttLayout l);

// Writes one block of the tensor set in layout l on the open unit.  False
// when a line could not be written.  Prints nothing.
bool stt_write_block(int unit, SttLayout l);

// Main menu 201: writes the tensor set in one of the layouts of its type to a
// file named after the input file plus the layout's suffix, or appends a
// block to the output file left open.
//   200, 250: 1 eu "_3eu1r.txt", 2 ap "_3ap1r.txt"
//   202, 252: 1 eu2c "_3eu1r2c.txt", 2 ap2c "_3ap1r2c.txt"
//   203, 253: eu3c "_3eu1r3c.txt"
//   210, 260: eush "_3eu1sh.txt"; 212, 262: eu2csh "_3eu1r2csh.txt";
//   213, 263: eu3csh "_3eu1r3csh.txt"
// Type 0 is not written.  mode 4, 5: sets the defaults (no file open, layout
// 1) and returns; any other mode runs the menu until the answer 99 or a
// failure (console/dataout.hpp: opening, appending, closing, reports).
void sttwrite0(int mode);

// True while the output file is open on kUnitSttOut.
bool sttwrite_output_open();

}  // namespace vok

// Output layouts of the fault-slip data set: the lines that main menu 101
// writes for each data type and format, on a unit open for writing.
//
// Column layouts (types 100, 200, 300, 313, 320, 323) are column data files:
// a title line and a column-name line with the texts between apostrophes,
// then one line per datum, fields separated by one TAB, angles in degrees
// (F6.1), coordinates F11.4, ids I3.  Every line begins with one blank,
// except the data lines of the tabulated Etchecopar layout.  An apostrophe
// inside a quoted text is doubled.  A value wider than its field widens the
// field: files never hold asterisks.  Each writer writes its whole block for
// the nfs data of the set (title, names, data, end record) and returns false
// when a line could not be written.
#pragma once

namespace vok {

// Type 100, formats 1 and 2 (with_id): strike, dip, rake of the active
// plane, [id,] slip azimuth and plunge.  Work columns 10 and 11 of rfs
// receive the slip azimuth and plunge (radians) of every datum.
bool fs_write_adr(int unit, bool with_id);

// Type 200: each plane from the last to the first (strike, dip, rake), then
// bedding strike and dip and the id; column names at their full 10 characters.
bool fs_write_ars(int unit);

// Type 100, format 3, "Tabulated modified Etchecopar": strike, dip, dip
// quadrant, Etchecopar rake, rake quadrant, fault type, id.
bool fs_write_etc_tab(int unit);

// Type 100, format 4, "Etchecopar's faille": a plain title line, one
// fixed-column record per datum (integers rounded half away from zero), and
// the end record 450.
bool fs_write_etc_faille(int unit);

// Types 300 and 320 (full_names false) and 313 and 323 (full_names true):
// both planes, the nccfs coordinates, the id and the label.  With full
// names the column names keep their trailing blanks.
bool fs_write_two_planes(int unit, bool full_names);

}  // namespace vok

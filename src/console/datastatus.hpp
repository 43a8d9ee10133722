// Status reports of a data set (the fault-slip set or the stress tensor set):
// the status block with its variable and column tables, and the current
// data type.  Neither changes the data set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/ftext.hpp"

namespace vok {

// Status report of a data set on unit iunit.
//   dataname    "FAULT" or "STRESS TENSOR"
//   typname     current type name; type_id its id (e.g. 100)
//   filename    input file name; title its title
//   ndata, maxdata            data in use and capacity
//   namvar, jtype, jcol       nvar variables (maxvar entries), pointers at
//                             entry 1: name, kind (1 real, 2 integer,
//                             3 character; other kinds are not listed) and
//                             column in the array of that kind
//   namcol1/2/3, maxrcol/maxicol/maxccol
//                             column names of the real, integer and character
//                             arrays (pointers at column 1) and their
//                             capacities; nrcol, nicol, nccol are not read
//   ilist  in and out: 0 block, 1 + variables, 2 + arrays, 3 all
//   mode   0, 1: ilist is checked (reset to the stored value with a warning);
//          2, 3: ilist := the stored value; 4, 5: initialisation only (ilist
//          and the stored value := 0); other modes use ilist as it is.
//          Even modes end with a menu that changes ilist and shows the report
//          again; odd modes end with the closing line.
// The list mode ilist ends with is stored for modes 2 and 3.  A column
// number outside its array shows "?" as its column name.
void datastatus4(std::string_view dataname, std::string_view typname, int type_id, std::string_view filename,
                 std::string_view title, int ndata, int maxdata, const FText<10>* namvar, int nvar, int maxvar,
                 const int* jtype, const int* jcol, const FText<10>* namcol1, int nrcol, int maxrcol,
                 const FText<10>* namcol2, int nicol, int maxicol, const FText<10>* namcol3, int nccol, int maxccol,
                 int& ilist, int iunit, int mode);

// Current data type of a data set on unit iunit (head and tail on the
// standard output unit).  ilevel: 1 framed by a menu head and tail, 2 (and 0
// or below) by rules, 3 no closing rule, 4 no title line, 5..7 fewer lines,
// 8 and above nothing.
void typestatus1(std::string_view title, std::string_view dataname, std::string_view typname, int id, int index,
                 int imax, int iunit, int ilevel);
// The lines of typestatus1 at levels 2 to 7 (without their leading blank),
// for a box that holds them among its own.
std::vector<std::string> typestatus_lines(std::string_view title, std::string_view dataname, std::string_view typname,
                                          int id, int index, int imax, int ilevel);

}  // namespace vok

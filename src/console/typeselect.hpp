// Data type selection of a data set, and reordering of real arrays.
#pragma once

#include <string_view>

#include "console/arr.hpp"
#include "console/boxes.hpp"
#include "console/ftext.hpp"

namespace vok {

// Chooses the data type of a data set from its table: type names nametype
// and ids idtype at positions 0..imax (pointers at position 0; position 0 is
// the empty set).  index (out): position of the chosen type.  id (in and
// out): the current id on entry, the chosen one on return.  A current id
// absent from the table is reported in an error box and reset to position 1.
// Odd modes stop after that check; even modes show the menu (the head first
// when ihead is 1) and take ids until the answer 99.  nchar: characters of a
// name shown (at most 25).  On return id == idtype[index].
void typeselect1(int& index, int& id, std::string_view dataname, const FText<25>* nametype, const int* idtype, int imax,
                 int nchar, int ihead, int mode);

// The same on the tables as the data sets hold them (imax is limited to N - 1).
template <int N>
void typeselect1(int& index, int& id, std::string_view dataname, const Arr1<FText<25>, N, 0>& nametype,
                 const Arr1<int, N, 0>& idtype, int imax, int nchar, int ihead, int mode) {
    typeselect1(index, id, dataname, nametype.ptr(), idtype.ptr(), imax < N - 1 ? imax : N - 1, nchar, ihead, mode);
}

// The error box of a type id that the table does not hold: the data name
// with "data id =" and the id, "NO SUCH DATA TYPE AVALAIBLE", then "==>
// RESETTING TO:" and the index, id and name of the type taken instead, their
// labels preceded by indent.
void no_such_type_box(const RoutineId& who, std::string_view dataname, int id, int index, int reset_id,
                      std::string_view name, std::string_view indent);

// Position of ival in iarray, whose first element (iarray[0]) is position
// imin and last position imax: the lowest position holding ival, ier 0; when
// absent (or imin > imax) index := imin and ier := 1.
void ival2ind1(int& index, int ival, const int* iarray, int imin, int imax, int& ier);

// Reorders the columns of tab (m lines x n columns, column-major, pointer at
// (1, 1)): in each line 1..mused, column i receives the former column ind(i),
// i = 1..nused (ind points at entry 1; wtab: work space of n reals).  False,
// and tab unchanged, when an index is outside 1..n or mused, nused exceed m, n.
bool ordercol(float* tab, float* wtab, const int* ind, int m, int n, int mused, int nused);

// Reorders the lines of tab: in each column 1..nused, line i receives the
// former line ind(i), i = 1..mused (wtab: m reals).  False, and tab
// unchanged, when an index is outside 1..m or mused, nused exceed m, n.
bool orderline(float* tab, float* wtab, const int* ind, int m, int n, int mused, int nused);

}  // namespace vok

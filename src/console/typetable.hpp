// What the type handlers of the data sets share (fstype for the
// fault-slip set, stttype for the stress tensor set): looking a type id up
// in the type table, the type selection dialog with its bounds check, and
// the boxes of a refused type setting or extension.
#pragma once

#include <string_view>

#include "console/boxes.hpp"
#include "console/ftext.hpp"

namespace vok {

// The type table of a data set, as its handler sees it.
struct TypeTable {
    RoutineId rid;              // the handler: its name heads the boxes and the dialog
    std::string_view dataname;  // "FAULT", "STRESS TENSOR"
    const FText<25>* names;     // type names, pointer at index 0
    const int* ids;             // type ids, pointer at index 0
    int imax;                   // highest index in use (names and ids hold imax + 1 entries)
};

// Index of the first entry holding id.  An id the table does not hold is
// reported in an error box (the data name with "data id =" and the id, "NO
// SUCH DATA TYPE AVALAIBLE", then "==> RESETTING TO:" and the index, id and
// name of entry 0, their labels preceded by indent) and gives index 0.
int type_index(const TypeTable& t, int id, std::string_view indent);

// Status block "shown" passed as kTypeShowSelected shows the type at the
// index being selected rather than a fixed one.
constexpr int kTypeShowSelected = -1;

// Type selection dialog starting at index: the handler's sub-menu head, at
// output level 2 the "CURRENT" status block of the type at index shown (see
// kTypeShowSelected), then the selection menu of typeselect1.  An index that
// comes back outside 0..imax is reported in a warning box and the dialog
// starts again from index 0.  Returns the index chosen, within 0..imax.
int type_select(const TypeTable& t, int index, int shown);

// Warning box of a type that cannot be set ("CANNOT SET THIS TYPE"): the
// initial type stays.  initial and final are table indices.
void type_setting_refused(const TypeTable& t, int initial, int final);

// Error box of an extension that does not apply ("DATA EXTENSION FAILURE:").
void type_extension_failed(const TypeTable& t, int initial, int final);

}  // namespace vok

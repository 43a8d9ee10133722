// Steps shared by the plot attribute settings (attributes.hpp, symbols.hpp).
#pragma once

#include <string>

#include "console/boxes.hpp"
#include "console/modes.hpp"

namespace vok {

// Step 1 of a setting: modes 2 and 3 take the stored value, 4 and 5 the
// default, every other mode keeps the caller's value.
template <class T>
void start_value(T& v, int mode, const T& stored, const T& dflt) {
    if (stored_mode(mode)) v = stored;
    if (defaults_mode(mode)) v = dflt;
}

// Modes 0, 2 and 4 show the setting's dialog.
inline bool dialog_mode(int mode) {
    return mode == 0 || mode == 2 || mode == 4;
}

// A mode outside 0..5: the warning box ("inter =" with the mode in width
// columns, "===> NO ACTION"); true when the setting must return.
bool mode_refused(const RoutineId& who, int mode, int width = 6);

// The 8-character name of colour ic (blanks outside the table).
std::string colour_name(int ic);

}  // namespace vok

// The mode argument of command handlers and settings routines.
//
// Settings routines: 4 and 5 set the defaults, 2 and 3 fetch the stored
// values, the others take the caller's values; every even mode shows the
// menu, odd modes are silent.  Command handlers: 4 and 5 set the defaults,
// any other mode runs the command.
#pragma once

namespace vok {

// An even mode (negative ones included) shows the menu.
inline bool even(int mode) {
    return mode % 2 == 0;
}
// Modes 4 and 5: the defaults.
inline bool defaults_mode(int mode) {
    return mode == 4 || mode == 5;
}
// Modes 2 and 3: the stored values.
inline bool stored_mode(int mode) {
    return mode == 2 || mode == 3;
}

}  // namespace vok

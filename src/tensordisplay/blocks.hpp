// Settings of the stress tensor display commands, kept for the whole run.
#pragma once

#include "math/angles.hpp"

namespace vok {

// The Sh/Sv command (main menu 230).
struct Shsvpar {
    float plsvmin = 70.0f;                         // minimum plunge of the vertical axis, degrees
    float plsvminr = 70.0f * Anglerad{}.degtorad;  // the same in radians
    bool llistlowpl = true;                        // list the tensors with a shallow vertical axis
};
extern Shsvpar shsvpar;

// Every block of the library to its start-up values, then the silent
// start-up of its commands.
void tensordisplay_reset();

}  // namespace vok

// Bounded integer question of the stereonet menus.  Internal to the library.
#pragma once

#include <algorithm>
#include <string_view>

#include "console/dialog.hpp"

namespace vok {

// Asks for an integer in [lo, hi].  The default is current brought into the
// interval, and stays so after a refused answer: an empty answer is never
// refused.
inline int ask_in(std::string_view prompt, int current, int lo, int hi) {
    const int def = std::clamp(current, lo, hi);
    int v = def, ier = 0;
    inintegvindef(v, prompt, def, lo, hi, ier);
    return v;
}

// The same for a real.
inline float ask_in(std::string_view prompt, float current, float lo, float hi) {
    const float def = std::clamp(current, lo, hi);
    float v = def;
    int ier = 0;
    inrealvindef(v, prompt, def, lo, hi, ier);
    return v;
}

}  // namespace vok

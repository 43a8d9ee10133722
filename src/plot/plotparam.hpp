// The plot parameters as a whole: the plot parameter menu (colour table,
// line, fill, text and symbol attributes, one item each) and the
// re-initialisation that every plot opening runs.
#pragma once

namespace vok {

// mode  angle    cm->device  subplots' user units        colour table   attributes      menu
//       consts
//  0, 2                                                                                  stored values
//  4    refilled recomputed  defaults, with dialogs      reset, menu    defaults, dialogs defaults
//  5    refilled recomputed  defaults                    reset          defaults, announced
//  6             recomputed  kept, device maps rebuilt   kept           defaults, dialogs defaults
//  7             recomputed  kept, device maps rebuilt   kept           defaults, announced
//  8    refilled recomputed  defaults, with dialogs      reset, menu    kept            defaults
//  9    refilled recomputed  defaults                    reset          kept
// Other even modes show the menu with the defaults as starting values; other
// odd modes (1 and 3 included) do nothing.  Modes 4 to 9 leave subplot 1
// current.
void splotparam2(int mode);

}  // namespace vok

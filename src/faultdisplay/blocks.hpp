// Settings of the fault-slip display commands, kept for the whole run.
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// The fault display command (main menu 111).
struct Fsdispblk {
    FText<50> fsdplotfile{"fs.ps"};  // name given to the plot this command opens
    bool lfsdhstlist = false;        // every histogram drawn is also listed on the console
    float azsh1 = 0.0f;              // reference azimuth of the (azimuth, rake) pages, degrees
    int lfsdid = 1;                  // 1: poles, slips and coordinate points carry the datum id
    int icoordfsd = 0;               // coordinate of pages 220 and 320, 0..nccfs (0: none chosen)
};
extern Fsdispblk fsdispblk;

// The focal-mechanism beach balls (fpsbchbll).
struct Fpsbchblk {
    FText<50> plotfile{"fps_bb.ps"};  // name given to the plot this command opens
    // Standard (row 1, lower hemisphere) and alternate (row 2, folded) plot
    // symbol of P, B and T (columns 1..3).
    Arr2<int, 2, 3> ipbtsymb{{1, -1, 4, -4, 3, -3}};
    float xcm0 = 4.0f, ycm0 = 4.0f;  // page position of the centre of the lower-left net, cm
    float xx = 1.5f, xy = 0.0f;      // user-unit to cm matrix of every net, cm per unit
    float yx = 0.0f, yy = 1.5f;
    float symsize = 0.3f;      // symbol size of the nets, cm
    bool subplot_set = false;  // the nets' subplot holds a transform set here
};
extern Fpsbchblk fpsbchblk;

// Every block of the library to its start-up values.
void faultdisplay_reset();

}  // namespace vok

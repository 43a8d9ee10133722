// Settings of the stress tensor display commands, kept for the whole run.
#pragma once

#include <string>

#include "console/ftext.hpp"
#include "math/angles.hpp"

namespace vok {

// The Sh/Sv command (main menu 230).
struct Shsvpar {
    float plsvmin = 70.0f;                         // minimum plunge of the vertical axis, degrees
    float plsvminr = 70.0f * Anglerad{}.degtorad;  // the same in radians
    bool llistlowpl = true;                        // list the tensors with a shallow vertical axis
};
extern Shsvpar shsvpar;

// The tensor display command (main menu 211).
struct Sttdisppar {
    std::string plfilnam = "stt.ps";  // plot name handed to the plot opening
    int iplotid = 1;                  // 1: tensor symbols carry the tensor id
    int icoordplt = 0;                // abscissa of pages 221-223: 1 x, 2 y, 3 z, 0 none
    bool lautoax = true;              // tensor-number axis of the r0 sequence by the nice-step rule
    bool lhstlist = false;            // histogram reports on the console with the pages
};
extern Sttdisppar sttdisppar;

// Annotation of the regime frame: the r0 axis (horizontal side of the r0
// box) and the regime axis (vertical sides of both boxes).  The values are
// spread along their side whatever the subplot's user units.
struct Yregframw {
    float yfr0min = 0.0f;                  // r0 axis: first annotated value
    float yfr0max = 1.0f;                  // r0 axis: last annotated value
    float yfr0inc = 1.0f;                  // r0 axis: annotation increment
    float yfr0siz = 0.5f;                  // r0 axis: annotation height, cm (also the height of the frame labels)
    float yfgamin = -3.0f;                 // regime axis: first annotated value
    float yfgamax = 3.0f;                  // regime axis: last annotated value
    float yfgainc = 2.0f;                  // regime axis: annotation increment
    float yfgasiz = 0.5f;                  // regime axis: annotation height, cm
    int yfr0dig = 1;                       // r0 axis: decimals
    int yfr0sub = 3;                       // r0 axis: sub-ticks
    int yfgadig = 0;                       // regime axis: decimals
    int yfgasub = 3;                       // regime axis: sub-ticks
    FText<5> yfr0lab{"r0"};                // r0 axis label
    FText<15> yfgalab{"Tectonic regime"};  // regime axis label
};
extern Yregframw yregframw;

// Every block of the library to its start-up values, then the silent
// start-up of its commands.
void tensordisplay_reset();

}  // namespace vok

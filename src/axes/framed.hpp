// Four-sided frames of plots in the current subplot, each side a plain line
// or an annotated axis (annotate.hpp), ticks pointing out of the frame
// whatever the directions of the ranges and of the subplot's axes.
#pragma once

#include <string_view>

namespace vok {

// Annotation parameters of one direction of a frame (see annotate.hpp).
struct AxisAnnot {
    float wau1 = 0.0f;       // value at the min side (xmin or ymin)
    float wau2 = 0.0f;       // value at the max side
    float waud = 0.0f;       // increment
    std::string_view walab;  // title
    int nawdig = 0;          // decimals, 0 for integers
    float walas = 0.5f;      // annotation size, cm
    int nsub = 1;            // usbax6: sub-intervals between ticks; usbax5: sub-ticks between ticks
    int nlabintk = 1;        // usbax6 only: ticks per number
    bool apart = false;      // usbax6 only: numbers along the axis kept a blank apart (cmaxis11)
};

// Frame x = xmin..xmax, y = ymin..ymax (user units; a max below its min runs
// that axis backwards).  The X parameters annotate the sides y = ymin and
// y = ymax, the Y parameters x = xmin and x = xmax.  Border types: 0 plain
// line, anything else an annotated axis; ibtop is the side at the higher y
// value, ibleft at the lower x value.  imark 1 adds the lines X = 0 and Y = 0
// where 0 lies strictly between min and max.  usbax6 numbers every
// nlabintk-th tick; usbax5 numbers every tick and takes nsub as a count of
// sub-ticks.  Where both x sides are annotated their common title is drawn
// once, on the lower side; where both y sides are, on the side further left,
// or with title_right on the side further right (a frame whose left side
// faces the labels of another figure).
void usbax6(float xmin, float xmax, float ymin, float ymax, const AxisAnnot& ax, const AxisAnnot& ay, int imark,
            int ibtop, int ibbottom, int ibleft, int ibright, bool title_right = false);
void usbax5(float xmin, float xmax, float ymin, float ymax, const AxisAnnot& ax, const AxisAnnot& ay, int imark,
            int ibtop, int ibbottom, int ibleft, int ibright, bool title_right = false);

}  // namespace vok
